#pragma once

#include "common/bank/BankFiles.h"
#include "common/bank/BankLock.h"
#include "common/bankops/CategoryQuestions.h"

#include <QString>

// The bank held for one operation: the bank lock taken, a write cut short by a crash finished
// or undone, then files read and groups written. Every change an author makes goes through one.
class BankSession
{
public:
    // rootDir is the product folder, the one that holds "setting" ("." as the programs run).
    explicit BankSession(QString rootDir);

    // Takes the lock, waiting up to timeoutMs, and recovers; the reason when it cannot.
    QString open(int timeoutMs);

    QString rootDir() const { return m_rootDir; }
    QString settingDir() const;
    // A name relative to the product folder ("setting/...") as the programs open it.
    QString path(const QString &relative) const;

    QString readCategory(int category, CategoryQuestions *questions) const;
    // The category's played questions; an absent store holds none.
    QString readPlayed(int category, QList<StoredQuestion> *questions) const;
    // Replaces the files together (crash-safe), refusing files a kept commit note still holds.
    QString writeGroup(const QString &groupName, const QList<BankFiles::FileContent> &files) const;

    // The seven files of the category as the questions hold them.
    QList<BankFiles::FileContent> categoryFiles(const CategoryQuestions &questions) const;

private:
    QString m_rootDir;
    BankLock m_lock;
    BankFiles::Recovery m_recovery;
};

// "Bank pytań jest zajęty ..." for a lock that another program holds.
QString bankBusyText(const QString &rootDir);
