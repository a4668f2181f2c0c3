#pragma once

#include "common/bankops/CategoryQuestions.h"

#include <QAbstractTableModel>

// One category's questions as a table for the browse window: question, four answers, the right
// answer, the telephone line. Cells decode their line only when shown, so a category of any
// size opens at once. The right answer is edited by its place (Qt::EditRole 0 to 3).
class QuestionTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { QuestionColumn, AnswerA, AnswerB, AnswerC, AnswerD, RightColumn, PhoneColumn, ColumnCount };

    explicit QuestionTableModel(QObject *parent = nullptr);

    void setQuestions(CategoryQuestions questions);
    const CategoryQuestions &questions() const { return m_questions; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Refuses text the bank cannot store; lastError() then says why.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    bool isModified() const { return m_questions.isModified(); }
    QString lastError() const { return m_lastError; }

signals:
    void editRefused(const QString &reason);

private:
    CategoryQuestions m_questions;
    QString m_lastError;
};
