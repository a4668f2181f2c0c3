/*
 * Scrolls lines of text upward inside a border, over a plain colour or a picture. A timer started
 * in the constructor calls step, which advances m_offset by one pixel, and paintEvent derives each
 * line's position from it. The setters store their values and ask for a repaint.
 */
#include "game/windows/ScrollingCredits.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

namespace Game {

ScrollingCredits::ScrollingCredits(int stepMs, QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(stepMs);
    connect(m_timer, &QTimer::timeout, this, &ScrollingCredits::step);
    m_timer->start();
    // Qt no longer clears the widget before painting, so paintEvent has to cover the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScrollingCredits::setLines(const QList<Line> &lines)
{
    m_lines = lines;
    m_offset = 0;
    QStringList texts;
    for (const Line &line : lines)
        texts.append(line.text);
    // Screen readers get the whole text at once rather than the moving picture.
    setAccessibleName(texts.join(QLatin1Char('\n')));
    update();
}

void ScrollingCredits::setColors(const QColor &text, const QColor &background, const QColor &border)
{
    m_text = text;
    m_background = background;
    m_border = border;
    update();
}

void ScrollingCredits::setBackdrop(const QPixmap &picture, const QPoint &offsetInPicture)
{
    m_backdrop = picture;
    m_backdropOffset = offsetInPicture;
    update();
}

void ScrollingCredits::step()
{
    const int cycle = cycleLength();
    // With a height of 100 and three lines of 16 the cycle is 148, so the offset runs from 0 to
    // 147 and starts again. The test avoids a division by zero.
    m_offset = cycle > 0 ? (m_offset + 1) % cycle : 0;
    update();
}

int ScrollingCredits::lineHeight() const
{
    return QFontMetrics(font()).height() + 2;
}

// The lines enter at the bottom and leave at the top before coming round again.
int ScrollingCredits::cycleLength() const
{
    return height() + lineHeight() * int(m_lines.size());
}

void ScrollingCredits::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_backdrop.isNull())
        painter.drawPixmap(QPoint(0, 0), m_backdrop, QRect(m_backdropOffset, size()));
    else
        painter.fillRect(rect(), m_background);

    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    painter.setPen(m_text);
    // At offset 0 the first line lies just below the visible area; in the example above, the last
    // line's top is at -15 when the offset is 147.
    int y = height() - m_offset;
    for (const Line &line : m_lines) {
        QFont lineFont = font();
        lineFont.setBold(line.bold);
        painter.setFont(lineFont);
        painter.drawText(QRect(2, y, width() - 4, lineHeight()), Qt::AlignCenter, line.text);
        y += lineHeight();
    }
    painter.setClipping(false);
    painter.setPen(m_border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace Game
