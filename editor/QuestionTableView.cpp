#include "editor/QuestionTableView.h"

#include <QKeyEvent>

namespace Editor {

void QuestionTableView::commitEditor()
{
    if (!isEditing())
        return;
    // The view commits and closes the editor of the cell it leaves.
    const QModelIndex current = currentIndex();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

void QuestionTableView::keyPressEvent(QKeyEvent *event)
{
    // Reaches the view only when no editor has the key.
    if (event->matches(QKeySequence::Delete)) {
        emit deleteRequested();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace Editor
