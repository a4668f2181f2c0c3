/*
 * Builds damaged copies of the shipped product folder and says what the programs should do over
 * them. A test copies the data with copyTree(), picks a row of damages(), runs its apply function
 * and then takes a snapshot(), so that the state to compare with is the damaged one. After the
 * program has run, a second snapshot is held against the first, with the row's other fields saying
 * which differences and error boxes are expected. Damage is reproducible: random bytes come from
 * fixed seeds.
 */
#pragma once

#include "common/bank/CategoryTable.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>

// Product folders as a user might leave them: the shipped data with one kind of damage.
namespace BrokenFolders {

// Compared letter for letter with the text of the box, so the space before the comma has to stay.
const QString kLoadError = QStringLiteral(
    "Nie załadowano poprawnie baz danych zestawów pytań , Marbelio może działać nie poprawnie");

struct Damage
{
    QString name;
    // Takes the configuration folder too, because the registry row does its damage outside the
    // product folder.
    std::function<void(const QString &root, const QString &configHome)> apply;
    // Spelled exactly like the keys of snapshot(), since the tests look names up by equality.
    QStringList touched;      // files the damage changed, relative to the product folder
    QStringList gameErrors;   // texts of the error boxes the game shows, in order
    // False makes the editor test expect one error box and an untouched bank instead of a new
    // question.
    bool editorAdds = true;   // the editor can still add a question
};

// Makes missing parent folders and replaces old content. A short write counts as failure; empty
// bytes leave a file of length zero.
inline bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The marker keeps a file that cannot be opened apart from an empty one.
inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).absolutePath());
        // The copy stands before `ok`, so one failure does not skip the remaining files.
        // QFile::copy() does not overwrite, so an existing target also gives false.
        ok = QFile::copy(source, target) && ok;
    }
    return ok;
}

// Lists files alone: a folder standing in a file's place has no key, and so is not compared later.
inline QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), read(path));
    }
    return files;
}

// The same seed gives the same bytes on each run. The upper bound is exclusive, so values run from
// 0 to 255, line ends and NULs included.
inline QByteArray junk(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

inline QString questionFile(int category)
{
    return CategoryTable::fileName(category, CategoryTable::Question);
}

inline QStringList allQuestionFiles()
{
    QStringList names;
    for (int c = 0; c < CategoryTable::count; ++c)
        names.append(questionFile(c));
    return names;
}

inline QStringList allFiles()
{
    QStringList all;
    for (int c = 0; c < CategoryTable::count; ++c) {
        for (int l = 0; l < CategoryTable::ListCount; ++l)
            all.append(CategoryTable::fileName(c, CategoryTable::List(l)));
    }
    return all;
}

// The row number is glued to the text: lines(2, "9") gives "90" and "91", each ended by CR LF.
inline QByteArray lines(int count, const QByteArray &text)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += text + QByteArray::number(i) + "\r\n";
    return bytes;
}

// Built anew on each call. Tests pass a row number between calls, so the order must not vary.
inline QList<Damage> damages()
{
    const QString sportCorrect = CategoryTable::fileName(2, CategoryTable::Correct);
    QList<Damage> table;
    // Every category's question file, so that whatever the draw picks meets the damage.
    table.append({"binary junk",
                  [](const QString &root, const QString &) {
                      for (int c = 0; c < CategoryTable::count; ++c)
                          write(QDir(root).filePath(questionFile(c)), junk(3000, c + 1));
                  },
                  allQuestionFiles(), {}});
    // The only question of every category, so that the draw shows it whatever it picks.
    table.append({"a 10 MB line",
                  [](const QString &root, const QString &) {
                      const QByteArray line = QByteArray(10 * 1024 * 1024, 'x') + "\r\n";
                      for (int c = 0; c < CategoryTable::count; ++c)
                          write(QDir(root).filePath(questionFile(c)), line);
                  },
                  allQuestionFiles(), {}});
    table.append({"NUL bytes",
                  [](const QString &root, const QString &) {
                      // The file is read before write() truncates it. Spaces turn into NULs one
                      // for one, so the row count stays.
                      for (int c = 0; c < CategoryTable::count; ++c) {
                          const QString path = QDir(root).filePath(questionFile(c));
                          QByteArray bytes = read(path);
                          bytes.replace(' ', '\0');
                          write(path, QByteArray(5, '\0') + bytes);
                      }
                  },
                  allQuestionFiles(), {}});
    table.append({"a folder where a file should be",
                  [sportCorrect](const QString &root, const QString &) {
                      // The file must go first, as mkpath() cannot make a folder over it.
                      QFile::remove(QDir(root).filePath(sportCorrect));
                      QDir(root).mkpath(sportCorrect);
                  },
                  {sportCorrect}, {kLoadError}});
    table.append({"seven files of different lengths",
                  [](const QString &root, const QString &) {
                      for (int c = 0; c < CategoryTable::count; ++c) {
                          for (int l = 0; l < CategoryTable::ListCount; ++l) {
                              const QString path = QDir(root).filePath(CategoryTable::fileName(c, CategoryTable::List(l)));
                              // A file ending in a line feed splits into one piece more than it
                              // has rows, hence the -1. With 10 rows, list 3 keeps 11 - 1 - 6 = 4.
                              // The last kept row loses its line feed, so even list 0 changes.
                              // qMax() turns a file that is too short into an empty one.
                              QList<QByteArray> rows = read(path).split('\n');
                              write(path, rows.mid(0, qMax(0, int(rows.size()) - 1 - l * 2)).join('\n'));
                          }
                      }
                  },
                  {}, {}});
    table.last().touched = allFiles();
    table.append({"an empty setting folder",
                  [](const QString &root, const QString &) {
                      // Removes the folder itself as well, so it is made again, empty. The results
                      // files are not listed as touched: the game must write twenty rows afresh.
                      QDir(QDir(root).filePath("setting")).removeRecursively();
                      QDir(root).mkpath("setting");
                  },
                  {}, {kLoadError}, false});
    table.append({"results files of 0 lines",
                  [](const QString &root, const QString &) {
                      write(QDir(root).filePath("setting/name.bob"), {});
                      write(QDir(root).filePath("setting/money.bob"), {});
                  },
                  {"setting/name.bob", "setting/money.bob"}, {}});
    table.append({"results files of 10,000 lines",
                  [](const QString &root, const QString &) {
                      write(QDir(root).filePath("setting/name.bob"), lines(10000, "Gracz "));
                      write(QDir(root).filePath("setting/money.bob"), lines(10000, "9"));
                  },
                  {"setting/name.bob", "setting/money.bob"}, {}});
    table.append({"a registry file of junk",
                  [](const QString &, const QString &configHome) {
                      write(QDir(configHome).filePath("Corvane/registry.txt"), junk(5000, 99));
                  },
                  {}, {}});
    return table;
}

}
