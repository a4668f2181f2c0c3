#pragma once

#include "common/bankops/CategoryQuestions.h"

#include <QList>

// Questions that stand twice in the bank, in one category or in two.
namespace Duplicates {

struct Place
{
    int category = -1;
    qsizetype row = -1;
};

struct Pair
{
    Place first;   // the earlier in category table order
    Place second;
    // 100 and exact: the same question, case and blanks aside. Otherwise how much alike (the
    // share of words they have in common, 100 when only punctuation or Polish letters differ).
    int similarity = 100;
    bool exact = true;
};

// Every exact pair, and the near ones at least minSimilarity alike, exact first.
QList<Pair> find(const QList<CategoryQuestions> &categories, int minSimilarity = 80);

}
