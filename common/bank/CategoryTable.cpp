/*
 * Maps a category's index to display names, list names and file paths, all derived from one
 * constant table. The index is the row's position in that table, so reordering the rows gives
 * existing indexes another meaning. File paths are built from list names, and most list names from
 * the stem, so changing a table string can rename files. An index outside the table gives an empty
 * string.
 */
#include "common/bank/CategoryTable.h"

namespace CategoryTable {

namespace {

struct Row
{
    const char *displayName;  // UTF-8
    const char *stem;
    const char *questionList;
};

constexpr Row kRows[count] = {
    {"Zoologia", "zwierzeta", "zwierzetapytanie"},
    {"Botanika", "rosliny", "roslinypytanie"},
    {"Sport", "sport", "sportpytanie"},
    {"Historia polski", "historiap", "historiappytanie"},
    {"Historia świata", "historias", "historiaspytanie"},
    {"Biologia", "biologia", "biologiapytanie"},
    {"Nauka i technika", "nauka", "naukapytanie"},
    {"Muzyka", "muzyka", "Muzykapytanie"},
    {"Muzyka świata", "muzykas", "Muzykaspytanie"},
    {"Sztuka", "sztuka", "sztukapytanie"},
    {"Informatyka", "informatyka", "informatykapytanie"},
    {"Religia", "religia", "religiapytanie"},
    {"Cytaty", "cytaty", "cytatypytanie"},
    {"Chemia", "chemia", "chemiapytanie"},
    {"Fizyka", "fizyka", "fizykapytanie"},
};

bool valid(int index)
{
    return index >= 0 && index < count;
}

} // namespace

QString displayName(int index)
{
    return valid(index) ? QString::fromUtf8(kRows[index].displayName) : QString();
}

QString stem(int index)
{
    return valid(index) ? QString::fromLatin1(kRows[index].stem) : QString();
}

QStringList displayNames()
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(displayName(i));
    return names;
}

QString listName(int index, List list)
{
    if (!valid(index))
        return {};
    const QString s = stem(index);
    switch (list) {
    case Question:
        return QString::fromLatin1(kRows[index].questionList);
    case Answer1:
    case Answer2:
    case Answer3:
    case Answer4:
        // Relies on the four answers being consecutive in the enum: for Answer3 the sum is 3 - 1 +
        // 1 = 3, which gives "odpowiedzzwierzeta3" for index 0.
        return QStringLiteral("odpowiedz") + s + QString::number(list - Answer1 + 1);
    case Correct:
        return QStringLiteral("dobra") + s;
    case Phone:
        return QStringLiteral("tele") + s;
    case ListCount:
        break;
    }
    return {};
}

QString fileName(int index, List list)
{
    const QString name = listName(index, list);
    // Without the test for an empty name, a bad index would yield the path "setting/.bob".
    return name.isEmpty() ? QString() : QStringLiteral("setting/") + name.toLower() + QStringLiteral(".bob");
}

QString playedFileName(int index)
{
    return valid(index) ? QStringLiteral("setting/") + stem(index) + QStringLiteral(".played") : QString();
}

const std::array<int, count> &bankOrder()
{
    // Holds each index once; only 7 and 8 trade places.
    static const std::array<int, count> order = {0, 1, 2, 3, 4, 5, 6, 8, 7, 9, 10, 11, 12, 13, 14};
    return order;
}

} // namespace CategoryTable
