/*
 * Tests loading, editing, searching and saving against real files in a temporary folder. Each test
 * builds its own AuthorBank, so none depends on another's changes. The usual path is load, change
 * the CategoryQuestions directly or through the table model, save, then compare bytes or load
 * again. The last argument of 0 to the bank operations is the lock's waiting time, so a held lock
 * is reported at once.
 */
#include "common/bankops/tests/AuthorBank.h"
#include "common/bank/BankLock.h"
#include "common/bankops/BankOps.h"
#include "common/bankops/QuestionFields.h"
#include "common/bankops/QuestionTableModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using CategoryTable::List;

// Fixing, deleting and saving one category's questions, as the browse window and the tool do.
class TestBankOps : public QObject
{
    Q_OBJECT

private:
    // The folder the operations are given: "." inside the product folder, or its absolute path.
    static QString root(bool relative, const QTemporaryDir &dir) { return relative ? QStringLiteral(".") : dir.path(); }

private slots:
    // The same steps run with "." and with an absolute path, as the files have to be found and
    // replaced under either root.
    void fixAndDeleteSavedAsOneGroup_data()
    {
        QTest::addColumn<bool>("relative");
        QTest::newRow("in the product folder") << true;
        QTest::newRow("absolute folder") << false;
    }

    void fixAndDeleteSavedAsOneGroup()
    {
        QFETCH(bool, relative);
        QTemporaryDir dir;
        AuthorBank::make(dir.path(), 4);
        const auto before = AuthorBank::snapshot(dir.path());
        // Declared after the temporary folder, so it is destroyed first: the current folder is put
        // back before the temporary one is removed.
        std::optional<AuthorBank::InFolder> inFolder;
        if (relative)
            inFolder.emplace(dir.path());
        const int sport = 2;

        BankOps::Loaded loaded = BankOps::load(root(relative, dir), sport, 0);
        QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
        CategoryQuestions &questions = loaded.questions;
        QCOMPARE(questions.size(), 4);
        // Question 2 has right answer 2 % 4 = 2, that is C; the edit below moves it to B, so both
        // the answer's list and the right answers' list must change.
        QuestionText fixed = questions.question(2);
        QCOMPARE(fixed.correct, 2);
        fixed.question = QStringLiteral("Który żółw jest najstarszy?");
        fixed.answers[1] = QStringLiteral("Łabędź\nniemy");  // a line break becomes a blank
        fixed.correct = 1;
        QCOMPARE(questions.setQuestion(2, fixed), QString());
        // Removed after the edit, so the edited question moves from row 2 to row 1; the expected
        // lines below use the new place.
        questions.remove(0);
        QVERIFY(questions.isModified());
        QCOMPARE(BankOps::save(root(relative, dir), questions, 0), QString());

        const auto after = AuthorBank::snapshot(dir.path());
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            const auto list = List(l);
            // Splitting at LF leaves a CR on each line and an empty piece after the last LF. Four
            // questions give five pieces; dropping the empty one and the deleted first question
            // leaves three, with the edited question at 1.
            QList<QByteArray> lines = AuthorBank::listContent(sport, list, 4).split('\n');
            lines.removeLast();
            lines.removeFirst();
            if (list == CategoryTable::Question)
                lines[1] = Cp1250::encode(fixed.question) + '\r';
            // B is now the right answer, so its new text is expected in two files, with a blank
            // where the line break was.
            if (list == CategoryTable::Answer2 || list == CategoryTable::Correct)
                lines[1] = Cp1250::encode(QStringLiteral("Łabędź niemy")) + '\r';
            // The join puts LF between the lines and the added one closes the last, which makes
            // the file's bytes whole again.
            QCOMPARE(after.value(CategoryTable::fileName(sport, list)), lines.join('\n') + '\n');
        }
        // Everything else, byte for byte, and nothing left beside the files.
        auto untouched = after;
        // The saved category's seven files were compared above. They are taken out of both
        // snapshots, so what is left shows any other file that was changed, added or lost.
        auto expected = before;
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            untouched.remove(CategoryTable::fileName(sport, List(l)));
            expected.remove(CategoryTable::fileName(sport, List(l)));
        }
        QCOMPARE(untouched, expected);

        // The saved category reads back as it was saved; an unchanged save changes no byte.
        const BankOps::Loaded again = BankOps::load(root(relative, dir), sport, 0);
        QCOMPARE(again.questions.size(), 3);
        QCOMPARE(again.questions.question(1), (QuestionText{fixed.question, {fixed.answers[0], QStringLiteral("Łabędź niemy"), fixed.answers[2], fixed.answers[3]}, 1, fixed.phone}));
        // Saving what was just loaded must give the same bytes, so decoding and encoding add no
        // drift over repeated saves.
        QCOMPARE(BankOps::save(root(relative, dir), again.questions, 0), QString());
        QCOMPARE(AuthorBank::snapshot(dir.path()), after);
    }

    // Each row changes one field of a sound question and gives the exact refusal; an empty reason
    // means the edit must be accepted.
    void refusedEdits_data()
    {
        QTest::addColumn<int>("field");    // -1: the right answer's place
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no right answer chosen") << -1 << QString() << -1 << "dobra odpowiedź: wybierz jedną z czterech odpowiedzi";
        QTest::newRow("a fifth answer") << -1 << QString() << 4 << "dobra odpowiedź: wybierz jedną z czterech odpowiedzi";
        QTest::newRow("empty question") << int(CategoryTable::Question) << " " << 0 << "pytanie: pole jest puste";
        QTest::newRow("letters windows-1250 cannot store") << int(CategoryTable::Answer3) << "Kot ☃ i 猫" << 0
                                                           << "odpowiedź C: znaków \"☃猫\" nie da się zapisać w kodowaniu windows-1250";
        // The letter ż is one byte in windows-1250, so the number of letters is the number of
        // bytes. This row and the next stand on either side of the limit; in UTF-8 both would be
        // twice as long.
        QTest::newRow("4,095 bytes") << int(CategoryTable::Phone) << QString(4095, u'ż') << 0 << "telefon: ma 4095 bajtów, mieści się najwyżej 4094";
        QTest::newRow("4,094 bytes fit") << int(CategoryTable::Phone) << QString(4094, u'ż') << 0 << QString();
        // Places in the message count from 1: the tab after "b" is at the 2nd.
        QTest::newRow("a tab") << int(CategoryTable::Answer2) << "b\tc" << 0 << "odpowiedź B: znak sterujący tabulator (na 2. miejscu)";
        // The NUL is added as a QChar, since a plain C string would end there and lose it; after
        // three letters it is at the 4th place.
        QTest::newRow("a NUL") << int(CategoryTable::Question) << QStringLiteral("Ile") + QChar(0) << 0
                               << "pytanie: znak sterujący NUL (na 4. miejscu)";
        // Answer D gets answer A's text while A is the right one. Two equal wrong answers would
        // not meet this refusal.
        QTest::newRow("the right answer twice") << int(CategoryTable::Answer4) << AuthorBank::answer(0, 0, 0) << 0
                                               << "odpowiedzi A i D są takie same, a jedna z nich jest dobra";
    }

    void refusedEdits()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, correct);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        BankOps::Loaded loaded = BankOps::load(dir.path(), 0, 0);
        const StoredQuestion before = loaded.questions.stored(0);
        QuestionText edit = loaded.questions.question(0);
        edit.correct = correct;
        // A field of -1 meets none of the three conditions, so those rows change just the right
        // answer's place.
        if (field == CategoryTable::Question)
            edit.question = text;
        else if (field == CategoryTable::Phone)
            edit.phone = text;
        else if (field >= CategoryTable::Answer1)
            edit.answers[field - CategoryTable::Answer1] = text;
        QCOMPARE(loaded.questions.setQuestion(0, edit), reason);
        // An accepted edit marks the category as modified and a refused one does not, so a refusal
        // alone gives nothing to save.
        QCOMPARE(loaded.questions.isModified(), reason.isEmpty());
        if (!reason.isEmpty())
            QCOMPARE(loaded.questions.stored(0), before);
    }

    void heldLockRefusesLoadAndSave()
    {
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        // The busy message expected below names the lock file relative to the product folder, so
        // the test works from inside it with "." as the root.
        AuthorBank::InFolder inFolder(dir.path());
        BankOps::Loaded loaded = BankOps::load(QStringLiteral("."), 5, 0);
        // Made before the lock is taken, so there is a real change waiting when the save is
        // refused.
        loaded.questions.remove(1);
        const auto before = AuthorBank::snapshot(dir.path());
        const QString busy = QStringLiteral("Bank pytań jest zajęty: gra albo edytor właśnie go zapisuje (%1). "
                                            "Spróbuj ponownie za chwilę.")
                                 .arg(QDir::toNativeSeparators(QStringLiteral("setting/marbelio.lock")));
        {
            // Stands in for the running game. It holds the lock to the end of this block, where
            // its destructor gives it up and the later save can succeed.
            BankLock game(QStringLiteral("setting"));
            QVERIFY(game.lock(0));
            QCOMPARE(BankOps::save(QStringLiteral("."), loaded.questions, 0), busy);
            QCOMPARE(BankOps::load(QStringLiteral("."), 5, 0).error, busy);
            QCOMPARE(BankOps::searchBank(QStringLiteral("."), QStringLiteral("żółw"), 0).error, busy);
        }
        auto during = AuthorBank::snapshot(dir.path());
        // The lock's own file is left out of the comparison; removing a key the map does not have
        // does nothing. The bank's files must be as they were.
        during.remove(QStringLiteral("setting/marbelio.lock"));
        QCOMPARE(during, before);
        // The same questions are saved again without reloading: the refusal kept the author's
        // change, and two of three questions remain.
        QCOMPARE(BankOps::save(QStringLiteral("."), loaded.questions, 0), QString());
        QCOMPARE(BankOps::load(QStringLiteral("."), 5, 0).questions.size(), 2);
    }

    // A save based on old content would overwrite what another program wrote in between, so it has
    // to be refused with the files left alone.
    void filesChangedSinceLoadingRefuseTheSave()
    {
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        BankOps::Loaded loaded = BankOps::load(dir.path(), 7, 0);
        loaded.questions.remove(0);
        // The game wrote the category back meanwhile.
        const QString file = dir.filePath(CategoryTable::fileName(7, CategoryTable::Phone));
        // One more line in a single one of the seven files is enough. The snapshot comes after
        // this write, so it holds the other program's version.
        AuthorBank::write(file, AuthorBank::read(file) + "Nowa\r\n");
        const auto before = AuthorBank::snapshot(dir.path());
        const QString error = BankOps::save(dir.path(), loaded.questions, 0);
        QVERIFY2(error.startsWith(QStringLiteral("Pliki kategorii „Muzyka” zmieniły się od wczytania")), qPrintable(error));
        QCOMPARE(AuthorBank::snapshot(dir.path()), before);
    }

    void categoryWithListsOfDifferentLengthsIsNotLoaded()
    {
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        // One line against three in the question file: line numbers tie a question's fields
        // together, so these lists no longer make whole questions. The message must name both
        // files and both counts.
        AuthorBank::write(dir.filePath(CategoryTable::fileName(1, CategoryTable::Answer2)), "jedna\r\n");
        const QString error = BankOps::load(dir.path(), 1, 0).error;
        QVERIFY2(error.startsWith(QStringLiteral("setting/odpowiedzrosliny2.bob ma 1 wierszy, a setting/roslinypytanie.bob ma 3")),
                 qPrintable(error));
    }

    void searchFindsAcrossCategories_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");  // category:row
        // Differs from the stored "Źródło 4-1-C" in the case of its Polish letters as well.
        // Question 1 has right answer B, so this text stands in its answer C alone.
        QTest::newRow("Polish letters, any case") << "ŹRÓDŁO 4-1-c" << QStringList{"4:1"};
        QTest::newRow("telephone line") << "chyba 12-2" << QStringList{"12:2"};
        // Starts in the middle of "Pytanie" and ends at the point, so it fits the three questions
        // of category 12 and no others.
        QTest::newRow("text inside a line") << "anie 12." << QStringList{"12:0", "12:1", "12:2"};
        QTest::newRow("nothing") << "krokodyl" << QStringList();
    }

    void searchFindsAcrossCategories()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        const BankOps::Found found = BankOps::searchBank(dir.path(), text, 0);
        QCOMPARE(found.error, QString());
        QStringList hits;
        for (const BankOps::Hit &hit : found.hits)
            hits << QStringLiteral("%1:%2").arg(hit.category).arg(hit.row);
        // Compares the order too: hits are expected by rising row, and each question once.
        QCOMPARE(hits, expected);
    }

    void modelEditsByPlaceAndRefusesUnstorableText()
    {
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        QuestionTableModel model;
        model.setQuestions(BankOps::load(dir.path(), 3, 0).questions);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 7);
        // Question 1 has right answer 1 % 4 = 1, shown as the letter B but given to an editor as
        // the number 1.
        QCOMPARE(model.index(1, QuestionTableModel::RightColumn).data().toString(), QStringLiteral("B"));
        QCOMPARE(model.index(1, QuestionTableModel::RightColumn).data(Qt::EditRole).toInt(), 1);
        QCOMPARE(model.index(2, QuestionTableModel::AnswerC).data().toString(), AuthorBank::answer(3, 2, 2));

        // Set up before the first refused edit, as a spy records just the signals sent after it
        // was made.
        QSignalSpy refused(&model, &QuestionTableModel::editRefused);
        QVERIFY(!model.setData(model.index(0, QuestionTableModel::PhoneColumn), QStringLiteral("Ω≈ç")));
        QCOMPARE(refused.size(), 1);
        QVERIFY(!model.isModified());
        // A number, so it gets past the conversion, but outside 0 to 3, so the question as a whole
        // is refused.
        QVERIFY(!model.setData(model.index(0, QuestionTableModel::RightColumn), 7));
        QVERIFY(model.setData(model.index(0, QuestionTableModel::RightColumn), 3));
        // Choosing place 3 must store answer D's text, not the number, because the bank keeps the
        // right answer as text.
        QCOMPARE(model.questions().text(0, CategoryTable::Correct), AuthorBank::answer(3, 0, 3));
        // Changing the right answer's text changes the stored right answer with it.
        QVERIFY(model.setData(model.index(0, QuestionTableModel::AnswerD), QStringLiteral("Żubr")));
        QCOMPARE(model.questions().text(0, CategoryTable::Correct), QStringLiteral("Żubr"));
        QVERIFY(model.removeRows(1, 1));
        QCOMPARE(model.rowCount(), 2);
        QVERIFY(model.isModified());
        QCOMPARE(BankOps::save(dir.path(), model.questions(), 0), QString());
        // With row 1 removed, the former question 2 is now in its place, both in the model and in
        // the files read back.
        QCOMPARE(BankOps::load(dir.path(), 3, 0).questions.text(1, CategoryTable::Question), AuthorBank::question(3, 2));
    }

    void modelShowsARightAnswerThatMatchesNone()
    {
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        // Three lines keep the lists equally long, so the category still loads although its right
        // answers equal none of the four.
        AuthorBank::write(dir.filePath(CategoryTable::fileName(0, CategoryTable::Correct)),
                          Cp1250::encode(QStringLiteral("żadna\r\nżadna\r\nżadna\r\n")));
        QuestionTableModel model;
        model.setQuestions(BankOps::load(dir.path(), 0, 0).questions);
        QCOMPARE(model.index(0, QuestionTableModel::RightColumn).data().toString(), QStringLiteral("? żadna"));
        QCOMPARE(model.index(0, QuestionTableModel::RightColumn).data(Qt::EditRole).toInt(), -1);
        // Another cell cannot be saved until the author picks the right answer among the four.
        QVERIFY(!model.setData(model.index(0, QuestionTableModel::QuestionColumn), QStringLiteral("Nowe?")));
        QCOMPARE(model.lastError(), QStringLiteral("Najpierw wybierz dobrą odpowiedź spośród czterech."));
        QVERIFY(model.setData(model.index(0, QuestionTableModel::RightColumn), 0));
        // The same edit that was refused above now passes, since the choice of answer A gave the
        // question a valid right answer.
        QVERIFY(model.setData(model.index(0, QuestionTableModel::QuestionColumn), QStringLiteral("Nowe?")));
    }
};

// Runs without a GUI application: the model is asked directly for its data and no window is
// opened.
QTEST_GUILESS_MAIN(TestBankOps)
#include "tst_bankops.moc"
