/*
 * Tests reading, importing and exporting question banks as CSV, using small banks built in
 * temporary folders. The tests first pin down how bytes become records, then which rows an import
 * refuses, and finally that a bank survives export and import byte for byte. Import and export
 * tests share one pattern: take a snapshot of the folder, run the transfer, and compare a new
 * snapshot with the old one. The awkward bank built by the helpers feeds both the direct round
 * trip and the one through a real spreadsheet program, which is skipped where that program is
 * missing or cannot run.
 */
#include "common/bankops/tests/AuthorBank.h"
#include "common/bankops/Csv.h"
#include "common/bankops/CsvTransfer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

using CategoryTable::List;

namespace {

// Replaces question `row` of the category with the seven texts, in List order.
void setQuestion(const QString &root, int category, int row, const QStringList &texts)
{
    for (int l = 0; l < CategoryTable::ListCount; ++l) {
        const QString path = QDir(root).filePath(CategoryTable::fileName(category, List(l)));
        QList<QByteArray> lines = AuthorBank::read(path).split('\n');
        // Splitting on LF leaves the CR at the end of each piece, so the new line must bring its
        // own. `row` counts from 0 and must name a line the file already has, because the line is
        // replaced and not inserted.
        lines[row] = Cp1250::encode(texts[l]) + '\r';
        AuthorBank::write(path, lines.join('\n'));
    }
}

// A bank whose texts need every kind of quoting, and look like numbers, dates and formulas to a
// spreadsheet.
void makeAwkwardBank(const QString &root)
{
    // Rows 0 to 2 of a category can be replaced below. The export total of 45 checked later
    // depends on this 3.
    AuthorBank::make(root, 3);
    // The order is question, four answers, right answer, phone text. The right answer repeats the
    // text of one of the four, here the second, because the importer refuses a row whose right
    // answer matches none.
    setQuestion(root, 0, 0, {"Co znaczy \"carpe diem\"; a co \"memento mori\"?", "Chwytaj dzień", "Pamiętaj, że umrzesz",
                             " z odstępem ", "=1+1", "Pamiętaj, że umrzesz", "\"Chwytaj\"; tak, \"dzień\""});
    // Guessing column types would damage these: "007" could lose its zeros and "1e3" could become
    // 1000.
    setQuestion(root, 6, 1, {"Ile to jest 1/2 + 0,25?", "0,75", "007", "1e3", "2024-01-05", "0,75", "1/2 i 1/4, razem 0,75"});
    setQuestion(root, 12, 2, {"Kto powiedział: „Veni, vidi, vici”?", "Juliusz Cezar", "Neron", "Kaligula", "Oktawian August",
                              "Juliusz Cezar", "Cezar – ten od Rubikonu."});
    // Texts a spreadsheet would run as formulas, and texts that really begin with an apostrophe.
    setQuestion(root, 5, 0, {"=HYPERLINK(\"http://example.invalid/?\"&A1;\"Kliknij\")", "=1+1", "+48 600 100 200", "-5",
                             "@wszyscy", "-5", "'=2+2"});
    // Some of these already start with an apostrophe, so export must add exactly one and import
    // must take exactly one off. "''nie''" travels as "'''nie''" and has to come back with two in
    // front.
    setQuestion(root, 9, 1, {"'Tak' czy 'nie'?", "'Tak'", "''nie''", "'-'", "=", "'Tak'", "'+"});
}

// Gives one "line: reason" per problem. No problems give an empty string, so comparing with
// QString() both checks for success and prints the reasons when the check fails.
QString describe(const QList<CsvTransfer::Problem> &problems)
{
    QStringList lines;
    for (const CsvTransfer::Problem &p : problems)
        lines << QStringLiteral("%1: %2").arg(p.line).arg(p.reason);
    return lines.join(u'\n');
}

const QByteArray header = "Kategoria;Pytanie;A;B;C;D;Dobra odpowiedź;Telefon\r\n";

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table from which the slot of the same name fetches its values.
class TestCsv : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("records");  // "line: field|field|..."
        QTest::addColumn<QString>("encoding");
        // Lines count from 1, so 0 in this column and the next means there was no such error.
        QTest::addColumn<int>("errorLine");
        QTest::addColumn<int>("undecodableLine");
        // The literal is split after \xbf because the letter "a" is a hex digit and would
        // otherwise be read as part of the escape.
        QTest::newRow("semicolons, UTF-8 with a BOM")
            << QByteArray("\xef\xbb\xbf" "a;ż;c\r\nd;e;f\r\n") << QStringList{"1: a|ż|c", "2: d|e|f"} << "UTF-8" << 0 << 0;
        // The last record has no line end and must still be returned.
        QTest::newRow("commas, UTF-8 without a BOM, LF")
            << QByteArray("a,ż,c\nd,e,f") << QStringList{"1: a|ż|c", "2: d|e|f"} << "UTF-8" << 0 << 0;
        // The byte 0xBF cannot start a UTF-8 character, so the text has to be read as
        // windows-1250.
        QTest::newRow("windows-1250")
            << QByteArray("\xbf\xf3\xb3w;\x9c" "lad\r\n") << QStringList{"1: żółw|ślad"} << "windows-1250" << 0 << 0;
        QTest::newRow("quotes, separators and line breaks inside quotes")
            << QByteArray("\"a \"\"b\"\"; c\",\"x\r\ny\"\r\nz,\"1,2\"\r\n")
            << QStringList{"1: a \"b\"; c|x\r\ny", "3: z|1,2"} << "UTF-8" << 0 << 0;
        // Three commas lie inside the quotes and two semicolons outside. Counting separators
        // without regard to quotes would pick the comma and split the first field.
        QTest::newRow("more separators of the other kind inside quotes")
            << QByteArray("\"a,b,c,d\";e;f\r\n") << QStringList{"1: a,b,c,d|e|f"} << "UTF-8" << 0 << 0;
        QTest::newRow("blank lines and empty rows left out")
            << QByteArray("a;b\r\n\r\n;;\r\nc;d\r\n") << QStringList{"1: a|b", "4: c|d"} << "UTF-8" << 0 << 0;
        // Three separators make four fields. Dropping the empty ones at the end would hide how
        // many columns the row has.
        QTest::newRow("empty fields kept")
            << QByteArray(";b;;\r\n") << QStringList{"1: |b||"} << "UTF-8" << 0 << 0;
        QTest::newRow("a quote never closed")
            << QByteArray("a;b\r\nc;\"d\r\ne;f\r\n") << QStringList{"1: a|b"} << "UTF-8" << 2 << 0;
        QTest::newRow("UTF-8 but for one line")
            << QByteArray("\xc5\xbc\xc3\xb3\xc5\x82w;a\r\n\"b\r\nc\";d\r\n\xbf\xf3\xb3w;e\r\n") << QStringList() << "UTF-8" << 0 << 4;
        // Everything before the bad line is plain ASCII, so the mark alone decides for UTF-8.
        QTest::newRow("a byte-order mark, then windows-1250")
            << QByteArray("\xef\xbb\xbf" "a;b\r\n\xbf\xf3\xb3w;e\r\n") << QStringList() << "UTF-8" << 0 << 2;
        // The pairs D3 A3 and D3 AF are valid UTF-8, but for Cyrillic letters. They must not count
        // as a sign of UTF-8, or this file would be reported as UTF-8 with a bad line instead of
        // being read as "ŻÓŁW" and "ÓŻ".
        QTest::newRow("windows-1250 capitals that happen to be UTF-8 of no Polish letter")
            << QByteArray("\xaf\xd3\xa3W;\xd3\xaf\r\n") << QStringList{"1: ŻÓŁW|ÓŻ"} << "windows-1250" << 0 << 0;
    }

    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, records);
        QFETCH(QString, encoding);
        QFETCH(int, errorLine);
        QFETCH(int, undecodableLine);
        const Csv::Table table = Csv::parse(bytes);
        // Flattening a record into one string lets a single comparison check its line number, its
        // fields and the rows left out.
        QStringList got;
        for (const Csv::Record &r : table.records)
            got << QStringLiteral("%1: %2").arg(r.line).arg(r.fields.join(u'|'));
        QCOMPARE(got, records);
        QCOMPARE(table.encoding, encoding);
        QCOMPARE(table.errorLine, errorLine);
        QCOMPARE(table.undecodableLine, undecodableLine);
    }

    void importProblems_data()
    {
        QTest::addColumn<QByteArray>("rows");  // after the header line
        QTest::addColumn<QString>("problems");
        // A valid row. Placed beside a bad one, it shows that one bad row keeps the good ones out
        // too, since the test expects a total of 0.
        const QByteArray good = "Sport;Nowe pytanie?;a;b;c;d;b;Chyba b\r\n";
        QTest::newRow("unknown category") << QByteArray(good + "Geografia;Gdzie?;a;b;c;d;a;t\r\n")
                                          << "3: nieznana kategoria „Geografia”";
        QTest::newRow("right answer none of the four") << QByteArray("Sport;Ile?;1;2;3;4;5;t\r\n" + good)
                                                       << "2: dobra odpowiedź „5” nie jest żadną z czterech odpowiedzi";
        // Answers B and C are both "2", so the text does not say which of them is right.
        QTest::newRow("right answer in two answers") << QByteArray("Sport;Ile?;1;2;2;4;2;t\r\n")
                                                     << "2: dobra odpowiedź „2” pasuje do odpowiedzi B i C; odpowiedzi muszą się różnić";
        // The euro sign exists in windows-1250, so the question passes and only the snowman in the
        // phone text is reported.
        QTest::newRow("a field windows-1250 cannot store") << QByteArray("Sport;Ile €?;1;2;3;4;1;☃ t\r\n")
                                                           << "2: telefon: znaków \"☃\" nie da się zapisać w kodowaniu windows-1250";
        // One byte over the limit: 4094 bytes still fit.
        QTest::newRow("a field over 4,094 bytes") << QByteArray("Sport;" + QByteArray(4095, 'x') + ";1;2;3;4;1;t\r\n")
                                                  << "2: pytanie: ma 4095 bajtów, mieści się najwyżej 4094";
        QTest::newRow("a missing column") << QByteArray("Sport;Ile?;1;2;3;4;1\r\n")
                                          << "2: brak kolumny „telefon” (wiersz ma 7 z 8 kolumn; czy pola rozdziela „;” albo „,”?)";
        QTest::newRow("an empty field") << QByteArray("Sport;Ile?;1;;3;4;1;t\r\n") << "2: odpowiedź B: pole jest puste";
        // QByteArrayLiteral keeps the bytes after the NUL, while a QByteArray made from a plain C
        // string would end there. Places count from 1, so after "Ile" the NUL is fourth.
        QTest::newRow("a NUL") << QByteArrayLiteral("Sport;Ile\0?;1;2;3;4;1;t\r\n") << "2: pytanie: znak sterujący NUL (na 4. miejscu)";
        QTest::newRow("an escape") << QByteArray("Sport;Ile?;1;2;3;4;1;t\x1b[0m\r\n") << "2: telefon: znak sterujący U+001B (na 2. miejscu)";
        QTest::newRow("a leading tab") << QByteArray("Sport;Ile?;\t=1+1;2;3;4;2;t\r\n") << "2: odpowiedź A: znak sterujący tabulator (na 1. miejscu)";
        // The leading apostrophe is taken off before the check, so the tab is reported at place 1
        // and not 2. Otherwise an apostrophe could hide a leading tab.
        QTest::newRow("a tab behind an apostrophe") << QByteArray("Sport;'\tIle?;1;2;3;4;1;t\r\n") << "2: pytanie: znak sterujący tabulator (na 1. miejscu)";
        QTest::newRow("UTF-8 but for one line")
            << QByteArray("Sport;Który żółw?;1;2;3;4;1;t\r\nSport;Kt\xf3ry \xbf\xf3\xb3w?;1;2;3;4;1;t\r\n")
            << "3: plik jest w UTF-8, a ten wiersz nie (wklejony z pliku w innym kodowaniu?); zapisz cały plik jako UTF-8";
        QTest::newRow("a column too many") << QByteArray("Sport;Ile?;1;2;3;4;1;t;uwaga\r\n") << "2: kolumna 9 jest nadmiarowa: „uwaga”";
        // Expected only when adding: importProblems skips this row in Replace mode.
        QTest::newRow("a question already in the bank")
            << QByteArray("Zoologia;pytanie 0.2:  KTÓRY żółw?;1;2;3;4;1;t\r\n")
            << "2: to pytanie już jest w kategorii „Zoologia” (pytanie 3)";
        QTest::newRow("a question twice in the file") << QByteArray(good + good) << "3: to samo pytanie co w wierszu 2";
        QTest::newRow("every bad row, lines counted across line breaks in fields")
            << QByteArray("Sport;\"Dwa\r\nwiersze?\";1;2;3;4;9;t\r\n" + good + "Chemia;Co?;1;2;3;4;1\r\n")
            << "2: dobra odpowiedź „9” nie jest żadną z czterech odpowiedzi\n5: brak kolumny „telefon” (wiersz ma 7 z 8 kolumn; czy pola rozdziela „;” albo „,”?)";
        QTest::newRow("a quote never closed") << QByteArray(good + "Sport;\"Ile?;1;2;3;4;1;t\r\n")
                                              << "3: cudzysłów otwarty tutaj nie zamyka się do końca pliku";
        QTest::newRow("no question at all") << QByteArray("\r\n") << "0: plik nie ma żadnego pytania";
    }

    void importProblems()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QString, problems);
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        const auto before = AuthorBank::snapshot(dir.path());
        // Both modes run on the same bank, which works because a refused import leaves it as it
        // was; the snapshot check at the end of the loop confirms that before the next mode
        // starts.
        for (const auto mode : {CsvTransfer::Mode::Add, CsvTransfer::Mode::Replace}) {
            if (mode == CsvTransfer::Mode::Replace && problems.contains(QStringLiteral("już jest")))
                continue;  // replacing a category does not keep its questions
            const CsvTransfer::Imported result = CsvTransfer::importContent(dir.path(), header + rows, mode, 0);
            // Bad rows are reported through `problems`, so `error` stays empty even though the
            // import is refused.
            QCOMPARE(result.error, QString());
            QCOMPARE(describe(result.problems), problems);
            QCOMPARE(result.total, 0);
            QCOMPARE(AuthorBank::snapshot(dir.path()), before);
        }
    }

    void exportThenReplaceGivesTheBankBack_data()
    {
        QTest::addColumn<bool>("relative");
        QTest::newRow("in the product folder") << true;
        QTest::newRow("absolute folder") << false;
    }

    void exportThenReplaceGivesTheBankBack()
    {
        QFETCH(bool, relative);
        QTemporaryDir dir;
        makeAwkwardBank(dir.path());
        // Held in the function's scope because both the export and the import below use relative
        // paths. It is declared after `dir`, so it is destroyed before the temporary folder is
        // removed.
        std::optional<AuthorBank::InFolder> inFolder;
        if (relative)
            inFolder.emplace(dir.path());
        const QString root = relative ? QStringLiteral(".") : dir.path();
        const QString csv = relative ? QStringLiteral("bank.csv") : dir.filePath(QStringLiteral("bank.csv"));
        // Taken before the export, which writes bank.csv into this same folder; that file is
        // removed from the later snapshot before the two are compared.
        const auto before = AuthorBank::snapshot(dir.path());

        const CsvTransfer::Exported exported = CsvTransfer::exportFile(root, csv, -1, 0);
        QCOMPARE(exported.error, QString());
        QCOMPARE(exported.questions, 45);
        const QByteArray bytes = AuthorBank::read(dir.filePath(QStringLiteral("bank.csv")));
        // Fields with a semicolon, a quote or outer spaces are quoted. "Pamiętaj, że umrzesz" is
        // not, because a comma means nothing in a file separated by semicolons.
        QVERIFY(bytes.startsWith("\xef\xbb\xbf" + header + "Zoologia;\"Co znaczy \"\"carpe diem\"\"; a co \"\"memento mori\"\"?\";"
                                 "Chwytaj dzień;Pamiętaj, że umrzesz;\" z odstępem \";'=1+1;Pamiętaj, że umrzesz;"
                                 "\"\"\"Chwytaj\"\"; tak, \"\"dzień\"\"\"\r\n"));
        // No cell a formula: an apostrophe in front of each that would be, and of each that has one.
        QVERIFY(bytes.contains("\r\nBiologia;\"'=HYPERLINK(\"\"http://example.invalid/?\"\"&A1;\"\"Kliknij\"\")\";'=1+1;"
                               "'+48 600 100 200;'-5;'@wszyscy;'-5;''=2+2\r\n"));
        // The apostrophe is added whether or not the text has one: "'Tak'" becomes "''Tak'" and
        // "=" becomes "'=". Without that, import could not tell an added apostrophe from one the
        // author wrote.
        QVERIFY(bytes.contains("\r\nSztuka;''Tak' czy 'nie'?;''Tak';'''nie'';''-';'=;''Tak';''+\r\n"));

        // Every category emptied first: the import must bring back each question.
        for (int c = 0; c < CategoryTable::count; ++c) {
            for (int l = 0; l < CategoryTable::ListCount; ++l)
                AuthorBank::write(dir.filePath(CategoryTable::fileName(c, List(l))), "Stare\r\n");
        }
        const CsvTransfer::Imported imported = CsvTransfer::importFile(root, csv, CsvTransfer::Mode::Replace, 0);
        QCOMPARE(describe(imported.problems), QString());
        QCOMPARE(imported.error, QString());
        QCOMPARE(imported.total, 45);
        auto after = AuthorBank::snapshot(dir.path());
        after.remove(QStringLiteral("bank.csv"));
        // Compares the bytes of the files, so a changed line end, encoding or number of
        // apostrophes fails here.
        QCOMPARE(after, before);
    }

    void addAndReplaceTouchOnlyNamedCategories()
    {
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        const auto before = AuthorBank::snapshot(dir.path());
        // A spreadsheet's plain CSV: windows-1250, commas, the right answer by its letter, no header.
        const QByteArray rows = Cp1250::encode(QStringLiteral(
            "Botanika,\"Który kwiat, jak mówią, kocha?\",Róża,Stokrotka,Mak,Bratek,b,\"Stokrotka\nna pewno\"\r\n"
            "sztuka,Kto namalował „Bitwę pod Grunwaldem”?,Matejko,Kossak,Chełmoński,Wyspiański,Matejko,Matejko\r\n"));
        // The second row names its category in lower case and gives the right answer as text,
        // while the first gives it as the letter "b". Both must be accepted in one file.
        CsvTransfer::Imported result = CsvTransfer::importContent(dir.path(), rows, CsvTransfer::Mode::Add, 0);
        QCOMPARE(describe(result.problems), QString());
        QCOMPARE(result.total, 2);
        // `rows` is indexed by category: Botanika is 1 and Sztuka is 9.
        QCOMPARE(result.rows[1], 1);
        QCOMPARE(result.rows[9], 1);
        auto after = AuthorBank::snapshot(dir.path());
        // The letter "b" is stored as the text of answer B, placed after the three lines already
        // there.
        QCOMPARE(after.value(CategoryTable::fileName(1, CategoryTable::Correct)),
                 AuthorBank::listContent(1, CategoryTable::Correct, 3) + "Stokrotka\r\n");
        // A list file holds one line per question, so the line break inside the phone field
        // becomes a space. Kept as it was, it would shift the later lines against the other lists.
        QCOMPARE(after.value(CategoryTable::fileName(1, CategoryTable::Phone)),
                 AuthorBank::listContent(1, CategoryTable::Phone, 3) + "Stokrotka na pewno\r\n");
        QCOMPARE(after.value(CategoryTable::fileName(9, CategoryTable::Question)),
                 AuthorBank::listContent(9, CategoryTable::Question, 3)
                     + Cp1250::encode(QStringLiteral("Kto namalował „Bitwę pod Grunwaldem”?\r\n")));
        // The two named categories were meant to change, so their files are left out of the
        // comparison.
        for (const int c : {1, 9}) {
            for (int l = 0; l < CategoryTable::ListCount; ++l)
                after.remove(CategoryTable::fileName(c, List(l)));
        }
        // The old snapshot is cut down to the names still in `after`. Equality then means that
        // these files kept their old bytes and that no new file appeared.
        auto untouched = before;
        for (const QString &name : before.keys()) {
            if (!after.contains(name))
                untouched.remove(name);
        }
        QCOMPARE(after, untouched);

        // Runs on the bank that Add has already extended. Replace must drop both the original
        // questions and the added one, so a list file ends up with a single line.
        result = CsvTransfer::importContent(dir.path(), rows, CsvTransfer::Mode::Replace, 0);
        QCOMPARE(result.total, 2);
        QCOMPARE(AuthorBank::read(dir.filePath(CategoryTable::fileName(1, CategoryTable::Answer1))), Cp1250::encode(QStringLiteral("Róża\r\n")));
        QCOMPARE(AuthorBank::read(dir.filePath(CategoryTable::fileName(9, CategoryTable::Answer3))), Cp1250::encode(QStringLiteral("Chełmoński\r\n")));
        QCOMPARE(AuthorBank::read(dir.filePath(CategoryTable::fileName(2, CategoryTable::Question))), before.value(CategoryTable::fileName(2, CategoryTable::Question)));
    }

    // A real spreadsheet program opens our export, keeps it in its own format, and saves it as
    // the CSV an author would bring back: UTF-8 with commas, and the plain windows-1250 kind.
    void spreadsheetRoundTrip()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("soffice is not installed (Debian package libreoffice-calc-nogui)");
        QTemporaryDir dir;
        // The spreadsheet's files stay out of the bank's folder, so its snapshots can be compared
        // without removing anything.
        QTemporaryDir work;
        makeAwkwardBank(dir.path());
        const auto before = AuthorBank::snapshot(dir.path());
        QCOMPARE(CsvTransfer::exportFile(dir.path(), work.filePath(QStringLiteral("bank.csv")), -1, 0).error, QString());

        // Runs the spreadsheet program once in the work folder and returns whether it succeeded,
        // together with its output, which explains a failure or a skip.
        auto convert = [&](const QStringList &args) {
            QProcess process;
            process.setWorkingDirectory(work.path());
            process.setProcessChannelMode(QProcess::MergedChannels);
            // A profile of its own keeps the run apart from the user's settings and from a copy of
            // the program that is already open.
            process.start(soffice, QStringList{"-env:UserInstallation=file://" + work.filePath(QStringLiteral("profile")),
                                               "--headless", "--norestore"} + args);
            // Waits up to three minutes. The exit code is looked at only if the process finished
            // in that time.
            const bool finished = process.waitForFinished(180000);
            return std::pair(finished && process.exitCode() == 0, QString::fromLocal8Bit(process.readAll()));
        };
        // Every column as text, so "007" and "0,75" stay as written, as an author keeps them.
        const auto [opened, openOutput] = convert({"--infilter=CSV:59,34,76,1,1/2/2/2/3/2/4/2/5/2/6/2/7/2/8/2",
                                                   "--convert-to", "ods", "bank.csv"});
        // The result is judged by the file. If it is missing and the program failed, the test is
        // skipped; if the program reported success without making it, the test fails.
        if (!QFile::exists(work.filePath(QStringLiteral("bank.ods")))) {
            if (!opened)
                QSKIP(qPrintable(QStringLiteral("soffice cannot run here: ") + openOutput));
            QFAIL(qPrintable(openOutput));
        }
        // Opened as a double click opens it, each column as the spreadsheet guesses: no cell may
        // run as a formula ("=1+1" shown as 2, a link that sends a cell's text away).
        {
            const auto [guessed, output] = convert({"--infilter=CSV:59,34,76,1", "--convert-to",
                                                    "csv:Text - txt - csv (StarCalc):59,34,76,1", "--outdir", "guessed", "bank.csv"});
            QVERIFY2(guessed, qPrintable(output));
            const Csv::Table table = Csv::parse(AuthorBank::read(work.filePath(QStringLiteral("guessed/bank.csv"))));
            // The awkward texts are in the first question of this category, so the first matching
            // record is the right one.
            const auto row = std::find_if(table.records.cbegin(), table.records.cend(),
                                          [](const Csv::Record &r) { return r.fields.value(0) == QStringLiteral("Biologia"); });
            // Must come before `row` is used, since the end iterator points at no record.
            QVERIFY(row != table.records.cend());
            QStringList cells;
            // The category column is skipped. cellText gives the text without the protecting
            // apostrophe, so the cells can be compared with the texts put into the bank.
            for (const QString &cell : row->fields.mid(1))
                cells << Csv::cellText(cell);
            QCOMPARE(cells, (QStringList{"=HYPERLINK(\"http://example.invalid/?\"&A1;\"Kliknij\")", "=1+1", "+48 600 100 200",
                                         "-5", "@wszyscy", "-5", "'=2+2"}));
        }
        const QList<std::pair<QString, QString>> saves{{"utf8-commas", "44,34,76,1"}, {"windows-1250", "59,34,33,1"}};
        for (const auto &[name, options] : saves) {
            // Both saves produce a file called bank.csv, so a folder for each keeps them from
            // overwriting one another or our export.
            QDir(work.path()).mkpath(name);
            const auto [saved, output] = convert({"--convert-to", "csv:Text - txt - csv (StarCalc):" + options,
                                                  "--outdir", name, "bank.ods"});
            QVERIFY2(saved, qPrintable(output));
            const QString csv = work.filePath(name + QStringLiteral("/bank.csv"));
            const QByteArray bytes = AuthorBank::read(csv);
            // Our export starts with a byte-order mark. Importing it by mistake would pass without
            // testing the spreadsheet's output.
            QVERIFY2(!bytes.startsWith(Csv::utf8Bom) && bytes != AuthorBank::read(work.filePath(QStringLiteral("bank.csv"))),
                     "the spreadsheet's CSV is its own, not our export");
            // Done again for each save: the previous import restored the bank, so an import that
            // did nothing would otherwise pass.
            for (int c = 0; c < CategoryTable::count; ++c) {
                for (int l = 0; l < CategoryTable::ListCount; ++l)
                    AuthorBank::write(dir.filePath(CategoryTable::fileName(c, List(l))), "Stare\r\n");
            }
            const CsvTransfer::Imported imported = CsvTransfer::importFile(dir.path(), csv, CsvTransfer::Mode::Replace, 0);
            QVERIFY2(imported.ok(), qPrintable(name + u'\n' + describe(imported.problems) + imported.error));
            QCOMPARE(AuthorBank::snapshot(dir.path()), before);
        }
    }
};

// The tests need an event-loop application object but no display. The .moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
