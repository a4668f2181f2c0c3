/*
 * Gives fixed-size, borderless dialogs their common look, dragging and event handling, while
 * derived classes fill them in FormActivate on each show and answer keys in roadKey.
 */
#include "game/windows/RoadDialog.h"

#include "game/windows/DialogFrame.h"
#include "game/windows/WindowDrag.h"
#include "game/windows/WindowLook.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace Game {

RoadDialog::RoadDialog(const char *name, const QString &title, QSize size, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size);
    WindowLook::skyBlueBackground(this);
    setFont(WindowLook::tahoma(11));
    WindowDrag::shared().bind(this);
}

void RoadDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    WindowLook::centreOnScreen(this);
    FormActivate();
}

void RoadDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    paintDialogFrame(this);
}

void RoadDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog's own handler is not called, since it would reject the dialog on Escape.
    event->accept();
    roadKey(event);
}

void RoadDialog::closeEvent(QCloseEvent *event)
{
    // An ignored close event makes close() fail and leaves the dialog open.
    event->ignore();
}

} // namespace Game
