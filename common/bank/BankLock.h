#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// The lock that the game's write-back and the editor's append both take (a lock file in the
// setting folder), so the two never interleave. A lock left by a dead process is taken over.
class BankLock
{
public:
    explicit BankLock(const QString &settingDir);
    ~BankLock();
    // Waits up to timeoutMs; false when the lock could not be had.
    bool lock(int timeoutMs = 10000);
    void unlock();

    static QString lockFileName(const QString &settingDir);

private:
    std::unique_ptr<QLockFile> m_file;
};
