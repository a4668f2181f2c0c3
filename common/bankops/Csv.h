#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated values as spreadsheets write and read them (RFC 4180).
namespace Csv {

struct Record
{
    int line = 0;  // the file line the record starts on, from 1
    QStringList fields;
};

struct Table
{
    QList<Record> records;  // blank lines left out
    QChar separator;
    QString encoding;       // "UTF-8" or "windows-1250"
    int errorLine = 0;      // where a quoted field opens that never closes; 0 when none
    // A file in UTF-8 but for this line, the first that is not (a row pasted from another file):
    // nothing is read, since guessing would store garbled letters. 0 when none.
    int undecodableLine = 0;
};

// Decodes UTF-8 (with or without a byte-order mark) or, when the bytes are not UTF-8,
// windows-1250; a file whose letters are UTF-8 in some lines but not in others is neither. The
// separator is ';' or ',', whichever splits the first record into more
// fields. Quoted fields may hold quotes (doubled), separators and line breaks.
Table parse(const QByteArray &bytes);

// One record, fields joined by the separator and quoted where they must be, ending in CR LF.
QString record(const QStringList &fields, QChar separator = u';');

// A text as a cell no spreadsheet takes for a formula: one that begins with '=', '+', '-', '@',
// a tab or a CR gets an apostrophe in front, and so does one that begins with an apostrophe,
// so that cellText gives back every text as it was.
QString textCell(const QString &text);
// The text of a cell written by textCell: one apostrophe in front of any of those taken off.
QString cellText(const QString &cell);

inline const QByteArray utf8Bom = QByteArrayLiteral("\xef\xbb\xbf");

}
