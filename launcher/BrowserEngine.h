#pragma once

#include <QString>
#include <QStringList>

// Whether the embedded browser engine can start at all. It does not fail gently: without its
// helper program it aborts the whole process, and as root with its sandbox on it exits it, so
// the launcher asks before the first view is made.
namespace Launcher::BrowserEngine {

struct Environment
{
    bool root = false;        // the real user is root (Linux)
    bool sandboxOff = false;  // QTWEBENGINE_DISABLE_SANDBOX, or --no-sandbox among the engine's flags
    QString helperOverride;   // QTWEBENGINEPROCESS_PATH: when set, the only place the helper is looked for
    QStringList helperPlaces; // otherwise the engine's own search, in its order
};

// The running program's environment, read as the engine reads it.
Environment current();

// Why the engine cannot start here, in one line for the player; empty when it can.
QString whyItCannotStart(const Environment &environment);

// One line on standard error, prefixed with the program's name.
void report(const QString &line);

}
