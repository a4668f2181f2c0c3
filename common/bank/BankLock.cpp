#include "common/bank/BankLock.h"

#include <QDir>

BankLock::BankLock(const QString &settingDir)
    : m_file(std::make_unique<QLockFile>(lockFileName(settingDir)))
{
    // A live writer may hold the lock for a long bank; only a dead holder's lock is taken over.
    m_file->setStaleLockTime(10 * 60 * 1000);
}

BankLock::~BankLock() = default;

bool BankLock::lock(int timeoutMs)
{
    return m_file->tryLock(timeoutMs);
}

void BankLock::unlock()
{
    if (m_file->isLocked())
        m_file->unlock();
}

QString BankLock::lockFileName(const QString &settingDir)
{
    return QDir(settingDir).filePath(QStringLiteral("marbelio.lock"));
}
