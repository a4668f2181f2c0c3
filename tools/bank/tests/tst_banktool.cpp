/*
 * Tests the bank program through its exit status, its Polish messages and the bytes it leaves in
 * the product folder. AuthorBank::make lays out a bank in a temporary folder; a test then adds or
 * changes files, runs a command and compares the results. Calls go either straight to
 * BankTool::run through inProcess or, where the working folder and the real output streams matter,
 * to the executable named by MARBELIO_BANK_TOOL through program. Where a command must be refused,
 * a snapshot of the folder is taken after the setup and before the run, and has to match one taken
 * afterwards.
 */
#include "common/bankops/tests/AuthorBank.h"
#include "tools/bank/BankTool.h"
#include "common/bank/CategoryTable.h"
#include "common/bank/Cp1250.h"
#include "common/bankops/PlayedStore.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// The marbelio-bank program as an author runs it: started in the product folder with names
// relative to it, or given the folder with --folder.
class TestBankTool : public QObject
{
    Q_OBJECT

private:
    struct Run
    {
        // -1 lies outside the program's own 0 to 2, so a crash cannot be taken for one of its
        // results.
        int status = -1;
        QString out;
        QString err;
    };

    // The real program, in the folder.
    static Run program(const QString &folder, const QStringList &args)
    {
        QProcess process;
        // Sets the folder for the child only, so relative names in args resolve there while the
        // test's own current folder stays as it is.
        process.setWorkingDirectory(folder);
        process.start(qEnvironmentVariable("MARBELIO_BANK_TOOL"), args);
        // Output is collected until the program ends, so the texts read below are whole. The limit
        // is one minute instead of the 30 seconds QProcess allows by default.
        process.waitForFinished(60000);
        // exitCode has a meaning only after a normal exit, so a crash becomes -1.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    // Runs in the test's own current folder, so a command that needs a bank has to be given
    // --folder. The streams write straight into the strings of run.
    static Run inProcess(const QStringList &args)
    {
        Run run;
        QTextStream out(&run.out), err(&run.err);
        run.status = BankTool::run(args, out, err);
        return run;
    }

private slots:
    // message holds only the start of the expected error: the unknown category row, for one, stops
    // after the first of the categories listed.
    void wrongCalls_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList() << "marbelio-bank: brak polecenia";
        QTest::newRow("unknown command") << QStringList{"sprawdz"} << "marbelio-bank: nieznane polecenie „sprawdz”";
        QTest::newRow("unknown option") << QStringList{"check", "--fix"} << "marbelio-bank: nieznana opcja --fix";
        QTest::newRow("export without a file") << QStringList{"export"} << "marbelio-bank: export potrzebuje jednej nazwy pliku CSV";
        QTest::newRow("check with a file") << QStringList{"check", "a.csv"} << "marbelio-bank: check nie przyjmuje argumentu „a.csv”";
        // A known option is refused when the command has no use for it: here --replace with
        // export, in the next row --category with import.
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
        // Errors go to err alone, so output sent on to a file or pipe stays empty after a wrong
        // call.
        QVERIFY(run.out.isEmpty());
    }

    void helpIsPolish()
    {
        const Run run = inProcess({"--help"});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith(QStringLiteral("Użycie: marbelio-bank [--folder FOLDER] POLECENIE\n")));
        // The newline and two blanks tie the match to the start of a usage entry; the bare word
        // could also occur inside a sentence. On failure the missing command is printed.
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
        // Serves as a current folder other than the product folder. sport.csv is read from cwd
        // below, so a CSV name resolved against --folder instead would be noticed.
        QTemporaryDir elsewhere;
        AuthorBank::make(dir.path());
        const QString cwd = relative ? dir.path() : elsewhere.path();
        const QStringList folder = relative ? QStringList() : QStringList{"--folder", dir.path()};
        const auto before = AuthorBank::snapshot(dir.path());

        Run run = program(cwd, folder + QStringList{"check"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("marbelio-bank check: 106 plików, 15 kategorii, 45 pytań, bez problemów\n"));

        // Lower case is enough to name the category; the exported rows still carry its proper
        // name, Sport.
        run = program(cwd, folder + QStringList{"export", "sport.csv", "--category", "sport"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("marbelio-bank export: zapisano 3 pytania w sport.csv\n"));
        const QByteArray exported = AuthorBank::read(QDir(cwd).filePath("sport.csv"));
        // The export begins with the UTF-8 byte-order mark EF BB BF, followed by the header line,
        // with semicolons between the fields.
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
        // In the product folder case the export itself put sport.csv into dir, after the first
        // snapshot. In the other case the file lies elsewhere and there is nothing to remove.
        after.remove(QStringLiteral("sport.csv"));
        QCOMPARE(after, before);

        QByteArray changed = exported;
        // Works on bytes, which is possible because both the export and this source are UTF-8. The
        // other two rows stay exactly the questions already in the bank.
        changed.replace("Pytanie 2.1: który żółw?", "Pytanie 2.1: który żółw, poprawione?");
        AuthorBank::write(QDir(cwd).filePath("sport.csv"), changed);
        // With --replace the rows take the place of the category's questions, so the two unchanged
        // ones are no longer refused as already there.
        run = program(cwd, folder + QStringList{"import", "sport.csv", "--replace"});
        // err is compared first, so an unexpected refusal shows its reason in the test log and not
        // just a wrong status.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("Sport: 3 pytania\nmarbelio-bank import: 1 kategoria ma teraz tylko 3 pytania z pliku"
                                         " (plik w kodowaniu UTF-8)\n"));
        // The CSV was UTF-8, but the list goes into the bank as windows-1250 with CR LF. Comparing
        // the whole file shows that no old question was left beside the new three.
        QCOMPARE(AuthorBank::read(dir.filePath(CategoryTable::fileName(2, CategoryTable::Question))),
                 Cp1250::encode(QStringLiteral("Pytanie 2.0: który żółw?\r\nPytanie 2.1: który żółw, poprawione?\r\nPytanie 2.2: który żółw?\r\n")));

        run = program(cwd, folder + QStringList{"stats"});
        QCOMPARE(run.status, 0);
        // The blanks are compared too, which fixes the column widths as well as the numbers.
        QVERIFY2(run.out.contains(QStringLiteral("\nSport                     3        1        1        1        0        0        0\n")), qPrintable(run.out));
        // The totals are 15 times the Sport row: 3 gives 45 and 1 gives 15. Replacing three
        // questions by three left the count as it was.
        QVERIFY(run.out.contains(QStringLiteral("\nRazem                    45       15       15       15        0        0        0\n")));

        // The bank holds no played questions here; having nothing to put back counts as success,
        // not as a refusal.
        run = program(cwd, folder + QStringList{"restore"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("marbelio-bank restore: przywrócono 0 pytań\n"));
    }

    // A row pasted from a windows-1250 file into a UTF-8 one: read either way, one of the two
    // would go into the bank garbled. The file is refused at the first line that is not UTF-8;
    // a file in one encoding is read, and the report says which.
    void importReadsOneEncodingOrRefuses_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QString>("stored");  // the Sport question file's new last line
        // The ź takes two bytes here, so in the mixed files the header is already a UTF-8 line
        // beyond plain ASCII.
        const QByteArray header = "Kategoria;Pytanie;A;B;C;D;Dobra odpowiedź;Telefon\r\n";
        // The correct answer may be given as a letter, B here for "Żółw stepowy". The row in
        // capitals further down gives the text of the answer, NIE, instead.
        const QString row = QStringLiteral("Sport;Który żółw jest najszybszy?;Żółw błotny;Żółw stepowy;Ślimak;Źrebak;B;Chyba ten stepowy\r\n");
        const QString other = QStringLiteral("Sport;Gdzie bije źródło Wisły?;Barania Góra;Śnieżka;Łysica;Rysy;A;Na Baraniej\r\n");
        const QString refused = QStringLiteral("pytania.csv:%1: plik jest w UTF-8, a ten wiersz nie (wklejony z pliku w innym "
                                               "kodowaniu?); zapisz cały plik jako UTF-8\n"
                                               "marbelio-bank import: 1 błędny wiersz, bank bez zmian; popraw plik i zaimportuj go ponownie\n");
        QTest::newRow("UTF-8 with one windows-1250 line")
            << QByteArray(header + row.toUtf8() + Cp1250::encode(other)) << 1 << QString() << refused.arg(3) << QString();
        QByteArray strayByte = header + row.toUtf8() + other.toUtf8();
        strayByte.replace("Rysy", "Rys\xb9");
        QTest::newRow("one stray byte in UTF-8") << strayByte << 1 << QString() << refused.arg(3) << QString();
        QTest::newRow("a byte-order mark and a windows-1250 line first")
            << QByteArray("\xef\xbb\xbf" + header + Cp1250::encode(row) + other.toUtf8()) << 1 << QString() << refused.arg(2) << QString();
        // Capitals next to each other ("ÓŁ") make a valid UTF-8 pair, but of no Polish letter.
        const QString capitals = QStringLiteral("Sport;CZY ŻÓŁW JEST SZYBKI?;TAK;NIE;RACZEJ;ŻÓŁW TO NIE ŚLIMAK;NIE;MÓWIĘ, ŻE NIE\r\n");
        // In windows-1250 Ó is D3 and Ł is A3; read as UTF-8, the pair D3 A3 is the Cyrillic
        // letter U+04E3. A valid pair is therefore no proof of UTF-8, and this file must still be
        // read as windows-1250. The header is converted as well, so no line stays in UTF-8.
        QTest::newRow("windows-1250 throughout, capitals included")
            << QByteArray(Cp1250::encode(QString::fromUtf8(header) + capitals + other)) << 0
            << QStringLiteral("Sport: 2 pytania\nmarbelio-bank import: dodano 2 pytania (plik w kodowaniu windows-1250)\n")
            << QString() << QStringLiteral("Gdzie bije źródło Wisły?");
        QTest::newRow("UTF-8 throughout") << QByteArray(header + row.toUtf8()) << 0
                                         << QStringLiteral("Sport: 1 pytanie\nmarbelio-bank import: dodano 1 pytanie (plik w kodowaniu UTF-8)\n")
                                         << QString() << QStringLiteral("Który żółw jest najszybszy?");
    }

    void importReadsOneEncodingOrRefuses()
    {
        QFETCH(QByteArray, csv);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, stored);
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        AuthorBank::write(dir.filePath("pytania.csv"), csv);
        // Taken after pytania.csv is written, so the CSV itself is part of what a refused import
        // must leave unchanged.
        const auto before = AuthorBank::snapshot(dir.path());

        const Run run = program(dir.path(), {"import", "pytania.csv"});
        QCOMPARE(run.err, err);
        QCOMPARE(run.out, out);
        QCOMPARE(run.status, status);
        const QString questions = CategoryTable::fileName(2, CategoryTable::Question);
        // An empty stored marks the rows that must be refused, where the whole folder has to be as
        // before. For the others, the line end in front of the question ties the match to a
        // complete last line, so the new rows go after the old ones.
        if (stored.isEmpty())
            QCOMPARE(AuthorBank::snapshot(dir.path()), before);
        else
            QVERIFY(AuthorBank::read(dir.filePath(questions)).endsWith("\r\n" + Cp1250::encode(stored) + "\r\n"));
    }

    // A store of played questions that was edited by hand or cut and pasted: its questions are
    // checked as import checks a row, and a damaged one puts nothing back and keeps every store.
    void restoreRefusesDamagedStores_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QString>("err");
        // Builds a sound stored question: seven windows-1250 fields without line ends, indexed by
        // list. i counts the Sport questions from 0; the bank itself holds 0 to 2, so 3 and 4 are
        // new to it.
        auto played = [](int i) {
            StoredQuestion question;
            question[CategoryTable::Question] = Cp1250::encode(AuthorBank::question(2, i));
            for (int a = 0; a < 4; ++a)
                question[CategoryTable::Answer1 + a] = Cp1250::encode(AuthorBank::answer(2, i, a));
            // Copying the encoded answer makes the two equal byte for byte. Question 3 takes
            // answer D, and question 4 wraps round to A.
            question[CategoryTable::Correct] = question[CategoryTable::Answer1 + i % 4];
            question[CategoryTable::Phone] = Cp1250::encode(AuthorBank::phone(2, i));
            return question;
        };
        // Splitting at LF leaves the CR on the lines and an empty element after the last LF, so 14
        // lines give 15 elements.
        QList<QByteArray> lines = PlayedStore::content({played(3), played(4)}).split('\n');
        lines.removeAt(3);
        lines.insert(lines.size() - 1, "dopisane\r");
        const QString refusal = QStringLiteral("marbelio-bank: zagrane pytania są uszkodzone (%1), więc nie przywrócono żadnego, "
                                               "a ich pliki zostały bez zmian; popraw je albo usuń (marbelio-bank check pokaże, gdzie)\n");
        QTest::newRow("a line lost and one added")
            << lines.join('\n')
            << QStringLiteral("setting/sport.played:6: zapisane pytanie 1: dobra odpowiedź „Chyba 2-3, ślimaku” nie jest żadną z czterech odpowiedzi\n"
                              "setting/sport.played:13: zapisane pytanie 2: dobra odpowiedź „Chyba 2-4, ślimaku” nie jest żadną z czterech odpowiedzi\n")
                   + refusal.arg(QStringLiteral("2 błędy"));
        QByteArray garbage;
        for (int i = 0; i < 70; ++i)
            garbage += Cp1250::encode(QStringLiteral("śmieci %1\r\n").arg(i % 5));
        // The empty err makes the test look only for the first message and the number of errors,
        // instead of comparing the text in full.
        QTest::newRow("70 lines of garbage") << garbage << QString();
        StoredQuestion tabbed = played(3);
        tabbed[CategoryTable::Phone] = "\tChyba";
        StoredQuestion blank = played(4);
        blank[CategoryTable::Answer2] = " ";
        QTest::newRow("a tab and a blank answer")
            << PlayedStore::content({tabbed, blank})
            << QStringLiteral("setting/sport.played:7: zapisane pytanie 1: telefon: znak sterujący tabulator (na 1. miejscu)\n"
                              "setting/sport.played:10: zapisane pytanie 2: odpowiedź B: pole jest puste\n")
                   + refusal.arg(QStringLiteral("2 błędy"));
        // Cuts off the phone text and its CR LF, which leaves six lines. The error names the line
        // where the incomplete question starts, not the one where its field is missing.
        QTest::newRow("a question cut short")
            << PlayedStore::content({played(3)}).chopped(2 + Cp1250::encode(AuthorBank::phone(2, 3)).size())
            << QStringLiteral("marbelio-bank: setting/sport.played:1: zapisane pytanie jest niepełne (6 wierszy, pytanie ma ich 7)\n");
    }

    void restoreRefusesDamagedStores()
    {
        QFETCH(QByteArray, store);
        QFETCH(QString, err);
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        AuthorBank::write(dir.filePath(CategoryTable::playedFileName(2)), store);
        // A sound store beside it stays too: restore puts back all it was asked for, or nothing.
        StoredQuestion sound;
        // Takes the fourth line of each list as the fixture writes it for four questions, so it is
        // the question that follows the category's own three. chopped drops the CR that splitting
        // at LF leaves behind.
        for (int l = 0; l < CategoryTable::ListCount; ++l)
            sound[l] = AuthorBank::listContent(0, CategoryTable::List(l), 4).split('\n').at(3).chopped(1);
        AuthorBank::write(dir.filePath(CategoryTable::playedFileName(0)), PlayedStore::content({sound}));
        const auto before = AuthorBank::snapshot(dir.path());

        Run run = program(dir.path(), {"restore"});
        if (!err.isEmpty())
            QCOMPARE(run.err, err);
        else
            QVERIFY2(run.err.contains(QStringLiteral("setting/sport.played:6: zapisane pytanie 1: dobra odpowiedź „śmieci 0”"))
                         && run.err.contains(QStringLiteral("(10 błędów)")), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        QCOMPARE(run.status, 1);
        // The snapshot covers both stores and the bank's lists, so a restore done for Zoologia
        // alone would show here.
        QCOMPARE(AuthorBank::snapshot(dir.path()), before);
        // Naming Sport narrows the restore to the damaged store, which must be refused just the
        // same.
        QCOMPARE(program(dir.path(), {"restore", "--category", "Sport"}).status, 1);
        QCOMPARE(AuthorBank::snapshot(dir.path()), before);
        // The refusal sends the author to check, so check has to report the damage too.
        QCOMPARE(program(dir.path(), {"check"}).status, 1);

        // The sound store alone is put back.
        run = program(dir.path(), {"restore", "--category", "Zoologia"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, QStringLiteral("marbelio-bank restore: przywrócono 1 pytanie\n"));
        // The result equals what the fixture writes for four questions, so the restored one was
        // added after the three already there.
        QCOMPARE(AuthorBank::read(dir.filePath(CategoryTable::fileName(0, CategoryTable::Question))),
                 AuthorBank::listContent(0, CategoryTable::Question, 4));
        // The damaged store was not asked for this time and keeps its bytes although the restore
        // succeeded.
        QCOMPARE(AuthorBank::read(dir.filePath(CategoryTable::playedFileName(2))), store);
    }

    // Export goes through a new file renamed over the old one: a pipe there would be replaced by
    // a plain file that its reader never sees.
    void exportRefusesToReplaceWhatIsNotAFile()
    {
#ifdef Q_OS_UNIX
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        // Nothing reads this pipe, so a program that opened it just for writing would normally
        // hang waiting for a reader. The refusal has to come before that.
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("rura.csv")).constData(), 0600), 0);
        QDir(dir.path()).mkdir("folder.csv");
        for (const QString &name : {QStringLiteral("rura.csv"), QStringLiteral("folder.csv")}) {
            const Run run = program(dir.path(), {"export", name});
            QCOMPARE(run.status, 1);
            QCOMPARE(run.out, QString());
            QCOMPARE(run.err, QStringLiteral("marbelio-bank: %1: to nie jest zwykły plik (folder, potok albo urządzenie); "
                                             "nie zastąpię go, podaj inną nazwę pliku\n").arg(name));
        }
        // The word struct is needed because stat is also the name of the function called next.
        struct stat info {};
        QCOMPARE(stat(QFile::encodeName(dir.filePath("rura.csv")).constData(), &info), 0);
        // The message alone is not enough: the pipe must still be a pipe afterwards, and
        // folder.csv still a folder.
        QVERIFY(S_ISFIFO(info.st_mode));
        QVERIFY(QFileInfo(dir.filePath("folder.csv")).isDir());
#else
        QSKIP("named pipes in a folder are a Unix matter");
#endif
    }

    void duplicatesExactAndNear()
    {
        QTemporaryDir dir;
        AuthorBank::make(dir.path());
        // Replaces the whole question list of a category. Both calls pass three lines, so the list
        // stays as long as the answer lists beside it.
        auto setQuestion = [&dir](int category, const QByteArray &lines) {
            AuthorBank::write(dir.filePath(CategoryTable::fileName(category, CategoryTable::Question)), Cp1250::encode(QString::fromUtf8(lines)));
        };
        setQuestion(4, "Kto wygrał bitwę pod Grunwaldem?\r\nIle lat trwała wojna stuletnia?\r\nKto odkrył Amerykę?\r\n");
        // Set against the lines of category 4: the first differs in case and a double blank and
        // counts as the same question. The second shares its opening words but must not be listed.
        // The third differs in ę and the closing sign, which makes it alike but not the same.
        setQuestion(3, "Kto  wygrał bitwę pod GRUNWALDEM?\r\nIle lat trwała wojna trzydziestoletnia?\r\nKto odkrył Ameryke!\r\n");
        const Run run = inProcess({"--folder", dir.path(), "duplicates"});
        QCOMPARE(run.status, 1);
        // The fixture's own questions differ only in their numbers: alike, but not these.
        QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        // Drops the pairs of fixture questions and the summary. What remains must be exactly the
        // two lines below, so the pair about the wars would fail the comparison if it were listed.
        lines.removeIf([](const QString &line) { return line.contains(QStringLiteral("„Pytanie ")) || line.startsWith(QStringLiteral("marbelio-bank")); });
        // The later category, 4, carries the report and points back to category 3, with its own
        // text quoted first. The 100% means that the score passes over ę against e and ? against
        // !, while the comparison for the same question does not.
        QCOMPARE(lines, QStringList({
            "setting/historiaspytanie.bob:1: to samo pytanie co setting/historiappytanie.bob:1: „Kto wygrał bitwę pod Grunwaldem?”",
            "setting/historiaspytanie.bob:3: podobne (100%) do setting/historiappytanie.bob:3: „Kto odkrył Amerykę?” / „Kto odkrył Ameryke!”"}));
        // The exact pair is counted as 1 by itself; the alike pair is not added to it.
        QVERIFY(run.out.contains(QStringLiteral("\nmarbelio-bank duplicates: 1 pytanie stoi w dwóch miejscach, ")));
        // The question repeated in two categories makes check fail as well.
        QCOMPARE(inProcess({"--folder", dir.path(), "check"}).status, 1);
    }
};

QTEST_GUILESS_MAIN(TestBankTool)
#include "tst_banktool.moc"
