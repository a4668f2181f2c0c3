// Measures what the browse window does with one category of 100,000 questions: loading it into
// the table model and showing its first screen, the editor's browse window itself opening it and
// painting, searching it, saving it after one change, and the model's memory beside the files'
// size. Prints figures; run it by hand (without a display it paints offscreen).
#include "bench/ResidentMemory.h"
#include "common/bank/BankFiles.h"
#include "common/bankops/BankOps.h"
#include "common/bank/LineList.h"
#include "common/bank/CategoryTable.h"
#include "common/bank/Cp1250.h"
#include "common/bankops/QuestionTableModel.h"
#include "common/ui/testing/FakeDialogs.h"
#include "editor/BrowseWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kQuestions = 100000;
constexpr int kCategory = 2;  // Sport

// Builds the text of question number index for one of the seven lists. It depends only on the two
// arguments, so each run works on the same bytes.
QByteArray lineFor(int list, int index)
{
    static const char *const words[] = {"Który", "z", "tych", "ptaków", "najszybciej", "lata", "nad", "wodą",
                                        "w", "czasie", "wędrówki", "na", "południe", "Europy"};
    // The correct answer has to repeat one of the four answers, so the list is swapped before it
    // shapes the text. Index 6 gives 6 % 4 = 2, and the line equals the one written to the list
    // two after Answer1.
    if (list == CategoryTable::Correct)
        list = CategoryTable::Answer1 + index % 4;
    QByteArray line = "Pytanie " + QByteArray::number(list) + "/" + QByteArray::number(index) + ":";
    // Between 4 and 12 words: for list 0 and index 4242, 29694 % 9 = 3 gives 7 words.
    const int count = 4 + (index * 7 + list * 3) % 9;
    // Steps of 5 through 14 words repeat none within 14 steps, so a line of at most 12 holds no
    // word twice. The literals are UTF-8 and are encoded to match the bank's code page.
    for (int w = 0; w < count; ++w)
        line += ' ' + Cp1250::encode(QString::fromUtf8(words[(index + w * 5 + list) % 14]));
    return line;
}

double ms(const QElapsedTimer &timer)
{
    // Taken from nanoseconds to keep the fraction, which whole milliseconds would lose for the
    // short edit step.
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, whose constructor picks the platform plugin.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared before the window, so the folder is removed only after the window is gone.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("setting"));
    qint64 fileBytes = 0;
    for (int c = 0; c < CategoryTable::count; ++c) {
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            QByteArray content;
            // The other categories get one question each, which makes a complete bank but leaves
            // the large category to dominate.
            for (int i = 0; i < (c == kCategory ? kQuestions : 1); ++i)
                content += lineFor(l, i) + "\r\n";
            if (c == kCategory)
                fileBytes += content.size();
            QFile file(QDir(dir.path()).filePath(CategoryTable::fileName(c, CategoryTable::List(l))));
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                return 1;
        }
    }
    std::printf("category of %d questions, %.1f MB in its seven files\n", kQuestions, fileBytes / 1e6);

    QElapsedTimer timer;
    timer.start();
    qint64 rawBytes = 0;
    for (int l = 0; l < CategoryTable::ListCount; ++l) {
        QByteArray content;
        BankFiles::readWhole(QDir(dir.path()).filePath(CategoryTable::fileName(kCategory, CategoryTable::List(l))), &content);
        rawBytes += content.size();
    }
    const double raw = ms(timer);
    timer.restart();
    // Each assignment drops the previous file's lines, so this baseline never holds the whole
    // category.
    LineList split;
    for (int l = 0; l < CategoryTable::ListCount; ++l) {
        QByteArray content;
        BankFiles::readWhole(QDir(dir.path()).filePath(CategoryTable::fileName(kCategory, CategoryTable::List(l))), &content);
        split = LineList::fromFileContent(content);
    }
    const double rawSplit = ms(timer);

    const qint64 residentBefore = residentBytes();
    timer.restart();
    BankOps::Loaded loaded = BankOps::load(dir.path(), kCategory, 0);
    const double load = ms(timer);
    if (!loaded.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
        return 1;
    }
    // Opened again, as an author switching categories does: the allocator's pages are warm.
    double reload = 1e9;
    // The first load stays alive meanwhile. Each time is taken before its copy is destroyed, so
    // freeing is not counted.
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer again;
        again.start();
        const BankOps::Loaded other = BankOps::load(dir.path(), kCategory, 0);
        reload = std::min(reload, ms(again));
    }
    QuestionTableModel model;
    timer.restart();
    // The questions are moved out of loaded; from here on they are reached through the model.
    model.setQuestions(std::move(loaded.questions));
    // What a table view asks for its first screen.
    int shown = 0;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            shown += model.index(row, column).data().toString().size();
    }
    const double open = ms(timer);
    // Taken before the window exists, so the window's own load of the category is not counted.
    const qint64 residentAfter = residentBytes();

    // The editor's window as the author opens it: shown on another category, then switched to the
    // large one, until its first screen is painted.
    FakeDialogs dialogs;
    Editor::BrowseWindow window(dialogs, dir.path());
    window.setLockTimeout(0);
    window.show();
    window.openCategory(0);
    // Lets the small category's pending show and paint events run before the timer restarts.
    QApplication::processEvents();
    timer.restart();
    window.openCategory(kCategory);
    // Renders the window at once, so painting falls within the measured time without an event
    // loop.
    window.grab();
    const double windowOpen = ms(timer);
    // Category 0 has one row, so a switch that left it in place is caught here, as is any dialog
    // raised on the way.
    if (window.model()->rowCount() != kQuestions || !dialogs.shown.isEmpty()) {
        std::fprintf(stderr, "the browse window did not open the category: %s\n", qPrintable(dialogs.texts().join(u' ')));
        return 1;
    }

    timer.restart();
    // The colon ends the number, so the text of question 42420 does not contain this phrase.
    const QList<BankOps::Hit> asciiHits = BankOps::search(model.questions(), QStringLiteral("Pytanie 0/4242:"));
    const double searchAscii = ms(timer);
    timer.restart();
    // The generated lines hold this word only in lower case, so hits depend on matching Polish
    // letters regardless of case.
    const QList<BankOps::Hit> polishHits = BankOps::search(model.questions(), QStringLiteral("WĘDRÓWKI"));
    const double searchPolish = ms(timer);

    timer.restart();
    // Edited before the removal, which moves this question from row 50000 to 49999.
    model.setData(model.index(kQuestions / 2, QuestionTableModel::QuestionColumn), QStringLiteral("Poprawione pytanie?"));
    model.removeRows(10, 1);
    const double edit = ms(timer);
    timer.restart();
    const QString saveError = BankOps::save(dir.path(), model.questions(), 0);
    const double save = ms(timer);
    if (!saveError.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(saveError));
        return 1;
    }

    std::printf("%-52s %10.1f ms  (%lld bytes)\n", "raw read of the seven files", raw, qlonglong(rawBytes));
    std::printf("%-52s %10.1f ms\n", "raw read and split into lines", rawSplit);
    std::printf("%-52s %10.1f ms\n", "load the category (under the lock), first time", load);
    std::printf("%-52s %10.1f ms\n", "load the category again, best of five", reload);
    std::printf("%-52s %10.1f ms\n", "into the model, first screen of 40 rows shown", open);
    std::printf("%-52s %10.1f ms\n", "load and model together", load + open);
    // The goal is only printed; missing it does not change the exit code.
    std::printf("%-52s %10.1f ms  (goal < 1000)\n", "browse window opens the category and paints it", windowOpen);
    std::printf("%-52s %10.1f ms  (%lld hits)\n", "search, plain letters", searchAscii, qlonglong(asciiHits.size()));
    std::printf("%-52s %10.1f ms  (%lld hits)\n", "search, Polish letters, other case", searchPolish, qlonglong(polishHits.size()));
    std::printf("%-52s %10.3f ms\n", "fix one question, delete one", edit);
    std::printf("%-52s %10.1f ms\n", "save the category as one group", save);
    // Without a resident figure both readings are -1 and the difference would print as a
    // misleading 0.0 MB.
    if (residentBefore > 0)
        std::printf("%-52s %10.1f MB\n", "memory of the loaded category", (residentAfter - residentBefore) / 1e6);
    // Using the summed text lengths keeps the first-screen reads from being dropped, and a screen
    // of empty cells counts as failure.
    return shown > 0 ? 0 : 1;
}
