#include "common/ui/AppSetup.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Shell.h"
#include "launcher/BrowserEngine.h"
#include "launcher/Unit1.h"

#include <QApplication>

using namespace Launcher;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marbelio"));
    AppSetup::useTahoma();
    AppSetup::installPolishTranslation(app);
    RealDialogs dialogs;
    if (!AppSetup::enterProductFolder(dialogs))
        return 1;

    RealShell shell;
    // The launcher is there to start the game: a browser engine that cannot run must not stop it.
    const QString why = BrowserEngine::whyItCannotStart(BrowserEngine::current());
    if (!why.isEmpty()) {
        BrowserEngine::report(why + QStringLiteral("; gra startuje od razu"));
        TForm1::startGame(shell);
        return 0;
    }
    TForm1 form(shell);
    form.show();
    return app.exec();
}
