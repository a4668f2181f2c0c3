#pragma once

#include "common/bank/LineList.h"
#include "common/bankops/StoredQuestion.h"

#include <QList>

// One category's questions as an author changes them before saving. The loaded lines stay in
// the files' bytes; only edited questions are held apart, so a category of 100,000 questions
// loads at the speed of reading its files and an untouched question is saved byte for byte.
class CategoryQuestions
{
public:
    CategoryQuestions() = default;
    // From the contents of the category's seven files, in CategoryTable::List order.
    CategoryQuestions(int category, const std::array<QByteArray, CategoryTable::ListCount> &files);

    int category() const { return m_category; }
    qsizetype size() const { return m_rows.size(); }

    QByteArrayView line(qsizetype row, CategoryTable::List list) const;
    QString text(qsizetype row, CategoryTable::List list) const;
    StoredQuestion stored(qsizetype row) const;
    QuestionText question(qsizetype row) const;
    int correctIndex(qsizetype row) const;

    // Replaces a question with the author's text; the reason, naming the field, when a field
    // cannot be stored (then nothing changes).
    QString setQuestion(qsizetype row, const QuestionText &question);
    void setStored(qsizetype row, const StoredQuestion &question);
    void remove(qsizetype row, qsizetype count = 1);
    void append(const StoredQuestion &question);
    void clear();

    // True once a question was changed, deleted or added since loading.
    bool isModified() const { return m_modified; }
    // The files' contents as loaded, to tell whether another program changed them since.
    const std::array<QByteArray, CategoryTable::ListCount> &loadedFiles() const { return m_loaded; }
    // Every question's line of the list, each followed by CR LF.
    QByteArray fileContent(CategoryTable::List list) const;
    // A category whose lists are not all as long as its question list, else an empty string.
    QString lineCountProblem() const;

private:
    int m_category = -1;
    std::array<QByteArray, CategoryTable::ListCount> m_loaded;
    std::array<LineList, CategoryTable::ListCount> m_lists;
    // Per row: the loaded line's index, or -(i + 1) for m_edited[i].
    QList<qint32> m_rows;
    QList<StoredQuestion> m_edited;
    bool m_modified = false;
};
