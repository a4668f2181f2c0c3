#pragma once

#include "common/bankops/StoredQuestion.h"

#include <QList>
#include <QString>
#include <QStringList>

// The played questions the game deleted (CategoryTable::playedFileName), and putting them back.
namespace PlayedStore {

// Splits a store's content into questions; the reason, naming the file and line, when its
// lines do not make whole questions (then no question is taken).
QString parse(const QByteArray &content, const QString &fileName, QList<StoredQuestion> *questions);
QByteArray content(const QList<StoredQuestion> &questions);

// Each stored question that could not enter the bank as it is (FieldRules, as for a CSV row),
// "file:line: reason", the line being that of the field at fault.
QStringList damage(const QList<StoredQuestion> &questions, const QString &fileName);

struct Restored
{
    int restored = 0;
    int skipped = 0;  // already in the bank again (added by an author): not doubled
    QString error;
    QStringList damaged;  // PlayedStore::damage of every store asked for; then error says so
};

// Puts the played questions of one category (or of all, category -1) back at the end of their
// categories and empties their stores, as one crash-safe group under the bank lock. A store
// with a damaged question (cut short, edited by hand) restores nothing and stays as it is, so
// nothing broken enters the bank and nothing is lost.
Restored restore(const QString &rootDir, int category = -1, int lockTimeoutMs = 2000);

// Questions kept per category; -1 where the store cannot be read.
struct Counts
{
    std::array<int, CategoryTable::count> kept{};
    QString error;
};
Counts count(const QString &rootDir, int lockTimeoutMs = 2000);

}
