#pragma once

#include "common/bankops/CategoryQuestions.h"

#include <QList>
#include <QString>

// The bank to and from a spreadsheet's CSV: one row a question under a header row
// (Kategoria;Pytanie;A;B;C;D;Dobra odpowiedź;Telefon).
namespace CsvTransfer {

// Written as a Polish spreadsheet opens it on a double click: UTF-8 with a byte-order mark,
// ';' between fields, CR LF after each row, no cell a formula (Csv::textCell; import takes the
// apostrophe off again).
QByteArray exportContent(const QList<CategoryQuestions> &categories);
QStringList headerFields();

struct Exported
{
    int questions = 0;
    QString error;
};
// Every category, or the one given, into the file (replaced whole, crash-safe).
Exported exportFile(const QString &rootDir, const QString &csvPath, int category = -1, int lockTimeoutMs = 2000);

enum class Mode {
    Add,      // the rows go after each category's questions
    Replace,  // each category the file names holds exactly its rows afterwards
};

struct Problem
{
    int line = 0;  // the file line the row starts on; 0 for the whole file
    QString reason;
};

struct Imported
{
    QList<Problem> problems;  // every bad row; when there is any, nothing was written
    QString error;            // the bank or the file could not be used; nothing was written
    std::array<int, CategoryTable::count> rows{};  // rows taken per category
    int total = 0;
    QString encoding;  // how the file was read: "UTF-8" or "windows-1250"

    bool ok() const { return problems.isEmpty() && error.isEmpty(); }
};

// Checks every row, then writes every category the file names as one crash-safe group under
// the bank lock, or nothing.
Imported importContent(const QString &rootDir, const QByteArray &csv, Mode mode, int lockTimeoutMs = 2000);
Imported importFile(const QString &rootDir, const QString &csvPath, Mode mode, int lockTimeoutMs = 2000);

}
