#include "common/product/ProductFolder.h"

#include "common/bank/BankFiles.h"
#include "common/bank/BankLock.h"
#include "common/bank/CategoryTable.h"
#include "common/bank/FieldRules.h"
#include "common/bank/LineList.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace ProductFolder {

namespace {

const QString kSetting = QStringLiteral("setting");
const QByteArray kManifestHeader = "marbelio-shipped-questions 1";

QString settingOf(const QString &folder)
{
    return QDir(folder).filePath(kSetting);
}

bool holdsSetting(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(settingOf(folder)).isDir();
}

QString canonical(const QString &folder)
{
    const QString path = QFileInfo(folder).canonicalFilePath();
    return path.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : path;
}

// Tries to make a file: permission bits alone do not tell an access list or a read-only mount.
bool canCreateFileIn(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".marbelio-probe-XXXXXX")));
    return probe.open();
}

bool writable(const Places &places, const QString &folder)
{
    const auto check = places.isWritable ? places.isWritable : canCreateFileIn;
    return check(folder) && check(settingOf(folder));
}

bool isBankFile(const QString &relative)
{
    for (int category = 0; category < CategoryTable::count; ++category) {
        for (int list = 0; list < CategoryTable::ListCount; ++list) {
            if (relative == CategoryTable::fileName(category, CategoryTable::List(list)))
                return true;
        }
    }
    return false;
}

// A program is told by what it holds, not by its mode bits: on a vfat or NTFS medium every
// file shows the executable bit.
bool isProgram(const QFileInfo &file)
{
    const QString suffix = file.suffix().toLower();
    if (suffix == QLatin1String("exe") || suffix == QLatin1String("dll"))
        return true;
    QFile program(file.filePath());
    if (!program.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = program.read(4);
    return head.startsWith("\x7f" "ELF") || head.startsWith("MZ") || head.startsWith("#!");
}

// Programs, and what a bank write leaves while it runs, are not the player's data. Only
// folders and regular files are: reading a pipe or a device would never end.
bool isShippedData(const QFileInfo &file, const QString &relative)
{
    if (file.isDir())
        return true;
    if (!file.isFile())
        return false;
    if (isBankFile(relative))
        return true;
    const QString name = file.fileName();
    if (name == QLatin1String("marbelio.lock") || name.endsWith(QLatin1String(".new"))
        || name.endsWith(QLatin1String(".commit")) || name.endsWith(QLatin1String(".commit.tmp")))
        return false;
    return !isProgram(file);
}

enum class BankFilesToo { Yes, No };

// Copies the shipped data the target lacks; a file the target holds is left as it is.
bool copyMissing(const QString &from, const QString &to, BankFilesToo bank, QString *error)
{
    const QDir source(from);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = source.relativeFilePath(info.filePath());
        if (!isShippedData(info, relative) || (bank == BankFilesToo::No && isBankFile(relative)))
            continue;
        const QString target = QDir(to).filePath(relative);
        const QString folder = info.isDir() ? target : QFileInfo(target).path();
        if (!QDir().mkpath(folder)) {
            *error = folder + QStringLiteral(": the folder cannot be created");
            return false;
        }
        if (info.isDir() || QFileInfo::exists(target))
            continue;
        QFile file(info.filePath());
        if (!file.copy(target)) {
            *error = target + QStringLiteral(": ") + file.errorString();
            return false;
        }
        // A copy of a read-only installed file would stay read-only; the player's copy is theirs.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return true;
}

struct Bank
{
    std::array<std::array<LineList, CategoryTable::ListCount>, CategoryTable::count> lists;
    QByteArray digest;  // of every file's bytes
};

bool readBank(const QString &root, Bank *bank, QString *error)
{
    QCryptographicHash whole(QCryptographicHash::Sha256);
    for (int category = 0; category < CategoryTable::count; ++category) {
        for (int list = 0; list < CategoryTable::ListCount; ++list) {
            QByteArray content;
            if (!BankFiles::readWhole(QDir(root).filePath(CategoryTable::fileName(category, CategoryTable::List(list))),
                                      &content, error))
                return false;
            whole.addData(QByteArray::number(content.size()) + ' ');
            whole.addData(content);
            bank->lists[category][list] = LineList::fromFileContent(content);
        }
    }
    bank->digest = whole.result().toHex();
    return true;
}

// lines(l) is the question's line of list l.
template<typename Lines>
QByteArray digestOfLines(Lines lines)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int list = 0; list < CategoryTable::ListCount; ++list) {
        hash.addData(lines(list));
        hash.addData(QByteArrayView("\n"));
    }
    return hash.result().toHex().left(32);
}

QByteArray questionDigest(const std::array<LineList, CategoryTable::ListCount> &lists, qsizetype index)
{
    return digestOfLines([&](int list) { return lists[list].view(index); });
}

// A newer version's question enters the bank under the rules an author's does; one that breaks
// them (a damaged package) is left out and not recorded as given.
bool soundQuestion(const std::array<LineList, CategoryTable::ListCount> &lists, qsizetype index)
{
    FieldRules::Lines lines;
    for (int list = 0; list < CategoryTable::ListCount; ++list)
        lines[list] = lists[list].view(index);
    return FieldRules::questionProblem(lines).ok();
}

QSet<QByteArray> questionDigests(const std::array<LineList, CategoryTable::ListCount> &lists)
{
    QSet<QByteArray> digests;
    const qsizetype count = lists[CategoryTable::Question].size();
    for (qsizetype i = 0; i < count; ++i)
        digests.insert(questionDigest(lists, i));
    return digests;
}

struct Manifest
{
    QByteArray bankDigest;
    QHash<QString, QSet<QByteArray>> questions;  // by category stem
};

bool readManifest(const QString &path, Manifest *manifest)
{
    QByteArray content;
    if (!BankFiles::readWhole(path, &content))
        return false;
    const QList<QByteArray> lines = content.split('\n');
    if (lines.value(0) != kManifestHeader)
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(' ');
        if (fields.size() != 2)
            continue;
        if (fields[0] == "bank")
            manifest->bankDigest = fields[1];
        else
            manifest->questions[QString::fromUtf8(fields[0])].insert(fields[1]);
    }
    return true;
}

bool writeManifest(const QString &path, const Manifest &manifest, QString *error)
{
    QByteArray content = kManifestHeader + "\nbank " + manifest.bankDigest + '\n';
    for (int category = 0; category < CategoryTable::count; ++category) {
        const QString stem = CategoryTable::stem(category);
        QList<QByteArray> digests = manifest.questions.value(stem).values();
        std::sort(digests.begin(), digests.end());
        for (const QByteArray &digest : digests)
            content += stem.toUtf8() + ' ' + digest + '\n';
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !BankFiles::syncToDisk(file)
        || !file.commit()) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

Manifest manifestOf(const Bank &shipped)
{
    Manifest manifest;
    manifest.bankDigest = shipped.digest;
    for (int category = 0; category < CategoryTable::count; ++category)
        manifest.questions.insert(CategoryTable::stem(category), questionDigests(shipped.lists[category]));
    return manifest;
}

// Takes the bank lock and finishes or undoes a write cut short; the reason when either fails.
QString holdBank(BankLock &lock, const QString &settingDir, int lockTimeoutMs)
{
    if (!lock.lock(lockTimeoutMs))
        return BankLock::lockFileName(settingDir) + QStringLiteral(": the bank is in use");
    return BankFiles::recoverPending(settingDir).error;
}

// Appends to the player's bank the shipped questions that are new since the manifest and that
// the bank does not hold; what play deleted is in the manifest, so it does not come back.
QString addNewQuestions(const QString &folder, const Bank &shipped, Manifest *manifest, int lockTimeoutMs)
{
    const QString settingDir = settingOf(folder);
    BankLock lock(settingDir);
    if (const QString error = holdBank(lock, settingDir, lockTimeoutMs); !error.isEmpty())
        return error;

    for (int category = 0; category < CategoryTable::count; ++category) {
        const QString stem = CategoryTable::stem(category);
        const auto &offered = shipped.lists[category];
        QList<QByteArray> contents;
        QList<QString> paths;
        std::array<LineList, CategoryTable::ListCount> own;
        for (int list = 0; list < CategoryTable::ListCount; ++list) {
            paths.append(QDir(folder).filePath(CategoryTable::fileName(category, CategoryTable::List(list))));
            QByteArray content;
            QString error;
            if (!BankFiles::readWhole(paths.last(), &content, &error))
                return error;
            own[list] = LineList::fromFileContent(content);
            contents.append(content);
        }
        const QSet<QByteArray> held = questionDigests(own);
        QSet<QByteArray> &known = manifest->questions[stem];
        bool added = false;
        for (qsizetype i = 0; i < offered[CategoryTable::Question].size(); ++i) {
            const QByteArray digest = questionDigest(offered, i);
            if (known.contains(digest) || !soundQuestion(offered, i))
                continue;
            known.insert(digest);
            if (held.contains(digest))
                continue;
            for (int list = 0; list < CategoryTable::ListCount; ++list) {
                QByteArray &content = contents[list];
                // A last line without its CR LF must not swallow the new line.
                if (!content.isEmpty() && !content.endsWith('\n') && !content.endsWith('\r'))
                    content += "\r\n";
                content += offered[list].at(i) + "\r\n";
            }
            added = true;
        }
        if (!added)
            continue;
        QList<BankFiles::FileContent> files;
        for (int list = 0; list < CategoryTable::ListCount; ++list)
            files.append({paths[list], contents[list]});
        const QString error = BankFiles::replaceGroup(settingDir, QStringLiteral("update"), files);
        if (!error.isEmpty()) {
            BankFiles::recoverPending(settingDir);
            return error;
        }
    }
    return {};
}

// The questions of a category's played store: play deleted them, so they do not come back.
QSet<QByteArray> playedDigests(const QString &folder, int category)
{
    QByteArray content;
    if (!BankFiles::readWhole(QDir(folder).filePath(CategoryTable::playedFileName(category)), &content))
        return {};
    const LineList lines = LineList::fromFileContent(content);
    QSet<QByteArray> digests;
    for (qsizetype first = 0; first + CategoryTable::ListCount <= lines.size(); first += CategoryTable::ListCount)
        digests.insert(digestOfLines([&](int list) { return lines.view(first + list); }));
    return digests;
}

// A category whose files the player's folder lacks (an older version skipped them) gets the
// shipped ones, less what its played store holds. A category with some files missing and
// others changed since shipping is left for the load to report: which lines go together is
// unknown.
QString restoreMissingGroups(const QString &folder, const Bank &shipped, int lockTimeoutMs)
{
    QList<int> lacking;
    for (int category = 0; category < CategoryTable::count; ++category) {
        for (int list = 0; list < CategoryTable::ListCount; ++list) {
            if (!QFileInfo::exists(QDir(folder).filePath(CategoryTable::fileName(category, CategoryTable::List(list))))) {
                lacking.append(category);
                break;
            }
        }
    }
    if (lacking.isEmpty())
        return {};
    const QString settingDir = settingOf(folder);
    BankLock lock(settingDir);
    if (const QString error = holdBank(lock, settingDir, lockTimeoutMs); !error.isEmpty())
        return error;
    for (const int category : lacking) {
        const auto &offered = shipped.lists[category];
        QList<BankFiles::FileContent> files;
        for (int list = 0; list < CategoryTable::ListCount; ++list) {
            const QString path = QDir(folder).filePath(CategoryTable::fileName(category, CategoryTable::List(list)));
            if (QFileInfo::exists(path) && !BankFiles::holds(path, offered[list].toFileContent()))
                return path + QStringLiteral(": the category's other files are missing");
            files.append({path, {}});
        }
        const QSet<QByteArray> played = playedDigests(folder, category);
        for (qsizetype i = 0; i < offered[CategoryTable::Question].size(); ++i) {
            if (played.contains(questionDigest(offered, i)) || !soundQuestion(offered, i))
                continue;
            for (int list = 0; list < CategoryTable::ListCount; ++list)
                files[list].content += offered[list].at(i) + "\r\n";
        }
        const QString error = BankFiles::replaceGroup(settingDir, QStringLiteral("update"), files);
        if (!error.isEmpty()) {
            BankFiles::recoverPending(settingDir);
            return error;
        }
    }
    return {};
}

// Brings a player's folder up to the shipped data: missing files are copied, new questions added.
QString update(const QString &shippedDir, const QString &folder, int lockTimeoutMs)
{
    QString error;
    if (!copyMissing(shippedDir, folder, BankFilesToo::No, &error))
        return error;
    Bank shipped;
    if (!readBank(shippedDir, &shipped, &error))
        return error;
    error = restoreMissingGroups(folder, shipped, lockTimeoutMs);
    if (!error.isEmpty())
        return error;
    const QString manifestPath = QDir(folder).filePath(manifestName());
    Manifest manifest;
    if (!readManifest(manifestPath, &manifest)) {
        // Without a record of what was given, what play deleted cannot be told from what is new:
        // nothing is added, and today's shipped bank becomes the record.
        return writeManifest(manifestPath, manifestOf(shipped), &error) ? QString() : error;
    }
    if (manifest.bankDigest == shipped.digest)
        return {};
    error = addNewQuestions(folder, shipped, &manifest, lockTimeoutMs);
    if (!error.isEmpty())
        return error;
    manifest.bankDigest = shipped.digest;
    return writeManifest(manifestPath, manifest, &error) ? QString() : error;
}

// Seeds the player's folder beside it and renames it into place, so a copy cut short is never
// taken for a whole folder.
QString create(const QString &shippedDir, const QString &folder)
{
    const QFileInfo target(folder);
    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent))
        return parent + QStringLiteral(": the folder cannot be created");
    QTemporaryDir partial(QDir(parent).filePath(QStringLiteral(".") + target.fileName() + QStringLiteral("-XXXXXX")));
    if (!partial.isValid())
        return parent + QStringLiteral(": ") + partial.errorString();
    QString error;
    if (!copyMissing(shippedDir, partial.path(), BankFilesToo::Yes, &error))
        return error;
    Bank shipped;
    if (!readBank(shippedDir, &shipped, &error))
        return error;
    if (!writeManifest(QDir(partial.path()).filePath(manifestName()), manifestOf(shipped), &error))
        return error;
    QFile::setPermissions(partial.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (QDir().rename(partial.path(), target.absoluteFilePath())) {
        partial.setAutoRemove(false);
        return {};
    }
    // Another program of the product may have made it first.
    if (holdsSetting(folder))
        return {};
    return target.absoluteFilePath() + QStringLiteral(": the folder cannot be created");
}

}

QString manifestName()
{
    return QStringLiteral(".marbelio-shipped");
}

QString installedDataDir(const QString &applicationDir)
{
    return QDir::cleanPath(applicationDir + QStringLiteral("/../share/marbelio"));
}

Places systemPlaces()
{
    Places places;
    places.currentDir = QDir::currentPath();
    places.applicationDir = QCoreApplication::applicationDirPath();
    places.perUserDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/marbelio");
    return places;
}

Result prepare(const Places &places)
{
    Result result;
    const QString installed = installedDataDir(places.applicationDir);
    const QDir programDir(places.applicationDir);
    // A folder that may be used in place: the current one (as the programs always did), or
    // the build's product folder around the program.
    QString inPlace;
    if (holdsSetting(places.currentDir))
        inPlace = places.currentDir;
    else if (holdsSetting(places.applicationDir))
        inPlace = places.applicationDir;
    else if (programDir.dirName() == kSetting && holdsSetting(QFileInfo(places.applicationDir).path()))
        inPlace = QFileInfo(places.applicationDir).path();
    // The installed copy belongs to the system's package manager, even for a user who could write it.
    if (!inPlace.isEmpty() && holdsSetting(installed) && canonical(inPlace) == canonical(installed))
        inPlace.clear();

    if (!inPlace.isEmpty() && writable(places, inPlace)) {
        result.folder = canonical(inPlace);
        result.shipped = result.folder;
        return result;
    }
    result.shipped = !inPlace.isEmpty() ? canonical(inPlace) : holdsSetting(installed) ? canonical(installed) : QString();
    if (result.shipped.isEmpty()) {
        result.error = installed + QStringLiteral(": no \"setting\" folder with the questions");
        return result;
    }

    result.perUser = true;
    const QString folder = QDir::cleanPath(QFileInfo(places.perUserDir).absoluteFilePath());
    if (!QFileInfo(folder).isDir()) {
        result.error = create(result.shipped, folder);
        if (!result.ok())
            return result;
    } else {
        result.warning = update(result.shipped, folder, places.lockTimeoutMs);
        if (!holdsSetting(folder)) {
            result.error = folder + QStringLiteral(": ") + result.warning;
            return result;
        }
    }
    result.folder = canonical(folder);
    return result;
}

QString gameProgram(const QString &workingDir, const QString &applicationDir)
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("marbelio.exe");
#else
    const QString name = QStringLiteral("marbelio");
#endif
    const QStringList candidates = {
        QDir(workingDir).filePath(kSetting + QLatin1Char('/') + name),
        QDir(applicationDir).filePath(kSetting + QLatin1Char('/') + name),
        QDir(applicationDir).filePath(name),
    };
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return candidates.first();
}

}
