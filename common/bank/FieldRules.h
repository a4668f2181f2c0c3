#pragma once

#include "common/bank/CategoryTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

// What a question must be to enter the bank, whichever way it comes: the editor, the browse
// window, a CSV import, the played questions put back, a newer version's questions. The game
// shows each field as one line and takes as right every answer equal to the right one, so a
// field that breaks these rules is a broken question, whoever wrote it.
namespace FieldRules {

// The longest line the game and the editor read whole.
inline constexpr int maxLineBytes = 4094;

// A question's seven lines in CategoryTable::List order, as the files hold them.
using Lines = std::array<QByteArrayView, CategoryTable::ListCount>;

// "pytanie", "odpowiedź A" ... "odpowiedź D", "dobra odpowiedź", "telefon".
QString fieldName(CategoryTable::List list);
QChar letter(int answer);  // 'A' to 'D'

// Nothing but blanks (or nothing at all).
bool isBlank(QByteArrayView line);
bool isBlank(const QString &text);
inline bool isBlank(const QByteArray &line) { return isBlank(QByteArrayView(line)); }
// Where the first control character stands (a tab, NUL, any character below a blank, DEL), or
// -1. Line breaks count too: an author's text has them made blanks before it is checked.
qsizetype controlAt(QByteArrayView line);
qsizetype controlAt(const QString &text);
inline qsizetype controlAt(const QByteArray &line) { return controlAt(QByteArrayView(line)); }
// "tabulator", "NUL", "U+001B" ...
QString controlName(uint character);
// Each character that windows-1250 cannot store, once.
QString unstorableCharacters(const QString &text);
// Where the first byte the code page leaves undefined stands, or -1.
qsizetype undefinedByteAt(QByteArrayView line);

// Why the line cannot be a field, or an empty string.
QString lineProblem(QByteArrayView line);
// The same for an author's text before it is encoded; also refuses characters the code page
// cannot hold.
QString textProblem(const QString &text);

// Which of the four answers equal the right one, as a bit per answer (A is bit 0). Exactly one
// must: the game compares texts.
int rightAnswerMatches(const Lines &lines);
// Why the right answer is not exactly one of the four, or an empty string.
QString rightAnswerProblem(const Lines &lines);

struct Problem
{
    CategoryTable::List list = CategoryTable::Question;
    QString reason;  // empty when the question may enter the bank
    bool ofField = true;  // false: the right answer against the four, a whole sentence

    bool ok() const { return reason.isEmpty(); }
    // "odpowiedź B: pole jest puste"
    QString text() const;
};

// The first thing wrong with a stored question: its fields in list order, then its right answer.
Problem questionProblem(const Lines &lines);
Problem questionProblem(const std::array<QByteArray, CategoryTable::ListCount> &lines);

}
