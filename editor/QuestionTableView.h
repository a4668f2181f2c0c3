#pragma once

#include <QTableView>

namespace Editor {

// The browse window's table: Delete removes the selected rows, and an open editor can be
// committed before the questions are saved or left.
class QuestionTableView : public QTableView
{
    Q_OBJECT

public:
    using QTableView::QTableView;

    bool isEditing() const { return state() == EditingState; }
    // Hands an open editor's text to the model, as moving to another cell would.
    void commitEditor();

signals:
    void deleteRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace Editor
