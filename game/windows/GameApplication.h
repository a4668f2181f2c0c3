#pragma once

#include "game/windows/GameWindows.h"

#include <QStringList>
#include <Qt>

#include <memory>

namespace Game {

struct Services;

// The game's start-up: the title, the splash, and once its first frame is on screen every other
// window once and in order and the bank; then the main window in the show state the program was
// started with.
class GameApplication
{
public:
    explicit GameApplication(Services &services);
    ~GameApplication();

    GameWindows &windows() { return m_windows; }
    // objectNames of the windows in the order they were created.
    QStringList creationOrder() const { return m_order; }

    static QString title();
    void setTitle();
    // Every window not made yet, in the game's order (the splash between TForm11 and TForm13).
    void createWindows();
    // The splash alone; made before the other windows it has no parent.
    void createSplash();
    // Shows the splash modally; it loads the bank and closes itself.
    void runSplash();
    void showMainWindow(Qt::WindowStates state);
    // Title, splash, the other windows and the bank behind it, main window.
    void start(Qt::WindowStates state);

    // Maximised when a launcher asked for it (on Windows in the start-up information, elsewhere
    // through the environment), minimised when started minimised without activation.
    static Qt::WindowStates requestedShowState();

private:
    Services &m_services;
    GameWindows m_windows;
    QStringList m_order;
};

} // namespace Game
