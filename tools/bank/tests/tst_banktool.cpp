#include "common/bankops/tests/AuthorBank.h"
#include "tools/bank/BankTool.h"
#include "common/bank/CategoryTable.h"
#include "common/bank/Cp1250.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// The marbelio-bank program as an author runs it: started in the product folder with names
// relative to it, or given the folder with --folder.
class TestBankTool : public QObject
{
    Q_OBJECT

private:
    struct Run
    {
        int status = -1;
        QString out;
        QString err;
    };

    // The real program, in the folder.
    static Run program(const QString &folder, const QStringList &args)
    {
        QProcess process;
        process.setWorkingDirectory(folder);
        process.start(qEnvironmentVariable("MARBELIO_BANK_TOOL"), args);
        process.waitForFinished(60000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    static Run inProcess(const QStringList &args)
    {
        Run run;
        QTextStream out(&run.out), err(&run.err);
        run.status = BankTool::run(args, out, err);
        return run;
    }

private slots:
    void wrongCalls_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList() << "marbelio-bank: brak polecenia";
        QTest::newRow("unknown command") << QStringList{"sprawdz"} << "marbelio-bank: nieznane polecenie „sprawdz”";
        QTest::newRow("unknown option") << QStringList{"check", "--fix"} << "marbelio-bank: nieznana opcja --fix";
        QTest::newRow("export without a file") << QStringList{"export"} << "marbelio-bank: export potrzebuje jednej nazwy pliku CSV";
        QTest::newRow("check with a file") << QStringList{"check", "a.csv"} << "marbelio-bank: check nie przyjmuje argumentu „a.csv”";
        QTest::newRow("--replace for export") << QStringList{"export", "a.csv", "--replace"} << "marbelio-bank: --replace działa tylko z import";
        QTest::newRow("--category for import") << QStringList{"import", "a.csv", "--category", "Sport"} << "marbelio-bank: --category działa tylko z export i restore";
        QTest::newRow("unknown category") << QStringList{"restore", "--category", "Geografia"} << "marbelio-bank: nieznana kategoria „Geografia”; kategorie: Zoologia, ";
        QTest::newRow("--folder without a value") << QStringList{"check", "--folder"} << "marbelio-bank: po --folder brak wartości";
        QTest::newRow("a folder without setting") << QStringList{"--folder", "nie-ma-takiego", "stats"} << "marbelio-bank: nie-ma-takiego nie ma folderu „setting”";
    }

    void wrongCalls()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run run = inProcess(args);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    void helpIsPolish()
    {
        const Run run = inProcess({"--help"});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith(QStringLiteral("Użycie: marbelio-bank [--folder FOLDER] POLECENIE\n")));
        for (const char *command : {"check", "stats", "duplicates", "export", "import", "restore"})
            QVERIFY2(run.out.contains(QStringLiteral("\n  ") + QLatin1String(command)), command);
    }

    // One author's session with the real program: export, fix in the file, import, with the
    // product folder current and names relative to it, then the same given --folder.
    void authorSession_data()
    {
        QTest::addColumn<bool>("relative");
        QTest::newRow("in the product folder") << true;
        QTest::newRow("--folder absolute") << false;
    }

    void authorSession()
    {
        QFETCH(bool, relative);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        AuthorBank::make(dir.path());
        const QString cwd = relative ? dir.path() : elsewhere.path();
        const QStringList folder = relative ? QStringList() : QStringList{"--folder", dir.path()};
        const auto before = AuthorBank::snapshot(dir.path());

        Run run = program(cwd, folder + QStringList{"check"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("marbelio-bank check: 106 plików, 15 kategorii, 45 pytań, bez problemów\n"));

        run = program(cwd, folder + QStringList{"export", "sport.csv", "--category", "sport"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("marbelio-bank export: zapisano 3 pytania w sport.csv\n"));
        const QByteArray exported = AuthorBank::read(QDir(cwd).filePath("sport.csv"));
        QVERIFY(exported.startsWith("\xef\xbb\xbfKategoria;Pytanie;A;B;C;D;Dobra odpowiedź;Telefon\r\n"
                                    "Sport;Pytanie 2.0: który żółw?;Źródło 2-0-A;"));

        // The same rows again would stand twice: refused, naming each line, nothing written.
        run = program(cwd, folder + QStringList{"import", "sport.csv"});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QStringLiteral("sport.csv:2: to pytanie już jest w kategorii „Sport” (pytanie 1)\n"
                                         "sport.csv:3: to pytanie już jest w kategorii „Sport” (pytanie 2)\n"
                                         "sport.csv:4: to pytanie już jest w kategorii „Sport” (pytanie 3)\n"
                                         "marbelio-bank import: 3 błędne wiersze, bank bez zmian; popraw plik i zaimportuj go ponownie\n"));
        auto after = AuthorBank::snapshot(dir.path());
        after.remove(QStringLiteral("sport.csv"));
        QCOMPARE(after, before);

        QByteArray changed = exported;
        changed.replace("Pytanie 2.1: który żółw?", "Pytanie 2.1: który żółw, poprawione?");
        AuthorBank::write(QDir(cwd).filePath("sport.csv"), changed);
        run = program(cwd, folder + QStringList{"import", "sport.csv", "--replace"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("Sport: 3 pytania\nmarbelio-bank import: 1 kategoria ma teraz tylko 3 pytania z pliku\n"));
        QCOMPARE(AuthorBank::read(dir.filePath(CategoryTable::fileName(2, CategoryTable::Question))),
                 Cp1250::encode(QStringLiteral("Pytanie 2.0: który żółw?\r\nPytanie 2.1: który żółw, poprawione?\r\nPytanie 2.2: który żółw?\r\n")));

        run = program(cwd, folder + QStringList{"stats"});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(QStringLiteral("\nSport                     3        1        1        1        0        0        0\n")), qPrintable(run.out));
        QVERIFY(run.out.contains(QStringLiteral("\nRazem                    45       15       15       15        0        0        0\n")));

        run = program(cwd, folder + QStringList{"restore"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("marbelio-bank restore: przywrócono 0 pytań\n"));
    }

    void duplicatesExactAndNear()
    {
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        auto setQuestion = [&dir](int category, const QByteArray &lines) {
            AuthorBank::write(dir.filePath(CategoryTable::fileName(category, CategoryTable::Question)), Cp1250::encode(QString::fromUtf8(lines)));
        };
        setQuestion(4, "Kto wygrał bitwę pod Grunwaldem?\r\nIle lat trwała wojna stuletnia?\r\nKto odkrył Amerykę?\r\n");
        setQuestion(3, "Kto  wygrał bitwę pod GRUNWALDEM?\r\nIle lat trwała wojna trzydziestoletnia?\r\nKto odkrył Ameryke!\r\n");
        const Run run = inProcess({"--folder", dir.path(), "duplicates"});
        QCOMPARE(run.status, 1);
        // The fixture's own questions differ only in their numbers: alike, but not these.
        QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString &line) { return line.contains(QStringLiteral("„Pytanie ")) || line.startsWith(QStringLiteral("marbelio-bank")); });
        QCOMPARE(lines, QStringList({
            "setting/historiaspytanie.bob:1: to samo pytanie co setting/historiappytanie.bob:1: „Kto wygrał bitwę pod Grunwaldem?”",
            "setting/historiaspytanie.bob:3: podobne (100%) do setting/historiappytanie.bob:3: „Kto odkrył Amerykę?” / „Kto odkrył Ameryke!”"}));
        QVERIFY(run.out.contains(QStringLiteral("\nmarbelio-bank duplicates: 1 pytanie stoi w dwóch miejscach, ")));
        QCOMPARE(inProcess({"--folder", dir.path(), "check"}).status, 1);
    }
};

QTEST_GUILESS_MAIN(TestBankTool)
#include "tst_banktool.moc"
