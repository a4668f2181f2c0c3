#include "common/ui/AppSetup.h"

#include "common/ui/Dialogs.h"
#include "common/product/ProductFolder.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QToolTip>
#include <QTranslator>

namespace AppSetup {

void registerTahoma()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Only the regular face: the bundled bold face's outlines are hardly bolder and wider than
    // the regular's, so bold captions looked like another, lighter family. Without it the bold
    // is drawn from the regular outlines, visibly bold and in the same face everywhere.
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
}

void useTahoma()
{
    registerTahoma();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QToolTip::setFont(font);
}

void installPolishTranslation(QApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

bool enterProductFolder(Dialogs &dialogs)
{
    const ProductFolder::Result result = ProductFolder::prepare(ProductFolder::systemPlaces());
    if (result.ok() && QDir::setCurrent(result.folder))
        return true;
    const QString reason = result.ok() ? result.folder : result.error;
    dialogs.message(nullptr, Dialogs::Icon::Error, QStringLiteral("Marbelio"),
                    QStringLiteral("Nie można przygotować folderu z pytaniami i wynikami gracza, więc program "
                                   "zostanie zamknięty.\n\n%1\n\nSprawdź, czy w katalogu domowym można zapisywać "
                                   "i czy na dysku jest wolne miejsce.")
                        .arg(reason));
    return false;
}

} // namespace AppSetup

namespace Colors {
QColor skyBlue() { return QColor(166, 202, 240); }
QColor moneyGreen() { return QColor(192, 220, 192); }
QColor hotLight() { return QColor(0, 102, 204); }
}
