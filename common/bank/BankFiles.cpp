#include "common/bank/BankFiles.h"

#include "common/bank/CategoryTable.h"
#include "common/bank/Cp1250.h"
#include "common/bank/LineList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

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
// First line of a note that records each file's size and digest; older notes hold names only.
const QByteArray kNoteHeader = QByteArrayLiteral("marbelio-group 2");

// Tells whether a target already holds the content a note committed. Not a security check: a
// fast, stable 64-bit digest, fed in any pieces with the same result.
class ContentDigest
{
public:
    void add(QByteArrayView bytes)
    {
        const char *p = bytes.data();
        qsizetype n = bytes.size();
        m_size += n;
        while (n > 0 && m_pending > 0 && m_pending < 8) {
            m_word |= quint64(quint8(*p++)) << (8 * m_pending++);
            --n;
            if (m_pending == 8)
                mix();
        }
        for (; n >= 8; p += 8, n -= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            m_word = qFromLittleEndian(word);
            mix();
        }
        while (n-- > 0)
            m_word |= quint64(quint8(*p++)) << (8 * m_pending++);
    }

    QByteArray result() const
    {
        quint64 h = m_state ^ (m_word * 0xff51afd7ed558ccdULL) ^ quint64(m_size);
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return QByteArray::number(qulonglong(m_size)) + ' ' + QByteArray::number(qulonglong(h), 16);
    }

private:
    void mix()
    {
        m_state = (m_state ^ m_word) * 0x9e3779b97f4a7c15ULL;
        m_state ^= m_state >> 29;
        m_word = 0;
        m_pending = 0;
    }

    quint64 m_state = 0x6a09e667f3bcc909ULL;
    quint64 m_word = 0;
    int m_pending = 0;
    qint64 m_size = 0;
};

QString absolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

bool Recovery::touches(const QString &path) const
{
    return allInDoubt || unfinished.contains(absolute(path));
}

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

bool writeLines(QFile &file, const LineList &lines, ContentDigest &digest)
{
    return lines.writeFileContent([&](QByteArrayView piece) {
        digest.add(piece);
        return file.write(piece.data(), piece.size()) == piece.size();
    });
}

QString writeDurably(const QString &path, const QByteArray &content, const LineList *lines = nullptr,
                     QByteArray *digestOut = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return path + QStringLiteral(": ") + file.errorString();
    ContentDigest digest;
    if (lines && !writeLines(file, *lines, digest))
        return path + QStringLiteral(": ") + file.errorString();
    digest.add(content);
    if (digestOut)
        *digestOut = digest.result();
    if (file.write(content) != content.size() || !syncToDisk(file)) {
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

QByteArray digestOf(const QString &path)
{
    QByteArray content;
    if (!readWhole(path, &content))
        return {};
    ContentDigest digest;
    digest.add(content);
    return digest.result();
}

struct NoteEntry
{
    QString target;
    QByteArray digest;  // empty in an older note: its targets cannot be checked
};

QList<NoteEntry> readNote(const QDir &dir, const QByteArray &note)
{
    QList<QByteArray> lines = note.split('\n');
    const bool checked = !lines.isEmpty() && lines.constFirst().trimmed() == kNoteHeader;
    if (checked)
        lines.removeFirst();
    QList<NoteEntry> entries;
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        NoteEntry entry;
        QString name;
        if (checked) {
            // "<size> <digest> <name>": the name is last, so it may hold blanks.
            const qsizetype first = line.indexOf(' ');
            const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
            if (second < 0) {
                entry.digest = "?";  // a damaged line: nothing can vouch for its target
                name = QString::fromUtf8(line);
            } else {
                entry.digest = line.left(second);
                name = QString::fromUtf8(line.mid(second + 1));
            }
            entry.target = dir.filePath(name);
        } else {
            // Older notes named files as the writer was given them, which for the programs was
            // relative to the product folder, the current folder.
            name = QString::fromUtf8(line);
            entry.target = dir.filePath(name);
            if (!QFileInfo::exists(entry.target) && !QFileInfo::exists(entry.target + kNewSuffix)
                && QFileInfo::exists(name))
                entry.target = name;
        }
        entries.append(entry);
    }
    return entries;
}

// Renames every ".new" named by a commit note over its target. Returns the targets that still
// lack the committed content (none when the group is finished).
QStringList rollForward(const QDir &dir, const QString &notePath, QString *error)
{
    QByteArray note;
    if (!readWhole(notePath, &note, error))
        return {absolute(notePath)};
    QStringList unfinished;
    for (const NoteEntry &entry : readNote(dir, note)) {
        const QString pending = entry.target + kNewSuffix;
        if (QFileInfo::exists(pending)) {
            const QString failed = replaceFile(pending, entry.target);
            if (!failed.isEmpty()) {
                unfinished.append(absolute(entry.target));
                *error = failed;
            }
        } else if (!entry.digest.isEmpty() && digestOf(entry.target) != entry.digest) {
            unfinished.append(absolute(entry.target));
            *error = entry.target + QStringLiteral(": the content committed in ") + notePath
                + QStringLiteral(" is missing; the note is kept");
        }
    }
    return unfinished;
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

bool holds(const QString &path, QByteArrayView content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.size() != content.size())
        return false;
    // A small piece read again and again stays in the cache and costs no fresh memory.
    constexpr qsizetype pieceSize = 64 * 1024;
    QByteArray piece(pieceSize, Qt::Uninitialized);
    qsizetype at = 0;
    while (at < content.size()) {
        const qint64 n = file.read(piece.data(), qMin(pieceSize, content.size() - at));
        if (n <= 0 || std::memcmp(piece.constData(), content.data() + at, size_t(n)) != 0)
            return false;
        at += qsizetype(n);
    }
    char more;
    return file.read(&more, 1) == 0;  // not grown while being read
}

QString replaceGroup(const QString &settingDir, const QString &groupName, const QList<FileContent> &files)
{
    const QDir dir(settingDir);
    const QString notePath = dir.filePath(groupName + kCommitSuffix);
    const QString noteTemp = dir.filePath(groupName + kCommitTempSuffix);
    if (QFileInfo::exists(notePath))
        return notePath + QStringLiteral(": an earlier write of these files is unfinished");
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
    // Names relative to the folder itself, so a note reads the same whatever the current folder.
    const QDir absoluteDir(absolute(settingDir));
    QByteArray note = kNoteHeader + '\n';
    for (const FileContent &file : files) {
        const QString pending = file.path + kNewSuffix;
        written.append(pending);
        QByteArray digest;
        QString error = writeDurably(pending, file.content, file.lines, &digest);
        note += digest + ' ' + absoluteDir.relativeFilePath(absolute(file.path)).toUtf8() + '\n';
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

Recovery recoverPending(const QString &settingDir)
{
    Recovery recovery;
    const QDir dir(settingDir);
    if (!dir.exists())
        return recovery;
    for (const QString &name : dir.entryList({QStringLiteral("*") + kCommitTempSuffix}, QDir::Files))
        QFile::remove(dir.filePath(name));
    for (const QString &name : dir.entryList({QStringLiteral("*") + kCommitSuffix}, QDir::Files)) {
        const QString notePath = dir.filePath(name);
        QString error;
        const QStringList unfinished = rollForward(dir, notePath, &error);
        if (unfinished.isEmpty()) {
            syncDir(settingDir);
            QFile::remove(notePath);
        } else {
            recovery.allInDoubt = recovery.allInDoubt || unfinished.contains(absolute(notePath));
            recovery.unfinished += unfinished;
            recovery.error = error;
        }
    }
    // What is left over was never committed: the old files are the truth. A kept note's new
    // files stay with it.
    for (const QString &name : dir.entryList({QStringLiteral("*") + kNewSuffix}, QDir::Files)) {
        const QString path = dir.filePath(name);
        if (!recovery.touches(path.chopped(kNewSuffix.size())))
            QFile::remove(path);
    }
    syncDir(settingDir);
    return recovery;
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
