#pragma once

#include <QLabel>

class QTimer;

namespace Game {

// One line of text that runs from right to left through its box and comes back in again.
// A label underneath, so assistive technology reads the text as it stands.
class ScrollingText : public QLabel
{
    Q_OBJECT
public:
    explicit ScrollingText(QWidget *parent = nullptr);

    void setText(const QString &text);
    // One animation step (the timer's handler): the text moves one pixel to the left.
    void step();
    int offset() const { return m_offset; }
    QTimer *timer() const { return m_timer; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int cycleLength() const;

    int m_offset = 0;
    QTimer *m_timer = nullptr;
};

} // namespace Game
