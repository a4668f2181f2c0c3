/*
 * Prepares the application, builds the real dialogs, sound, shell, clock, random numbers and
 * registry store, and hands them to GameApplication as one bundle. Control then stays in the event
 * loop until form1 signals left.
 */
#include "common/ui/AppSetup.h"
#include "common/ui/Dialogs.h"
#include "common/ui/MediaSoundPlayer.h"
#include "common/ui/ModalRunner.h"
#include "common/ui/Shell.h"
#include "game/play/Clock.h"
#include "game/play/Random.h"
#include "game/settings/UserRegistry.h"
#include "game/windows/GameApplication.h"
#include "game/windows/Services.h"
#include "game/windows/Unit1.h"

#include <QApplication>
#include <QIcon>

using namespace Game;

int main(int argc, char *argv[])
{
    // Read before anything is started, so the request does not leak into programs we start.
    const Qt::WindowStates showState = GameApplication::requestedShowState();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marbelio"));
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/marbelio.png")));
    AppSetup::useTahoma();
    AppSetup::installPolishTranslation(app);
    RealDialogs dialogs;
    if (!AppSetup::enterProductFolder(dialogs))
        return 1;

    RealModalRunner modal;
    MediaSoundPlayer sound;
    RealShell shell;
    SystemClock clock;
    Random random;
    const auto registry = createUserRegistryStore();
    // These locals are declared before game and so destroyed after it; registry keeps owning the
    // store passed here by dereference.
    Services services{dialogs, modal, sound, shell, clock, random, *registry};

    GameApplication game(services);
    game.start(showState);
    // Queued, so quit runs from the event loop after the code emitting left has returned.
    QObject::connect(game.windows().form1, &TForm1::left, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}
