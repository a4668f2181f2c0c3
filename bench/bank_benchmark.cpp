// Measures the bank on a large generated bank: load, write-back, deletion and memory, against
// reading and copying the same files raw. Prints figures and ratios; run it by hand.
#include "common/bank/BankFiles.h"
#include "common/bank/CategoryTable.h"
#include "game/bank/QuestionBank.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kQuestions = 1000000;

qint64 residentBytes()
{
#ifdef Q_OS_LINUX
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().split(' ');
        if (fields.size() > 1)
            return fields.at(1).toLongLong() * 4096;
    }
#endif
    return -1;
}

int questionsIn(int category)
{
    // Uneven categories, the largest about twice the average.
    const int weights[CategoryTable::count] = {20, 10, 12, 8, 9, 11, 7, 6, 5, 13, 9, 6, 8, 7, 9};
    int total = 0;
    for (int w : weights)
        total += w;
    return int(qint64(kQuestions) * weights[category] / total);
}

QByteArray lineFor(int category, int list, int index)
{
    static const char *const words[] = {"Który", "z", "tych", "ptaków", "najszybciej", "lata", "nad", "wodą",
                                        "w", "czasie", "wędrówki", "na", "południe", "Europy"};
    QByteArray line = "Pytanie " + QByteArray::number(category) + "/" + QByteArray::number(list) + "/"
                      + QByteArray::number(index) + ":";
    const int count = 4 + (index * 7 + list * 3) % 9;
    for (int w = 0; w < count; ++w)
        line += ' ' + QByteArray(words[(index + w * 5 + list) % 14]);
    return line;
}

double ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkpath(QStringLiteral("setting"));

    std::printf("Generating %d questions in %s ...\n", kQuestions, qPrintable(root));
    qint64 fileBytes = 0;
    int largest = 0;
    for (int c = 0; c < CategoryTable::count; ++c) {
        if (questionsIn(c) > questionsIn(largest))
            largest = c;
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            QByteArray content;
            for (int i = 0; i < questionsIn(c); ++i)
                content += lineFor(c, l, i) + "\r\n";
            QFile file(QDir(root).filePath(CategoryTable::fileName(c, CategoryTable::List(l))));
            file.open(QIODevice::WriteOnly);
            file.write(content);
            fileBytes += content.size();
        }
    }
    std::printf("Bank files: %.1f MB in 105 files\n", fileBytes / 1e6);

    QElapsedTimer timer;
    timer.start();
    // The limit for a loader that keeps the bank: read every file into memory that stays.
    QList<QByteArray> raw;
    for (int c = 0; c < CategoryTable::count; ++c) {
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            QByteArray content;
            BankFiles::readWhole(QDir(root).filePath(CategoryTable::fileName(c, CategoryTable::List(l))), &content);
            raw.append(std::move(content));
        }
    }
    const double rawRead = ms(timer);
    raw.clear();

    const qint64 rssBefore = residentBytes();
    QuestionBank bank(root);
    timer.start();
    const bool loaded = bank.ladowaniewynikow();
    const double load = ms(timer);
    const qint64 rssAfter = residentBytes();

    constexpr int removals = 1000;
    timer.start();
    for (int i = 0; i < removals; ++i)
        bank.removeRecord(largest, bank.questionCount(largest) / 2);
    const double remove = ms(timer) / removals;
    for (int c = 0; c < CategoryTable::count; ++c)
        bank.removeRecord(c, 0);  // every file changes, so every file is written back

    const QString copyDir = QDir(root).filePath(QStringLiteral("copy"));
    QDir().mkpath(copyDir);
    timer.start();
    for (int c = 0; c < CategoryTable::count; ++c) {
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            const QString from = QDir(root).filePath(CategoryTable::fileName(c, CategoryTable::List(l)));
            QFile::copy(from, QDir(copyDir).filePath(QFileInfo(from).fileName()));
        }
    }
    const double copy = ms(timer);

    timer.start();
    const bool saved = bank.zapisywaniewynikow();
    const double save = ms(timer);

    std::printf("\n%-44s %10s\n", "measure", "value");
    std::printf("%-44s %10.1f ms\n", "raw read of the 105 files, kept in memory", rawRead);
    std::printf("%-44s %10.1f ms  (%.2fx raw read, goal <= 2)\n", "ladowaniewynikow", load, load / rawRead);
    std::printf("%-44s %10.1f ms\n", "plain copy of the 105 files", copy);
    std::printf("%-44s %10.1f ms  (%.2fx plain copy, goal <= 3)\n", "zapisywaniewynikow (every file changed)", save,
                save / copy);
    std::printf("%-44s %10.4f ms  (goal < 1)\n", "removeRecord, middle of the largest category", remove);
    std::printf("%-44s %10.1f MB  (%.2fx file bytes, goal <= 1.5)\n", "bank memory (own count)",
                bank.memoryBytes() / 1e6, double(bank.memoryBytes()) / fileBytes);
    if (rssBefore >= 0)
        std::printf("%-44s %10.1f MB  (%.2fx file bytes)\n", "resident memory added by the load",
                    (rssAfter - rssBefore) / 1e6, double(rssAfter - rssBefore) / fileBytes);
    std::printf("%-44s %10s\n", "load and write-back succeeded", loaded && saved ? "yes" : "NO");
    return loaded && saved ? 0 : 1;
}
