/*
 * Holds the bank for one operation: open takes the lock and then settles any group a crash left
 * behind, and the reads and writes after it rely on both. What recovery could not settle stays in
 * m_recovery, and each read or write asks it first, so a half-replaced file is neither shown nor
 * overwritten. Methods that can fail return the reason as text, empty on success.
 */
#include "common/bankops/BankSession.h"

#include "common/bankops/PlayedStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// An empty root or "." leaves the name relative, as in "setting/a.bob"; "/p" and "/p/" both give
// "/p/setting".
QString join(const QString &rootDir, const QString &relative)
{
    if (rootDir.isEmpty() || rootDir == QStringLiteral("."))
        return relative;
    return rootDir.endsWith(u'/') ? rootDir + relative : rootDir + u'/' + relative;
}

} // namespace

QString bankBusyText(const QString &rootDir)
{
    return QStringLiteral("Bank pytań jest zajęty: gra albo edytor właśnie go zapisuje (%1). "
                          "Spróbuj ponownie za chwilę.")
        .arg(QDir::toNativeSeparators(BankLock::lockFileName(join(rootDir, QStringLiteral("setting")))));
}

// The lock's path is built from m_rootDir, because rootDir has been moved from by then. This works
// only while m_rootDir is declared before m_lock.
BankSession::BankSession(QString rootDir)
    : m_rootDir(std::move(rootDir)), m_lock(join(m_rootDir, QStringLiteral("setting")))
{
}

QString BankSession::settingDir() const
{
    return join(m_rootDir, QStringLiteral("setting"));
}

QString BankSession::path(const QString &relative) const
{
    return join(m_rootDir, relative);
}

// Call this before any read or write, and go on only when it returns an empty text.
QString BankSession::open(int timeoutMs)
{
    if (!QFileInfo(settingDir()).isDir()) {
        return QStringLiteral("%1: nie ma tu folderu „setting” z bankiem pytań")
            .arg(QDir::toNativeSeparators(m_rootDir.isEmpty() ? QStringLiteral(".") : m_rootDir));
    }
    if (!m_lock.lock(timeoutMs)) {
        const QString lockPath = BankLock::lockFileName(settingDir());
        // An existing lock file is taken as a sign that another program holds the bank.
        if (QFileInfo::exists(lockPath))
            return bankBusyText(m_rootDir);
        // No lock file and still no lock: most likely the folder refuses new files; say why.
        QFile probe(lockPath);
        // NewOnly fails on an existing file, so the probe cannot overwrite a lock made in the
        // meantime. It is removed again, or it would look like a held lock.
        if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            probe.close();
            probe.remove();
            return QDir::toNativeSeparators(lockPath) + QStringLiteral(": nie udało się zablokować banku");
        }
        return QDir::toNativeSeparators(lockPath) + QStringLiteral(": ") + probe.errorString();
    }
    // Done only under the lock; otherwise it could finish or undo a group another program is still
    // writing.
    m_recovery = BankFiles::recoverPending(settingDir());
    return {};
}

// The result is assigned only after all seven files were read, so on an error *questions stays as
// it was.
QString BankSession::readCategory(int category, CategoryQuestions *questions) const
{
    std::array<QByteArray, CategoryTable::ListCount> files;
    for (int l = 0; l < CategoryTable::ListCount; ++l) {
        const QString file = path(CategoryTable::fileName(category, CategoryTable::List(l)));
        if (m_recovery.touches(file))
            return m_recovery.error;
        QString error;
        if (!BankFiles::readWhole(file, &files[l], &error))
            return QDir::toNativeSeparators(error);
    }
    *questions = CategoryQuestions(category, files);
    return {};
}

QString BankSession::readPlayed(int category, QList<StoredQuestion> *questions) const
{
    const QString relative = CategoryTable::playedFileName(category);
    const QString file = path(relative);
    // Cleared first, so a missing store or an early error leaves an empty list and not the
    // caller's old entries.
    questions->clear();
    // Asked before the existence check, so a file held by a commit note is reported and not taken
    // for an empty store.
    if (m_recovery.touches(file))
        return m_recovery.error;
    if (!QFileInfo::exists(file))
        return {};
    QByteArray content;
    QString error;
    if (!BankFiles::readWhole(file, &content, &error))
        return QDir::toNativeSeparators(error);
    return PlayedStore::parse(content, relative, questions);
}

QString BankSession::writeGroup(const QString &groupName, const QList<BankFiles::FileContent> &files) const
{
    // All files are checked before the first is written, so one held file refuses the whole group.
    for (const BankFiles::FileContent &file : files) {
        if (m_recovery.touches(file.path))
            return m_recovery.error;
    }
    const QString error = BankFiles::replaceGroup(settingDir(), groupName, files);
    if (error.isEmpty())
        return {};
    // Past the commit note the group ends wholly new once recovered: then it did not fail.
    BankFiles::recoverPending(settingDir());
    // Success now depends on the disk: if each file holds exactly its new bytes, the error is
    // dropped. One file that differs or cannot be read brings back the first error.
    for (const BankFiles::FileContent &file : files) {
        QByteArray now;
        if (!BankFiles::readWhole(file.path, &now) || now != file.content)
            return QDir::toNativeSeparators(error);
    }
    return {};
}

// The paths come from the same path() that readCategory uses, so a save goes to the files that
// were read.
QList<BankFiles::FileContent> BankSession::categoryFiles(const CategoryQuestions &questions) const
{
    QList<BankFiles::FileContent> files;
    for (int l = 0; l < CategoryTable::ListCount; ++l) {
        const auto list = CategoryTable::List(l);
        files.append({path(CategoryTable::fileName(questions.category(), list)), questions.fileContent(list)});
    }
    return files;
}
