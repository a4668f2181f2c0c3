/*
 * Checks the results window, which shows places, names, amounts and a unit in four parallel lists.
 * Rows come from built-in values or, through loadResults(), from setting/name.bob and
 * setting/money.bob; wynik() offers a new amount and name, then shows the window, and closing it
 * writes both files. Tests that act on the open window queue a callback before opening it, since
 * the call returns only after it closes. An index stands for the same place in the names and
 * amounts, so an update has to change both at that index.
 */
#include "game/results/ResultsTable.h"
#include "game/windows/tests/AuxFixture.h"
#include "game/windows/wyniki.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace Game;

namespace {

// Keeps empty items too, so comparing the result checks the row count as well as the texts.
QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Ordered from left to right on screen; the position check in lookOfTheWindow() relies on this.
QList<QListWidget *> lists(TForm6 &w)
{
    return {w.FlatListBox4, w.FlatListBox1, w.FlatListBox2, w.FlatListBox3};
}

} // namespace

class TestResultsWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so number formatting that uses the default locale does not vary
    // with the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void lookOfTheWindow();
    void wynikUpdatesThenShows_data();
    void wynikUpdatesThenShows();
    void closingWritesBothFiles();
    void leftOnlyByOkOrEnter();
    void oddFilesShowExactlyTheirLines_data();
    void oddFilesShowExactlyTheirLines();
    void failedSaveIsReportedAndWindowStillCloses();
};

void TestResultsWindow::lookOfTheWindow()
{
    AuxFixture f;
    TForm6 w(f.s.services, f.windows);
    QCOMPARE(w.objectName(), QStringLiteral("TForm6"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tabela wyników"));
    QCOMPARE(w.size(), QSize(356, 507));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.Label1->text(), QStringLiteral("Tabela wyników"));
    QVERIFY(w.Label1->font().bold());
    QCOMPARE(w.Label4->text(), QStringLiteral("Miejsce"));
    QCOMPARE(w.Label2->text(), QStringLiteral("Imię"));
    QCOMPARE(w.Label3->text(), QStringLiteral("Ilość pieniędzy"));
    QCOMPARE(w.FlatSpeedButton1->text(), QStringLiteral("&OK"));
    QStringList places;
    for (int i = 1; i <= 20; ++i)
        places.append(QStringLiteral("%1.").arg(i));
    // The places hold 21 items, "1." to "20." and an empty one, while the other lists hold 20.
    QCOMPARE(rows(w.FlatListBox4), places + QStringList{QString()});
    QCOMPARE(rows(w.FlatListBox3), QStringList(20, QStringLiteral("tyś")));
    // Nothing has been loaded yet: a new window already holds the built-in rows.
    QCOMPARE(rows(w.FlatListBox1), ResultsTable::builtInNames());
    QCOMPARE(rows(w.FlatListBox2), ResultsTable::builtInAmounts());
    // Side by side in the order places, names, amounts, unit; the player cannot use them.
    const auto all = lists(w);
    for (int i = 0; i < all.size(); ++i) {
        QVERIFY(!all[i]->isEnabled());
        QVERIFY(w.rect().contains(all[i]->geometry()));
        // QRect::right() is x + width - 1, so neighbours may share one pixel column: a list at x
        // 10 with width 50 gives 59, and the next may start at 59.
        if (i > 0)
            QVERIFY(all[i]->x() >= all[i - 1]->geometry().right());
    }
    QVERIFY(w.rect().contains(w.FlatSpeedButton1->geometry()));
}

// The update rule on the built-in rows, seen in the shown window.
void TestResultsWindow::wynikUpdatesThenShows_data()
{
    QTest::addColumn<double>("account");
    // Counted from 0, while the row titles below count from 1: "row 5" is index 4.
    QTest::addColumn<int>("row");  // -1: unchanged

    // The amounts need not descend: 775 takes index 4 although the larger 778 stays at index 5.
    QTest::newRow("775: row 5, 778 stays in row 6") << 775.0 << 4;
    // A tie ranks below the amount already there: the first 1000 stays and the new one takes index
    // 1.
    QTest::newRow("1000: row 2, two rows of 1000") << 1000.0 << 1;
    QTest::newRow("2000: row 1, the old 1000 lost") << 2000.0 << 0;
    QTest::newRow("0: unchanged, still shown") << 0.0 << -1;
}

void TestResultsWindow::wynikUpdatesThenShows()
{
    QFETCH(double, account);
    QFETCH(int, row);
    AuxFixture f;
    TForm6 w(f.s.services, f.windows);
    QStringList names = ResultsTable::builtInNames();
    QStringList amounts = ResultsTable::builtInAmounts();
    // The expected table has one row overwritten and none shifted, so the old entry of that row is
    // gone.
    if (row >= 0) {
        names[row] = QStringLiteral("Zdzisława");
        amounts[row] = QString::number(account);
    }

    // Stays false if the callback never runs or if a check inside it fails, as that leaves the
    // lambda early.
    bool checked = false;
    f.s.modal.queue(QStringLiteral("TForm6"), [&](QDialog *) {
        QVERIFY(w.isVisible());
        QCOMPARE(rows(w.FlatListBox1), names);
        QCOMPARE(rows(w.FlatListBox2), amounts);
        for (QListWidget *list : lists(w)) {
            // While the window is open, the first row is selected in each list, whichever row was
            // updated.
            QCOMPARE(list->selectedItems().size(), 1);
            QVERIFY(list->item(0)->isSelected());
        }
        checked = true;
        w.FlatSpeedButton1->click();
    });
    w.wynik(account, QStringLiteral("Zdzisława"));
    QVERIFY(checked);
    QCOMPARE(f.s.modal.opened, QList<QString>{QStringLiteral("TForm6")});
    QCOMPARE(w.table().names(), names);
    QCOMPARE(w.table().amounts(), amounts);
    // The built-in table has a single 1000, in the first row; it would still be found if the
    // update pushed rows down.
    if (row == 0)
        QVERIFY(!w.table().amounts().contains(QStringLiteral("1000")));
    if (row == 4)
        QCOMPARE(w.table().amounts().at(5), QStringLiteral("778"));
    // Closing clears the selection again.
    for (QListWidget *list : lists(w))
        QVERIFY(list->selectedItems().isEmpty());
}

void TestResultsWindow::closingWritesBothFiles()
{
    AuxFixture f;
    TForm6 w(f.s.services, f.windows);
    w.loadResults();  // no files yet: built-in rows
    w.showTable();     // a mere look
    QByteArray names;
    QByteArray amounts;
    for (int i = 0; i < 20; ++i) {
        // Compared byte for byte: names in Cp1250, and CR LF after every row, the last included.
        names += Cp1250::encode(ResultsTable::builtInNames().at(i)) + "\r\n";
        amounts += ResultsTable::builtInAmounts().at(i).toLatin1() + "\r\n";
    }
    QCOMPARE(f.read(QStringLiteral("setting/name.bob")), names);
    QCOMPARE(f.read(QStringLiteral("setting/money.bob")), amounts);
    QVERIFY(f.s.dialogs.shown.isEmpty());

    // The next start reads back what was written, changes included.
    w.wynik(5000, QStringLiteral("Łucja"));
    // A second window has its own lists, so "Łucja" can only reach them through loadResults().
    TForm6 next(f.s.services, f.windows);
    next.loadResults();
    QCOMPARE(rows(next.FlatListBox1).first(), QStringLiteral("Łucja"));
    QCOMPARE(rows(next.FlatListBox2).first(), QStringLiteral("5000"));
}

void TestResultsWindow::leftOnlyByOkOrEnter()
{
    AuxFixture f;
    TForm6 w(f.s.services, f.windows);
    f.s.modal.queue(QStringLiteral("TForm6"), [&](QDialog *) {
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(!w.isVisible());
    });
    // Runs the dialog directly, without wynik() or showTable(), which shows that closing it is
    // enough to write the files.
    QCOMPARE(f.s.modal.exec(&w), int(QDialog::Accepted));
    QVERIFY(QFile::exists(f.path(QStringLiteral("setting/money.bob"))));
}

void TestResultsWindow::oddFilesShowExactlyTheirLines_data()
{
    QTest::addColumn<QByteArray>("namesFile");
    QTest::addColumn<QByteArray>("amountsFile");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("amounts");

    // The last amount has no line break and still counts as a row.
    QTest::newRow("three rows") << QByteArray("Ala\r\nOla\r\nEla\r\n") << QByteArray("30\r\n20\r\n10")
                                << QStringList{"Ala", "Ola", "Ela"} << QStringList{"30", "20", "10"};
    QByteArray many;
    QStringList manyRows;
    for (int i = 0; i < 24; ++i) {
        many += QByteArray::number(500 - i) + "\n";
        manyRows.append(QString::number(500 - i));
    }
    // Lines ending in a bare LF are split too, and the rows past twenty are kept.
    QTest::newRow("twenty-four rows") << many << many << manyRows << manyRows;
    // An empty namesFile means that no names file is written. Each list falls back by itself, so
    // twenty names stand beside one amount.
    QTest::newRow("names missing: built-in names, amounts read")
        << QByteArray() << QByteArray("7\r\n") << ResultsTable::builtInNames() << QStringList{"7"};
    // Amounts are shown as text: "1e999" is too large for a double and still appears unchanged.
    QTest::newRow("non-numbers and different lengths")
        << QByteArray("A\r\nB\r\n") << QByteArray("abc\r\n1e999\r\n5\r\n") << QStringList{"A", "B"}
        << QStringList{"abc", "1e999", "5"};
    // The explicit lengths are needed because the data contains zero bytes, where QByteArray would
    // otherwise stop.
    QTest::newRow("binary") << QByteArray("\x00\xff\x81\r\n", 5) << QByteArray("\x00\x01", 2)
                            << QStringList{QStringLiteral("\u0000\u02d9\u0081")} << QStringList{QStringLiteral("\u0000\u0001")};
}

void TestResultsWindow::oddFilesShowExactlyTheirLines()
{
    QFETCH(QByteArray, namesFile);
    QFETCH(QByteArray, amountsFile);
    QFETCH(QStringList, amounts);
    AuxFixture f;
    if (!namesFile.isEmpty())
        f.write(QStringLiteral("setting/name.bob"), namesFile);
    f.write(QStringLiteral("setting/money.bob"), amountsFile);
    TForm6 w(f.s.services, f.windows);
    w.loadResults();
    // QTEST fetches the "names" column itself, hence no QFETCH for it above.
    QTEST(rows(w.FlatListBox1), "names");
    QCOMPARE(rows(w.FlatListBox2), amounts);
    // The places and units keep their fixed lengths however many rows the files hold.
    QCOMPARE(w.FlatListBox4->count(), 21);
    QCOMPARE(w.FlatListBox3->count(), 20);

    // Offering an amount never crashes and the window still shows.
    w.wynik(10000, QStringLiteral("X"));
    QCOMPARE(f.s.modal.opened.size(), 1);
    QVERIFY(f.s.dialogs.shown.isEmpty());
}

void TestResultsWindow::failedSaveIsReportedAndWindowStillCloses()
{
    AuxFixture f;
    // A directory under the name of the names file makes it impossible to open that path for
    // writing.
    QVERIFY(QDir(f.path(QStringLiteral("setting"))).mkpath(QStringLiteral("name.bob")));
    TForm6 w(f.s.services, f.windows);
    f.s.modal.queue(QStringLiteral("TForm6"), [&](QDialog *) { w.FlatSpeedButton1->click(); });
    w.showTable();
    // The failed save must not keep the player in the window.
    QVERIFY(!w.isVisible());
    QCOMPARE(f.s.dialogs.shown.size(), 1);
    QCOMPARE(f.s.dialogs.shown[0].icon, Dialogs::Icon::Error);
    QCOMPARE(f.s.dialogs.shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(f.s.dialogs.shown[0].text.contains(QStringLiteral("Nie zapisano")));
    // The names failed, so the amounts were not written either.
    QVERIFY(!QFile::exists(f.path(QStringLiteral("setting/money.bob"))));
}

QTEST_MAIN(TestResultsWindow)
#include "tst_results.moc"
