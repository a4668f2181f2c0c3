#pragma once

#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QTimer;

namespace Game {

// A box that scrolls its lines upwards continuously, one pixel per animation step.
class ScrollingCredits : public QWidget
{
    Q_OBJECT
public:
    struct Line
    {
        QString text;
        bool bold = false;
    };

    explicit ScrollingCredits(int stepMs, QWidget *parent = nullptr);

    void setLines(const QList<Line> &lines);
    QList<Line> lines() const { return m_lines; }
    void setColors(const QColor &text, const QColor &background, const QColor &border);
    // Drawn behind the lines instead of the background colour: the part of the picture under the box.
    void setBackdrop(const QPixmap &picture, const QPoint &offsetInPicture);

    // One animation step (the timer's handler).
    void step();
    int offset() const { return m_offset; }
    QTimer *timer() const { return m_timer; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int lineHeight() const;
    int cycleLength() const;

    QList<Line> m_lines;
    QColor m_text = Qt::white;
    QColor m_background = Qt::black;
    QColor m_border = Qt::white;
    QPixmap m_backdrop;
    QPoint m_backdropOffset;
    int m_offset = 0;
    QTimer *m_timer = nullptr;
};

} // namespace Game
