#pragma once

#include "common/bank/CategoryTable.h"
#include "common/bank/Cp1250.h"
#include "common/bank/testing/TestBank.h"

#include <QString>

namespace Game {

// The bank the game's window tests play: question i of category c is "Pytanie c.i – żółw?",
// its answers "Ac.i" … "Dc.i", the right one "Bc.i", the telephone player "Chyba Bc.i".
namespace ShowBank {

inline QString line(int category, int list, int index)
{
    const QString id = QStringLiteral("%1.%2").arg(category).arg(index);
    switch (list) {
    case CategoryTable::Question:
        return QStringLiteral("Pytanie %1 – żółw?").arg(id);
    case CategoryTable::Correct:
        return QStringLiteral("B") + id;
    case CategoryTable::Phone:
        return QStringLiteral("Chyba B") + id;
    default:
        return QString(QChar(u'A' + list - CategoryTable::Answer1)) + id;
    }
}

inline bool make(const QString &root, int questionsPerCategory)
{
    return TestBank::make(root, questionsPerCategory,
                          [](int c, int l, int i) { return Cp1250::encode(line(c, l, i)); });
}

}

} // namespace Game
