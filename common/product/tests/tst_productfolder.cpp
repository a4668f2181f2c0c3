/*
 * Checks how a working folder is chosen, seeded and topped up by running ProductFolder::prepare()
 * on throwaway directory trees. The real product data is copied into a numbered root, then the
 * case edits the shipped or the player's side and calls prepare() again as a later start would.
 * Results are judged from the files themselves, either as digests of a whole tree or as the
 * parallel line lists of one question category. The places are passed in by hand, so what is found
 * depends on the tree built and not on where the test runs. Cases share one temporary directory
 * but never a root, so their order does not matter.
 */
#include "common/bank/BankLock.h"
#include "common/bank/CategoryTable.h"
#include "common/bank/LineList.h"
#include "common/product/ProductFolder.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// With the variable unset this becomes "/data/product"; initTestCase() checks for a setting folder
// there before any case runs.
QString sourceProduct()
{
    return qEnvironmentVariable("MARBELIO_SOURCE_DIR") + QStringLiteral("/data/product");
}

// Creates missing parent folders and replaces an existing file. True only if the file opened and
// every byte was taken.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened yields "<missing>", so a comparison tells it apart from an empty
// file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Copies files only, making folders as files need them, so an empty folder does not arrive.
// QFile::copy does not overwrite, so a target that already holds one of the files makes this
// return false.
bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Rebuilds the same layout under the target: with from "/a" and to "/b",
        // "/a/setting/x.txt" goes to "/b/setting/x.txt".
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(path, target))
            return false;
    }
    return true;
}

// Every file under a folder with a digest of its bytes, to tell that nothing changed.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    // Hidden files are asked for too, so a stray dot file counts as a change. Folders are not
    // recorded, so an empty one goes unseen here.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha1));
    }
    return files;
}

using Category = std::array<LineList, CategoryTable::ListCount>;

// Loads the parallel lists of one category. The same index in each list belongs to the same
// question, so whoever removes or adds a line must do it in all of them.
Category readCategory(const QString &root, int category)
{
    Category lists;
    for (int list = 0; list < CategoryTable::ListCount; ++list)
        lists[list] = LineList::fromFileContent(readFile(QDir(root).filePath(CategoryTable::fileName(category, CategoryTable::List(list)))));
    return lists;
}

// Writes back every list of the category and stops at the first failure, which may leave the
// earlier files already replaced.
bool writeCategory(const QString &root, int category, const Category &lists)
{
    for (int list = 0; list < CategoryTable::ListCount; ++list) {
        if (!writeFile(QDir(root).filePath(CategoryTable::fileName(category, CategoryTable::List(list))), lists[list].toFileContent()))
            return false;
    }
    return true;
}

// Builds one sound question, a line for each list in list order. question("Nowe") gives "Nowe",
// "Nowe A" to "Nowe D", then "Nowe A" again as the correct answer, which has to equal one of the
// four, and "Nowe tel".
QList<QByteArray> question(const QByteArray &text)
{
    return {text, text + " A", text + " B", text + " C", text + " D", text + " A", text + " tel"};
}

// Adds one line to every list, which keeps them equally long. lines must hold at least
// CategoryTable::ListCount entries, since it is indexed without a check.
void appendQuestion(Category &lists, const QList<QByteArray> &lines)
{
    for (int list = 0; list < CategoryTable::ListCount; ++list)
        lists[list].append(lines[list]);
}

// Counts exact matches of the question text alone, so a question that was added twice shows up as
// 2.
int countQuestion(const Category &lists, const QByteArray &text)
{
    return int(lists[CategoryTable::Question].lines().count(text));
}

}

// Each slot builds its own root with freshRoot(), calls prepare() with places inside it and
// compares the files afterwards. A slot with a _data partner runs once per row, and every row gets
// a new root as well.
class TestProductFolder : public QObject
{
    Q_OBJECT

private:
    // Holds the roots of all cases and is deleted with its content when the test object goes.
    QTemporaryDir m_temp;
    // Number of the last root handed out; it is raised before use, so the first root is "1".
    int m_case = 0;

    // A fresh folder for one case: "build/product" (the game in its setting folder), "usr"
    // (an installed prefix), "home" (where the player's folder goes) and "elsewhere" (a
    // current folder without data).
    QString freshRoot()
    {
        const QString root = m_temp.filePath(QString::number(++m_case));
        // Only these two folders are made here. The build or installed data comes from the case,
        // and "home" must stay absent because cases check whether prepare() creates the player's
        // folder.
        QDir().mkpath(root + QStringLiteral("/elsewhere"));
        QDir().mkpath(root + QStringLiteral("/usr/bin"));
        return root;
    }

    // Makes a build's product folder: the data plus two executable scripts standing for the
    // programs. The target must not hold the data yet, or copyTree() fails.
    static bool makeProduct(const QString &product)
    {
        if (!copyTree(sourceProduct(), product))
            return false;
        // Programs of the build's product folder are not data to copy.
        const QString game = product + QStringLiteral("/setting/marbelio");
        return writeFile(game, "#!/bin/sh\n") && writeFile(product + QStringLiteral("/marbelio-editor"), "#!/bin/sh\n")
               && QFile::setPermissions(game, QFile::permissions(game) | QFile::ExeOwner | QFile::ExeUser)
               && QFile::setPermissions(product + QStringLiteral("/marbelio-editor"),
                                        QFile::permissions(game) | QFile::ExeOwner | QFile::ExeUser);
    }

    // Places of a program in "<root>/usr/bin", whose data belongs in "<root>/usr/share/marbelio".
    // The empty function leaves the writable question to the file system, and the timeout of 0
    // keeps a held bank from stalling the test for the default ten seconds.
    static ProductFolder::Places installedPlaces(const QString &root)
    {
        return {root + QStringLiteral("/elsewhere"), root + QStringLiteral("/usr/bin"),
                root + QStringLiteral("/home/data/marbelio"), {}, 0};
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the cases, so a wrong source directory is reported
        // once instead of as many puzzling failures.
        QVERIFY(m_temp.isValid());
        QVERIFY(QFileInfo(sourceProduct() + QStringLiteral("/setting")).isDir());
    }

    // Where each program works, from where it lies and the current folder.
    void choosesFolder_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("shippedWritable");
        QTest::addColumn<QString>("expected");  // relative to the case's root
        QTest::addColumn<bool>("perUser");

        QTest::newRow("game in the build's product folder") << "build game" << true << "build/product" << false;
        QTest::newRow("editor in the build's product folder") << "build editor" << true << "build/product" << false;
        QTest::newRow("started in a folder holding setting") << "current" << true << "build/product" << false;
        // A build folder that cannot be written serves as the source for the player's folder, just
        // as an installed copy does.
        QTest::newRow("read-only build folder") << "build game" << false << "home/data/marbelio" << true;
        QTest::newRow("installed") << "installed" << true << "home/data/marbelio" << true;
        // Here the data folder is both current and writable, yet it must not be used in place,
        // because it is the installed copy.
        QTest::newRow("installed, started in its data folder") << "installed current" << true << "home/data/marbelio" << true;
    }

    void choosesFolder()
    {
        QFETCH(QString, layout);
        QFETCH(bool, shippedWritable);
        QFETCH(QString, expected);
        QFETCH(bool, perUser);

        const QString root = freshRoot();
        const QString build = root + QStringLiteral("/build/product");
        const QString installed = root + QStringLiteral("/usr/share/marbelio");
        ProductFolder::Places places{root + QStringLiteral("/elsewhere"), {}, root + QStringLiteral("/home/data/marbelio"), {}};
        QString shipped;
        if (layout.startsWith(QLatin1String("installed"))) {
            QVERIFY(copyTree(sourceProduct(), installed));
            shipped = installed;
            places.applicationDir = root + QStringLiteral("/usr/bin");
            // Only the row "installed current" passes both tests, so the current folder then holds
            // the same data that the program's own location leads to.
            if (layout.endsWith(QLatin1String("current")))
                places.currentDir = installed;
        } else {
            QVERIFY(makeProduct(build));
            shipped = build;
            // The game lies one level below the product folder, in "setting", while the editor
            // lies in the product folder itself; both must lead to the same folder.
            places.applicationDir = layout == QLatin1String("build editor") ? build : build + QStringLiteral("/setting");
            if (layout == QLatin1String("current")) {
                // No data is installed beside this program directory, so the current folder is the
                // only way to the data.
                places.applicationDir = root + QStringLiteral("/usr/bin");
                places.currentDir = build;
            }
        }
        // Refuses every path that begins with the shipped folder and allows the rest, including
        // the player's folder. Answering by path also works for a superuser, whom permission bits
        // would not stop.
        if (!shippedWritable)
            places.isWritable = [shipped](const QString &path) { return !path.startsWith(shipped); };
        // Must be taken before prepare(), since it later proves that the shipped folder was left
        // untouched.
        const auto before = snapshot(shipped);

        const ProductFolder::Result result = ProductFolder::prepare(places);

        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.folder, QDir(root).filePath(expected));
        QCOMPARE(result.perUser, perUser);
        QCOMPARE(result.shipped, shipped);
        QVERIFY(result.warning.isEmpty());
        // Working in place must not leave a player's folder behind, so the folder exists exactly
        // when perUser is set.
        QCOMPARE(QFileInfo::exists(places.perUserDir), perUser);
        if (perUser) {
            QCOMPARE(snapshot(shipped), before);
            auto copied = snapshot(result.folder);
            // The manifest is the one file the copy has beyond the shipped data. Removing it must
            // report 1, which proves that it was written.
            QVERIFY(copied.remove(ProductFolder::manifestName()) == 1);
            auto data = before;
            // Programs are not copied, so they leave the expected set. In the installed rows they
            // were never there and the removal does nothing.
            data.remove(QStringLiteral("setting/marbelio"));
            data.remove(QStringLiteral("marbelio-editor"));
            QCOMPARE(copied, data);
            // Only the player's folder is left: no half-made sibling.
            QCOMPARE(QDir(root + QStringLiteral("/home/data")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral("marbelio")});
        }
    }

    // A player's folder that exists is kept as it is; only what it lacks is copied.
    void keepsPlayersFolder()
    {
        const QString root = freshRoot();
        QVERIFY(copyTree(sourceProduct(), root + QStringLiteral("/usr/share/marbelio")));
        const ProductFolder::Places places = installedPlaces(root);
        const ProductFolder::Result first = ProductFolder::prepare(places);
        QVERIFY2(first.ok(), qPrintable(first.error));

        const QString folder = first.folder;
        // Three kinds of change by the player: a file with other content, a file the product does
        // not ship, and a shipped file that is gone. Only the last may be made good.
        QVERIFY(writeFile(folder + QStringLiteral("/kategorie.bob"), "Moja\r\n"));
        QVERIFY(writeFile(folder + QStringLiteral("/wyniki.txt"), "Ala\r\n"));
        QVERIFY(QFile::remove(folder + QStringLiteral("/success.wav")));
        // Drops the first question from all lists of category 2, as play does. The shipped bank
        // still holds it, so a plain comparison of the banks would bring it back.
        Category sport = readCategory(folder, 2);
        for (LineList &list : sport)
            list.removeAt(0);
        QVERIFY(writeCategory(folder, 2, sport));
        // Taken after the edits and with the manifest included, so the second start must leave the
        // manifest unchanged byte for byte. Only success.wav is expected to return, with its
        // shipped content.
        auto expected = snapshot(folder);
        expected.insert(QStringLiteral("success.wav"), snapshot(sourceProduct()).value(QStringLiteral("success.wav")));

        const ProductFolder::Result second = ProductFolder::prepare(places);
        QVERIFY2(second.ok(), qPrintable(second.error));
        QVERIFY2(second.warning.isEmpty(), qPrintable(second.warning));
        QCOMPARE(second.folder, folder);
        QCOMPARE(snapshot(folder), expected);
    }

    // A newer version's questions join the player's bank; what play deleted stays deleted and
    // what the player added stays, once.
    void newerVersionAddsQuestions()
    {
        const QString root = freshRoot();
        const QString installed = root + QStringLiteral("/usr/share/marbelio");
        QVERIFY(copyTree(sourceProduct(), installed));
        const ProductFolder::Places places = installedPlaces(root);
        const ProductFolder::Result first = ProductFolder::prepare(places);
        QVERIFY2(first.ok(), qPrintable(first.error));
        const QString folder = first.folder;

        // Play deletes the first question of category 0; the player adds one of their own to 1.
        Category played = readCategory(folder, 0);
        // Keeps the text before the line is removed, to look for it after the update.
        const QByteArray deleted = played[CategoryTable::Question].at(0);
        for (LineList &list : played)
            list.removeAt(0);
        QVERIFY(writeCategory(folder, 0, played));
        Category own = readCategory(folder, 1);
        appendQuestion(own, question("Własne pytanie"));
        QVERIFY(writeCategory(folder, 1, own));

        // The newer version adds a question to 0, and the player's very question to 1.
        Category newer0 = readCategory(installed, 0);
        appendQuestion(newer0, question("Nowe pytanie"));
        QVERIFY(writeCategory(installed, 0, newer0));
        Category newer1 = readCategory(installed, 1);
        // All lines equal those the player wrote, so this is the same question arriving from the
        // other side.
        appendQuestion(newer1, question("Własne pytanie"));
        QVERIFY(writeCategory(installed, 1, newer1));
        QVERIFY(writeFile(installed + QStringLiteral("/setting/nowy.txt"), "nowy\r\n"));

        // The first pass adds the new question and the second must find nothing to do. An update
        // that was not recorded would show as a count of 2 the second time.
        for (int start = 0; start < 2; ++start) {
            const ProductFolder::Result again = ProductFolder::prepare(places);
            QVERIFY2(again.ok(), qPrintable(again.error));
            QVERIFY2(again.warning.isEmpty(), qPrintable(again.warning));

            const Category after0 = readCategory(folder, 0);
            QCOMPARE(countQuestion(after0, deleted), 0);
            QCOMPARE(countQuestion(after0, "Nowe pytanie"), 1);
            // New questions go to the end. If play left 99 questions, the update makes 100 and the
            // new one is at index 99 in every list.
            const qsizetype last = after0[CategoryTable::Question].size() - 1;
            for (int list = 0; list < CategoryTable::ListCount; ++list) {
                QCOMPARE(after0[list].size(), played[list].size() + 1);
                QCOMPARE(after0[list].at(last), question("Nowe pytanie").at(list));
            }
            // The player's question was already there when the newer version brought it, so it
            // must not be added again.
            QCOMPARE(countQuestion(readCategory(folder, 1), "Własne pytanie"), 1);
            // Neither side changed these categories, so the player's lists must still match the
            // installed ones.
            for (int category = 2; category < CategoryTable::count; ++category)
                QCOMPARE(readCategory(folder, category), readCategory(installed, category));
            QCOMPARE(readFile(folder + QStringLiteral("/setting/nowy.txt")), QByteArray("nowy\r\n"));
            QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/setting/update.commit")));
        }
    }

    // A newer version's questions enter under the rules every other way in keeps: one that
    // breaks them (a damaged package) is left out, the sound ones still come.
    void newerVersionAddsOnlySoundQuestions()
    {
        const QString root = freshRoot();
        const QString installed = root + QStringLiteral("/usr/share/marbelio");
        QVERIFY(copyTree(sourceProduct(), installed));
        const ProductFolder::Places places = installedPlaces(root);
        const ProductFolder::Result first = ProductFolder::prepare(places);
        QVERIFY2(first.ok(), qPrintable(first.error));
        const Category before = readCategory(first.folder, 2);

        Category newer = readCategory(installed, 2);
        // Each of the six breaks one thing: an overlong text, a tab, a NUL byte, and three plain
        // questions spoiled below. The NUL needs the explicit length 7, as without it the byte
        // array would end after "Z".
        QList<QList<QByteArray>> unsound{question(QByteArray(5000, 'x')), question("Z\ttabem"),
                                         question(QByteArray("Z\0nulem", 7)), question("Puste"), question("Równe"),
                                         question("Żadna")};
        // An answer made only of spaces counts as empty.
        unsound[3][CategoryTable::Answer2] = "   ";
        // The loop runs through the correct answer too, so that one still matches and the only
        // thing wrong is that the four answers are equal.
        for (int list = CategoryTable::Answer1; list <= CategoryTable::Correct; ++list)
            unsound[4][list] = "Tak";
        // The correct answer now equals none of the four.
        unsound[5][CategoryTable::Correct] = "Inna";
        for (const QList<QByteArray> &lines : unsound)
            appendQuestion(newer, lines);
        // The sound question comes last, after all the broken ones, so a merge that stopped at the
        // first bad entry would miss it.
        appendQuestion(newer, question("Nowe pytanie"));
        QVERIFY(writeCategory(installed, 2, newer));

        const ProductFolder::Result again = ProductFolder::prepare(places);
        QVERIFY2(again.ok(), qPrintable(again.error));
        // The old lists plus one question, in order: this shows both that the sound one came and
        // that no line of the others slipped into any list.
        Category expected = before;
        appendQuestion(expected, question("Nowe pytanie"));
        QCOMPARE(readCategory(first.folder, 2), expected);
    }

    // Data on a medium that shows the executable bit on every file (vfat, NTFS) is still data,
    // while a program among the data is not.
    void executableDataIsCopied()
    {
        const QString root = freshRoot();
        const QString installed = root + QStringLiteral("/usr/share/marbelio");
        QVERIFY(copyTree(sourceProduct(), installed));
        // Taken before the program is added, so the program is not part of what the copy should
        // contain.
        const QMap<QString, QByteArray> data = snapshot(installed);
        // The start of an ELF program. The literal is split because "E" is a hex digit and would
        // otherwise be read as part of the \x7f escape.
        QVERIFY(writeFile(installed + QStringLiteral("/narzedzie"), "\x7f" "ELF\x02\x01"));
        QDirIterator it(installed, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Every file gets the executable bits, data and program alike, so the bits cannot tell
            // them apart and the content has to.
            QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser
                                                    | QFile::ExeGroup | QFile::ExeOther));
        }
        const ProductFolder::Result result = ProductFolder::prepare(installedPlaces(root));
        QVERIFY2(result.ok(), qPrintable(result.error));
        QMap<QString, QByteArray> copied = snapshot(result.folder);
        copied.remove(ProductFolder::manifestName());
        QCOMPARE(copied, data);
    }

    // A player's folder that an older version left without some of the bank gets it back at
    // the next start, less the questions play deleted.
    void missingBankFilesAreRestored()
    {
        const QString root = freshRoot();
        const QString installed = root + QStringLiteral("/usr/share/marbelio");
        QVERIFY(copyTree(sourceProduct(), installed));
        const ProductFolder::Places places = installedPlaces(root);
        const ProductFolder::Result first = ProductFolder::prepare(places);
        QVERIFY2(first.ok(), qPrintable(first.error));
        const QString folder = first.folder;

        const Category shipped4 = readCategory(installed, 4);
        QByteArray store;
        // Collects the first line of each list, in list order, as the record of one played
        // question, and removes all list files of category 4.
        for (int list = 0; list < CategoryTable::ListCount; ++list) {
            store += shipped4[list].at(0) + "\r\n";
            QVERIFY(QFile::remove(QDir(folder).filePath(CategoryTable::fileName(4, CategoryTable::List(list)))));
        }
        QVERIFY(writeFile(QDir(folder).filePath(CategoryTable::playedFileName(4)), store));
        // Category 5 loses a single list while its others stay, so the missing one must come back
        // with its lines matching the rest.
        QVERIFY(QFile::remove(QDir(folder).filePath(CategoryTable::fileName(5, CategoryTable::Phone))));

        const ProductFolder::Result again = ProductFolder::prepare(places);
        QVERIFY2(again.ok(), qPrintable(again.error));
        QVERIFY2(again.warning.isEmpty(), qPrintable(again.warning));
        // The restored category is the shipped one without its first question, because the played
        // file names that question as used.
        Category expected4 = shipped4;
        for (LineList &list : expected4)
            list.removeAt(0);
        QCOMPARE(readCategory(folder, 4), expected4);
        QCOMPARE(readCategory(folder, 5), readCategory(installed, 5));
        // The record of played questions is read for the restore but must itself stay as it was.
        QCOMPARE(readFile(QDir(folder).filePath(CategoryTable::playedFileName(4))), store);
    }

    // A folder held by a running game is left for a later start.
    void busyBankIsRetried()
    {
        const QString root = freshRoot();
        const QString installed = root + QStringLiteral("/usr/share/marbelio");
        QVERIFY(copyTree(sourceProduct(), installed));
        const ProductFolder::Places places = installedPlaces(root);
        const ProductFolder::Result first = ProductFolder::prepare(places);
        QVERIFY2(first.ok(), qPrintable(first.error));
        Category newer = readCategory(installed, 3);
        appendQuestion(newer, question("Nowe"));
        QVERIFY(writeCategory(installed, 3, newer));

        {
            // Stands in for a running game. The inner block ends its life before the last
            // prepare(), which needs the bank free.
            BankLock game(first.folder + QStringLiteral("/setting"));
            QVERIFY(game.lock(0));
            const ProductFolder::Result busy = ProductFolder::prepare(places);
            // A held bank is no error: the folder is usable with its old questions, and only the
            // warning tells that the new ones are still to come.
            QVERIFY(busy.ok());
            QVERIFY(!busy.warning.isEmpty());
            QCOMPARE(countQuestion(readCategory(first.folder, 3), "Nowe"), 0);
        }
        // The busy start must not have recorded the question as given. Otherwise it would now look
        // like one that play had deleted and would never be added.
        const ProductFolder::Result later = ProductFolder::prepare(places);
        QVERIFY2(later.warning.isEmpty(), qPrintable(later.warning));
        QCOMPARE(countQuestion(readCategory(first.folder, 3), "Nowe"), 1);
    }

    // Without a folder of their own the programs have nowhere to write: an error, nothing made.
    void cannotCreate_data()
    {
        // Path, relative to the root, of a plain file that stands where a folder is needed. An
        // empty value means that no data is installed at all.
        QTest::addColumn<QString>("blocker");
        QTest::newRow("a file where the data folder goes") << "home/data";
        QTest::newRow("a file where the player's folder goes") << "home/data/marbelio";
        QTest::newRow("no shipped data") << "";
    }

    void cannotCreate()
    {
        QFETCH(QString, blocker);

        const QString root = freshRoot();
        if (!blocker.isEmpty()) {
            QVERIFY(copyTree(sourceProduct(), root + QStringLiteral("/usr/share/marbelio")));
            QVERIFY(writeFile(QDir(root).filePath(blocker), "not a folder"));
        }
        // Includes the blocking file, so the comparison after the failure also proves that it was
        // not replaced or removed.
        const auto before = snapshot(root);

        const ProductFolder::Result result = ProductFolder::prepare(installedPlaces(root));

        QVERIFY(!result.ok());
        QVERIFY(result.folder.isEmpty());
        // The message must name a path under this root, so that the user can see which place
        // failed.
        QVERIFY2(result.error.contains(root), qPrintable(result.error));
        QCOMPARE(snapshot(root), before);
        // The snapshot knows only files, so this walk looks at folders too and finds a half-made
        // ".marbelio-" sibling even when it is empty.
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            QVERIFY2(!it.next().contains(QLatin1String(".marbelio-")), qPrintable(it.filePath()));
    }

    // The launcher starts the game of the build's product folder, else the installed one.
    void gameProgram_data()
    {
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build") << QStringList{"product/setting/marbelio"} << "product/setting/marbelio";
        QTest::newRow("installed") << QStringList{"usr/bin/marbelio"} << "usr/bin/marbelio";
        QTest::newRow("read-only build") << QStringList{"build/setting/marbelio"} << "build/setting/marbelio";
        // With no game anywhere the path inside the working folder is returned all the same, so
        // the caller gets a name and not an empty string.
        QTest::newRow("none") << QStringList{} << "product/setting/marbelio";
    }

    void gameProgram()
    {
#ifdef Q_OS_WIN
        QSKIP("program names carry .exe on Windows");
#endif
        QFETCH(QStringList, programs);
        QFETCH(QString, expected);
        const QString root = freshRoot();
        for (const QString &program : programs)
            QVERIFY(writeFile(QDir(root).filePath(program), "x"));
        // value(0) gives an empty string for the row without programs, where at(0) would be out of
        // range. Only the "build/..." row puts the launcher in "build", with the game in the
        // setting folder below it; the others use "usr/bin".
        const QString applicationDir = QDir(root).filePath(programs.value(0).startsWith(QLatin1String("build"))
                                                                ? QStringLiteral("build")
                                                                : QStringLiteral("usr/bin"));
        QCOMPARE(ProductFolder::gameProgram(root + QStringLiteral("/product"), applicationDir), QDir(root).filePath(expected));
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestProductFolder)
#include "tst_productfolder.moc"
