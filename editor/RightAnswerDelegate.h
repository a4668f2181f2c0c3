#pragma once

#include <QStyledItemDelegate>

namespace Editor {

// Edits the right-answer column with a list of the row's four answers, so the right answer is
// always one of them (the model takes its place, 0 to 3).
class RightAnswerDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

} // namespace Editor
