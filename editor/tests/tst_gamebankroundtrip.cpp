/*
 * One data-driven test interleaves two writers on the same temporary bank folder: a QuestionBank
 * loads and may delete a record in it, a TForm1 then adds a question through its widgets, and the
 * QuestionBank writes back last. The order matters, because the bank object was loaded before the
 * new question existed. The result is checked byte by byte in the category's files, then by
 * comparing snapshots of the rest, and finally through a fresh QuestionBank.
 */
#include "common/ui/AppSetup.h"
#include "common/ui/testing/FakeDialogs.h"
#include "editor/Unit1.h"
#include "editor/tests/EditorBank.h"
#include "game/bank/QuestionBank.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Editor;

using namespace EditorBank;

// The editor and the game share the bank: a question added while the game runs must survive the
// game's write-back at its exit, and the game's own changes must survive too.
class TestGameBankRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppSetup::registerTahoma(); }
    void questionAddedWhileTheGameRunsSurvivesItsExit_data();
    void questionAddedWhileTheGameRunsSurvivesItsExit();
};

void TestGameBankRoundTrip::questionAddedWhileTheGameRunsSurvivesItsExit_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("gameDeletes");
    QTest::addColumn<bool>("phoneFileUnended");
    QTest::newRow("category untouched by the game") << 2 << false << false;
    QTest::newRow("game deleted a drawn question") << 0 << true << false;
    QTest::newRow("Muzyka świata, deleted") << 8 << true << false;
    QTest::newRow("phone file without its last CR LF") << 5 << false << true;
    QTest::newRow("phone file without its last CR LF, deleted") << 5 << true << true;
}

void TestGameBankRoundTrip::questionAddedWhileTheGameRunsSurvivesItsExit()
{
    QFETCH(int, category);
    QFETCH(bool, gameDeletes);
    QFETCH(bool, phoneFileUnended);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    QVERIFY(create(root));
    const QString phoneFile = root + u'/' + CategoryTable::fileName(category, CategoryTable::Phone);
    // Chopping two bytes removes the final CR LF, yet the expected bytes below stay the same, so
    // the added line must not be glued to the last old one.
    if (phoneFileUnended)
        QVERIFY(write(phoneFile, read(phoneFile).chopped(2)));
    auto before = snapshot(root);

    // Both programs run in the product folder with the bank's relative names.
    const QString previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root));
    // A failing QVERIFY or QCOMPARE returns early, so a guard restores the directory. Declared
    // after dir, it runs first, and the process has left the folder before that is deleted.
    auto restore = qScopeGuard([&] { QDir::setCurrent(previousDir); });
    QuestionBank game;
    QVERIFY(game.ladowaniewynikow());
    QCOMPARE(game.questionCount(category), 2);
    if (gameDeletes)
        game.removeRecord(category, 0);

    FakeDialogs dialogs;
    TForm1 editor(dialogs);
    editor.show();
    editor.FlatComboBox1->setCurrentIndex(editor.FlatComboBox1->findText(CategoryTable::displayName(category)));
    // Index 2 is the third answer, so the correct answer expected below is the text of odpowiedz3,
    // "Ć".
    editor.poprawna->setCurrentIndex(2);
    editor.FlatMemo1->setPlainText(QStringLiteral("Nowe pytanie ąę?"));
    editor.odpowiedz1->setText(QStringLiteral("A"));
    editor.odpowiedz2->setText(QStringLiteral("B"));
    editor.odpowiedz3->setText(QStringLiteral("Ć"));
    editor.odpowiedz4->setText(QStringLiteral("D"));
    editor.gracz->setText(QStringLiteral("Może Ć"));
    editor.FlatSpeedButton1->click();
    QVERIFY(dialogs.shown.isEmpty());

    QVERIFY(game.zapisywaniewynikow());

    // Windows-1250 bytes in the order of categoryFiles: question, four answers, phone hint,
    // correct answer. The literal is split after \xbf because the following "e" would otherwise be
    // read as another hex digit.
    const QList<QByteArray> added = {"Nowe pytanie \xb9\xea?", "A", "B", "\xc6", "D", "Mo\xbf" "e \xc6", "\xc6"};
    const QStringList files = categoryFiles(category);
    for (int i = 0; i < files.size(); ++i) {
        const QByteArray name = QFileInfo(files[i]).completeBaseName().toLatin1();
        // With record 0 deleted, just the second line remains, made of the file's base name and "
        // 2"; otherwise both original lines stay.
        const QByteArray kept = gameDeletes ? name + " 2\r\n" : linesOf(files[i]);
        QCOMPARE(read(root + u'/' + files[i]), kept + added[i] + "\r\n");
    }

    // Every other category is as it was, and the next start sees the new question.
    auto after = snapshot(root);
    for (const QString &file : files) {
        after.remove(file);
        before.remove(file);
    }
    // The deleted question is kept in the category's played store.
    QCOMPARE(after.take(CategoryTable::playedFileName(category)).count('\n'), gameDeletes ? 7 : 0);
    QCOMPARE(after, before);
    QuestionBank nextRun(root);
    QVERIFY(nextRun.ladowaniewynikow());
    const QuestionRecord record = nextRun.readRecord(category, nextRun.questionCount(category) - 1);
    QCOMPARE(record.questionText, QStringLiteral("Nowe pytanie ąę?"));
    QCOMPARE(record.correctAnswer, QStringLiteral("Ć"));
    QCOMPARE(record.phoneAnswer, QStringLiteral("Może Ć"));
}

QTEST_MAIN(TestGameBankRoundTrip)
#include "tst_gamebankroundtrip.moc"
