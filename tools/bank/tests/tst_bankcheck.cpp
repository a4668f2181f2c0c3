/*
 * Checks the bank checker by damaging a sound product folder and comparing the complete list of
 * problems found. writeCleanBank builds the folder, findsEachProblem overwrites or deletes the
 * files that a table row names, and describe turns the report into short strings to compare with
 * that row. The expected line numbers rest on the three questions per category that writeCleanBank
 * lays down. One further test runs the check command through BankTool for its exit code and Polish
 * text, and another checks the shipped bank found through MARBELIO_SOURCE_DIR.
 */
#include "tools/bank/BankCheck.h"
#include "tools/bank/BankTool.h"
#include "common/bank/CategoryTable.h"
#include "common/bank/Cp1250.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using BankCheck::Problem;

namespace {

// The bank files hold windows-1250, where ź is one byte; the UTF-8 of this source would put two
// there.
QByteArray cp(const QString &text)
{
    return Cp1250::encode(text);
}

// The path is relative to the product folder and includes the setting folder, as in
// setting/dobrahistoriap.bob, so it serves both to open the file and to start an expected problem.
QString file(int category, CategoryTable::List list)
{
    return CategoryTable::fileName(category, list);
}

// A sound product folder: every category with three questions, Polish letters included.
void writeCleanBank(const QString &dir)
{
    // QFile creates no folders, so setting has to exist before the lists are opened.
    QDir(dir).mkpath(QStringLiteral("setting"));
    for (int c = 0; c < CategoryTable::count; ++c) {
        QList<QByteArray> content(CategoryTable::ListCount);
        for (int i = 0; i < 3; ++i) {
            // The category number keeps the questions distinct between categories; the same text
            // in two of them would already be a QuestionInTwoCategories problem.
            content[CategoryTable::Question] += cp(QStringLiteral("Pytanie %1 o źródła numer %2?").arg(c).arg(i)) + "\r\n";
            for (int a = 0; a < 4; ++a)
                content[CategoryTable::Answer1 + a] += cp(QStringLiteral("Odpowiedź %1-%2").arg(a + 1).arg(i)) + "\r\n";
            // The correct text repeats the one in answer list i % 4 + 1, so the three questions
            // take "Odpowiedź 1-0", "Odpowiedź 2-1" and "Odpowiedź 3-2". The table rows rely on
            // these texts.
            content[CategoryTable::Correct] += cp(QStringLiteral("Odpowiedź %1-%2").arg(i % 4 + 1).arg(i)) + "\r\n";
            content[CategoryTable::Phone] += cp(QStringLiteral("Chyba odpowiedź %1").arg(i)) + "\r\n";
        }
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            QFile f(dir + QLatin1Char('/') + file(c, CategoryTable::List(l)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content[l]);
        }
    }
    QFile names(dir + QStringLiteral("/kategorie.bob"));
    QVERIFY(names.open(QIODevice::WriteOnly));
    for (const QString &name : CategoryTable::displayNames())
        names.write(cp(name) + "\r\n");
}

QStringList describe(const QList<Problem> &problems)
{
    QStringList out;
    for (const Problem &p : problems)
        out << QStringLiteral("%1:%2 %3").arg(p.file).arg(p.line).arg(BankCheck::kindName(p.kind));
    return out;
}

} // namespace

class TestBankCheck : public QObject
{
    Q_OBJECT

private slots:
    void findsEachProblem_data();
    void findsEachProblem();
    void cleanBankPassesAndFaultyFails();
    void shippedBankIsClean();
};

void TestBankCheck::findsEachProblem_data()
{
    using namespace CategoryTable;
    QTest::addColumn<QStringList>("files");       // files given the content; none: kategorie.bob
    QTest::addColumn<QByteArray>("content");      // a null array deletes the files
    QTest::addColumn<QStringList>("expected");

    const QString zq = file(0, Question), za1 = file(0, Answer1), za2 = file(0, Answer2);
    const QString zc = file(0, Correct), zp = file(0, Phone);

    // With no files named, the null content deletes nothing and the clean bank must give an empty
    // report.
    QTest::newRow("clean") << QStringList() << QByteArray() << QStringList();
    QTest::newRow("correct answer matches none")
        << QStringList{zc} << cp(QStringLiteral("Odpowiedź 1-0\r\nOdpowiedz 2-1\r\nOdpowiedź 3-2\r\n"))
        << QStringList{zc + ":2 CorrectMatchesNone"};
    QTest::newRow("correct answer differs only in case")
        << QStringList{zc} << cp(QStringLiteral("odpowiedź 1-0\r\nOdpowiedź 2-1\r\nOdpowiedź 3-2\r\n"))
        << QStringList{zc + ":1 CorrectMatchesNone"};
    // The second answer list now starts with the same text as the first, so the correct answer
    // "Odpowiedź 1-0" fits both. The problem is placed in the correct-answer list, not in the list
    // that was changed.
    QTest::newRow("correct answer matches two answers")
        << QStringList{za2} << cp(QStringLiteral("Odpowiedź 1-0\r\nOdpowiedź 2-1\r\nOdpowiedź 2-2\r\n"))
        << QStringList{zc + ":1 CorrectMatchesSeveral"};
    // A short list is reported at its first missing line, 2 + 1 = 3, and the long one in the next
    // row at its first surplus line, 3 + 1 = 4.
    QTest::newRow("phone list one line short")
        << QStringList{zp} << QByteArray("Chyba\r\nChyba nie\r\n")
        << QStringList{zp + ":3 LineCount"};
    QTest::newRow("answer list one line long")
        << QStringList{za1} << cp(QStringLiteral("Odpowiedź 1-0\r\nOdpowiedź 1-1\r\nOdpowiedź 1-2\r\nZa dużo\r\n"))
        << QStringList{za1 + ":4 LineCount"};
    QTest::newRow("empty phone answer")
        << QStringList{zp} << QByteArray("Chyba\r\n\r\nChyba nie\r\n")
        << QStringList{zp + ":2 EmptyField"};
    // A field of blanks counts as empty, and the tab in it is a control character as well, so one
    // line gives two problems.
    QTest::newRow("blank question")
        << QStringList{zq} << QByteArray("Pierwsze?\r\n \t \r\nTrzecie?\r\n")
        << QStringList{zq + ":2 ControlCharacter", zq + ":2 EmptyField"};
    // QByteArrayLiteral takes its size from the literal; a QByteArray built from a plain char
    // pointer would stop at the NUL and lose the rest.
    QTest::newRow("a leading tab, a NUL and an escape")
        << QStringList{zq} << QByteArrayLiteral("\t=1+1\r\nDrugie\0?\r\nTrzecie\x1b[31m?\r\n")
        << QStringList{zq + ":1 ControlCharacter", zq + ":2 ControlCharacter", zq + ":3 ControlCharacter"};
    QTest::newRow("question asked twice, case and blanks aside")
        << QStringList{zq} << cp(QStringLiteral("Co to jest?\r\nKtóry?\r\nco  to JEST?\r\n"))
        << QStringList{zq + ":3 DuplicateQuestion"};
    // The limit counts bytes without the line end: 4094 and CR LF make 4096, and one byte more is
    // reported.
    QTest::newRow("line of 4094 bytes fits")
        << QStringList{zq} << QByteArray("a\r\n" + QByteArray(4094, 'x') + "\r\nc\r\n") << QStringList();
    QTest::newRow("line of 4095 bytes")
        << QStringList{zq} << QByteArray("a\r\n" + QByteArray(4095, 'x') + "\r\nc\r\n")
        << QStringList{zq + ":2 LongLine"};
    // The literal is split because the d would otherwise be read as a further hex digit of the
    // escape.
    QTest::newRow("byte 0x98")
        << QStringList{zp} << QByteArray("a\r\nb\r\nc\x98" "d\r\n") << QStringList{zp + ":3 UndefinedByte"};
    // Four undefined bytes on one line give one problem, not four.
    QTest::newRow("bytes 0x81 0x83 0x88 0x90 on one line")
        << QStringList{zp} << QByteArray("a\x81\x83\x88\x90\r\nb\r\nc\r\n") << QStringList{zp + ":1 UndefinedByte"};
    QTest::newRow("lone CR ends a line")
        << QStringList{zq} << QByteArray("a?\rb?\r\nc?\r\n") << QStringList{zq + ":1 LoneCr"};
    QTest::newRow("lone LF ends a line")
        << QStringList{zq} << QByteArray("a?\r\nb?\nc?\r\n") << QStringList{zq + ":2 LoneLf"};
    QTest::newRow("last line without CR LF")
        << QStringList{zq} << QByteArray("a?\r\nb?\r\nc?") << QStringList{zq + ":3 NoFinalLineEnd"};
    QTest::newRow("missing file")
        << QStringList{file(8, Question)} << QByteArray() << QStringList{file(8, Question) + ":0 MissingFile"};
    QTest::newRow("missing question file, other lists still compared")
        << QStringList{zq, zp} << QByteArray()
        << QStringList{zq + ":0 MissingFile", zp + ":0 MissingFile"};
    QStringList all7;
    for (int l = 0; l < ListCount; ++l)
        all7 << file(14, List(l));
    // QByteArray("") is empty but not null, so the seven files are emptied rather than deleted.
    // That gives the one NoQuestions problem and no LineCount, as all the lists are equally long.
    QTest::newRow("category without questions")
        << all7 << QByteArray("") << QStringList{file(14, Question) + ":0 NoQuestions"};
    QTest::newRow("question in two categories")
        << QStringList{zq} << cp(QStringLiteral("Pierwsze?\r\npytanie 3 o  źródła numer 0?\r\nTrzecie?\r\n"))
        << QStringList{file(3, Question) + ":1 QuestionInTwoCategories"};
    QTest::newRow("played store with a question cut short")
        << QStringList{CategoryTable::playedFileName(0)} << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n")
        << QStringList{CategoryTable::playedFileName(0) + ":6 PlayedStore", CategoryTable::playedFileName(0) + ":8 PlayedStore"};
    // What restore would refuse: a line lost and one added further on shifts the fields.
    const QByteArray played = cp(QStringLiteral("Pytanie?\r\nA\r\nB\r\nC\r\nD\r\nB\r\nChyba B\r\n"
                                                "Drugie?\r\nA\r\nB\r\nC\r\nB\r\nChyba B\r\n"
                                                "Trzecie?\r\n \r\nB\r\nC\r\nD\r\nB\r\nChyba B\r\ndopisane\r\n"));
    QTest::newRow("played store with shifted and empty fields")
        << QStringList{CategoryTable::playedFileName(0)} << played
        << QStringList{CategoryTable::playedFileName(0) + ":13 PlayedStore", CategoryTable::playedFileName(0) + ":15 PlayedStore",
                       CategoryTable::playedFileName(0) + ":20 PlayedStore"};
    // Names are compared by position; Sztuka is the tenth.
    QTest::newRow("kategorie.bob with a wrong name")
        << QStringList{QStringLiteral("kategorie.bob")}
        << cp(CategoryTable::displayNames().join(QStringLiteral("\r\n")).replace(QStringLiteral("Sztuka"), QStringLiteral("Sztuki")) + QStringLiteral("\r\n"))
        << QStringList{QStringLiteral("kategorie.bob:10 CategoryName")};
    QTest::newRow("kategorie.bob missing")
        << QStringList{QStringLiteral("kategorie.bob")} << QByteArray()
        << QStringList{QStringLiteral("kategorie.bob:0 MissingFile")};
    // Line ends are found while reading, answers after all seven files are read: the report
    // still lists by file, then by line.
    QTest::newRow("problems come in file and line order")
        << QStringList{zc, zp} << cp(QStringLiteral("Odpowiedź 1-0\r\nżadna\r\nOdpowiedź 3-2"))
        << QStringList{zc + ":2 CorrectMatchesNone", zc + ":3 NoFinalLineEnd", zp + ":3 NoFinalLineEnd"};
}

void TestBankCheck::findsEachProblem()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);

    // A new folder for each row keeps one row's damage out of the next.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeCleanBank(dir.path());
    for (const QString &name : files) {
        const QString path = dir.filePath(name);
        // isNull, not isEmpty, separates deleting a file from leaving it without content.
        if (content.isNull()) {
            QVERIFY(QFile::remove(path));
        } else {
            // The destructor closes f at the end of this block, so the bytes are written out
            // before checkProduct reads the file.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        }
    }
    const BankCheck::Report report = BankCheck::checkProduct(dir.path());
    // The complete list is compared, so an extra problem or a different order fails the row too.
    QCOMPARE(describe(report.problems), expected);
}

void TestBankCheck::cleanBankPassesAndFaultyFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeCleanBank(dir.path());

    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    QCOMPARE(BankTool::run({"--folder", dir.path(), "check"}, out, err), 0);
    // 15 categories with 7 lists each plus kategorie.bob make 106 files; 15 times 3 questions make
    // 45.
    QCOMPARE(outText, QStringLiteral("marbelio-bank check: 106 plików, 15 kategorii, 45 pytań, bez problemów\n"));
    QVERIFY(errText.isEmpty());
    {
        // Started in the product folder, as an author would.
        const QString previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // The stream keeps appending to outText, so it is emptied before a further run.
        outText.clear();
        const int status = BankTool::run({QStringLiteral("check")}, out, err);
        // The current folder belongs to the whole process. It is put back before the comparison,
        // because a failing QCOMPARE returns at once and would leave later tests in a folder that
        // dir deletes.
        QDir::setCurrent(previousDir);
        QCOMPARE(status, 0);
        QVERIFY(outText.endsWith(QStringLiteral("45 pytań, bez problemów\n")));
    }

    QFile f(dir.filePath(CategoryTable::fileName(3, CategoryTable::Correct)));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Cp1250::encode(QStringLiteral("Odpowiedź 1-0\r\nżadna\r\nOdpowiedź 3-2\r\n")));
    // f lives to the end of the test, so without this close the check could read the file before
    // its buffered bytes are written.
    f.close();
    outText.clear();
    // The option is accepted after the command as well as before it.
    QCOMPARE(BankTool::run({"check", "--folder", dir.path()}, out, err), 1);
    const QStringList lines = outText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("setting/dobrahistoriap.bob:2: dobra odpowiedź „żadna” nie jest żadną z czterech odpowiedzi"));
    QCOMPARE(lines[1], QStringLiteral("marbelio-bank check: 1 problem w 106 plikach"));
}

void TestBankCheck::shippedBankIsClean()
{
    const QString product = qEnvironmentVariable("MARBELIO_SOURCE_DIR") + QStringLiteral("/data/product");
    for (int c = 0; c < CategoryTable::count; ++c) {
        const QString name = CategoryTable::fileName(c, CategoryTable::Question);
        // QFileInfo gives size 0 for a missing file too, so either case skips the test instead of
        // failing it.
        if (QFileInfo(product + QLatin1Char('/') + name).size() == 0)
            QSKIP(qPrintable(QStringLiteral("the shipped bank is not complete yet: %1 is empty or missing").arg(name)));
    }
    const BankCheck::Report report = BankCheck::checkProduct(product);
    QStringList lines;
    for (const Problem &p : report.problems)
        lines << BankCheck::format(p);
    QCOMPARE(lines, QStringList());
}

QTEST_GUILESS_MAIN(TestBankCheck)
#include "tst_bankcheck.moc"
