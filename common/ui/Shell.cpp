/*
 * Hands URLs to the desktop and starts programs that outlive the caller, asking for a maximised
 * window through the show command on Windows and through an environment variable elsewhere.
 */
#include "common/ui/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

void RealShell::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

bool RealShell::startMaximised(const QString &program, const QString &workingDirectory)
{
#ifdef Q_OS_WIN
    const QString nativeProgram = QDir::toNativeSeparators(program);
    const QString nativeDirectory = QDir::toNativeSeparators(workingDirectory);
    const auto result = reinterpret_cast<quintptr>(
        ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(nativeProgram.utf16()), nullptr,
                      reinterpret_cast<LPCWSTR>(nativeDirectory.utf16()), SW_SHOWMAXIMIZED));
    // Values up to 32 are error codes, so 2 (file not found) gives false.
    return result > 32;
#else
    QProcess process;
    process.setProgram(program);
    process.setWorkingDirectory(workingDirectory);
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kShowMaximisedVariable), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // With the null device on all three streams the detached program holds none of the caller's
    // terminal or pipes.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
#endif
}
