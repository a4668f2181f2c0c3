/*
 * Finds out whether the web engine can start and says why not. current() collects the facts from
 * the process and its variables, and whyItCannotStart() judges such a record, looking only at the
 * disk besides, so a record filled in by hand works too. current() needs the application object to
 * exist, since it asks for the arguments and the program's folder.
 */
#include "launcher/BrowserEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace Launcher::BrowserEngine {

namespace {

QString helperName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("QtWebEngineProcess.exe");
#else
    return QStringLiteral("QtWebEngineProcess");
#endif
}

bool namesNoSandbox(const QStringList &arguments)
{
    // Matches a whole argument only: "--no-sandbox" counts, "--no-sandbox=1" does not.
    return arguments.contains(QLatin1String("--no-sandbox"));
}

} // namespace

Environment current()
{
    Environment environment;
#ifdef Q_OS_LINUX
    // The engine refuses the real user root, whatever the effective one.
    environment.root = ::getuid() == 0;
#endif
    // The engine takes the variable's mere presence as the switch.
    environment.sandboxOff =
        qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        || namesNoSandbox(qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(u' ', Qt::SkipEmptyParts))
        || namesNoSandbox(QCoreApplication::arguments());
    environment.helperOverride = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    for (const QString &folder : {QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath),
                                  QLibraryInfo::path(QLibraryInfo::BinariesPath),
                                  QCoreApplication::applicationDirPath()})
        environment.helperPlaces.append(QDir(folder).filePath(helperName()));
    return environment;
}

QString whyItCannotStart(const Environment &environment)
{
    if (environment.root && !environment.sandboxOff)
        return QStringLiteral("przeglądarka stron nie działa na koncie root z włączoną piaskownicą");
    // An override replaces the list instead of being added to it, so a wrong override fails even
    // where the engine's own places hold the helper.
    const QStringList places =
        environment.helperOverride.isEmpty() ? environment.helperPlaces : QStringList{environment.helperOverride};
    for (const QString &place : places) {
        // One ordinary file is enough; a folder of that name does not count.
        if (QFileInfo(place).isFile())
            return {};
    }
    return QStringLiteral("brak programu pomocniczego przeglądarki stron (szukano: %1)")
        .arg(QDir::toNativeSeparators(places.join(QStringLiteral(", "))));
}

void report(const QString &line)
{
    const QByteArray text = QStringLiteral("marbelio-launcher: %1\n").arg(line).toLocal8Bit();
    std::fputs(text.constData(), stderr);
    std::fflush(stderr);
}

}
