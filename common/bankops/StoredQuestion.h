#pragma once

#include "common/bank/CategoryTable.h"

#include <QByteArray>
#include <QString>

#include <array>

// A question as the bank stores it: its seven lines in CategoryTable::List order, as bytes.
using StoredQuestion = std::array<QByteArray, CategoryTable::ListCount>;

// A question as an author edits it: the right answer is one of the four by its place, so it can
// never be a text that matches none of them.
struct QuestionText
{
    QString question;
    std::array<QString, 4> answers;
    int correct = -1;  // 0 to 3; -1 when the stored right answer matches none of the four
    QString phone;

    bool operator==(const QuestionText &) const = default;
};
