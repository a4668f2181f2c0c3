/*
 * Runs a helper program under strace, which kills it at the nth system call of a chosen kind, then
 * reloads the bank and inspects the files. Each data row pairs a kind of call with a way of naming
 * the folder. Within a row the kill point moves up by one, on a fresh fixture, until a run
 * finishes undisturbed, which means that all points have been covered. The helper's path comes
 * from the environment variable BANK_WRITEBACK_CHILD, and rows are skipped where strace is not
 * installed.
 */
#include "game/bank/QuestionBank.h"
#include "game/bank/tests/BankFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Kills a real write-back at each of its writes, flushes and renames in turn, then checks that
// the next start finds every category, with its store of played questions, wholly as before or
// wholly written. The write-back runs
// as the game runs it, in the product folder with the bank's relative names, and also given
// the folder's absolute path.
class TestWritebackCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedAtEveryStep_data()
    {
        QTest::addColumn<QString>("syscalls");
        QTest::addColumn<bool>("relative");
        // One library call may reach the kernel under several names, so rename and unlink list
        // their variants. Four kinds in two folder forms give eight rows.
        const QList<std::pair<const char *, const char *>> kinds{
            {"write", "write"}, {"fsync", "fsync"}, {"rename", "rename,renameat,renameat2"},
            {"unlink", "unlink,unlinkat"}};
        for (const auto &[name, syscalls] : kinds) {
            QTest::addRow("%s, in the product folder", name) << QString(syscalls) << true;
            QTest::addRow("%s, absolute folder", name) << QString(syscalls) << false;
        }
    }

    void killedAtEveryStep()
    {
        QFETCH(QString, syscalls);
        QFETCH(bool, relative);
        const QString strace = QStandardPaths::findExecutable("strace");
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        const QString child = qEnvironmentVariable("BANK_WRITEBACK_CHILD");
        QVERIFY(QFile::exists(child));

        constexpr int lines = 3;
        int killedRuns = 0;
        // The limit only stops a run that would never get past its last kill point; the normal way
        // out is the break below.
        for (int point = 1; point < 2000; ++point) {
            QTemporaryDir dir;
            BankFixture::make(dir.path(), lines);
            QProcess process;
            // With point 3, for example, SIGKILL arrives at the third matching call. The trace
            // itself is thrown away.
            QStringList args{"-f", "-qq", "-o", "/dev/null", "-e", "trace=" + syscalls, "-e",
                             "inject=" + syscalls + ":signal=KILL:when=" + QString::number(point), child};
            if (relative)
                process.setWorkingDirectory(dir.path());
            else
                args.append(dir.path());
            process.start(strace, args);
            QVERIFY(process.waitForFinished(60000));
            // strace ends the way its program ended, so a kill shows as a crash exit or a non-zero
            // code.
            const bool killed = process.exitCode() != 0 || process.exitStatus() != QProcess::NormalExit;

            const QString previous = QDir::currentPath();
            if (relative)
                QVERIFY(QDir::setCurrent(dir.path()));
            QuestionBank restarted = relative ? QuestionBank() : QuestionBank(dir.path());
            // The files are judged only after this load, in the state the next start leaves them.
            // The result is kept in a variable so that the current folder is restored before a
            // failed check can return.
            const bool loaded = restarted.ladowaniewynikow();
            QDir::setCurrent(previous);
            QVERIFY2(loaded, qPrintable(restarted.lastError()));
            for (int c = 0; c < CategoryTable::count; ++c) {
                const int first = BankFixture::read(BankFixture::path(dir.path(), c, 0))
                                          .startsWith(BankFixture::line(c, 0, 0))
                                      ? 0
                                      : 1;
                for (int l = 0; l < CategoryTable::ListCount; ++l) {
                    QByteArray expected;
                    for (int i = first; i < lines; ++i)
                        expected += BankFixture::line(c, l, i) + "\r\n";
                    QCOMPARE(BankFixture::read(BankFixture::path(dir.path(), c, l)), expected);
                }
                // The played question is kept exactly when the category lost it.
                QByteArray played;
                for (int l = 0; first == 1 && l < CategoryTable::ListCount; ++l)
                    played += BankFixture::line(c, l, 0) + "\r\n";
                const QByteArray store = BankFixture::read(QDir(dir.path()).filePath(CategoryTable::playedFileName(c)));
                QCOMPARE(store, first == 1 ? played : QByteArray("<missing>"));
                // An undisturbed run must have changed exactly the four categories the helper
                // deletes from.
                if (!killed)
                    QCOMPARE(first, QList<int>({0, 7, 8, 14}).contains(c) ? 1 : 0);
            }
            // Temporary and commit files must be gone after the restart, wherever the kill fell.
            const QStringList leftovers = QDir(dir.filePath("setting")).entryList({"*.new", "*.commit*"}, QDir::Files);
            QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(' ')));
            if (!killed)
                break;
            ++killedRuns;
        }
        // Without a single kill the row would pass having tested nothing.
        QVERIFY(killedRuns > 0);
        qInfo("%s: %d injection points, no category damaged", QTest::currentDataTag(), killedRuns);
    }
};

QTEST_GUILESS_MAIN(TestWritebackCrash)
#include "tst_writebackcrash.moc"
