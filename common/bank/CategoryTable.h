#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The fifteen fixed categories and the names of their seven lists.
namespace CategoryTable {

inline constexpr int count = 15;

// The seven lists of a category, in the order the bank reads, writes and deletes them.
enum List { Question, Answer1, Answer2, Answer3, Answer4, Correct, Phone, ListCount };

QString displayName(int index);
QString stem(int index);
QStringList displayNames();
// List names as the table spells them ("Muzykapytanie", "odpowiedzzwierzeta1", ...).
QString listName(int index, List list);
// "setting/" + lower-case list name + ".bob", relative to the folder that holds setting.
QString fileName(int index, List list);

// Categories in the order their files are loaded and saved ("Muzyka świata" before "Muzyka").
const std::array<int, count> &bankOrder();

}
