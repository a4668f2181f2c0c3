#pragma once

#include "common/bank/CategoryTable.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

#include <functional>

// The one builder of a question bank on disk for every test: each list file of each category
// under root/setting, its lines made by the test.
namespace TestBank {

// Line `index` of list `list` (a CategoryTable::List) of category `category`, as stored.
using LineOf = std::function<QByteArray(int category, int list, int index)>;

inline bool write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A file's bytes; "<missing>" when it cannot be read, so that a missing file never passes for
// an empty one.
inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline QString path(const QString &root, int category, int list)
{
    return QDir(root).filePath(CategoryTable::fileName(category, static_cast<CategoryTable::List>(list)));
}

// `lines` lines of one list, each ended by CR LF (the last one too unless finalLineEnd is false).
inline QByteArray content(const LineOf &lineOf, int category, int list, int lines, bool finalLineEnd = true)
{
    QByteArray bytes;
    for (int i = 0; i < lines; ++i) {
        bytes += lineOf(category, list, i);
        if (i + 1 < lines || finalLineEnd)
            bytes += "\r\n";
    }
    return bytes;
}

// Every list of every category with `lines` lines; false when a file cannot be written.
inline bool make(const QString &root, int lines, const LineOf &lineOf, bool finalLineEnd = true)
{
    if (!QDir(root).mkpath(QStringLiteral("setting")))
        return false;
    for (int c = 0; c < CategoryTable::count; ++c) {
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            if (!write(path(root, c, l), content(lineOf, c, l, lines, finalLineEnd)))
                return false;
        }
    }
    return true;
}

// Every file below folder (hidden ones too) with its bytes, by its path relative to folder:
// equal snapshots mean nothing was changed, added or left over.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Absolute: a relative folder such as "./setting" would come back in the names.
    const QDir dir(QDir(folder).absolutePath());
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(dir.relativeFilePath(path), read(path));
    }
    return files;
}

}
