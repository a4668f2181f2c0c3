/*
 * Draws a line of text that slides leftwards in a loop. The timer, which runs while the widget is
 * shown, calls step; that advances m_offset and asks for a repaint, and paintEvent turns the
 * offset into the text's left edge. A new text starts again at offset 0.
 */
#include "game/windows/ScrollingText.h"

#include <QPainter>
#include <QTimer>

namespace Game {

ScrollingText::ScrollingText(QWidget *parent)
    : QLabel(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(30);
    connect(m_timer, &QTimer::timeout, this, &ScrollingText::step);
    setTextFormat(Qt::PlainText);
}

void ScrollingText::setText(const QString &text)
{
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    setAccessibleName(text);
    m_offset = 0;
    update();
}

int ScrollingText::cycleLength() const
{
    return width() + fontMetrics().horizontalAdvance(text());
}

void ScrollingText::step()
{
    const int cycle = cycleLength();
    m_offset = cycle > 0 ? (m_offset + 1) % cycle : 0;
    update();
}

void ScrollingText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    const QRect box = contentsRect();
    // At offset 0 the text begins just past the right edge. With a box of 590 and 100 of text the
    // cycle is 690, and offset 689 puts x at -99, the last visible column.
    const int x = box.right() + 1 - m_offset;
    painter.drawText(QRect(x, box.top(), fontMetrics().horizontalAdvance(text()) + 1, box.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

void ScrollingText::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    m_timer->start();
}

void ScrollingText::hideEvent(QHideEvent *event)
{
    QLabel::hideEvent(event);
    m_timer->stop();
}

} // namespace Game
