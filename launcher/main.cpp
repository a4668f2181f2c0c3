#include "common/ui/AppSetup.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Shell.h"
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
    TForm1 form(shell);
    form.show();
    return app.exec();
}
