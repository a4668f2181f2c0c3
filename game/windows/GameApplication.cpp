#include "game/windows/GameApplication.h"

#include "common/ui/ModalRunner.h"
#include "common/ui/Shell.h"
#include "game/windows/Services.h"
#include "game/windows/Unit1.h"
#include "game/windows/Unit7.h"
#include "game/windows/about.h"
#include "game/windows/kategoria.h"
#include "game/windows/nowszawersja.h"
#include "game/windows/podpowiedzdnia.h"
#include "game/windows/skroty.h"
#include "game/windows/start.h"
#include "game/windows/stawka.h"
#include "game/windows/twojakategoria.h"
#include "game/windows/ustawienia.h"
#include "game/windows/wyniki.h"

#include <QGuiApplication>

namespace Game {

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

GameApplication::GameApplication(Services &services)
    : m_services(services)
{
}

GameApplication::~GameApplication()
{
    // The dialogs are children of the main window and go with it; a splash made before it is not.
    if (m_windows.form12 && !m_windows.form12->parent())
        delete m_windows.form12;
    delete m_windows.form1;
    m_windows = GameWindows();
}

QString GameApplication::title()
{
    return QStringLiteral("Marbelio v1.0");
}

void GameApplication::setTitle()
{
    // The name, not the display name: Qt would add a display name to every window's title bar,
    // and the dialogs' captions must read exactly as they are.
    QCoreApplication::setApplicationName(title());
}

void GameApplication::createWindows()
{
    if (m_windows.form1)
        return;
    auto remember = [this](QWidget *window) { m_order.append(window->objectName()); };
    m_windows.form1 = new TForm1(m_services, m_windows);
    remember(m_windows.form1);
    QWidget *main = m_windows.form1;
    remember(m_windows.form2 = new TForm2(m_services, m_windows, main));
    remember(m_windows.form3 = new TForm3(m_services, m_windows, main));
    remember(m_windows.form4 = new TForm4(m_services, m_windows, main));
    remember(m_windows.form6 = new TForm6(m_services, m_windows, main));
    remember(m_windows.form7 = new TForm7(m_services, m_windows, main));
    remember(m_windows.form8 = new TForm8(m_services, m_windows, main));
    remember(m_windows.form9 = new TForm9(m_services, m_windows, main));
    remember(m_windows.form10 = new TForm10(m_services, m_windows, main));
    remember(m_windows.form11 = new TForm11(m_services, m_windows, main));
    createSplash();
    remember(m_windows.form13 = new TForm13(m_services, m_windows, main));
    m_windows.form1->watchDialogs();
}

void GameApplication::createSplash()
{
    if (m_windows.form12)
        return;
    m_windows.form12 = new TForm12(m_services, m_windows, m_windows.form1);
    m_order.append(m_windows.form12->objectName());
}

void GameApplication::runSplash()
{
    if (m_windows.form12)
        m_services.modal.exec(m_windows.form12);
}

void GameApplication::showMainWindow(Qt::WindowStates state)
{
    TForm1 *main = m_windows.form1;
    if (state & Qt::WindowMaximized)
        main->showMaximized();
    else if (state & Qt::WindowMinimized)
        main->showMinimized();
    else
        main->show();
}

void GameApplication::start(Qt::WindowStates state)
{
    setTitle();
    // Nothing but the splash stands between the start and its first frame.
    createSplash();
    m_windows.form12->setBeforeLoading([this] { createWindows(); });
    runSplash();
    createWindows();
    showMainWindow(state);
}

Qt::WindowStates GameApplication::requestedShowState()
{
#ifdef Q_OS_WIN
    STARTUPINFOW info{};
    info.cb = sizeof(info);
    GetStartupInfoW(&info);
    if (info.dwFlags & STARTF_USESHOWWINDOW) {
        switch (info.wShowWindow) {
        case SW_SHOWMAXIMIZED:
            return Qt::WindowMaximized;
        case SW_SHOWMINNOACTIVE:
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
            return Qt::WindowMinimized;
        default:
            break;
        }
    }
    return Qt::WindowNoState;
#else
    const bool maximised = qEnvironmentVariable(kShowMaximisedVariable) == QLatin1String("1");
    // The request is for this program's window only, not for whatever it starts in turn.
    qunsetenv(kShowMaximisedVariable);
    return maximised ? Qt::WindowMaximized : Qt::WindowNoState;
#endif
}

} // namespace Game
