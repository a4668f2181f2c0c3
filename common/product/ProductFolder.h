#pragma once

#include <QString>

#include <functional>

// Which folder the programs work in. Every path of the programs is relative to that folder
// ("kategorie.bob", "setting/..."), so each program enters it before anything else.
//
// A folder the player may write to is used in place, as in the build's product folder. An
// installed copy is never written: each player gets a folder of their own under the standard
// data location, seeded from the installed data on first start and topped up by newer versions.
namespace ProductFolder {

struct Places
{
    QString currentDir;
    QString applicationDir;  // where the running program lies
    QString perUserDir;      // the player's own folder
    // Whether a folder may be written to; empty: asks the file system.
    std::function<bool(const QString &)> isWritable;
    // How long an update waits for a program that holds the player's bank.
    int lockTimeoutMs = 10000;
};

struct Result
{
    QString folder;   // the working folder, absolute; empty on failure
    QString shipped;  // the folder the data was found in
    bool perUser = false;
    QString error;    // why there is no working folder (the path and the system's text)
    QString warning;  // a newer version's questions could not be added this time; retried next start

    bool ok() const { return error.isEmpty(); }
};

// The places of the running program: QCoreApplication's directory, the current folder and
// the standard data location + "/marbelio" (the same for every program of the product).
Places systemPlaces();

// Finds the shipped data and settles on the working folder, creating or updating the player's
// own folder when needed. Does not change the current folder.
Result prepare(const Places &places);

// The installed data folder for a program in applicationDir ("<prefix>/share/marbelio").
QString installedDataDir(const QString &applicationDir);

// The game program the launcher starts for a working folder: the one inside it (the build's
// product folder), else the one beside the launcher or in its setting folder.
QString gameProgram(const QString &workingDir, const QString &applicationDir);

// The file in the player's folder that records which shipped questions it has been given.
QString manifestName();

}
