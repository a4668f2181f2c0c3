/*
 * Cuts each write path short at one point after another and judges the files that remain. matrix()
 * first runs the write unfaulted in a reference folder, which gives the old and the new state. It
 * then lays the old data afresh for each point and runs the child through runStraced() or
 * runMounted(), moving the fault on until a run meets none. judge() does the recovery of the next
 * start and compares the files group by group. The states are compared byte for byte, so preparing
 * must give the same data each time, and the child must write the same values as the in-process
 * version.
 */
#include "common/bank/BankFiles.h"
#include "game/bank/tests/BankFixture.h"
#include "common/bankops/PlayedStore.h"
#include "editor/bank/QuestionAppend.h"
#include "game/bank/QuestionBank.h"
#include "game/settings/RegistryStore.h"
#include "game/results/ResultsTable.h"
#include "game/settings/Settings.h"
#include "game/settings/UserRegistry.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

// Every write path of the product, cut short at each of its writes, flushes, renames and
// removals in turn, or refused by a full or read-only disk. After each run the files a user
// would miss must be wholly old or wholly new, and a write that failed must say so. Each child
// runs as the programs do: in the product folder, naming the product's files relative to it.
namespace {

using Files = QMap<QString, QByteArray>;

using TestBank::snapshot;

// An absent file gets a marker, so it matches a state in which it was absent too, and differs from
// an empty file.
Files pick(const Files &files, const QStringList &names)
{
    Files part;
    for (const QString &name : names)
        part.insert(name, files.value(name, "<missing>"));
    return part;
}

// One write path: how to lay its old data, what its child runs, and which files change together.
struct WritePath
{
    QString name;
    // Called for the reference and again for each point; it must lay identical bytes every time.
    std::function<void(const QString &root)> prepare;
    // Its result is the "new" state, so it has to write what the child writes.
    std::function<void(const QString &root)> writeInProcess;  // the same write, unfaulted
    // The root is the one the child will see, which is the mount point in mounted runs.
    std::function<QStringList(const QString &root)> childArgs;  // program first; run in root
    std::function<void(const QString &root)> recover;  // what the next start does first, run in root
    // Separate groups may end differently: one old and the next new is accepted.
    QList<QStringList> groups;  // files that must be old or new together
    bool stepwise = false;  // each group may also hold any state reached on the way
    // Called for stepwise paths alone. The last state is the one a successful run must reach.
    std::function<QList<Files>()> steps;
};

const QString kRegistryFile = QStringLiteral("Corvane/registry.txt");

QStringList categoryFiles(int category)
{
    QStringList names;
    for (int l = 0; l < CategoryTable::ListCount; ++l)
        names.append(CategoryTable::fileName(category, static_cast<CategoryTable::List>(l)));
    return names;
}

// The bank is made without a root and so works on the current folder, which judge() sets. Loading
// is what brings the recovery about.
void bankRecover(const QString &)
{
    QuestionBank bank;
    bank.ladowaniewynikow();
}

// The value under another program's key must survive each save. The whole file is compared, so
// losing it would match no known state.
void writeOldRegistry(const QString &path)
{
    FileRegistryStore store(path);
    ustawieniazapisz(Settings{}, store);
    store.setDword(kSettingsKey, QStringLiteral("podpowiedz"), 0);
    store.setString(QStringLiteral("Inny program"), QStringLiteral("klucz"), QStringLiteral("zostaje"));
}

// The registry file after each value the save writes, in its order.
QList<Files> registrySteps()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kRegistryFile);
    writeOldRegistry(path);
    FileRegistryStore store(path);
    // Starts with the old file; the seven steps below bring the list to eight states.
    QList<Files> states{{{kRegistryFile, BankFixture::read(path)}}};
    auto step = [&](bool ok) {
        // The store call is the argument of step(), so it still runs in builds where Q_ASSERT is
        // compiled out.
        Q_ASSERT(ok);
        states.append({{kRegistryFile, BankFixture::read(path)}});
    };
    // The order must follow the save's own, or a file cut off midway would match none of the
    // states.
    step(store.createKey(kSettingsKey));
    step(store.setDword(kSettingsKey, QStringLiteral("grajdalej"), 1));
    step(store.setDword(kSettingsKey, QStringLiteral("kasujpytania"), 1));
    step(store.setString(kSettingsKey, QStringLiteral("wygrana"), QStringLiteral("brawo.wav")));
    step(store.setString(kSettingsKey, QStringLiteral("przegrana"), QStringLiteral("buu.wav")));
    step(store.setString(kSettingsKey, QStringLiteral("srodek"), QStringLiteral("setting/bitmap/inny.bmp")));
    step(store.setDword(kSettingsKey, QStringLiteral("podpowiedz"), 1));
    return states;
}

// Must stay equal to the question the child appends, since the expected new files come from this
// copy.
QuestionAppend::NewQuestion appendedQuestion()
{
    QuestionAppend::NewQuestion question;
    question.category = QStringLiteral("Sport");
    question.questionText = QStringLiteral("Ile graczy liczy drużyna siatkówki?");
    question.answers = {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("11")};
    question.phoneAnswer = QStringLiteral("Chyba sześciu");
    question.correct = 1;
    return question;
}

QList<WritePath> writePaths()
{
    // Read once and captured by value, because the lambdas outlive this function.
    const QString bankChild = qEnvironmentVariable("BANK_WRITEBACK_CHILD");
    const QString child = qEnvironmentVariable("FAULTS_CHILD");
    QList<WritePath> paths;

    WritePath bank;
    bank.name = QStringLiteral("bank write-back");
    bank.prepare = [](const QString &root) { BankFixture::make(root, 2); };
    bank.writeInProcess = [](const QString &root) {
        QuestionBank bank(root);
        bank.ladowaniewynikow();
        // Four categories lose their first question. For the others old and new are the same, so
        // their groups check that nothing moved.
        for (int c : {0, 7, 8, 14})
            bank.removeRecord(c, 0);
        bank.zapisywaniewynikow();
    };
    bank.childArgs = [bankChild](const QString &) { return QStringList{bankChild}; };
    bank.recover = bankRecover;
    // A category's played questions are kept in the same group as its files.
    for (int c = 0; c < CategoryTable::count; ++c)
        bank.groups.append(categoryFiles(c) << CategoryTable::playedFileName(c));
    paths.append(bank);

    // Putting played questions back: one group over every category that gets some back.
    WritePath restore;
    restore.name = QStringLiteral("played questions restore");
    restore.prepare = [](const QString &root) {
        BankFixture::make(root, 2);
        // Only sound questions are put back: each right answer one of the four.
        for (int c = 0; c < CategoryTable::count; ++c)
            BankFixture::write(BankFixture::path(root, c, CategoryTable::Correct), BankFixture::content(c, CategoryTable::Answer1, 2));
        // A complete write-back comes first, so that there are played questions to put back. It
        // follows the rewriting of the right answers because loading reads those files.
        QuestionBank game(root);
        game.ladowaniewynikow();
        for (int c : {0, 7, 8, 14})
            game.removeRecord(c, 0);
        game.zapisywaniewynikow();
    };
    restore.writeInProcess = [](const QString &root) { PlayedStore::restore(root); };
    const QString bankTool = qEnvironmentVariable("MARBELIO_BANK_TOOL");
    restore.childArgs = [bankTool](const QString &) { return QStringList{bankTool, "restore"}; };
    // The folder name is relative and relies on judge() having entered the root.
    restore.recover = [](const QString &) { BankFiles::recoverPending(QStringLiteral("setting")); };
    QStringList restored;
    for (int c : {0, 7, 8, 14})
        restored += categoryFiles(c) << CategoryTable::playedFileName(c);
    // One group for all four categories: if category 0 has its question back and category 7 does
    // not, the run is damaged.
    restore.groups = {restored};
    paths.append(restore);

    WritePath results;
    results.name = QStringLiteral("results files");
    results.prepare = [](const QString &root) {
        QDir(root).mkpath(QStringLiteral("setting"));
        // Saved without loading, so the old files hold the table as it is when newly made.
        ResultsTable table(root);
        table.saveResults();
    };
    results.writeInProcess = [](const QString &root) {
        ResultsTable table(root);
        table.loadResults();
        // The same amount and name as in the child.
        table.offer(5000.0, QStringLiteral("Żaneta"));
        table.saveResults();
    };
    results.childArgs = [child](const QString &) { return QStringList{child, "results", "."}; };
    // There is no repair step, so what the child leaves must be whole already.
    results.recover = [](const QString &) {};
    // Two groups, because a fault between the two saves may leave the names new and the money old.
    results.groups = {{QStringLiteral("setting/name.bob")}, {QStringLiteral("setting/money.bob")}};
    paths.append(results);

    WritePath registry;
    registry.name = QStringLiteral("registry file");
    registry.prepare = [](const QString &root) { writeOldRegistry(QDir(root).filePath(kRegistryFile)); };
    registry.writeInProcess = [](const QString &root) {
        FileRegistryStore store(QDir(root).filePath(kRegistryFile));
        Settings settings;
        settings.grajdalej = settings.kasujpytania = true;
        settings.wygrana = QStringLiteral("brawo.wav");
        settings.przegrana = QStringLiteral("buu.wav");
        settings.srodek = QStringLiteral("setting/bitmap/inny.bmp");
        ustawieniazapisz(settings, store);
        store.setDword(kSettingsKey, QStringLiteral("podpowiedz"), 1);
    };
    registry.childArgs = [child](const QString &root) {
        // A full path built from the root passed in, so that in a mounted run the child writes
        // inside the mount.
        return QStringList{child, "registry", QDir(root).filePath(kRegistryFile)};
    };
    registry.recover = [](const QString &) {};
    registry.groups = {{kRegistryFile}};
    // Values are saved one by one, so a cut between two of them leaves a valid file that is
    // neither the old nor the final one.
    registry.stepwise = true;
    registry.steps = registrySteps;
    paths.append(registry);

    WritePath append;
    append.name = QStringLiteral("editor append");
    append.prepare = [](const QString &root) { BankFixture::make(root, 2); };
    append.writeInProcess = [](const QString &root) { QuestionAppend::append(root, appendedQuestion()); };
    append.childArgs = [child](const QString &) { return QStringList{child, "append", "."}; };
    append.recover = [](const QString &) { BankFiles::recoverPending(QStringLiteral("setting")); };
    // Played-question files belong to no group here, so if present they must stay unchanged.
    for (int c = 0; c < CategoryTable::count; ++c)
        append.groups.append(categoryFiles(c));
    paths.append(append);
    return paths;
}

// How one run ended and what it left.
struct Outcome
{
    bool injected = false;  // a fault was actually met
    // Filled in from strace's log, and left empty by mounted runs.
    QString target;         // the file or folder of the call that failed
    int exitCode = -1;      // -1: killed
};

// The system calls and the action are used by the strace kind alone; the mount kinds leave them
// empty.
struct Fault
{
    enum Kind { Strace, FullDisk, ReadOnly };
    QString name;
    Kind kind;
    QString syscalls;
    QString action;
};

QList<Fault> faults()
{
    // Variants of one operation go together, since a library may use any of them.
    const QString writes = QStringLiteral("write,pwrite64,writev");
    const QString syncs = QStringLiteral("fsync,fdatasync");
    return {
        {"kill at write", Fault::Strace, writes, "signal=KILL"},
        {"kill at fsync", Fault::Strace, syncs, "signal=KILL"},
        {"kill at rename", Fault::Strace, "rename,renameat,renameat2,linkat", "signal=KILL"},
        {"kill at unlink", Fault::Strace, "unlink,unlinkat", "signal=KILL"},
        {"EIO at write", Fault::Strace, writes, "error=EIO"},
        {"EIO at fsync", Fault::Strace, syncs, "error=EIO"},
        {"ENOSPC at write", Fault::Strace, writes, "error=ENOSPC"},
        {"full tmpfs", Fault::FullDisk, {}, {}},
        {"read-only mount", Fault::ReadOnly, {}, {}},
    };
}

// False also when the program cannot start, crashes or takes longer than 30 seconds.
bool runs(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Other systems answer false, which makes the mount cases skip.
bool isRoot()
{
#ifdef Q_OS_LINUX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

} // namespace

class TestFaultMatrix : public QObject
{
    Q_OBJECT

private:
    // Empty means the tool is absent or not usable here, and matrix() skips the cases that need
    // it.
    QString m_strace;
    QString m_unshare;

    // The damage a run left, or an empty text.
    QString judge(const WritePath &path, const Files &oldFiles, const Files &newFiles, const QString &root,
                  const Outcome &outcome)
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(root);
        // Recovery comes before the snapshot: a half-finished write is fine as long as the next
        // start completes or undoes it.
        path.recover(root);
        QDir::setCurrent(previous);
        const Files now = snapshot(root);
        const QList<Files> states = path.stepwise ? path.steps() : QList<Files>{oldFiles, newFiles};
        QStringList grouped;
        for (const QStringList &group : path.groups) {
            grouped += group;
            const Files current = pick(now, group);
            bool known = false;
            // The group is compared with one state as a whole. Of two files, one old and one new
            // match neither state, although each is sound by itself.
            for (const Files &state : states)
                known = known || current == pick(state, group);
            if (!known)
                return QStringLiteral("%1 is neither old nor new").arg(group.first());
            // Exit 0 promises the final state, so whole but old files are a lost write. After a
            // failure or a kill, old and new are both accepted.
            if (outcome.exitCode == 0 && current != pick(path.stepwise ? states.last() : newFiles, group))
                return QStringLiteral("success reported but %1 is not new").arg(group.first());
        }
        // Files outside the groups must keep their bytes, whatever the exit code.
        for (auto it = oldFiles.cbegin(); it != oldFiles.cend(); ++it) {
            if (!grouped.contains(it.key()) && now.value(it.key(), "<missing>") != it.value())
                return QStringLiteral("unrelated %1 changed").arg(it.key());
        }
        // Working files of an unfinished write must be gone by now.
        for (const QString &name : now.keys()) {
            if (name.endsWith(".new") || name.contains(".commit"))
                return QStringLiteral("leftover %1 after recovery").arg(name);
        }
        // Catches a child that was started wrongly, such as exit 2 for bad arguments, which could
        // otherwise pass as a harmless failure.
        if (outcome.exitCode != -1 && outcome.exitCode != 0 && outcome.exitCode != 1)
            return QStringLiteral("child ended with %1").arg(outcome.exitCode);
        return {};
    }

    Outcome runStraced(const WritePath &path, const Fault &fault, const QString &root, int point)
    {
        // Placed beside the root, not in it, so the log cannot show up in a snapshot.
        const QString log = root + ".strace";
        // -f follows threads and child processes, -y adds the path to each file descriptor, which
        // the parsing below needs, and -o keeps the trace out of the child's own output. Point 3
        // of the flush errors becomes "inject=fsync,fdatasync:error=EIO:when=3".
        QStringList args{"-f", "-y", "-o", log, "-e", "trace=" + fault.syscalls, "-e",
                         "inject=" + fault.syscalls + ":" + fault.action + ":when=" + QString::number(point)};
        args += path.childArgs(root);
        QProcess process;
        process.setWorkingDirectory(root);
        process.start(m_strace, args);
        Outcome outcome;
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
        }
        const QByteArray trace = BankFixture::read(log);
        QFile::remove(log);
        // With neither mark in the log the point lies past the last such call, which tells
        // matrix() to stop.
        outcome.injected = trace.contains("(INJECTED)") || trace.contains("killed by SIGKILL");
        for (const QByteArray &line : trace.split('\n')) {
            // With -y a call looks like "fsync(5</tmp/data/setting>)"; the text between the first
            // angle brackets is the path.
            const qsizetype open = line.indexOf('<');
            if (line.contains("(INJECTED)") && open >= 0)
                outcome.target = QString::fromLocal8Bit(line.mid(open + 1, line.indexOf('>', open) - open - 1));
        }
        // A timeout counts as killed as well. The exit code has no meaning after a crash, hence
        // -1.
        const bool killed = trace.contains("killed by SIGKILL") || process.exitStatus() != QProcess::NormalExit;
        outcome.exitCode = killed ? -1 : process.exitCode();
        return outcome;
    }

    // Runs the child with its folder on a fresh mount in a private namespace; `freePages` of a
    // full tmpfs left free, or the folder mounted read-only. The data ends in `after`.
    Outcome runMounted(const WritePath &path, const Fault &fault, const QString &data, const QString &after,
                       int freePages)
    {
        const QString mount = data + ".mnt";
        QDir().mkpath(mount);
        QDir().mkpath(after);
        QString script;
        if (fault.kind == Fault::FullDisk) {
            // dd fills the disk until it fails, which is expected, and truncate then gives back
            // FREE pages: 3 leave 12,288 bytes. After "set +e" a failing child no longer ends the
            // script, so the files are still copied out before the mount disappears. The filler is
            // removed first to keep it out of the result.
            script = QStringLiteral(
                "set -e; mount -t tmpfs -o size=2m tmpfs \"$M\"; cp -a \"$SRC/.\" \"$M/\";"
                "dd if=/dev/zero of=\"$M/.fill\" bs=4096 status=none 2>/dev/null || true;"
                "if [ \"$FREE\" -gt 0 ]; then truncate -s -$((FREE * 4096)) \"$M/.fill\"; fi;"
                "set +e; cd \"$M\"; \"$@\"; rc=$?; cd /; rm -f \"$M/.fill\"; cp -a \"$M/.\" \"$OUT/\"; exit $rc");
        } else {
            // The data is copied in while the folder is still writable. The folder is then bound
            // onto itself, because a remount needs an existing mount to make read-only.
            script = QStringLiteral(
                "set -e; cp -a \"$SRC/.\" \"$M/\"; mount --bind \"$M\" \"$M\"; mount -o remount,bind,ro \"$M\";"
                "set +e; cd \"$M\"; \"$@\"; rc=$?; cd /; cp -a \"$M/.\" \"$OUT/\"; exit $rc");
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Paths travel as environment variables and are quoted in the script, so spaces in them do
        // no harm.
        env.insert("M", mount);
        env.insert("SRC", data);
        env.insert("OUT", after);
        env.insert("FREE", QString::number(freePages));
        QProcess process;
        process.setProcessEnvironment(env);
        // Mounts made in the private namespace do not reach the rest of the system and end with
        // the shell. The last "sh" fills $0, so "$@" is the child's whole command.
        process.start(m_unshare, QStringList{"-m", "--propagation", "private", "sh", "-c", script, "sh"}
                                     + path.childArgs(mount));
        Outcome outcome;
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
        }
        outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        // A mount leaves no log, so a fault is inferred from the exit code; the first success ends
        // the series.
        outcome.injected = outcome.exitCode != 0;
        return outcome;
    }

private slots:
    void initTestCase()
    {
        // An unset variable gives an empty path, which does not exist, so the whole test fails
        // here instead of in each row.
        QVERIFY(QFile::exists(qEnvironmentVariable("BANK_WRITEBACK_CHILD")));
        QVERIFY(QFile::exists(qEnvironmentVariable("FAULTS_CHILD")));
        QVERIFY(QFile::exists(qEnvironmentVariable("MARBELIO_BANK_TOOL")));
        m_strace = QStandardPaths::findExecutable("strace");
        if (!m_strace.isEmpty() && !runs(m_strace, {"-o", "/dev/null", "true"}))
            m_strace.clear();  // no ptrace here
        m_unshare = QStandardPaths::findExecutable("unshare");
        // Tries a small mount for real, as being root may not be enough. It happens in a namespace
        // of its own and leaves /mnt alone outside.
        if (!m_unshare.isEmpty()
            && (!isRoot() || !runs(m_unshare, {"-m", "sh", "-c", "mount -t tmpfs -o size=64k tmpfs /mnt"})))
            m_unshare.clear();
    }

    void matrix_data()
    {
        QTest::addColumn<int>("pathIndex");
        QTest::addColumn<int>("faultIndex");
        // Five paths by nine faults make 45 rows.
        const QList<WritePath> paths = writePaths();
        const QList<Fault> kinds = faults();
        for (int p = 0; p < paths.size(); ++p) {
            for (int f = 0; f < kinds.size(); ++f)
                QTest::addRow("%s, %s", qPrintable(paths[p].name), qPrintable(kinds[f].name)) << p << f;
        }
    }

    void matrix()
    {
        QFETCH(int, pathIndex);
        QFETCH(int, faultIndex);
        const WritePath path = writePaths().at(pathIndex);
        const Fault fault = faults().at(faultIndex);
        if (fault.kind == Fault::Strace && m_strace.isEmpty())
            QSKIP("strace cannot trace here");
        if (fault.kind != Fault::Strace && m_unshare.isEmpty())
            QSKIP("private mounts need root and unshare");

        // Both states come from one folder without any fault: first as prepared, then after the
        // write.
        QTemporaryDir reference;
        path.prepare(reference.path());
        const Files oldFiles = snapshot(reference.path());
        path.writeInProcess(reference.path());
        const Files newFiles = snapshot(reference.path());
        // If the write changed nothing, old and new could not be told apart and the checks would
        // prove little.
        QVERIFY(oldFiles != newFiles);

        int tried = 0;
        QStringList damage;
        bool finished = false;
        const int limit = fault.kind == Fault::ReadOnly ? 1 : 400;
        // strace counts calls from 1. For the full disk the point is the number of free pages, so
        // it starts at 0 and gains 4096 bytes per run. The read-only case runs once. Reaching the
        // limit leaves `finished` false and fails the test.
        for (int point = fault.kind == Fault::Strace ? 1 : 0; point <= limit && !finished; ++point) {
            // A fresh folder per point keeps the damage of one run out of the next.
            QTemporaryDir dir;
            const QString data = dir.filePath("data");
            QDir().mkpath(data);
            path.prepare(data);
            Outcome outcome;
            QString root = data;
            if (fault.kind == Fault::Strace) {
                outcome = runStraced(path, fault, data, point);
            } else {
                // The mount is gone by the time of judging, so its copied-out files are judged.
                root = dir.filePath("after");
                outcome = runMounted(path, fault, data, root, point);
            }
            if (!outcome.injected || fault.kind == Fault::ReadOnly)
                finished = true;
            if (outcome.injected)
                ++tried;
            const QString problem = judge(path, oldFiles, newFiles, root, outcome);
            if (!problem.isEmpty())
                damage.append(QStringLiteral("point %1: %2").arg(point).arg(problem));
            // A refused write or flush is a failure, whatever the file holds afterwards.
            // Flushing a folder and writing the lock's owner are best effort: not counted.
            const bool bestEffort = QFileInfo(outcome.target).isDir() || outcome.target.endsWith(".lock");
            // Judged apart from the file contents: bytes may look new although the flush failed,
            // and they could still be lost. Kills are left out, as a killed child reports nothing.
            if (fault.kind == Fault::Strace && fault.action.startsWith("error") && outcome.injected
                && outcome.exitCode == 0 && !bestEffort)
                damage.append(QStringLiteral("point %1: the failed call was reported as success").arg(point));
            // Exactly 1 is wanted: 0 would claim a save that cannot have happened, and -1 would
            // mean a crash.
            if (fault.kind == Fault::ReadOnly && outcome.exitCode != 1)
                damage.append(QStringLiteral("a read-only folder ended with %1").arg(outcome.exitCode));
        }
        qInfo("MATRIX | %-16s | %-16s | %4d points | %d lost or damaged", qPrintable(path.name),
              qPrintable(fault.name), tried, int(damage.size()));
        // Running out of points would leave later calls untested, so it must not pass for success.
        QVERIFY2(finished, "the write never completed");
        // A path may make no call of a kind (no removal, say); a mount always meets it.
        if (fault.kind != Fault::Strace)
            QVERIFY2(tried > 0, "no fault was met");
        QVERIFY2(damage.isEmpty(), qPrintable(damage.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestFaultMatrix)
#include "tst_faultmatrix.moc"
