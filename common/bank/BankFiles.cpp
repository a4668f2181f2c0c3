#include "BankFiles.h"

#include "CategoryTable.h"
#include "Cp1250.h"
#include "LineList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace BankFiles {

namespace {

const QString kNewSuffix = QStringLiteral(".new");
const QString kCommitSuffix = QStringLiteral(".commit");
const QString kCommitTempSuffix = QStringLiteral(".commit.tmp");

} // namespace

bool syncToDisk(QFileDevice &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

namespace {

// Makes renames in the folder durable; Windows has no folder handle to flush this way.
void syncDir(const QString &dir)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(dir);
#endif
}

bool writeLines(QFile &file, const LineList &lines)
{
    constexpr qsizetype chunkSize = 1 << 20;
    QByteArray chunk;
    chunk.reserve(chunkSize);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArrayView line = lines.view(i);
        if (!chunk.isEmpty() && chunk.size() + line.size() + 2 > chunkSize) {
            if (file.write(chunk) != chunk.size())
                return false;
            chunk.resize(0);
        }
        chunk.append(line);
        chunk.append("\r\n", 2);
    }
    return chunk.isEmpty() || file.write(chunk) == chunk.size();
}

QString writeDurably(const QString &path, const QByteArray &content, const LineList *lines = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return path + QStringLiteral(": ") + file.errorString();
    if ((lines && !writeLines(file, *lines)) || file.write(content) != content.size() || !syncToDisk(file)) {
        const QString error = path + QStringLiteral(": ") + file.errorString();
        file.close();
        return error;
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return path + QStringLiteral(": ") + file.errorString();
    return {};
}

QString replaceFile(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    if (error)
        return to + QStringLiteral(": ") + QString::fromLocal8Bit(error.message());
    return {};
}

// Renames every ".new" named by a commit note over its target. True when all are in place.
bool rollForward(const QDir &dir, const QString &notePath)
{
    QByteArray note;
    if (!readWhole(notePath, &note))
        return false;
    bool complete = true;
    for (const QByteArray &line : note.split('\n')) {
        const QString name = QString::fromUtf8(line.trimmed());
        if (name.isEmpty())
            continue;
        const QString target = dir.filePath(name);
        const QString pending = target + kNewSuffix;
        if (QFileInfo::exists(pending) && !replaceFile(pending, target).isEmpty())
            complete = false;
    }
    return complete;
}

} // namespace

bool readWhole(const QString &path, QByteArray *content, QString *error)
{
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        if (error)
            *error = path + QStringLiteral(": ") + QStringLiteral("is a folder, not a file");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    // Read into a buffer of the exact size: readAll() rounds large buffers up to a power of two.
    const qint64 expected = file.size();
    QByteArray bytes(qsizetype(expected), Qt::Uninitialized);
    qint64 got = 0;
    while (got < expected) {
        const qint64 n = file.read(bytes.data() + got, expected - got);
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(qsizetype(got));
    if (file.error() == QFileDevice::NoError && got == expected)
        bytes += file.readAll();  // a file that grew while being read
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    *content = std::move(bytes);
    return true;
}

QString replaceGroup(const QString &settingDir, const QString &groupName, const QList<FileContent> &files)
{
    const QDir dir(settingDir);
    QStringList written;
    auto discard = [&written] {
        for (const QString &path : written)
            QFile::remove(path);
    };

    for (const FileContent &file : files) {
        // A file the user may not change is not replaced behind their back.
        const QFileInfo target(file.path);
        if (target.exists() && !target.isWritable())
            return file.path + QStringLiteral(": ") + QStringLiteral("Permission denied");
    }
    for (const FileContent &file : files) {
        const QString pending = file.path + kNewSuffix;
        written.append(pending);
        QString error = writeDurably(pending, file.content, file.lines);
        // The new file takes the old one's permissions, as a rewrite in place would keep them.
        if (error.isEmpty() && QFileInfo::exists(file.path)
            && !QFile::setPermissions(pending, QFile::permissions(file.path)))
            error = pending + QStringLiteral(": cannot set permissions");
        if (!error.isEmpty()) {
            discard();
            return error;
        }
    }

    // The note makes the group's new contents the truth: from here on a crash rolls forward.
    QByteArray note;
    for (const FileContent &file : files)
        note += dir.relativeFilePath(file.path).toUtf8() + '\n';
    const QString notePath = dir.filePath(groupName + kCommitSuffix);
    const QString noteTemp = dir.filePath(groupName + kCommitTempSuffix);
    QString error = writeDurably(noteTemp, note);
    if (error.isEmpty())
        error = replaceFile(noteTemp, notePath);
    if (!error.isEmpty()) {
        QFile::remove(noteTemp);
        discard();
        return error;
    }
    syncDir(settingDir);

    for (const FileContent &file : files) {
        error = replaceFile(file.path + kNewSuffix, file.path);
        if (!error.isEmpty())
            return error;  // the note stays: the next recovery finishes the group
    }
    syncDir(settingDir);
    QFile::remove(notePath);
    syncDir(settingDir);
    return {};
}

void recoverPending(const QString &settingDir)
{
    const QDir dir(settingDir);
    if (!dir.exists())
        return;
    for (const QString &name : dir.entryList({QStringLiteral("*") + kCommitTempSuffix}, QDir::Files))
        QFile::remove(dir.filePath(name));
    for (const QString &name : dir.entryList({QStringLiteral("*") + kCommitSuffix}, QDir::Files)) {
        const QString notePath = dir.filePath(name);
        if (rollForward(dir, notePath)) {
            syncDir(settingDir);
            QFile::remove(notePath);
        }
    }
    // What is left over was never committed: the old files are the truth.
    for (const QString &name : dir.entryList({QStringLiteral("*") + kNewSuffix}, QDir::Files))
        QFile::remove(dir.filePath(name));
    syncDir(settingDir);
}

QByteArray categoryNamesContent()
{
    QByteArray content;
    for (const QString &name : CategoryTable::displayNames())
        content += Cp1250::encode(name) + "\r\n";
    return content;
}

bool writeCategoryNames(const QString &rootDir, QString *error)
{
    QSaveFile file(QDir(rootDir).filePath(QStringLiteral("kategorie.bob")));
    const QByteArray content = categoryNamesContent();
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !syncToDisk(file)
        || !file.commit()) {
        if (error)
            *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace BankFiles
