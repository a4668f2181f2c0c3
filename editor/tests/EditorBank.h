#pragma once

#include "common/bank/BankFiles.h"
#include "common/bank/testing/TestBank.h"

#include <QFileInfo>
#include <QStringList>

// A small bank for the editor in a temporary folder: every file holds two lines that name the
// file, so a line that lands in the wrong file shows.
namespace EditorBank {

using TestBank::read;
using TestBank::snapshot;
using TestBank::write;

inline QByteArray linesOf(const QString &relativePath)
{
    const QByteArray name = QFileInfo(relativePath).completeBaseName().toLatin1();
    return name + " 1\r\n" + name + " 2\r\n";
}

inline bool create(const QString &root)
{
    const auto line = [](int category, int list, int index) {
        return QFileInfo(CategoryTable::fileName(category, CategoryTable::List(list))).completeBaseName().toLatin1()
               + ' ' + QByteArray::number(index + 1);
    };
    return TestBank::make(root, 2, line)
           && write(root + QStringLiteral("/kategorie.bob"), BankFiles::categoryNamesContent());
}

// The seven files of a category in the editor's order: question, answers 1 to 4, phone, correct.
inline QStringList categoryFiles(int category)
{
    using namespace CategoryTable;
    QStringList names;
    for (const List l : {Question, Answer1, Answer2, Answer3, Answer4, Phone, Correct})
        names.append(fileName(category, l));
    return names;
}

}
