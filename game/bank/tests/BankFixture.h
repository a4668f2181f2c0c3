#pragma once

#include "common/bank/testing/TestBank.h"

// A small bank on disk: category c, list l, line i reads "c<c> l<l> <i> żółw".
namespace BankFixture {

using TestBank::path;
using TestBank::read;
using TestBank::write;

inline QByteArray line(int category, int list, int index)
{
    return QByteArray("c") + QByteArray::number(category) + " l" + QByteArray::number(list) + " "
           + QByteArray::number(index) + " \xbf\xf3\xb3w";
}

inline QByteArray content(int category, int list, int lines, bool finalLineEnd = true)
{
    return TestBank::content(line, category, list, lines, finalLineEnd);
}

inline void make(const QString &root, int lines, bool finalLineEnd = true)
{
    TestBank::make(root, lines, line, finalLineEnd);
}

// Every file of the setting folder with its bytes, to compare before and after.
inline QMap<QString, QByteArray> snapshot(const QString &root)
{
    return TestBank::snapshot(QDir(root).filePath(QStringLiteral("setting")));
}

}
