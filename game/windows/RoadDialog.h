#pragma once

#include <QDialog>

class QKeyEvent;

namespace Game {

// A dialog of a question's road (the drawn category, the choice of another, the stake):
// borderless and framed over the board, centred and filled from the game each time it shows,
// and left only through the road itself: Escape and closing do nothing.
class RoadDialog : public QDialog
{
    Q_OBJECT
public:
    RoadDialog(const char *name, const QString &title, QSize size, QWidget *parent);

    // Fills the dialog from the game in progress.
    virtual void FormActivate() = 0;

protected:
    // A key the dialog answers; every key is taken, answered or not.
    virtual void roadKey(QKeyEvent *event) = 0;

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

} // namespace Game
