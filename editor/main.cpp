/*
 * Starts the editor: sets its name, font and translation, enters the product folder or quits with
 * 1, then shows the main form.
 */
#include "common/ui/AppSetup.h"
#include "common/ui/Dialogs.h"
#include "editor/Unit1.h"

#include <QApplication>

using namespace Editor;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(TForm1::title());
    AppSetup::useTahoma();
    AppSetup::installPolishTranslation(app);

    RealDialogs dialogs;
    if (!AppSetup::enterProductFolder(dialogs))
        return 1;
    TForm1 form(dialogs);
    form.show();
    return app.exec();
}
