/*
 * Checks the results table without a GUI: the built-in rows, the rule by which an offered amount
 * takes a row, and the loading and saving of the two text files. The _data functions fill named
 * columns, and the test of the same name runs once per row and fetches them. Tests that need files
 * work in a temporary folder of their own, in which "setting" is made first. Expected file bytes
 * are spelled out, and a second table loads what the first one saved to prove the round trip.
 */
#include "game/results/ResultsTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns void because QVERIFY leaves its function with a plain return. The file is opened without
// text translation, so the CR and LF bytes of a case reach the disk exactly as given.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened yields an empty array, so a comparison with non-empty bytes fails.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself
// but is called first to supply rows, so the two names must stay paired.
class TestResultsTable : public QObject
{
    Q_OBJECT

private slots:
    void builtInRows();
    void offer_data();
    void offer();
    void offerOnOddColumns_data();
    void offerOnOddColumns();
    void load_data();
    void load();
    void saveWritesBothFiles();
    void controlCharactersNeverSplitARow();
    void saveFailureOfNamesLeavesAmountsUnwritten();
};

void TestResultsTable::builtInRows()
{
    const ResultsTable table;
    QCOMPARE(table.names().size(), 20);
    QCOMPARE(table.amounts().size(), 20);
    // These two rows are deliberately checked out of descending order: the 775 case of offer_data
    // depends on 770 standing above 778.
    QCOMPARE(table.amounts().at(4), QStringLiteral("770"));
    QCOMPARE(table.amounts().at(5), QStringLiteral("778"));
    for (const QString &name : table.names())
        QVERIFY(!name.isEmpty());
}

// The update rule on the built-in rows: the first smaller row from the top is replaced in place.
void TestResultsTable::offer_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("replacedRow");  // -1: unchanged

    // The label counts rows from 1, the expected index from 0. Going down from the top, 770 at
    // index 4 is the first amount below 775, so it gives way and 778 stays under the new row.
    QTest::newRow("775 replaces row 5, 778 stays below") << QStringLiteral("775") << 4;
    // Only a strictly smaller amount gives way: the equal 1000 at index 0 is passed over and index
    // 1 is taken.
    QTest::newRow("1000 equals row 1, replaces row 2") << QStringLiteral("1000") << 1;
    QTest::newRow("2000 replaces row 1") << QStringLiteral("2000") << 0;
    QTest::newRow("0 changes nothing") << QStringLiteral("0") << -1;
    QTest::newRow("190 equals the last row") << QStringLiteral("190") << -1;
    // Amounts compare as fractions, so 190.5 is just enough to beat the 190 at index 19.
    QTest::newRow("190.5 beats the last row") << QStringLiteral("190.5") << 19;
    QTest::newRow("negative") << QStringLiteral("-4") << -1;
    QTest::newRow("not a number") << QStringLiteral("dużo") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestResultsTable::offer()
{
    QFETCH(QString, amount);
    QFETCH(int, replacedRow);
    // Pins the default locale, so that number handling which depends on it would read "190.5" the
    // same way on each machine.
    QLocale::setDefault(QLocale::c());
    ResultsTable table;
    const QStringList names = table.names();
    QStringList amounts = table.amounts();

    const auto row = table.offer(amount, QStringLiteral("Gracz"));
    // value_or(-1) turns "nothing changed" into the -1 that the data rows use.
    QCOMPARE(row.value_or(-1), replacedRow);
    QStringList expectedNames = names;
    if (replacedRow >= 0) {
        expectedNames[replacedRow] = QStringLiteral("Gracz");
        // The offered text itself must be stored, so "190.5" has to come back character for
        // character.
        amounts[replacedRow] = amount;
    }
    QCOMPARE(table.names(), expectedNames);
    QCOMPARE(table.amounts(), amounts);
}

// Columns edited by hand: a non-number stops the update, a short names column keeps its length.
void TestResultsTable::offerOnOddColumns_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<double>("offered");
    QTest::addColumn<QStringList>("expectedNames");
    QTest::addColumn<QStringList>("expectedAmounts");

    // The scan passes 500, meets "abc" and stops, so the smaller 10 below it is not reached.
    QTest::newRow("non-number above a smaller row stops the update")
        << QStringList{"A", "B", "C"} << QStringList{"500", "abc", "10"} << 100.0 << QStringList{"A", "B", "C"}
        << QStringList{"500", "abc", "10"};
    // Here 10 is replaced before the scan gets as far as "x".
    QTest::newRow("non-number below the replaced row does not matter")
        << QStringList{"A", "B", "C"} << QStringList{"500", "10", "x"} << 100.0 << QStringList{"A", "G", "C"}
        << QStringList{"500", "100", "x"};
    // Index 1 exists only among the amounts: 10 becomes 100, while the name G is dropped rather
    // than added to the shorter column.
    QTest::newRow("row only in the amounts column: amount alone replaced")
        << QStringList{"A"} << QStringList{"500", "10"} << 100.0 << QStringList{"A"}
        << QStringList{"500", "100"};
    QTest::newRow("more names than amounts: extra names untouched")
        << QStringList{"A", "B", "C"} << QStringList{"5"} << 100.0 << QStringList{"G", "B", "C"}
        << QStringList{"100"};
    QTest::newRow("empty table") << QStringList() << QStringList() << 100.0 << QStringList() << QStringList();
    QTest::newRow("fraction stored in the text form")
        << QStringList{"A"} << QStringList{"1"} << 2.5 << QStringList{"G"} << QStringList{"2.5"};
}

void TestResultsTable::offerOnOddColumns()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, amounts);
    QFETCH(double, offered);
    QLocale::setDefault(QLocale::c());
    ResultsTable table;
    table.setColumns(names, amounts);
    table.offer(offered, QStringLiteral("G"));
    QTEST(table.names(), "expectedNames");
    QTEST(table.amounts(), "expectedAmounts");
}

void TestResultsTable::load_data()
{
    QTest::addColumn<QByteArray>("namesFile");   // "-": no file
    QTest::addColumn<QByteArray>("amountsFile");
    QTest::addColumn<QStringList>("names");       // empty list with "builtin" marker below
    QTest::addColumn<QStringList>("amounts");

    const QStringList builtInNames = ResultsTable::builtInNames();
    const QStringList builtInAmounts = ResultsTable::builtInAmounts();
    QTest::newRow("no files: built-in rows") << QByteArray("-") << QByteArray("-") << builtInNames << builtInAmounts;
    // The columns may differ in length after a load: here twenty names stand beside two amounts.
    QTest::newRow("names missing, amounts read")
        << QByteArray("-") << QByteArray("5\r\n4\r\n") << builtInNames << QStringList{"5", "4"};
    // CRLF, a lone LF and a lone CR each end one line, and the last line counts without an ending,
    // so "1\r2\r\n3" gives three rows.
    QTest::newRow("three lines, any line ending, no last ending")
        << QByteArray("Ala\r\nOla\nEla") << QByteArray("1\r2\r\n3") << QStringList{"Ala", "Ola", "Ela"}
        << QStringList{"1", "2", "3"};
    // An empty file can be read and so replaces its column with no rows, unlike a missing file,
    // which keeps the built-in ones.
    QTest::newRow("empty files give empty columns")
        << QByteArray("") << QByteArray("") << QStringList() << QStringList();
    // Bytes A3 and AF are Ł and Ż in windows-1250. The second literal is split before "aneta"
    // because a hex escape takes in each hex digit that follows, and "a" is one.
    QTest::newRow("windows-1250 names")
        << QByteArray("\xa3ukasz\r\n\xaf" "aneta\r\n") << QByteArray("1\r\n2\r\n")
        << QStringList{QStringLiteral("Łukasz"), QStringLiteral("Żaneta")} << QStringList{"1", "2"};
    // The blank second line is a row with empty text, not the end of the column.
    QTest::newRow("different lengths and non-numbers kept as they are")
        << QByteArray("A\r\nB\r\nC\r\n") << QByteArray("x\r\n\r\n") << QStringList{"A", "B", "C"}
        << QStringList{"x", ""};
    QByteArray many;
    QStringList manyRows;
    // Counts down from 100 to 76; all 25 rows must survive, so loading does not cut a column to
    // the built-in row count.
    for (int i = 0; i < 25; ++i) {
        many += QByteArray::number(100 - i) + "\r\n";
        manyRows.append(QString::number(100 - i));
    }
    QTest::newRow("more than twenty lines") << many << many << manyRows << manyRows;
}

void TestResultsTable::load()
{
    QFETCH(QByteArray, namesFile);
    QFETCH(QByteArray, amountsFile);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("setting")));
    ResultsTable table(dir.path());
    // The marker leaves the file out altogether, whereas empty bytes create an empty file.
    if (namesFile != "-")
        writeFile(table.namesPath(), namesFile);
    if (amountsFile != "-")
        writeFile(table.amountsPath(), amountsFile);
    table.loadResults();
    QTEST(table.names(), "names");
    QTEST(table.amounts(), "amounts");
}

void TestResultsTable::saveWritesBothFiles()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("setting")));
    ResultsTable table(dir.path());
    table.setColumns({QStringLiteral("Łucja"), QStringLiteral("Żywia")}, {QStringLiteral("12"), QStringLiteral("3")});
    QString error;
    QVERIFY2(table.saveResults(&error), qPrintable(error));
    // Each row ends in CRLF, the last one included, and Ł and Ż take one byte each.
    QCOMPARE(readFile(table.namesPath()), QByteArray("\xa3" "ucja\r\n\xaf" "ywia\r\n"));
    QCOMPARE(readFile(table.amountsPath()), QByteArray("12\r\n3\r\n"));

    // A new table starts with the built-in rows, so equal columns show that the rows came from the
    // files.
    ResultsTable again(dir.path());
    again.loadResults();
    QCOMPARE(again.names(), table.names());
    QCOMPARE(again.amounts(), table.amounts());

    // Empty columns give empty files.
    table.setColumns({}, {});
    // The names file still holds the rows saved above, so this also checks that old content is
    // replaced.
    QVERIFY(table.saveResults());
    QCOMPARE(readFile(table.namesPath()), QByteArray());
}

void TestResultsTable::controlCharactersNeverSplitARow()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("setting")));
    ResultsTable table(dir.path());
    // The optional holds 0, the index of the top row, which is not the same as an empty result.
    // The line feed is already a blank when the name enters the column.
    QCOMPARE(table.offer(5000, QStringLiteral("Jan\nKowalski")), std::optional<int>(0));
    QCOMPARE(table.names().first(), QStringLiteral("Jan Kowalski"));
    // A name that reached the column some other way is still written as one row.
    QStringList names = table.names();
    // CR, LF and tab form one run and become one blank; \x01 is a second run, which gives "Ala Ma
    // Kota".
    names[1] = QStringLiteral("Ala\r\n\tMa\x01Kota");
    table.setColumns(names, table.amounts());
    QVERIFY(table.saveResults());
    ResultsTable again(dir.path());
    again.loadResults();
    QCOMPARE(again.names().size(), 20);
    QCOMPARE(again.names().at(1), QStringLiteral("Ala Ma Kota"));
    // A split name would push the rows below it down, so the next row must still be in its place.
    QCOMPARE(again.names().at(2), table.names().at(2));
}

void TestResultsTable::saveFailureOfNamesLeavesAmountsUnwritten()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("setting")));
    ResultsTable table(dir.path());
    // A folder in the names file's place cannot be replaced by a file.
    QVERIFY(QDir().mkpath(table.namesPath()));
    QString error;
    QVERIFY(!table.saveResults(&error));
    QVERIFY(!error.isEmpty());
    // The file did not exist before the save, so finding it now would mean the amounts were
    // written in spite of the failed names.
    QVERIFY(!QFile::exists(table.amountsPath()));

    // No setting folder at all.
    ResultsTable nowhere(dir.filePath(QStringLiteral("missing")));
    // The root folder is missing too; saving must fail rather than create the folders.
    QVERIFY(!nowhere.saveResults(&error));
}

QTEST_GUILESS_MAIN(TestResultsTable)
#include "tst_resultstable.moc"
