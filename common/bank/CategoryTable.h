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

// "setting/<stem>.played": the category's played questions that the game deleted, kept so they
// can be put back. Seven lines a question in List order, each the bank line's bytes and CR LF:
// one file, so a question's lines cannot drift apart and the store is one more file of the
// category's crash-safe group, not seven.
QString playedFileName(int index);

// Categories in the order their files are loaded and saved ("Muzyka świata" before "Muzyka").
const std::array<int, count> &bankOrder();

}
