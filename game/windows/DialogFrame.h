#pragma once

class QWidget;

namespace Game {

// A borderless dialog over the sky-blue main window needs a line of its own to be seen as a
// window; drawn inside the client area so its size stays exact.
void paintDialogFrame(QWidget *dialog);

} // namespace Game
