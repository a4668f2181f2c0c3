#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <QStringList>

class LineList;

// Crash-safe writing of the bank's files, shared by the game's write-back and the editor.
//
// A category's seven files are replaced as one group: all new contents are written beside the
// targets and flushed, then a commit note is written, then each target is replaced. Whatever
// stops the process, the next recoverPending() leaves every group wholly old or wholly new.
namespace BankFiles {

struct FileContent
{
    QString path;
    QByteArray content;
    // When set, the file holds these lines, each followed by CR LF, and then `content`; they
    // are written straight from the list, so a large list needs no second copy in memory.
    const LineList *lines = nullptr;
};

// Replaces the files together. Returns an empty string on success, else the system's text of
// the failure; on failure before the commit note every target keeps its old content. Refuses
// while a note of the same group is still unfinished. Paths may be relative to the current
// folder or absolute.
QString replaceGroup(const QString &settingDir, const QString &groupName, const QList<FileContent> &files);

// What a recovery could not settle: a committed group whose new content is neither beside its
// target nor in it. Its note and new files are kept, and no write may touch its files.
struct Recovery
{
    QStringList unfinished;  // the targets in doubt, as absolute paths
    bool allInDoubt = false;  // a note could not be read: which files it names is unknown
    QString error;            // empty when every group was finished or undone

    bool ok() const { return error.isEmpty(); }
    bool touches(const QString &path) const;
};

// Finishes committed groups and throws away uncommitted leftovers in settingDir.
Recovery recoverPending(const QString &settingDir);

// Writes "kategorie.bob" (the fifteen display names, each followed by CR LF) into rootDir.
bool writeCategoryNames(const QString &rootDir, QString *error = nullptr);
QByteArray categoryNamesContent();

// Writes out the buffer and makes the content durable; false when either fails. QSaveFile's
// commit() notices neither, so a save calls this before it.
bool syncToDisk(QFileDevice &file);

// Reads a whole file; false when it cannot be opened or read.
bool readWhole(const QString &path, QByteArray *content, QString *error = nullptr);

// True when the file holds exactly these bytes; read a piece at a time, never whole.
bool holds(const QString &path, QByteArrayView content);

}
