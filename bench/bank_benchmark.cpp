// Measures, in one run, what the player waits for and what the bank costs: the splash's first
// frame against a bare Qt window's, leaving the game with an unchanged and with a fully changed
// bank against reading and durably copying its files, the load, a deletion and the memory.
// Each figure is printed with its baseline, its ratio and its goal. Run it by hand (see README).
#include "bench/ResidentMemory.h"
#include "common/bank/BankFiles.h"
#include "common/bank/CategoryTable.h"
#include "game/bank/QuestionBank.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <vector>

namespace {

struct Options
{
    int questions = 1000000;
    int runs = 5;  // launches of each program for the first frame; the median counts
    // Another build of the game may be measured, e.g. the one before a change.
    QString game = QStringLiteral(MARBELIO_GAME_PROGRAM);
    QString hello = QStringLiteral(MARBELIO_HELLO_PROGRAM);
};

int questionsIn(int category, int questions)
{
    // Uneven categories, the largest about twice the average.
    const int weights[CategoryTable::count] = {20, 10, 12, 8, 9, 11, 7, 6, 5, 13, 9, 6, 8, 7, 9};
    int total = 0;
    for (int w : weights)
        total += w;
    return int(qint64(questions) * weights[category] / total);
}

// Lines shaped like the shipped bank's: a question and the telephone player's answer of a few
// words, answers of a word or two; about 26 bytes a line with its CR LF on average.
QByteArray lineFor(int category, int list, int index)
{
    static const char *const words[] = {"Który", "z", "tych", "ptaków", "najszybciej", "lata", "nad", "wodą",
                                        "w", "czasie", "wędrówki", "na", "południe", "Europy"};
    const auto addWords = [index, list](QByteArray &line, int count) {
        for (int w = 0; w < count; ++w)
            line += ' ' + QByteArray(words[(index + w * 5 + list) % 14]);
    };
    QByteArray line;
    if (list == CategoryTable::Question) {
        line = "Pytanie " + QByteArray::number(category) + "/" + QByteArray::number(index) + ":";
        addWords(line, 4 + index % 5);
    } else if (list == CategoryTable::Phone) {
        line = "Chyba";
        addWords(line, 6 + index % 5);
    } else {
        line = QByteArray::number(index % 1000);
        addWords(line, 1 + (index + list) % 2);
    }
    return line;
}

QString bankFile(const QString &root, int category, int list)
{
    return QDir(root).filePath(CategoryTable::fileName(category, CategoryTable::List(list)));
}

// A product folder's bank; flushed to disk so that write-back later in the run does not hurry
// along what the generation left dirty. Returns the bytes written.
qint64 generateBank(const QString &root, int questions)
{
    QDir(root).mkpath(QStringLiteral("setting"));
    qint64 bytes = 0;
    for (int c = 0; c < CategoryTable::count; ++c) {
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            QByteArray content;
            for (int i = 0; i < questionsIn(c, questions); ++i)
                content += lineFor(c, l, i) + "\r\n";
            QFile file(bankFile(root, c, l));
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()
                || !BankFiles::syncToDisk(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return -1;
            }
            bytes += content.size();
        }
    }
    return bytes;
}

double ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from starting the program to its first frame going to the screen, as Qt's own
// painting log reports it for any widget program alike; -1 when no frame came.
double firstFrame(const QString &program, const QString &workDir, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProgram(program);
    process.setWorkingDirectory(workDir);
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer timer;
    timer.start();
    process.start();
    QByteArray log;
    double result = -1;
    while (timer.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        log += process.readAllStandardError();
        if (log.contains("Flushing")) {
            result = ms(timer);
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return result;
}

struct Row
{
    const char *measure;
    double value;
    const char *unit;
    const char *baseline = nullptr;
    double baselineValue = 0;
    double goal = 0;  // the ratio (or with no baseline, the value) not to exceed
};

void print(const Row &row)
{
    if (row.baseline) {
        const double ratio = row.value / row.baselineValue;
        std::printf("%-44s %9.1f %-3s %-28s %9.1f %-3s %6.2fx  <= %.1fx  %s\n", row.measure, row.value, row.unit,
                    row.baseline, row.baselineValue, row.unit, ratio, row.goal, ratio <= row.goal ? "met" : "MISSED");
    } else {
        std::printf("%-44s %9.4f %-3s %-28s %9s %-3s %7s  <  %.1f %s %s\n", row.measure, row.value, row.unit, "", "",
                    "", "", row.goal, row.unit, row.value < row.goal ? "met" : "MISSED");
    }
}

Options parse(const QStringList &arguments)
{
    Options options;
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--questions"))
            options.questions = qMax(150, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--runs"))
            options.runs = qMax(1, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--game"))
            options.game = arguments[i + 1];
        else if (arguments[i] == QLatin1String("--hello"))
            options.hello = arguments[i + 1];
    }
    return options;
}

QDateTime newestChange(const QString &root)
{
    QDateTime newest;
    for (int c = 0; c < CategoryTable::count; ++c)
        for (int l = 0; l < CategoryTable::ListCount; ++l)
            newest = qMax(newest, QFileInfo(bankFile(root, c, l)).lastModified());
    return newest;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const Options options = parse(app.arguments());
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).filePath(QStringLiteral("large"));
    const QString small = QDir(dir.path()).filePath(QStringLiteral("small"));

    std::printf("Generating %d questions in %s ...\n", options.questions, qPrintable(root));
    const qint64 fileBytes = generateBank(root, options.questions);
    if (fileBytes < 0 || generateBank(small, 150) < 0)
        return 1;
    std::printf("Bank files: %.1f MB in 105 files\n", fileBytes / 1e6);
    int largest = 0;
    for (int c = 0; c < CategoryTable::count; ++c) {
        if (questionsIn(c, options.questions) > questionsIn(largest, options.questions))
            largest = c;
    }

    // The splash: the game started in a product folder, killed once its first frame is out.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting.info=true"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(dir.path()).filePath(QStringLiteral("config")));
    environment.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")) && !environment.contains(QStringLiteral("DISPLAY"))
        && !environment.contains(QStringLiteral("WAYLAND_DISPLAY"))) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        std::printf("No display: the first frames are drawn offscreen (run under xvfb-run for a real one).\n");
    }
    const QString game = options.game;
    const QString hello = options.hello;
    std::vector<double> helloFrames, smallFrames, largeFrames;
    for (int run = 0; run <= options.runs; ++run) {
        const double h = firstFrame(hello, dir.path(), environment);
        const double s = firstFrame(game, small, environment);
        const double l = firstFrame(game, root, environment);
        if (run == 0)
            continue;  // the first launch of each loads the libraries from disk
        helloFrames.push_back(h);
        smallFrames.push_back(s);
        largeFrames.push_back(l);
    }

    // The raw reads: the limit for a loader that keeps the bank, and for anything that reads
    // the files once (each one dropped before the next is read).
    const qint64 rssBefore = residentBytes();
    QElapsedTimer timer;
    timer.start();
    QList<QByteArray> raw;
    for (int c = 0; c < CategoryTable::count; ++c) {
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            QByteArray content;
            BankFiles::readWhole(bankFile(root, c, l), &content);
            raw.append(std::move(content));
        }
    }
    const double rawReadKept = ms(timer);
    raw.clear();
    timer.start();
    for (int c = 0; c < CategoryTable::count; ++c) {
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            QByteArray content;
            BankFiles::readWhole(bankFile(root, c, l), &content);
        }
    }
    const double rawRead = ms(timer);
#ifdef __GLIBC__
    malloc_trim(0);  // what the raw reads freed goes back, so the resident figure is the bank's
#endif

    QuestionBank bank(root);
    timer.start();
    const bool loaded = bank.ladowaniewynikow();
    const double load = ms(timer);
    const qint64 rssAfter = residentBytes();

    const QDateTime generated = newestChange(root);
    timer.start();
    const bool savedUnchanged = bank.zapisywaniewynikow();
    const double saveUnchanged = ms(timer);
    const bool untouched = newestChange(root) == generated;

    // The draw reads a question's seven lines and decodes them.
    constexpr int reads = 100000;
    volatile qsizetype sink = 0;  // keeps the reads from being optimised away
    timer.start();
    for (int i = 0; i < reads; ++i) {
        const int category = i % CategoryTable::count;
        sink = sink + bank.readRecord(category, int((i * 7919LL) % bank.questionCount(category))).questionText.size();
    }
    const double read = ms(timer) / reads;

    constexpr int removals = 1000;
    timer.start();
    for (int i = 0; i < removals; ++i)
        bank.removeRecord(largest, bank.questionCount(largest) / 2);
    const double remove = ms(timer) / removals;
    for (int c = 0; c < CategoryTable::count; ++c)
        bank.removeRecord(c, 0);  // every file changes, so every file is written back

    // What any safe write of these bytes costs: each file written and flushed to the disk.
    const QString copyDir = QDir(dir.path()).filePath(QStringLiteral("copy"));
    QDir().mkpath(copyDir);
    timer.start();
    for (int c = 0; c < CategoryTable::count; ++c) {
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            const QString from = bankFile(root, c, l);
            QByteArray content;
            BankFiles::readWhole(from, &content);
            QFile to(QDir(copyDir).filePath(QFileInfo(from).fileName()));
            if (!to.open(QIODevice::WriteOnly) || to.write(content) != content.size() || !BankFiles::syncToDisk(to))
                std::fprintf(stderr, "cannot copy %s\n", qPrintable(from));
        }
    }
    const double durableCopy = ms(timer);

    timer.start();
    const bool saved = bank.zapisywaniewynikow();
    const double save = ms(timer);

    std::printf("\n%-44s %13s %-28s %13s %7s  %s\n", "measure", "value", "against", "", "ratio", "goal");
    print({"splash first frame, 150 questions", median(smallFrames), "ms", "bare Qt window's first frame",
           median(helloFrames), 1.5});
    print({"splash first frame, large bank", median(largeFrames), "ms", "bare Qt window's first frame",
           median(helloFrames), 1.5});
    print({"leaving, bank unchanged", saveUnchanged, "ms", "raw read of the 105 files", rawRead, 3});
    print({"leaving, every file changed", save, "ms", "durable copy of the files", durableCopy, 1.5});
    print({"load (ladowaniewynikow)", load, "ms", "raw read, kept in memory", rawReadKept, 1.0});
    print({"removeRecord, middle of the largest category", remove, "ms", nullptr, 0, 1});
    std::printf("%-44s %9.4f ms  (one question, as the draw reads it)\n", "readRecord", read);
    print({"bank memory (own count)", bank.memoryBytes() / 1e6, "MB", "bytes of the files", fileBytes / 1e6, 1.2});
    if (rssBefore >= 0)
        std::printf("%-44s %9.1f MB  (%.2fx the files' bytes)\n", "resident memory added by the bank",
                    (rssAfter - rssBefore) / 1e6, double(rssAfter - rssBefore) / fileBytes);
    const bool ok = loaded && savedUnchanged && saved && untouched;
    std::printf("%-44s %9s\n", "load and write-back succeeded, unchanged files untouched", ok ? "yes" : "NO");
    return ok ? 0 : 1;
}
