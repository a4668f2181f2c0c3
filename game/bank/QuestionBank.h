#pragma once

#include "common/bank/CategoryTable.h"
#include "common/bank/LineList.h"
#include "common/bank/QuestionRecord.h"

#include <QString>

#include <array>

// The game's bank in memory: seven parallel lists per category, read at start and written back
// at a confirmed exit.
class QuestionBank
{
public:
    // rootDir is the folder that holds "setting" (the game's current directory).
    explicit QuestionBank(QString rootDir = QStringLiteral("."));

    static QString loadErrorText();  // "Nie załadowano poprawnie baz danych ..."
    static QString saveErrorText();  // "Nie zapisano poprawnie baz danych ..."
    static QString errorCaption();   // "BŁĄD"

    // Reads the 105 files in bank order; stops at the first that cannot be read, leaving it and
    // every later list empty. False means the load error box is due.
    bool ladowaniewynikow();
    // Writes back every loaded category, keeping lines appended to a file since it was loaded;
    // each category's files, with its store of played questions, are replaced together. Stops
    // at the first category that cannot be written. False means the save error box is due.
    bool zapisywaniewynikow();

    bool loaded(int category) const;
    int questionCount(int category) const;
    int totalQuestionCount() const;
    QuestionRecord readRecord(int category, int index) const;
    // Deletes a played question; the write-back keeps it in the category's played store.
    void removeRecord(int category, int index);
    const LineList &list(int category, CategoryTable::List list) const;

    QString rootDir() const { return m_rootDir; }
    QString settingDir() const;
    // The system's text of the last load or save failure (for diagnostics; not shown).
    QString lastError() const { return m_lastError; }
    // How long the write-back waits for the bank lock held by another program (the editor).
    void setLockTimeout(int milliseconds) { m_lockTimeoutMs = milliseconds; }
    qsizetype memoryBytes() const;

private:
    struct Category
    {
        std::array<LineList, CategoryTable::ListCount> lists;
        QByteArray played;  // removed questions, in the played store's format, not yet written
        bool loaded = false;
    };
    QString m_rootDir;
    std::array<Category, CategoryTable::count> m_categories;
    QString m_lastError;
    int m_lockTimeoutMs = 10000;
};
