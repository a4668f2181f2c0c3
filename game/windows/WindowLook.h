#pragma once

#include <QColor>
#include <QFont>

class QTextEdit;
class QWidget;

namespace Game {

// Small shared touches of the auxiliary windows' look.
namespace WindowLook {
// Tahoma at a pixel size.
QFont tahoma(int pixelSize, bool bold = false, bool italic = false);
// The sky-blue background on a widget that paints its own background.
void skyBlueBackground(QWidget *widget);
// The sky-blue panel that fills a borderless window, with a thin edge so the window stands out
// from the one beneath it.
void borderedPanel(QWidget *panel);
// Keeps the lines of a memo apart: the bundled Tahoma declares a line height smaller than its
// Polish letters (ę, ą, Ś), so lines set at the font's own spacing overlap. A memo that must
// show a fixed number of lines in its height may ask for less than the usual 130 %.
void keepLineSpacing(QTextEdit *edit, int percent = 130);
// The colour of a control's text (labels and memos alike).
void setTextColour(QWidget *widget, const QColor &colour);
// Centres a top-level window on the screen it is on (or the primary one).
void centreOnScreen(QWidget *window);
}

} // namespace Game
