#pragma once

#include "CategoryTable.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

// A small bank on disk: category c, list l, line i reads "c<c> l<l> <i> żółw".
namespace BankFixture {

inline QByteArray line(int category, int list, int index)
{
    return QByteArray("c") + QByteArray::number(category) + " l" + QByteArray::number(list) + " "
           + QByteArray::number(index) + " \xbf\xf3\xb3w";
}

inline QString path(const QString &root, int category, int list)
{
    return QDir(root).filePath(CategoryTable::fileName(category, static_cast<CategoryTable::List>(list)));
}

inline void write(const QString &filePath, const QByteArray &content)
{
    QFile file(filePath);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

inline QByteArray read(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

inline QByteArray content(int category, int list, int lines, bool finalLineEnd = true)
{
    QByteArray bytes;
    for (int i = 0; i < lines; ++i) {
        bytes += line(category, list, i);
        if (i + 1 < lines || finalLineEnd)
            bytes += "\r\n";
    }
    return bytes;
}

inline void make(const QString &root, int lines, bool finalLineEnd = true)
{
    QDir(root).mkpath(QStringLiteral("setting"));
    for (int c = 0; c < CategoryTable::count; ++c) {
        for (int l = 0; l < CategoryTable::ListCount; ++l)
            write(path(root, c, l), content(c, l, lines, finalLineEnd));
    }
}

// Every file of the setting folder with its bytes, to compare before and after.
inline QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    const QDir dir(QDir(root).filePath(QStringLiteral("setting")));
    for (const QString &name : dir.entryList(QDir::Files))
        files.insert(name, read(dir.filePath(name)));
    return files;
}

}
