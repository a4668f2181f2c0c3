#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace Game {

// Moves a borderless window while a mouse button is held on one of its bound controls.
// One shared instance serves the main window and its dialogs; a window may own another.
class WindowDrag : public QObject
{
    Q_OBJECT
public:
    explicit WindowDrag(QObject *parent = nullptr);

    static WindowDrag &shared();

    // A press on the control itself (not on a child control) drags control->window().
    void bind(QWidget *control);

    void Panel1MouseDown(QPoint point);
    void Panel1MouseMove(QWidget *window, QPoint point);
    void Panel1MouseUp();

    bool active = false;
    QPoint origin;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace Game
