/*
 * Builds a small, predictable bank in a folder and reads folders back for comparison. Every text
 * is computed from its category, question and answer numbers, so a test can work out what a file
 * or cell should hold without reading it. Tests usually call make first, change something, and
 * compare two snapshots.
 */
#pragma once

#include "common/bank/CategoryTable.h"
#include "common/bank/Cp1250.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

// A sound product folder for authors' tests: every category with `count` questions, Polish
// letters in every field, right answer i % 4.
namespace AuthorBank {

inline QString question(int category, int i)
{
    return QStringLiteral("Pytanie %1.%2: który żółw?").arg(category).arg(i);
}

// For example, category 3, question 2, answer 2 gives "Źródło 3-2-C"; the numbers keep all texts
// in the bank distinct.
inline QString answer(int category, int i, int a)
{
    return QStringLiteral("Źródło %1-%2-%3").arg(category).arg(i).arg(QChar(u'A' + a));
}

inline QString phone(int category, int i)
{
    return QStringLiteral("Chyba %1-%2, ślimaku").arg(category).arg(i);
}

inline void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    // A text that stands for a file that cannot be opened, so it differs from an empty file in a
    // comparison.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

inline QByteArray listContent(int category, CategoryTable::List list, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        QString text;
        switch (list) {
        case CategoryTable::Question: text = question(category, i); break;
        // The same text as one of the answers, letter for letter, since the right answer is known
        // by its text. Question 5 has 5 % 4 = 1, so B.
        case CategoryTable::Correct: text = answer(category, i, i % 4); break;
        case CategoryTable::Phone: text = phone(category, i); break;
        default: text = answer(category, i, list - CategoryTable::Answer1); break;
        }
        // Each line ends with CR LF, the last one too; a count of 0 gives an empty file.
        bytes += Cp1250::encode(text) + "\r\n";
    }
    return bytes;
}

inline void make(const QString &root, int count = 3)
{
    // Made before the list files, because opening a file for writing does not create its folder.
    QDir(root).mkpath(QStringLiteral("setting"));
    for (int c = 0; c < CategoryTable::count; ++c) {
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            const auto list = CategoryTable::List(l);
            write(QDir(root).filePath(CategoryTable::fileName(c, list)), listContent(c, list, count));
        }
    }
    QByteArray names;
    for (const QString &name : CategoryTable::displayNames())
        names += Cp1250::encode(name) + "\r\n";
    write(QDir(root).filePath(QStringLiteral("kategorie.bob")), names);
}

// Every file under the folder with its bytes, relative names.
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

// Runs in the folder, as the programs do, with "." as their root; restores the current folder.
class InFolder
{
public:
    // The old folder is noted in the initializer, before the body changes it.
    explicit InFolder(const QString &dir) : m_previous(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~InFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

}
