/*
 * Loads, saves and searches categories, with a new BankSession for each call that touches the
 * disk. Loading and saving are separate sessions, so the bank is not held while the author edits;
 * save makes up for that by reading the files again and comparing them with the bytes that were
 * loaded. Failures come back as text, and an empty text means success.
 */
#include "common/bankops/BankOps.h"

#include "common/bankops/BankSession.h"
#include "common/bank/Cp1250.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace BankOps {

namespace {

// Needs an open session. Line counts are checked only after a successful read; on a mismatch the
// questions are returned along with the error, so callers must look at the error first.
Loaded loadIn(const BankSession &session, int category)
{
    Loaded loaded;
    loaded.error = session.readCategory(category, &loaded.questions);
    if (loaded.error.isEmpty())
        loaded.error = loaded.questions.lineCountProblem();
    return loaded;
}

} // namespace

Loaded load(const QString &rootDir, int category, int lockTimeoutMs)
{
    // The number is checked before the session opens, so a wrong one never waits for the lock.
    if (category < 0 || category >= CategoryTable::count)
        return {{}, QStringLiteral("nie ma kategorii %1").arg(category)};
    BankSession session(rootDir);
    const QString error = session.open(lockTimeoutMs);
    if (!error.isEmpty())
        return {{}, error};
    return loadIn(session, category);
}

// After a save that changed the files, the same object still carries the bytes of its own loading,
// so it must be loaded again before the next save.
QString save(const QString &rootDir, const CategoryQuestions &questions, int lockTimeoutMs)
{
    if (questions.category() < 0)
        return QStringLiteral("nie wczytano kategorii");
    BankSession session(rootDir);
    QString error = session.open(lockTimeoutMs);
    if (!error.isEmpty())
        return error;
    // Read in the same session that writes, so the lock covers the comparison and the replacement
    // together.
    CategoryQuestions onDisk;
    error = session.readCategory(questions.category(), &onDisk);
    if (!error.isEmpty())
        return error;
    // Compares whole files, so a difference in line ends alone also refuses the save.
    if (onDisk.loadedFiles() != questions.loadedFiles()) {
        return QStringLiteral("Pliki kategorii „%1” zmieniły się od wczytania (zapisała je gra albo edytor). "
                              "Wczytaj kategorię ponownie i wprowadź zmiany jeszcze raz.")
            .arg(CategoryTable::displayName(questions.category()));
    }
    return session.writeGroup(CategoryTable::stem(questions.category()), session.categoryFiles(questions));
}

int categoryByName(const QString &name)
{
    // Blanks inside the name shrink to one too: " HISTORIA  Polski " becomes "historia polski" and
    // finds category 3.
    const QString wanted = name.simplified().toCaseFolded();
    for (int c = 0; c < CategoryTable::count; ++c) {
        if (CategoryTable::displayName(c).toCaseFolded() == wanted || CategoryTable::stem(c) == wanted)
            return c;
    }
    return -1;
}

namespace {

// Lower case within the code page itself, byte for byte, so a search reads no line decoded.
const std::array<char, 256> &lowerBytes()
{
    // Built on the first call and kept for later searches.
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString lower = Cp1250::decode(QByteArrayView(&byte, 1)).toLower();
            bool ok = false;
            const QByteArray back = Cp1250::encode(lower, &ok);
            // A byte whose lower case does not fit in one byte of the code page stays as it is.
            // For example 0x8C (Ś) becomes 0x9C (ś).
            t[b] = ok && back.size() == 1 ? back.at(0) : byte;
        }
        return t;
    }();
    return table;
}

} // namespace

// Folds the wanted text and each line through the same table, then compares bytes.
QList<Hit> search(const CategoryQuestions &questions, const QString &text)
{
    QList<Hit> hits;
    bool ok = false;
    QByteArray wanted = Cp1250::encode(text.simplified(), &ok);
    // An empty text would be found in every line, so it gives no hits.
    if (wanted.isEmpty() || !ok)
        return hits;  // text the bank cannot hold is in no line
    const auto &lower = lowerBytes();
    for (char &c : wanted)
        c = lower[uchar(c)];
    // The Correct list is not searched, so text that stands only there gives no hit.
    static constexpr CategoryTable::List searched[] = {CategoryTable::Question, CategoryTable::Answer1,
                                                       CategoryTable::Answer2, CategoryTable::Answer3,
                                                       CategoryTable::Answer4, CategoryTable::Phone};
    QByteArray folded;
    for (qsizetype row = 0; row < questions.size(); ++row) {
        for (const CategoryTable::List list : searched) {
            const QByteArrayView line = questions.line(row, list);
            // Folding keeps the length, and one buffer serves all lines.
            folded.resize(line.size());
            std::transform(line.begin(), line.end(), folded.begin(), [&lower](char c) { return lower[uchar(c)]; });
            if (folded.contains(wanted)) {
                hits.append({questions.category(), row});
                // One matching line is enough; a question is listed once.
                break;
            }
        }
    }
    return hits;
}

// Hits and an error can come back together. If several categories fail, the error of the last one
// is kept.
Found searchBank(const QString &rootDir, const QString &text, int lockTimeoutMs)
{
    Found found;
    BankSession session(rootDir);
    found.error = session.open(lockTimeoutMs);
    if (!found.error.isEmpty())
        return found;
    for (int c = 0; c < CategoryTable::count; ++c) {
        CategoryQuestions questions;
        const QString error = session.readCategory(c, &questions);
        if (!error.isEmpty()) {
            found.error = error;
            continue;  // the other categories are still worth searching
        }
        found.hits += search(questions, text);
    }
    return found;
}

}
