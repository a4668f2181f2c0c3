#pragma once

#include <QLabel>

namespace Game {

// A caption such as "Minimalna stawka     :" whose colon stands at the right edge, so that the
// colons of captions set one under another line up whatever the face's blank width. The text
// itself is kept as given (what a screen reader or a test reads).
class ColonLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Game
