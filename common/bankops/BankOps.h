#pragma once

#include "common/bankops/CategoryQuestions.h"

#include <QList>
#include <QString>

// What an author does with the bank, on the product folder rootDir (the folder that holds
// "setting"; "." as the programs run). Every read and write holds the bank lock, so none
// interleaves with the game's write-back or the editor's append; when another program holds it
// longer than lockTimeoutMs, the result is bankBusyText().
namespace BankOps {

struct Loaded
{
    CategoryQuestions questions;
    QString error;
};

// Reads one category; refuses one whose lists differ in length (pairing them would be a guess).
Loaded load(const QString &rootDir, int category, int lockTimeoutMs = 2000);

// Writes the category's seven files as one crash-safe group. Refuses when they changed on disk
// since they were loaded (the game or the editor wrote them): the author loads them again.
QString save(const QString &rootDir, const CategoryQuestions &questions, int lockTimeoutMs = 2000);

// The category of a display name ("Historia polski") or a file stem ("historiap"), in any
// case and with blanks around it; -1 when none.
int categoryByName(const QString &name);

struct Hit
{
    int category = -1;
    qsizetype row = -1;
};

// Questions whose question, answers or telephone line hold the text, case aside, in category
// table order.
QList<Hit> search(const CategoryQuestions &questions, const QString &text);
struct Found
{
    QList<Hit> hits;
    QString error;
};
Found searchBank(const QString &rootDir, const QString &text, int lockTimeoutMs = 2000);

}
