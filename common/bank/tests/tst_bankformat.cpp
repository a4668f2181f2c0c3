/*
 * Checks the bank's storage byte for byte: splitting files into lines and writing them back, the
 * fixed table of category names and file names, the one-byte code page, and the replacement of
 * several files as one group. A slot whose name ends in _data fills the rows that the slot of the
 * same name fetches by column name. The group tests work in temporary folders, build the files a
 * stopped write leaves behind, call recoverPending and then compare both the contents and the list
 * of files that remain.
 */
#include "common/bank/BankFiles.h"
#include "common/bank/CategoryTable.h"
#include "common/bank/Cp1250.h"
#include "common/bank/LineList.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Lines = QList<QByteArray>;

// Qt Test runs each private slot as a test of its own. The helpers at the end are plain private
// functions, so they are not run as tests.
class TestBankFormat : public QObject
{
    Q_OBJECT

private slots:
    // CR LF counts as one line end, and so does a CR or LF alone. A line end closes a line and
    // does not open another, so "ab\r\n" is one line and "ab\r\n\r\n" is two, the second empty.
    void readsLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Lines>("lines");
        QTest::newRow("empty file") << QByteArray() << Lines{};
        QTest::newRow("one CR LF") << QByteArray("\r\n") << Lines{""};
        QTest::newRow("line with CR LF") << QByteArray("ab\r\n") << Lines{"ab"};
        QTest::newRow("last line without ending") << QByteArray("ab\r\ncd") << Lines{"ab", "cd"};
        QTest::newRow("short line then two CR LF") << QByteArray("ab\r\n\r\n") << Lines{"ab", ""};
        QTest::newRow("empty line inside") << QByteArray("a\r\n\r\nb\r\n") << Lines{"a", "", "b"};
        QTest::newRow("lone LF and lone CR end lines") << QByteArray("a\nb\rc\r\n") << Lines{"a", "b", "c"};
        // The first CR is not followed by LF, so it ends an empty line alone; the second CR pairs
        // with the LF and ends another.
        QTest::newRow("CR before CR LF") << QByteArray("\r\r\n") << Lines{"", ""};
        QTest::newRow("TAB is ordinary") << QByteArray("a\tb\r\n") << Lines{"a\tb"};
        // The lengths 5 and 3 are given because a QByteArray built from a plain C string would
        // stop at the NUL, after one byte.
        QTest::newRow("undefined and NUL bytes kept") << QByteArray("\x81\x00\x98\r\n", 5) << Lines{QByteArray("\x81\x00\x98", 3)};
        QTest::newRow("long line kept whole") << QByteArray(100000, 'x') + "\r\n" << Lines{QByteArray(100000, 'x')};
    }

    // Loads the bytes, compares the lines, then checks that writing and loading again changes no
    // line.
    void readsLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(Lines, lines);
        const LineList list = LineList::fromFileContent(content);
        QCOMPARE(list.lines(), lines);
        QCOMPARE(list.size(), lines.size());
        // Written back, every line ends with CR LF and reads the same again.
        QByteArray expected;
        for (const QByteArray &line : lines)
            expected += line + "\r\n";
        // Writing normalises the ends: "a\nb\rc\r\n" goes out as "a\r\nb\r\nc\r\n", and "ab\r\ncd"
        // gains a CR LF at its end.
        QCOMPARE(list.toFileContent(), expected);
        // The second reading is compared by lines and not by bytes, because the rewritten bytes
        // may differ from those loaded.
        QCOMPARE(LineList::fromFileContent(list.toFileContent()).lines(), lines);
    }

    // An index outside the list reads as an empty line and deletes nothing, so callers get no
    // error for it.
    void readPastEndAndDelete()
    {
        LineList list = LineList::fromFileContent("a\r\nb\r\nc\r\n");
        QCOMPARE(list.at(3), QByteArray());
        QCOMPARE(list.at(-1), QByteArray());
        list.removeAt(7);
        QCOMPARE(list.lines(), (Lines{"a", "b", "c"}));
        list.removeAt(1);
        QCOMPARE(list.lines(), (Lines{"a", "c"}));
        // Lines behind a deleted one move down: once "b" is gone, index 1 is "c".
        QCOMPARE(list.at(1), QByteArray("c"));
        list.append("d");
        QCOMPARE(list.toFileContent(), QByteArray("a\r\nc\r\nd\r\n"));
    }

    // After deletions and appends the file content is the remaining lines, each with CR LF; an
    // unbroken stretch of a CR LF file goes out as one piece of the loaded bytes.
    void fileContentAfterChanges_data()
    {
        // Each index in removals applies to the list as the earlier removals left it, not to the
        // loaded file.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("removals");
        QTest::addColumn<Lines>("appended");
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<int>("pieces");  // -1: any number

        const QByteArray five("a\r\nb\r\nc\r\nd\r\ne\r\n");
        QTest::newRow("untouched") << five << QList<int>{} << Lines{} << Lines{"a", "b", "c", "d", "e"} << 1;
        QTest::newRow("first deleted") << five << QList<int>{0} << Lines{} << Lines{"b", "c", "d", "e"} << 1;
        // Deleting "c" leaves the stretches "a b" and "d e", hence two pieces.
        QTest::newRow("middle deleted") << five << QList<int>{2} << Lines{} << Lines{"a", "b", "d", "e"} << 2;
        QTest::newRow("last deleted") << five << QList<int>{4} << Lines{} << Lines{"a", "b", "c", "d"} << 1;
        // Index 1 drops "b"; index 2 of the remaining a, c, d, e is then "d". No two of the lines
        // left were neighbours in the file, so three pieces go out.
        QTest::newRow("two apart deleted") << five << QList<int>{1, 2} << Lines{} << Lines{"a", "c", "e"} << 3;
        // Index 1 is used twice: first it is "b", then "c", which has moved into its place.
        QTest::newRow("neighbours deleted") << five << QList<int>{1, 1} << Lines{} << Lines{"a", "d", "e"} << 2;
        QTest::newRow("deleted from the back") << five << QList<int>{3, 1} << Lines{} << Lines{"a", "c", "e"} << 3;
        QTest::newRow("every line deleted") << five << QList<int>{0, 0, 0, 0, 0} << Lines{} << Lines{} << 0;
        // An appended line is expected to join the loaded bytes in one piece as long as the last
        // loaded line is still there. In the next row "e" is gone, so "a" to "d" is one piece and
        // "x", "y" the second.
        QTest::newRow("appended") << five << QList<int>{} << Lines{"x"} << Lines{"a", "b", "c", "d", "e", "x"} << 1;
        QTest::newRow("last deleted, then appended") << five << QList<int>{4} << Lines{"x", "y"}
                                                     << Lines{"a", "b", "c", "d", "x", "y"} << 2;
        QTest::newRow("appended, then deleted") << QByteArray("a\r\n") << QList<int>{0} << Lines{"x"} << Lines{"x"}
                                                << 1;
        // The loaded bytes lack the CR LF after "b", so they cannot go out unchanged; the number
        // of pieces is left open.
        QTest::newRow("appended to a last line without end") << QByteArray("a\r\nb") << QList<int>{} << Lines{"x"}
                                                              << Lines{"a", "b", "x"} << -1;
        QTest::newRow("lone line ends, one deleted") << QByteArray("a\nb\rc\r\nd\r\r\n") << QList<int>{1} << Lines{}
                                                     << Lines{"a", "c", "d", ""} << -1;
        // The first line stands alone once the middle one is deleted, and the third is joined by
        // the appended one: two pieces.
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n\r\n") << QList<int>{1} << Lines{""}
                                     << Lines{"", "", ""} << 2;
    }

    // Checks that every way of getting the content agrees with the same expected bytes: built
    // whole, measured, compared and written in pieces.
    void fileContentAfterChanges()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, removals);
        QFETCH(Lines, appended);
        QFETCH(Lines, lines);
        QFETCH(int, pieces);
        LineList list = LineList::fromFileContent(content);
        // All removals run before the first append, so a row's indexes can only mean loaded lines.
        for (int index : removals)
            list.removeAt(index);
        for (const QByteArray &line : appended)
            list.append(line);

        QCOMPARE(list.lines(), lines);
        QByteArray expected;
        for (const QByteArray &line : lines)
            expected += line + "\r\n";
        QCOMPARE(list.toFileContent(), expected);
        QCOMPARE(list.fileContentSize(), expected.size());
        QVERIFY(list.fileContentEquals(expected));
        // Changes one byte at a time, so a comparison that skips a line end or a border between
        // two pieces is caught. No row contains "z", so the changed byte differs each time.
        for (qsizetype at = 0; at < expected.size(); ++at) {
            QByteArray other = expected;
            other[at] = 'z';
            QVERIFY(!list.fileContentEquals(other));
        }
        // One byte too many must count as different too; a matching beginning is not enough.
        QVERIFY(!list.fileContentEquals(expected + "z"));
        int written = 0;
        // This writer counts its calls and accepts each piece, as the count is above zero from the
        // first call on.
        QVERIFY(list.writeFileContent([&written](QByteArrayView) { return ++written > 0; }));
        if (pieces >= 0)
            QCOMPARE(written, pieces);
        // A writer that fails stops the writing.
        int calls = 0;
        // The first call returns false because 1 > 1 does not hold, so a second call would show
        // that the failure was ignored. Empty content has nothing to write: it succeeds without a
        // call.
        QCOMPARE(list.writeFileContent([&calls](QByteArrayView) { return ++calls > 1; }), expected.isEmpty());
        QCOMPARE(calls, expected.isEmpty() ? 0 : 1);
    }

    // Pins names and numbers that existing bank files depend on: a changed stem would make the
    // programs look for other files, and a changed order would give a category number another
    // meaning.
    void categoryTable()
    {
        QCOMPARE(CategoryTable::displayNames(),
                 QStringList({"Zoologia", "Botanika", "Sport", "Historia polski", "Historia świata", "Biologia",
                              "Nauka i technika", "Muzyka", "Muzyka świata", "Sztuka", "Informatyka", "Religia",
                              "Cytaty", "Chemia", "Fizyka"}));
        QCOMPARE(CategoryTable::fileName(0, CategoryTable::Question), QString("setting/zwierzetapytanie.bob"));
        // An answer list carries its number after the category's stem, while the other lists have
        // only a word before or after it.
        QCOMPARE(CategoryTable::fileName(0, CategoryTable::Answer4), QString("setting/odpowiedzzwierzeta4.bob"));
        QCOMPARE(CategoryTable::fileName(0, CategoryTable::Correct), QString("setting/dobrazwierzeta.bob"));
        QCOMPARE(CategoryTable::fileName(0, CategoryTable::Phone), QString("setting/telezwierzeta.bob"));
        // A list name has neither the folder nor the extension, and here it begins with a capital
        // letter, unlike the file names.
        QCOMPARE(CategoryTable::listName(7, CategoryTable::Question), QString("Muzykapytanie"));
        QCOMPARE(CategoryTable::fileName(8, CategoryTable::Question), QString("setting/muzykaspytanie.bob"));
        QCOMPARE(CategoryTable::fileName(8, CategoryTable::Answer1), QString("setting/odpowiedzmuzykas1.bob"));
        QCOMPARE(CategoryTable::fileName(3, CategoryTable::Question), QString("setting/historiappytanie.bob"));
        // The last category is 14, so 15 is the first number outside the table and gives an empty
        // name.
        QCOMPARE(CategoryTable::fileName(15, CategoryTable::Question), QString());
        // The bank order is the table order with 7 and 8 exchanged.
        const std::array<int, 15> order = {0, 1, 2, 3, 4, 5, 6, 8, 7, 9, 10, 11, 12, 13, 14};
        QCOMPARE(CategoryTable::bankOrder(), order);
    }

    // Compares raw bytes, so a wrong encoding or line end shows even where the decoded text would
    // look right.
    void categoryNamesFileBytes()
    {
        QTemporaryDir dir;
        QVERIFY(BankFiles::writeCategoryNames(dir.path()));
        QFile file(dir.filePath("kategorie.bob"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The byte 0x9C is "ś" in Windows-1250; UTF-8 would need two bytes. The last name ends
        // with CR LF as well.
        QCOMPARE(file.readAll(),
                 QByteArray("Zoologia\r\nBotanika\r\nSport\r\nHistoria polski\r\nHistoria \x9c" "wiata\r\nBiologia\r\n"
                            "Nauka i technika\r\nMuzyka\r\nMuzyka \x9c" "wiata\r\nSztuka\r\nInformatyka\r\nReligia\r\n"
                            "Cytaty\r\nChemia\r\nFizyka\r\n"));
    }

    // Covers the Polish letters both ways and the edge of what the code page can hold.
    void codePage()
    {
        const QString polish = QStringLiteral("Zażółć gęślą jaźń ĄĘŚĆŻŹŃÓŁ");
        bool ok = false;
        const QByteArray bytes = Cp1250::encode(polish, &ok);
        QVERIFY(ok);
        // Each letter takes exactly one byte, so the byte count equals the number of characters.
        QCOMPARE(bytes.size(), polish.size());
        QCOMPARE(Cp1250::decode(bytes), polish);
        QVERIFY(!Cp1250::canEncode(QStringLiteral("ok ✓")));
        QVERIFY(!Cp1250::canEncode(QStringLiteral("日本")));
        // The euro sign and the Polish quotation marks are in the code page, although they are not
        // in Latin-1.
        QVERIFY(Cp1250::canEncode(QStringLiteral("€ „cytat”")));
        // Windows-1250 assigns no character to 0x98.
        QVERIFY(Cp1250::isUndefinedByte(0x98));
        QVERIFY(!Cp1250::isUndefinedByte(0x9c));
    }

    // Walks one pair of files through success, a failed write, and a stop on either side of the
    // commit note. The steps build on each other: each one starts from the contents the one before
    // left.
    void groupReplaceAndRecovery()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.bob"), b = dir.filePath("b.bob");
        writeFile(a, "old a\r\n");
        writeFile(b, "old b\r\n");

        // An empty string means success; otherwise the text is the reason.
        QCOMPARE(BankFiles::replaceGroup(dir.path(), "g", {{a, "new a\r\n"}, {b, "new b\r\n"}}), QString());
        QCOMPARE(readFile(a), QByteArray("new a\r\n"));
        QCOMPARE(readFile(b), QByteArray("new b\r\n"));
        // Neither a ".new" file nor the note may stay behind after a success.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.bob", "b.bob"}));

        // The replaced files keep their permissions.
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(a, permissions));
        // Read back instead of using the requested value, because a platform may not apply every
        // permission bit.
        const auto before = QFile::permissions(a);
        QCOMPARE(BankFiles::replaceGroup(dir.path(), "g", {{a, "new a\r\n"}}), QString());
        QCOMPARE(QFile::permissions(a), before);

        // A write that fails part-way leaves the whole group as it was.
        QVERIFY(QDir(dir.path()).mkdir("b.bob.new"));
        // The folder b.bob.new occupies the name that b's new content needs, so the write fails
        // after a's turn.
        QVERIFY(!BankFiles::replaceGroup(dir.path(), "g", {{a, "newer a\r\n"}, {b, "newer b\r\n"}}).isEmpty());
        QCOMPARE(readFile(a), QByteArray("new a\r\n"));
        QCOMPARE(readFile(b), QByteArray("new b\r\n"));
        // The new file already written for a must be removed as well, or it would lie there for a
        // later recovery.
        QVERIFY(!QFile::exists(a + ".new"));
        QVERIFY(QDir(dir.path()).rmdir("b.bob.new"));

        // Stopped after the commit note: recovery finishes the group.
        writeFile(a + ".new", "c a\r\n");
        writeFile(b + ".new", "c b\r\n");
        // The note lists the group's files, one name per line, relative to the folder. Its
        // presence decides that the new contents win.
        writeFile(dir.filePath("g.commit"), "a.bob\nb.bob\n");
        BankFiles::recoverPending(dir.path());
        QCOMPARE(readFile(a), QByteArray("c a\r\n"));
        QCOMPARE(readFile(b), QByteArray("c b\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.bob", "b.bob"}));

        // Stopped before the commit note: recovery throws the new files away.
        writeFile(a + ".new", "d a\r\n");
        // A note still under its temporary name does not count as written, so a keeps "c a" and
        // both leftovers disappear.
        writeFile(dir.filePath("g.commit.tmp"), "a.bob\n");
        BankFiles::recoverPending(dir.path());
        QCOMPARE(readFile(a), QByteArray("c a\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.bob", "b.bob"}));
    }

    // The programs run in the product folder and name the bank files relative to it; tests with
    // temporary folders name them absolutely. A group stopped after its commit note must come out
    // the same either way: finished when its new files are there, kept and reported when one of
    // them is lost and its target does not hold it.
    void stoppedGroupAsCalled_data()
    {
        // Three spellings of the folder times three states of b make nine rows.
        QTest::addColumn<QString>("settingDir");  // "" stands for the temporary folder's absolute path
        QTest::addColumn<bool>("loseNewFile");
        QTest::addColumn<bool>("targetAlreadyNew");
        for (const char *dirName : {"setting", "./setting", ""}) {
            const QString shown = *dirName ? QString::fromLatin1(dirName) : QStringLiteral("absolute");
            QTest::addRow("%s, new file there", qPrintable(shown)) << dirName << false << false;
            QTest::addRow("%s, new file lost", qPrintable(shown)) << dirName << true << false;
            QTest::addRow("%s, new file lost, target new", qPrintable(shown)) << dirName << true << true;
        }
    }

    // Gets a real stopped group by letting replaceGroup fail at b, then recovers it through the
    // same spelling of the folder.
    void stoppedGroupAsCalled()
    {
        QFETCH(QString, settingDir);
        QFETCH(bool, loseNewFile);
        QFETCH(bool, targetAlreadyNew);
        QTemporaryDir root;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root.path()));
        // Declared after root, so it runs first on leaving: the current folder is restored before
        // the temporary one is deleted. It also runs when a check returns early.
        auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
        QVERIFY(QDir().mkdir("setting"));
        if (settingDir.isEmpty())
            settingDir = root.filePath("setting");
        const QString a = settingDir + "/a.bob", b = settingDir + "/b.bob";
        writeFile(a, "old a\r\n");
        writeFile(b, "old b\r\n");

        // A folder in b's place makes the last rename fail after the note: the state a crash
        // at that rename leaves.
        QVERIFY(QFile::remove(b));
        // The inner folder keeps b.bob from being empty, so it cannot be removed as an empty
        // folder to make room.
        QVERIFY(QDir().mkpath(b + "/inside"));
        QVERIFY(!BankFiles::replaceGroup(settingDir, "g", {{a, "new a\r\n"}, {b, "new b\r\n"}}).isEmpty());
        QVERIFY(QDir(b).removeRecursively());
        // Puts a plain file back in b's place, holding either the old bytes or those the group was
        // to bring.
        writeFile(b, targetAlreadyNew ? "new b\r\n" : "old b\r\n");
        // The note and b's new file must both survive the failed call, as recovery works from
        // them.
        QVERIFY(QFile::exists("setting/g.commit"));
        QVERIFY(QFile::exists("setting/b.bob.new"));
        if (loseNewFile)
            QVERIFY(QFile::remove("setting/b.bob.new"));

        const BankFiles::Recovery recovery = BankFiles::recoverPending(settingDir);
        // The file a is new in all nine rows, whatever happened to b.
        QCOMPARE(readFile("setting/a.bob"), QByteArray("new a\r\n"));
        // The one case that cannot be finished: the new bytes of b are neither in b.bob.new nor in
        // b.bob.
        if (loseNewFile && !targetAlreadyNew) {
            QVERIFY(!recovery.ok());
            QVERIFY(recovery.touches("setting/b.bob"));
            // The relative and the absolute name must both be recognised, whichever of them the
            // recovery was called with.
            QVERIFY(recovery.touches(root.filePath("setting/b.bob")));
            QVERIFY(!recovery.touches("setting/a.bob"));
            QCOMPARE(readFile("setting/b.bob"), QByteArray("old b\r\n"));
            QVERIFY(QFile::exists("setting/g.commit"));
            // The group stays closed to writes until the note is settled.
            QVERIFY(!BankFiles::replaceGroup(settingDir, "g", {{b, "newer b\r\n"}}).isEmpty());
            // The refused write must not have touched b.
            QCOMPARE(readFile("setting/b.bob"), QByteArray("old b\r\n"));
        } else {
            // With the new file lost but b already holding its bytes, nothing is left to do, so
            // this counts as finished.
            QVERIFY2(recovery.ok(), qPrintable(recovery.error));
            QCOMPARE(readFile("setting/b.bob"), QByteArray("new b\r\n"));
            QCOMPARE(QDir("setting").entryList(QDir::Files), QStringList({"a.bob", "b.bob"}));
        }
    }

private:
    // A failed QVERIFY in here leaves only this helper; the calling test is marked failed but runs
    // on.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The result of readWhole is not looked at; callers judge by the bytes they get.
    static QByteArray readFile(const QString &path)
    {
        QByteArray content;
        BankFiles::readWhole(path, &content);
        return content;
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestBankFormat)
#include "tst_bankformat.moc"
