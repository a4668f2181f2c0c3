#pragma once

#include "game/windows/GameWindows.h"

#include <QStringList>
#include <Qt>

#include <memory>

namespace Game {

struct Services;

// The game's start-up: the title, every window once and in order, the splash that loads the
// bank, then the main window in the show state the program was started with.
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
    void createWindows();
    // Shows the splash modally; it loads the bank and closes itself.
    void runSplash();
    void showMainWindow(Qt::WindowStates state);
    // Title, windows, splash, main window.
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
