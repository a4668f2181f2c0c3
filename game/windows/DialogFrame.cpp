/*
 * Outlines a widget just inside its edge; call it during that widget's paint event.
 */
#include "game/windows/DialogFrame.h"

#include <QPainter>
#include <QWidget>

namespace Game {

void paintDialogFrame(QWidget *dialog)
{
    QPainter painter(dialog);
    painter.setPen(QPen(QColor(70, 100, 140), 1));
    painter.setBrush(Qt::NoBrush);
    // The outline reaches one pixel beyond the rectangle's size, hence the shrink.
    painter.drawRect(dialog->rect().adjusted(0, 0, -1, -1));
}

} // namespace Game
