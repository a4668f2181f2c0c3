#pragma once

#include "common/bankops/StoredQuestion.h"

#include <QString>

// What a bank line may hold, and how an author's text becomes one.
namespace QuestionFields {

// The longest line the game and the editor read whole.
inline constexpr int maxLineBytes = 4094;

// Every line break becomes a blank, as in the editor.
QString oneLine(const QString &text);
// Each character that windows-1250 cannot store, once.
QString unstorableCharacters(const QString &text);
// Why the text cannot be stored as a bank line, or an empty string.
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
