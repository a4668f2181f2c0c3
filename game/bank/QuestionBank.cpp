#include "game/bank/QuestionBank.h"

#include "common/bank/BankFiles.h"
#include "common/bank/BankLock.h"
#include "common/bank/Cp1250.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

using CategoryTable::List;

// What another program appended to the file since it was loaded, each line followed by CR LF,
// when the file still begins with exactly what was loaded; otherwise nothing.
QByteArray appendedSinceLoad(const LineList &list, const QByteArray &onDisk)
{
    const QByteArray &loaded = list.loadedContent();
    if (onDisk.size() <= loaded.size() || !onDisk.startsWith(loaded))
        return {};
    QByteArrayView tail = QByteArrayView(onDisk).sliced(loaded.size());
    if (!loaded.isEmpty()) {
        const char last = loaded.back();
        if (last == '\r') {
            // The loaded last line ended with a CR that the file now follows with its LF.
            if (tail.startsWith('\n'))
                tail = tail.sliced(1);
        } else if (last != '\n') {
            // A loaded last line without its line end must not have been lengthened.
            if (tail.startsWith("\r\n"))
                tail = tail.sliced(2);
            else if (tail.startsWith('\r') || tail.startsWith('\n'))
                tail = tail.sliced(1);
            else
                return {};
        }
    }
    return LineList::fromFileContent(tail.toByteArray()).toFileContent();
}

// What stands in a list's file at exit, measured against what the game loaded from it.
struct OnDisk
{
    enum Kind { AsLoaded, Grew, Missing, ChangedByOthers } kind;
    QByteArray appended;  // Grew: the lines added after the loaded ones, each ended by CR LF
    QByteArray bytes;     // Grew: the whole file
};

OnDisk compareWithLoaded(const QString &path, const LineList &list)
{
    const QByteArray &loaded = list.loadedContent();
    const QFileInfo info(path);
    if (!info.exists())
        return {OnDisk::Missing, {}, {}};
    if (info.size() == loaded.size())
        return {BankFiles::holds(path, loaded) ? OnDisk::AsLoaded : OnDisk::ChangedByOthers, {}, {}};
    if (info.size() < loaded.size())
        return {OnDisk::ChangedByOthers, {}, {}};
    QByteArray onDisk;
    // Unreadable now: written as the game holds it, as before the file could be read again.
    if (!BankFiles::readWhole(path, &onDisk))
        return {OnDisk::Missing, {}, {}};
    QByteArray appended = appendedSinceLoad(list, onDisk);
    if (appended.isEmpty())
        return {OnDisk::ChangedByOthers, {}, {}};
    return {OnDisk::Grew, std::move(appended), std::move(onDisk)};
}

} // namespace

QuestionBank::QuestionBank(QString rootDir)
    : m_rootDir(std::move(rootDir))
{
}

QString QuestionBank::loadErrorText()
{
    return QStringLiteral("Nie załadowano poprawnie baz danych zestawów pytań , Marbelio może działać nie poprawnie");
}

QString QuestionBank::saveErrorText()
{
    return QStringLiteral("Nie zapisano poprawnie baz danych zestawów pytań , Marbelio może działać nie poprawnie");
}

QString QuestionBank::errorCaption()
{
    return QStringLiteral("BŁĄD");
}

QString QuestionBank::settingDir() const
{
    return QDir(m_rootDir).filePath(QStringLiteral("setting"));
}

bool QuestionBank::ladowaniewynikow()
{
    const QDir root(m_rootDir);
    BankFiles::Recovery recovery;
    {
        // Finish or undo a write-back that a crash interrupted, before anything is read.
        BankLock lock(settingDir());
        if (lock.lock(2000))
            recovery = BankFiles::recoverPending(settingDir());
    }
    // A category whose committed content could not be found is not read, as an unreadable file
    // would not be: then it is never written back over what the kept note still holds.
    bool stopped = false;
    for (int category : CategoryTable::bankOrder()) {
        Category &c = m_categories[category];
        c.loaded = false;
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            const auto list = static_cast<List>(l);
            const QString path = root.filePath(CategoryTable::fileName(category, list));
            stopped = stopped || recovery.touches(path);
            if (stopped) {
                m_lastError = recovery.error;
                return false;
            }
            QByteArray content;
            if (!BankFiles::readWhole(path, &content, &m_lastError))
                return false;
            c.lists[l] = LineList::fromFileContent(std::move(content));
        }
        c.loaded = true;
    }
    m_lastError.clear();
    return true;
}

bool QuestionBank::zapisywaniewynikow()
{
    const QDir root(m_rootDir);
    if (std::none_of(m_categories.begin(), m_categories.end(), [](const Category &c) { return c.loaded; }))
        return true;  // nothing loaded, nothing to write: stored files stay as they are
    BankLock lock(settingDir());
    if (!lock.lock(m_lockTimeoutMs)) {
        m_lastError = BankLock::lockFileName(settingDir()) + QStringLiteral(": the bank is locked or cannot be locked");
        return false;
    }
    const BankFiles::Recovery recovery = BankFiles::recoverPending(settingDir());

    for (int category : CategoryTable::bankOrder()) {
        const Category &c = m_categories[category];
        if (!c.loaded)
            continue;
        QList<BankFiles::FileContent> changed;
        bool inDoubt = false;
        bool othersChanged = false;
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            const LineList &list = c.lists[l];
            const QString path = root.filePath(CategoryTable::fileName(category, static_cast<List>(l)));
            inDoubt = inDoubt || recovery.touches(path);
            const OnDisk disk = compareWithLoaded(path, list);
            if (disk.kind == OnDisk::ChangedByOthers) {
                othersChanged = true;
                break;
            }
            const qsizetype contentSize = list.fileContentSize();
            if (!list.isModified()) {
                // Unchanged lines that ended with CR LF each are the loaded bytes themselves.
                if (disk.kind == OnDisk::AsLoaded && contentSize == list.loadedContent().size())
                    continue;
                if (disk.kind == OnDisk::Grew && disk.bytes.size() == contentSize + disk.appended.size()
                    && QByteArrayView(disk.bytes).sliced(contentSize) == disk.appended
                    && list.fileContentEquals(QByteArrayView(disk.bytes).first(contentSize)))
                    continue;
            }
            changed.append({path, disk.appended, &list});
        }
        // Someone else (an author fixing or deleting questions) rewrote this category while the
        // game ran: their content is newer than the game's, so it stays, and the game's own
        // deletions of played questions in it are dropped rather than undo the author's work.
        if (othersChanged)
            continue;
        if (!c.played.isEmpty()) {
            const QString path = root.filePath(CategoryTable::playedFileName(category));
            inDoubt = inDoubt || recovery.touches(path);
            QByteArray kept;
            if (QFileInfo::exists(path) && !BankFiles::readWhole(path, &kept, &m_lastError))
                return false;
            if (!kept.isEmpty() && !kept.endsWith('\n') && !kept.endsWith('\r'))
                kept += "\r\n";
            changed.append({path, kept + c.played});
        }
        // Files whose committed content is missing are left to the kept note.
        if (changed.isEmpty() || inDoubt)
            continue;
        const QString error = BankFiles::replaceGroup(settingDir(), CategoryTable::stem(category), changed);
        if (!error.isEmpty()) {
            m_lastError = error;
            return false;
        }
        m_categories[category].played.clear();
    }
    m_lastError = recovery.error;
    return recovery.ok();
}

bool QuestionBank::loaded(int category) const
{
    return category >= 0 && category < CategoryTable::count && m_categories[category].loaded;
}

int QuestionBank::questionCount(int category) const
{
    if (category < 0 || category >= CategoryTable::count)
        return 0;
    return int(m_categories[category].lists[CategoryTable::Question].size());
}

int QuestionBank::totalQuestionCount() const
{
    int total = 0;
    for (int i = 0; i < CategoryTable::count; ++i)
        total += questionCount(i);
    return total;
}

QuestionRecord QuestionBank::readRecord(int category, int index) const
{
    QuestionRecord record;
    if (category < 0 || category >= CategoryTable::count)
        return record;
    const auto &lists = m_categories[category].lists;
    record.questionText = Cp1250::decode(lists[CategoryTable::Question].view(index));
    for (int a = 0; a < 4; ++a)
        record.answers[a] = Cp1250::decode(lists[CategoryTable::Answer1 + a].view(index));
    record.correctAnswer = Cp1250::decode(lists[CategoryTable::Correct].view(index));
    record.phoneAnswer = Cp1250::decode(lists[CategoryTable::Phone].view(index));
    return record;
}

void QuestionBank::removeRecord(int category, int index)
{
    if (category < 0 || category >= CategoryTable::count)
        return;
    Category &c = m_categories[category];
    const bool asked = index >= 0 && index < c.lists[CategoryTable::Question].size();
    for (LineList &list : c.lists) {
        if (asked)
            c.played += list.view(index).toByteArray() + "\r\n";
        list.removeAt(index);
    }
}

const LineList &QuestionBank::list(int category, CategoryTable::List list) const
{
    static const LineList empty;
    if (category < 0 || category >= CategoryTable::count || list < 0 || list >= CategoryTable::ListCount)
        return empty;
    return m_categories[category].lists[list];
}

qsizetype QuestionBank::memoryBytes() const
{
    qsizetype bytes = 0;
    for (const Category &c : m_categories) {
        for (const LineList &list : c.lists)
            bytes += list.memoryBytes();
    }
    return bytes;
}
