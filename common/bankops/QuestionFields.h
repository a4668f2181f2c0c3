#pragma once

#include "common/bank/FieldRules.h"
#include "common/bankops/StoredQuestion.h"

#include <QString>

// How an author's text becomes a bank line; what a line may hold is FieldRules'.
namespace QuestionFields {

inline constexpr int maxLineBytes = FieldRules::maxLineBytes;

// Every line break becomes a blank, as in the editor.
QString oneLine(const QString &text);
// Why the text cannot be stored as a bank line, or an empty string (FieldRules::textProblem).
QString problem(const QString &text);
// "pytanie", "odpowiedź A" ... "dobra odpowiedź", "telefon".
QString fieldName(CategoryTable::List list);
QChar letter(int answer);  // 'A' to 'D'

// Encodes the question's seven lines (line breaks made blanks); the first problem, naming its
// field, when one cannot be stored.
QString encode(const QuestionText &question, StoredQuestion *stored);
// Decodes for showing; the right answer's place is the first of the four that it equals.
QuestionText decode(const StoredQuestion &stored);
int correctIndex(const StoredQuestion &stored);

// Two questions a reader would take for the same: case and runs of blanks do not count.
QString looseKey(QByteArrayView line);

}
