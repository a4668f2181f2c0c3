/*
 * Tests what happens to quiz questions removed after being drawn: a game writes the shortened bank
 * back, the removed questions go to a per-category store, and a restore puts them back in the
 * bank. The tests build a small bank in a temporary folder, play by loading a QuestionBank,
 * removing records and writing it back, then compare the lists, the stores and the counts with
 * what was there before. They also cover an author saving during a game, a question already back
 * in the bank, a refused restore and a game killed while writing. Removals touch the disk only at
 * the write-back, so load, remove and write must come in that order.
 */
#include "common/bankops/tests/AuthorBank.h"
#include "common/bank/BankFiles.h"
#include "common/bank/BankLock.h"
#include "common/bankops/BankOps.h"
#include "common/bankops/PlayedStore.h"
#include "game/bank/QuestionBank.h"
#include "common/bankops/QuestionFields.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using CategoryTable::List;

namespace {

// Gives the store as raw bytes, so a comparison also covers the order of the records and their
// line endings. The crash test below relies on an absent file reading as "<missing>", which
// differs from a store that exists but is empty.
QByteArray storeOf(const QString &root, int category)
{
    return AuthorBank::read(QDir(root).filePath(CategoryTable::playedFileName(category)));
}

// The category's questions as sets of their seven lines, order aside.
QSet<QByteArray> questionsOf(const QString &root, int category)
{
    const BankOps::Loaded loaded = BankOps::load(root, category, 0);
    QSet<QByteArray> set;
    for (qsizetype row = 0; row < loaded.questions.size(); ++row) {
        // The separator after each line keeps questions apart whose lines differ only in where one
        // ends and the next begins, such as "ab", "c" and "a", "bc".
        QByteArray joined;
        for (const QByteArray &line : loaded.questions.stored(row))
            joined += line + '|';
        set.insert(joined);
    }
    return set;
}

// Plays as the game does with question deletion on: the questions drawn go, the bank is written back.
void play(const QString &root, const QList<std::pair<int, int>> &drawn)
{
    QuestionBank game(root);
    QVERIFY(game.ladowaniewynikow());
    // An index counts in the list as the earlier removals left it: {0, 0} given twice takes the
    // first two questions of category 0, not the same one twice.
    for (const auto &[category, index] : drawn)
        game.removeRecord(category, index);
    QVERIFY2(game.zapisywaniewynikow(), qPrintable(game.lastError()));
}

} // namespace

// Qt Test runs the private slots as tests, and one with a matching _data slot runs once per row of
// it. The tests make their own temporary banks, so they share no state and can run in any order.
class TestPlayedQuestions : public QObject
{
    Q_OBJECT

private slots:
    void keptAtWriteBackAndRestored_data()
    {
        QTest::addColumn<bool>("relative");
        QTest::addColumn<int>("category");  // -1: all
        QTest::newRow("all, in the product folder") << true << -1;
        QTest::newRow("all, absolute folder") << false << -1;
        QTest::newRow("one category, in the product folder") << true << 2;
    }

    void keptAtWriteBackAndRestored()
    {
        QFETCH(bool, relative);
        QFETCH(int, category);
        QTemporaryDir dir;
        AuthorBank::make(dir.path(), 4);
        // Declared after dir, so it is destroyed first, before the temporary folder is removed. It
        // is optional because the absolute rows must work without entering the folder.
        std::optional<AuthorBank::InFolder> inFolder;
        if (relative)
            inFolder.emplace(dir.path());
        const QString root = relative ? QStringLiteral(".") : dir.path();
        // Taken before any play. Sets are compared because a restored question need not return to
        // its old position.
        std::array<QSet<QByteArray>, CategoryTable::count> original;
        for (int c = 0; c < CategoryTable::count; ++c)
            original[c] = questionsOf(root, c);
        const auto untouched = AuthorBank::snapshot(dir.path());

        // Two games: the second appends to the store the first wrote.
        play(root, {{2, 1}, {9, 0}});
        play(root, {{2, 2}});
        QByteArray expected;
        // The first game removes index 1 of 0, 1, 2, 3. That leaves 0, 2, 3, so index 2 in the
        // second game is original question 3. The store holds one question after another, each
        // with one line per list in List order.
        for (const int i : {1, 3}) {
            for (int l = 0; l < CategoryTable::ListCount; ++l)
                expected += AuthorBank::listContent(2, List(l), 4).split('\n').at(i) + '\n';
        }
        QCOMPARE(storeOf(dir.path(), 2), expected);
        QCOMPARE(PlayedStore::count(root, 0).kept[9], 1);
        QCOMPARE(questionsOf(root, 2).size(), 2);

        const PlayedStore::Restored restored = PlayedStore::restore(root, category, 0);
        QCOMPARE(restored.error, QString());
        // Three when all are restored: two from category 2 and one from category 9. With category
        // 2 alone it is two.
        QCOMPARE(restored.restored, category < 0 ? 3 : 2);
        QCOMPARE(restored.skipped, 0);
        for (int c = 0; c < CategoryTable::count; ++c) {
            // Restoring only category 2 must leave category 9 one question short, with the
            // remaining three unchanged and the played one still in its store.
            if (c == 9 && category == 2) {
                QCOMPARE(questionsOf(root, c).size(), 3);
                QVERIFY(original[c].contains(questionsOf(root, c)));
            } else {
                QCOMPARE(questionsOf(root, c), original[c]);
            }
        }
        // The store file is emptied rather than left holding questions that are back in the bank,
        // which a second restore would meet again.
        QCOMPARE(storeOf(dir.path(), 2), QByteArray());
        QCOMPARE(PlayedStore::count(root, 0).kept[9], category < 0 ? 0 : 1);
        // Categories that got nothing back are untouched, byte for byte.
        const auto after = AuthorBank::snapshot(dir.path());
        for (auto it = untouched.cbegin(); it != untouched.cend(); ++it) {
            if (!it.key().contains(QStringLiteral("sport")) && !it.key().contains(QStringLiteral("sztuka")))
                QCOMPARE(after.value(it.key()), it.value());
        }
    }

    // An author fixes and deletes questions while a game runs (the game holds the bank only
    // while it reads and writes it): the game's write-back at its exit keeps the author's work.
    void authorsWorkWhileTheGameRunsIsKept()
    {
        QTemporaryDir dir;
        AuthorBank::make(dir.path(), 4);
        AuthorBank::InFolder inFolder(dir.path());
        QuestionBank game;
        // The game reads its copy here, before the author's edits, so at its exit that copy is out
        // of date for categories 2 and 5.
        QVERIFY(game.ladowaniewynikow());
        game.removeRecord(2, 1);  // played in the category the author then fixes
        game.removeRecord(9, 0);

        BankOps::Loaded fixed = BankOps::load(QStringLiteral("."), 2, 0);
        QCOMPARE(fixed.error, QString());
        QuestionText text = fixed.questions.question(0);
        text.question += QStringLiteral(" (poprawione)");
        QCOMPARE(fixed.questions.setQuestion(0, text), QString());
        QCOMPARE(BankOps::save(QStringLiteral("."), fixed.questions, 0), QString());
        // Category 5 is not played at all. Writing the game's old copy of it would bring the
        // deleted question back.
        BankOps::Loaded shortened = BankOps::load(QStringLiteral("."), 5, 0);
        shortened.questions.remove(3);
        QCOMPARE(BankOps::save(QStringLiteral("."), shortened.questions, 0), QString());
        const auto byAuthor = AuthorBank::snapshot(dir.path());

        QVERIFY2(game.zapisywaniewynikow(), qPrintable(game.lastError()));
        const auto atExit = AuthorBank::snapshot(dir.path());
        // Compared as bytes, so neither a rewrite from the game's copy nor a removal inside the
        // author's version can pass.
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            for (const int c : {2, 5}) {
                const QString file = CategoryTable::fileName(c, List(l));
                QCOMPARE(atExit.value(file), byAuthor.value(file));
            }
        }
        // All 4 questions remain in category 2 although the game removed one, since the author's
        // save wins there. Category 5 keeps the author's 3.
        QCOMPARE(BankOps::load(QStringLiteral("."), 2, 0).questions.size(), 4);
        QCOMPARE(BankOps::load(QStringLiteral("."), 5, 0).questions.size(), 3);
        // The fixed category keeps its played question in the bank, not also in the store.
        QCOMPARE(PlayedStore::count(QStringLiteral("."), 0).kept[2], 0);
        // Elsewhere the game's deletion is written as always.
        QCOMPARE(BankOps::load(QStringLiteral("."), 9, 0).questions.size(), 3);
        QCOMPARE(PlayedStore::count(QStringLiteral("."), 0).kept[9], 1);
    }

    void questionsBackInTheBankAreNotDoubled()
    {
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        play(dir.path(), {{0, 0}, {0, 0}});
        // The author added the first one again by hand, in other case and spacing.
        BankOps::Loaded loaded = BankOps::load(dir.path(), 0, 0);
        QuestionText again{AuthorBank::question(0, 0).toUpper() + QStringLiteral("  "), {"a", "b", "c", "d"}, 0, "t"};
        StoredQuestion stored;
        QCOMPARE(QuestionFields::encode(again, &stored), QString());
        loaded.questions.append(stored);
        QCOMPARE(BankOps::save(dir.path(), loaded.questions, 0), QString());

        const PlayedStore::Restored restored = PlayedStore::restore(dir.path(), -1, 0);
        QCOMPARE(restored.error, QString());
        QCOMPARE(restored.restored, 1);
        // Both played questions leave the store, one restored and one skipped as already present.
        // The bank goes from 3 to 1 by play, to 2 by the author and back to 3 by the restore.
        QCOMPARE(restored.skipped, 1);
        QCOMPARE(BankOps::load(dir.path(), 0, 0).questions.size(), 3);
        QCOMPARE(storeOf(dir.path(), 0), QByteArray());
    }

    void restoreRefused_data()
    {
        QTest::addColumn<bool>("lockHeld");
        QTest::addColumn<QByteArray>("store");  // written as Zoologia's store
        QTest::addColumn<QString>("error");
        QTest::newRow("the game holds the lock") << true << QByteArray()
            << QStringLiteral("Bank pytań jest zajęty: gra albo edytor właśnie go zapisuje (setting/marbelio.lock). Spróbuj ponownie za chwilę.");
        QTest::newRow("a store cut short") << false << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n")
            << QStringLiteral("setting/zwierzeta.played:8: zapisane pytanie jest niepełne (1 wierszy, pytanie ma ich 7)");
    }

    void restoreRefused()
    {
        QFETCH(bool, lockHeld);
        QFETCH(QByteArray, store);
        QFETCH(QString, error);
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        AuthorBank::InFolder inFolder(dir.path());
        // Leaves a sound store in category 3, so the test also shows that a bad store in category
        // 0 stops the restore of the others.
        play(QStringLiteral("."), {{3, 0}});
        if (!store.isEmpty())
            AuthorBank::write(CategoryTable::playedFileName(0), store);
        const auto before = AuthorBank::snapshot(QStringLiteral("."));
        BankLock game(QStringLiteral("setting"));
        if (lockHeld)
            QVERIFY(game.lock(0));
        const PlayedStore::Restored restored = PlayedStore::restore(QStringLiteral("."), -1, 0);
        QCOMPARE(restored.error, error);
        // Nothing is restored, not even the complete first question of the short store: the
        // restore is all or nothing.
        QCOMPARE(restored.restored, 0);
        // The earlier snapshot was taken with no lock held, so the lock is released before
        // comparing.
        game.unlock();
        QCOMPARE(AuthorBank::snapshot(QStringLiteral(".")), before);
    }

    // The game killed at each rename of its write-back: after the next start the played
    // questions are either still in the bank or in the store, and restoring brings every one back.
    void keptAcrossACrashAndRestored()
    {
        const QString strace = QStandardPaths::findExecutable("strace");
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        const QString child = qEnvironmentVariable("BANK_WRITEBACK_CHILD");
        QVERIFY(QFile::exists(child));
        int killedRuns = 0;
        // Each pass kills the child at a later rename, on a fresh bank. Once point exceeds the
        // number of renames, the child ends normally and the loop stops; 500 is only an upper
        // bound.
        for (int point = 1; point < 500; ++point) {
            QTemporaryDir dir;
            AuthorBank::make(dir.path());
            std::array<QSet<QByteArray>, CategoryTable::count> original;
            for (int c = 0; c < CategoryTable::count; ++c)
                original[c] = questionsOf(dir.path(), c);
            QProcess process;
            process.setWorkingDirectory(dir.path());
            process.start(strace, {"-f", "-qq", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2", "-e",
                                   "inject=rename,renameat,renameat2:signal=KILL:when=" + QString::number(point), child});
            QVERIFY(process.waitForFinished(60000));
            // A kill shows up either as a non-zero exit code or as an abnormal end of strace, so
            // both are checked.
            const bool killed = process.exitCode() != 0 || process.exitStatus() != QProcess::NormalExit;

            QuestionBank restarted(dir.path());
            QVERIFY2(restarted.ladowaniewynikow(), qPrintable(restarted.lastError()));
            for (int c : {0, 7, 8, 14}) {
                const int inBank = restarted.questionCount(c);
                // Bank and store must agree after the restart. With 3 questions still in the bank
                // there must be no store file; with 2, the store must hold exactly the first
                // question, one line from each list.
                QByteArray played("<missing>");
                if (inBank == 2) {
                    played.clear();
                    for (int l = 0; l < CategoryTable::ListCount; ++l)
                        played += AuthorBank::listContent(c, List(l), 1);
                }
                QCOMPARE(storeOf(dir.path(), c), played);
            }
            const PlayedStore::Restored restored = PlayedStore::restore(dir.path(), -1, 0);
            QCOMPARE(restored.error, QString());
            for (int c = 0; c < CategoryTable::count; ++c)
                QCOMPARE(questionsOf(dir.path(), c), original[c]);
            // Only the complete run has a fixed count, one question from each of the four
            // categories. A killed run may restore fewer, because some may never have left the
            // bank.
            if (!killed) {
                QCOMPARE(restored.restored, 4);
                break;
            }
            ++killedRuns;
        }
        // Guards against passing without a single interrupted write-back, as would happen if the
        // first run already ended normally.
        QVERIFY(killedRuns > 0);
    }
};

// The guiless main needs no display. The moc file is included after it because the Q_OBJECT class
// is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestPlayedQuestions)
#include "tst_playedquestions.moc"
