#include "AppSetup.h"
#include "Dialogs.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(TForm1::title());
    AppSetup::registerTahoma();
    AppSetup::installPolishTranslation(app);

    RealDialogs dialogs;
    if (!AppSetup::enterProductFolder(dialogs))
        return 1;
    TForm1 form(dialogs);
    form.show();
    return app.exec();
}
