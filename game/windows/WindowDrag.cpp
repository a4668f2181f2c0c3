#include "game/windows/WindowDrag.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QWidget>

namespace Game {

WindowDrag::WindowDrag(QObject *parent)
    : QObject(parent)
{
}

WindowDrag &WindowDrag::shared()
{
    static WindowDrag instance;
    return instance;
}

void WindowDrag::bind(QWidget *control)
{
    // A list takes its mouse events on its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        control = area->viewport();
    control->installEventFilter(this);
}

void WindowDrag::Panel1MouseDown(QPoint point)
{
    active = true;
    origin = point;
}

void WindowDrag::Panel1MouseMove(QWidget *window, QPoint point)
{
    if (!active || !window)
        return;
    window->move(window->x() + point.x() - origin.x(), window->y());
    window->move(window->x(), window->y() + point.y() - origin.y());
}

void WindowDrag::Panel1MouseUp()
{
    active = false;
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    if (!control)
        return false;
    const bool isList = qobject_cast<QAbstractScrollArea *>(control->parentWidget()) != nullptr
        && static_cast<QAbstractScrollArea *>(control->parentWidget())->viewport() == control;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint point = mouse->position().toPoint();
        // A press that a child control left unhandled reaches its parent too: only a press
        // on the bound control's own background starts a drag.
        if (!isList) {
            QWidget *child = control->childAt(point);
            if (child && !child->testAttribute(Qt::WA_TransparentForMouseEvents))
                return false;
        }
        Panel1MouseDown(point);
        // The list still selects the line under the press.
        return !isList;
    }
    case QEvent::MouseMove:
        if (!active)
            return false;
        Panel1MouseMove(control->window(), static_cast<QMouseEvent *>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (!active)
            return false;
        Panel1MouseUp();
        return !isList;
    default:
        return false;
    }
}

} // namespace Game
