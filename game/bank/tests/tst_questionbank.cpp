/*
 * Exercises the question bank against real files: a fixture writes numbered lines into a temporary
 * folder, the bank loads them, the test changes memory or disk, and the write-back's result is
 * compared byte for byte. The order matters, because the write-back judges each file against the
 * bytes seen at load, so changes meant to come from another program are made between the load and
 * the save. Failures are provoked with missing files, folders standing in the way of files and a
 * lock held elsewhere. Each test works in its own folder.
 */
#include "common/bank/BankLock.h"
#include "game/bank/QuestionBank.h"
#include "game/bank/tests/BankFixture.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using CategoryTable::List;

class TestQuestionBank : public QObject
{
    Q_OBJECT

private slots:
    void loadsEveryCategory()
    {
        QTemporaryDir dir;
        BankFixture::make(dir.path(), 3);
        QuestionBank bank(dir.path());
        QVERIFY(bank.ladowaniewynikow());
        for (int c = 0; c < CategoryTable::count; ++c) {
            QVERIFY(bank.loaded(c));
            QCOMPARE(bank.questionCount(c), 3);
        }
        // 15 categories with 3 questions each.
        QCOMPARE(bank.totalQuestionCount(), 45);
        // Category 8, third line. The fixture puts the list number into the text, so answers[3]
        // must come from list 4, the correct answer from list 5 and the phone answer from list 6;
        // swapped lists would show.
        const QuestionRecord record = bank.readRecord(8, 2);
        QCOMPARE(record.questionText, QStringLiteral("c8 l0 2 żółw"));
        QCOMPARE(record.answers[3], QStringLiteral("c8 l4 2 żółw"));
        QCOMPARE(record.correctAnswer, QStringLiteral("c8 l5 2 żółw"));
        QCOMPARE(record.phoneAnswer, QStringLiteral("c8 l6 2 żółw"));
        // Index 3 is one past the last of three lines and gives an empty text, not an error.
        QCOMPARE(bank.readRecord(8, 3).questionText, QString());
    }

    // A missing file stops the load there: what came before in bank order is loaded, the rest
    // stays empty, and the write-back touches only the loaded categories.
    void missingFileStopsTheLoad_data()
    {
        QTest::addColumn<int>("missingCategory");
        QTest::addColumn<QList<int>>("loaded");
        QTest::newRow("sport question file") << 2 << QList<int>{0, 1};
        // Category 7 is not among the loaded ones although its number is lower: the bank order
        // reads 8 before 7, so loading does not simply follow the index.
        QTest::newRow("world music question file") << 8 << QList<int>{0, 1, 2, 3, 4, 5, 6};
    }

    void missingFileStopsTheLoad()
    {
        QFETCH(int, missingCategory);
        QFETCH(QList<int>, loaded);
        QTemporaryDir dir;
        // The files are made without their last CR LF. A loaded category is then rewritten two
        // bytes longer per file even with no deletion, which tells it apart from a category the
        // write-back skipped.
        BankFixture::make(dir.path(), 3, false);
        QFile::remove(BankFixture::path(dir.path(), missingCategory, CategoryTable::Question));
        const auto before = BankFixture::snapshot(dir.path());

        QuestionBank bank(dir.path());
        QVERIFY(!bank.ladowaniewynikow());
        for (int c = 0; c < CategoryTable::count; ++c) {
            QCOMPARE(bank.loaded(c), loaded.contains(c));
            QCOMPARE(bank.questionCount(c), loaded.contains(c) ? 3 : 0);
        }

        // Categories that were not loaded are skipped and do not count as failures, so the save
        // succeeds after a failed load.
        QVERIFY(bank.zapisywaniewynikow());
        const auto after = BankFixture::snapshot(dir.path());
        // The same set of names means the missing file was not created and no helper file was left
        // behind.
        QCOMPARE(after.keys(), before.keys());
        for (int c = 0; c < CategoryTable::count; ++c) {
            for (int l = 0; l < CategoryTable::ListCount; ++l) {
                if (c == missingCategory && l == CategoryTable::Question)
                    continue;
                const QString name = QFileInfo(BankFixture::path(dir.path(), c, l)).fileName();
                // Loaded files gain their last CR LF; every other file stays byte for byte.
                QCOMPARE(after.value(name),
                         loaded.contains(c) ? BankFixture::content(c, l, 3, true) : before.value(name));
            }
        }
    }

    // A committed write whose new content went missing (here: thrown away by hand after a
    // failed last rename) is not taken as finished: the next start stops its load at that
    // category and reports it, and no write-back touches its files or the note.
    void lostCommittedContentIsKept()
    {
        QTemporaryDir dir;
        BankFixture::make(dir.path(), 3);
        const QString previous = QDir::currentPath();
        // The banks below use the default root ".", so the temporary folder has to be the current
        // one. The guard is declared after dir and therefore runs first, moving out of the folder
        // before it is deleted.
        QVERIFY(QDir::setCurrent(dir.path()));
        auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
        const QString phone = CategoryTable::fileName(14, CategoryTable::Phone);
        const QByteArray oldPhone = BankFixture::read(phone);
        {
            QuestionBank game;
            QVERIFY(game.ladowaniewynikow());
            game.removeRecord(14, 0);
            QVERIFY(QFile::remove(phone));
            // A folder with something in it now bears the phone file's name, so the new copy
            // cannot be renamed onto it and the write-back fails after its commit note was
            // written.
            QVERIFY(QDir().mkpath(phone + "/inside"));
            QVERIFY(!game.zapisywaniewynikow());
        }
        // Puts the old phone file back and throws the new copy away. The old bytes look like a
        // normal file; only the remaining note tells that newer content was committed.
        QVERIFY(QDir(phone).removeRecursively());
        BankFixture::write(phone, oldPhone);
        QVERIFY(QFile::remove(phone + ".new"));
        const auto before = BankFixture::snapshot(".");
        QVERIFY(before.contains("fizyka.commit"));

        QuestionBank next;
        QVERIFY(!next.ladowaniewynikow());
        QVERIFY(next.lastError().contains("fizyka.commit"));
        // Category 13 comes before 14 in bank order and was read in full; 14 stays unloaded
        // because the pending note names one of its files.
        QVERIFY(next.loaded(13));
        QVERIFY(!next.loaded(14));
        // A deletion in a healthy category shows that the write-back still serves the loaded ones
        // while the note is pending.
        next.removeRecord(2, 0);
        // False although the sport files are written: the unresolved note is reported again at
        // each save.
        QVERIFY(!next.zapisywaniewynikow());
        auto after = BankFixture::snapshot(".");
        // The expected content is the old one without its first line, whose length is the text
        // plus 2 bytes for CR LF. Taking the entry out of the map also keeps it from the
        // comparison at the end.
        QCOMPARE(after.take("sportpytanie.bob"), BankFixture::content(2, 0, 3).mid(BankFixture::line(2, 0, 0).size() + 2));
        // The group's played store was found whole beside its target and put in place.
        QByteArray played;
        // A removed question is stored as its seven lines in list order, here the first line of
        // each list.
        for (int l = 0; l < CategoryTable::ListCount; ++l)
            played += BankFixture::line(14, l, 0) + "\r\n";
        QCOMPARE(after.take("fizyka.played"), played);
        for (const QString &name : after.keys()) {
            // The deletion rewrote the other sport files too, so they are passed over; the
            // remaining names must hold the same bytes as before.
            if (!name.contains("sport"))
                QCOMPARE(after.value(name), before.value(name));
        }
    }

    void shortPhoneList()
    {
        QTemporaryDir dir;
        BankFixture::make(dir.path(), 5);
        // List 6 is the phone list; it gets 3 lines while the other lists of category 4 keep 5.
        BankFixture::write(BankFixture::path(dir.path(), 4, CategoryTable::Phone), BankFixture::content(4, 6, 3));
        QuestionBank bank(dir.path());
        QVERIFY(bank.ladowaniewynikow());
        QCOMPARE(bank.readRecord(4, 2).phoneAnswer, QStringLiteral("c4 l6 2 żółw"));
        QCOMPARE(bank.readRecord(4, 4).phoneAnswer, QString());
        QCOMPARE(bank.readRecord(4, 4).questionText, QStringLiteral("c4 l0 4 żółw"));
        // Index 4 exists in the question list but lies past the end of the phone list. Lists
        // holding that line shrink from 5 to 4, and the phone list keeps its 3 lines.
        bank.removeRecord(4, 4);
        QCOMPARE(bank.questionCount(4), 4);
        QCOMPARE(bank.list(4, CategoryTable::Phone).size(), 3);
        QCOMPARE(bank.list(4, CategoryTable::Answer2).size(), 4);
    }

    void removeShiftsAllSevenLists()
    {
        QTemporaryDir dir;
        BankFixture::make(dir.path(), 10);
        QuestionBank bank(dir.path());
        QVERIFY(bank.ladowaniewynikow());
        bank.removeRecord(11, 3);
        // An index outside the lists deletes nothing, so the count below is 9 and not 8.
        bank.removeRecord(11, 99);
        QCOMPARE(bank.questionCount(11), 9);
        for (int l = 0; l < CategoryTable::ListCount; ++l)
            QCOMPARE(bank.list(11, List(l)).at(3), BankFixture::line(11, l, 4));
        QVERIFY(bank.zapisywaniewynikow());
        QByteArray expected;
        for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 9})
            expected += BankFixture::line(11, CategoryTable::Correct, i) + "\r\n";
        QCOMPARE(BankFixture::read(BankFixture::path(dir.path(), 11, CategoryTable::Correct)), expected);
    }

    // Lines another program appended while the game ran are kept after the game's lines;
    // a category changed in any other way (an author's fix) is left as it was changed.
    void keepsLinesAppendedSinceLoad()
    {
        QTemporaryDir dir;
        BankFixture::make(dir.path(), 3, false);
        QuestionBank bank(dir.path());
        QVERIFY(bank.ladowaniewynikow());
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            const QString path = BankFixture::path(dir.path(), 0, l);
            // The loaded file had no final line end, so the first CR LF here closes the old last
            // line and only "added" counts as a new line.
            BankFixture::write(path, BankFixture::read(path) + "\r\nadded " + QByteArray::number(l) + "\r\n");
        }
        // Shorter than the three lines that were loaded, so it cannot be an append; the whole
        // category is left alone.
        BankFixture::write(BankFixture::path(dir.path(), 1, CategoryTable::Question), "rewritten\r\n");
        bank.removeRecord(0, 0);

        // Leaving a category to someone else's changes is not an error, so the save still reports
        // success.
        QVERIFY(bank.zapisywaniewynikow());
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            QCOMPARE(BankFixture::read(BankFixture::path(dir.path(), 0, l)),
                     BankFixture::line(0, l, 1) + "\r\n" + BankFixture::line(0, l, 2) + "\r\nadded "
                         + QByteArray::number(l) + "\r\n");
        }
        QCOMPARE(BankFixture::read(BankFixture::path(dir.path(), 1, CategoryTable::Question)),
                 QByteArray("rewritten\r\n"));
    }

    // How lines appended to a file since the load meet the loaded ones, whatever ends its lines.
    void appendedLinesMeetTheLoadedOnes_data()
    {
        QTest::addColumn<QByteArray>("loaded");
        QTest::addColumn<QByteArray>("onDisk");  // the file at exit
        QTest::addColumn<bool>("deleteFirst");
        QTest::addColumn<QByteArray>("written");

        QTest::newRow("unchanged") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n") << false
                                   << QByteArray("a\r\nb\r\n");
        // Four bytes are loaded, but the same lines with CR LF take six. The size difference alone
        // causes the rewrite, without any deletion.
        QTest::newRow("unchanged, lone line ends") << QByteArray("a\nb\r") << QByteArray("a\nb\r") << false
                                                   << QByteArray("a\r\nb\r\n");
        QTest::newRow("appended with CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\nc\r\n") << false
                                             << QByteArray("a\r\nb\r\nc\r\n");
        QTest::newRow("appended with lone LF") << QByteArray("a\r\n") << QByteArray("a\r\nc\nd") << false
                                               << QByteArray("a\r\nc\r\nd\r\n");
        // The game's remaining line comes first and the appended one follows it.
        QTest::newRow("appended after a deletion") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\nc\r\n")
                                                   << true << QByteArray("b\r\nc\r\n");
        QTest::newRow("last line ended only by the append") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\nc")
                                                            << false << QByteArray("a\r\nb\r\nc\r\n");
        // The added bytes begin with "c" and not with a line end, so line "b" itself was changed.
        // That counts as someone else's edit and the file stays.
        QTest::newRow("last line lengthened") << QByteArray("a\r\nb") << QByteArray("a\r\nbc\r\n") << false
                                              << QByteArray("a\r\nbc\r\n");
        QTest::newRow("lone CR completed to CR LF") << QByteArray("a\r") << QByteArray("a\r\nc\r\n") << false
                                                    << QByteArray("a\r\nc\r\n");
        // The CR after the loaded one starts a new, empty line. Only an LF directly after the
        // loaded CR would belong to the old line end.
        QTest::newRow("lone CR, then an empty line") << QByteArray("a\r") << QByteArray("a\r\r\nc") << false
                                                     << QByteArray("a\r\n\r\nc\r\n");
        QTest::newRow("empty file grew") << QByteArray() << QByteArray("x\ny") << false << QByteArray("x\r\ny\r\n");
        // Changed in any other way: someone else's newer content stays, even over a deletion.
        QTest::newRow("changed, same size") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nX\r\n") << false
                                            << QByteArray("a\r\nX\r\n");
        // The deletion of "a" is dropped, because the file no longer holds what the game loaded.
        QTest::newRow("changed, same size, after a deletion") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nX\r\n")
                                                              << true << QByteArray("a\r\nX\r\n");
        QTest::newRow("shortened, after a deletion") << QByteArray("a\r\nb\r\nc\r\n") << QByteArray("a\r\nc\r\n")
                                                     << true << QByteArray("a\r\nc\r\n");
        // The file is longer, as after an append, but does not begin with the loaded bytes, so it
        // is treated as changed.
        QTest::newRow("loaded part changed, then grew") << QByteArray("a\r\nb\r\n") << QByteArray("X\r\nb\r\nc\r\n")
                                                        << false << QByteArray("X\r\nb\r\nc\r\n");
    }

    void appendedLinesMeetTheLoadedOnes()
    {
        QFETCH(QByteArray, loaded);
        QFETCH(QByteArray, onDisk);
        QFETCH(bool, deleteFirst);
        QTemporaryDir dir;
        BankFixture::make(dir.path(), 3);
        const QString path = BankFixture::path(dir.path(), 0, CategoryTable::Question);
        BankFixture::write(path, loaded);
        QuestionBank bank(dir.path());
        QVERIFY(bank.ladowaniewynikow());
        // Written after the load and before the save, as another program would do while the game
        // runs.
        BankFixture::write(path, onDisk);
        if (deleteFirst)
            bank.removeRecord(0, 0);

        QVERIFY(bank.zapisywaniewynikow());
        QTEST(BankFixture::read(path), "written");
    }

    // A category that cannot be written stays wholly as it was; the write-back stops there.
    void writeFailureKeepsCategoriesWhole()
    {
        QTemporaryDir dir;
        BankFixture::make(dir.path(), 4);
        QuestionBank bank(dir.path());
        QVERIFY(bank.ladowaniewynikow());
        for (int c = 0; c < CategoryTable::count; ++c)
            bank.removeRecord(c, 0);
        // Something that is not a file stands where the sport answer file's new copy would go.
        QVERIFY(QDir(dir.path()).mkpath("setting/odpowiedzsport3.bob.new"));

        QVERIFY(!bank.zapisywaniewynikow());
        for (int c = 0; c < CategoryTable::count; ++c) {
            // Categories 0 and 1 precede sport, number 2, in bank order. They lose their first
            // line on disk, while sport and those after it keep all four.
            const bool written = c == 0 || c == 1;
            for (int l = 0; l < CategoryTable::ListCount; ++l) {
                QByteArray expected;
                for (int i = written ? 1 : 0; i < 4; ++i)
                    expected += BankFixture::line(c, l, i) + "\r\n";
                QCOMPARE(BankFixture::read(BankFixture::path(dir.path(), c, l)), expected);
            }
        }
        // The question file belongs to the same group as the blocked answer file, so no new copy
        // of it may remain after the failure.
        QVERIFY(!QFile::exists(BankFixture::path(dir.path(), 2, CategoryTable::Question) + ".new"));
    }

    void missingSettingFolder()
    {
        QTemporaryDir dir;
        QuestionBank bank(dir.path());
        QVERIFY(!bank.ladowaniewynikow());
        QCOMPARE(bank.totalQuestionCount(), 0);
        QCOMPARE(bank.readRecord(0, 0).questionText, QString());
        // With no category loaded the write-back returns before it takes the lock, and reports
        // success.
        QVERIFY(bank.zapisywaniewynikow());
        // The folder is still empty: neither the load nor the save has created a setting folder or
        // a lock file.
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void lockedBankIsNotWritten()
    {
        QTemporaryDir dir;
        BankFixture::make(dir.path(), 2);
        QuestionBank bank(dir.path());
        QVERIFY(bank.ladowaniewynikow());
        bank.removeRecord(0, 0);
        // Stands for another program, such as the editor, holding the bank's lock.
        QLockFile other(BankLock::lockFileName(bank.settingDir()));
        QVERIFY(other.tryLock(0));
        // Taken while the lock is held, so a lock file in the folder appears on both sides of the
        // comparison.
        const auto before = BankFixture::snapshot(dir.path());
        // The write-back waits for the other holder, then gives up, reports it and writes nothing.
        bank.setLockTimeout(50);
        QVERIFY(!bank.zapisywaniewynikow());
        QVERIFY(bank.lastError().contains(QStringLiteral("marbelio.lock")));
        QCOMPARE(BankFixture::snapshot(dir.path()), before);
        other.unlock();
        // The failed attempt kept the deletion in memory, so the same bank can save it once the
        // lock is free.
        QVERIFY(bank.zapisywaniewynikow());
        QCOMPARE(bank.questionCount(0), 1);
        QCOMPARE(BankFixture::read(BankFixture::path(dir.path(), 0, 0)), BankFixture::content(0, 0, 2).mid(BankFixture::line(0, 0, 0).size() + 2));
    }
};

QTEST_GUILESS_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
