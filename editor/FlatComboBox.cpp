/*
 * Paints the closed combo box flat, while the list and its handling stay with QComboBox. Each
 * repaint derives the frame, arrow box and text box from the current size and paints the red lines
 * last, so no fill covers them.
 */
#include "editor/FlatComboBox.h"

#include "common/ui/AppSetup.h"

#include <QPainter>
#include <QStyleOption>

namespace Editor {

namespace {
constexpr int kArrowBoxWidth = 17;
}

FlatComboBox::FlatComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
}

void FlatComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height; without the shrink
    // the right and bottom edges would be clipped.
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    // At a width of 100, outer.right() is 98, so this box starts at 81 and the text box spans 2 to
    // 79, clear of the dividing line.
    const QRect arrowBox(outer.right() - kArrowBoxWidth, outer.top(), kArrowBoxWidth, outer.height());
    painter.fillRect(rect(), isEnabled() ? palette().base() : palette().window());
    painter.fillRect(arrowBox, Colors::skyBlue());

    QStyleOption arrow;
    // initFrom overwrites the palette, so the arrow colour has to be set after it.
    arrow.initFrom(this);
    arrow.rect = QRect(arrowBox.left() + 4, arrowBox.center().y() - 3, kArrowBoxWidth - 8, 7);
    arrow.palette.setColor(QPalette::ButtonText, isEnabled() ? Qt::black : Qt::gray);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);

    // Like a list box of the desktop: the chosen text is highlighted while the box has focus.
    const QRect textBox(outer.left() + 2, outer.top() + 2, arrowBox.left() - outer.left() - 3, outer.height() - 3);
    QColor textColor = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    if (hasFocus()) {
        painter.fillRect(textBox, palette().highlight());
        textColor = palette().color(QPalette::HighlightedText);
    }
    painter.setPen(textColor);
    painter.drawText(textBox.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(currentText(), Qt::ElideRight, textBox.width() - 4));

    painter.setPen(Qt::red);
    painter.drawRect(outer);
    painter.drawLine(arrowBox.topLeft(), arrowBox.bottomLeft());
}

} // namespace Editor
