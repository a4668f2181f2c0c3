#pragma once

#include "BankFiles.h"
#include "CategoryTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

// A small bank in a temporary folder: every file holds two lines that name the file, so a line
// that lands in the wrong file shows.
namespace BankFixture {

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

inline QByteArray linesOf(const QString &relativePath)
{
    const QByteArray name = QFileInfo(relativePath).completeBaseName().toLatin1();
    return name + " 1\r\n" + name + " 2\r\n";
}

inline bool create(const QString &root)
{
    if (!QDir(root).mkpath(QStringLiteral("setting")))
        return false;
    if (!write(root + QStringLiteral("/kategorie.bob"), BankFiles::categoryNamesContent()))
        return false;
    for (int c = 0; c < CategoryTable::count; ++c) {
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            const QString name = CategoryTable::fileName(c, CategoryTable::List(l));
            if (!write(root + u'/' + name, linesOf(name)))
                return false;
        }
    }
    return true;
}

// Every file under root with its bytes: equal snapshots mean nothing was changed, added or left over.
inline QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), read(path));
    }
    return files;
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
