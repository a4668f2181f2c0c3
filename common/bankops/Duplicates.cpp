/*
 * Finds repeated questions in two passes over one list of entries. Each non-blank question is
 * reduced to three ever looser forms: its loose key, its bare words joined, and its set of words.
 * The first pass matches the first two forms through hash tables; the second compares word sets,
 * but only for questions sharing an uncommon word. Pairs keep the order of the entries, so the
 * categories must come in table order for "first" to be the earlier.
 */
#include "common/bankops/Duplicates.h"

#include "common/bank/Cp1250.h"
#include "common/bankops/QuestionFields.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace Duplicates {

namespace {

// Letters without their marks, digits kept, everything else a word break.
QStringList words(const QString &text)
{
    // Decomposition turns "ó" into "o" and a combining mark, which the loop drops; "ł" has no
    // decomposition and is replaced by hand. So "Żółw" becomes "zolw". Case folding comes first,
    // so only the small "ł" needs handling.
    const QString folded = text.toCaseFolded().normalized(QString::NormalizationForm_D);
    QStringList result;
    QString word;
    for (const QChar c : folded) {
        // Must precede the letter test: a mark is not a letter and would otherwise cut the word in
        // two.
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c.isLetterOrNumber()) {
            word += c == u'ł' ? u'l' : c;
        } else if (!word.isEmpty()) {
            result.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        result.append(word);
    return result;
}

struct Entry
{
    Place place;
    QString loose;
    QString bare;  // the words joined: what is left when punctuation and marks go
    QSet<QString> wordSet;
};

} // namespace

QList<Pair> find(const QList<CategoryQuestions> &categories, int minSimilarity)
{
    QList<Entry> entries;
    for (const CategoryQuestions &questions : categories) {
        for (qsizetype row = 0; row < questions.size(); ++row) {
            const QByteArrayView line = questions.line(row, CategoryTable::Question);
            const QString text = Cp1250::decode(line);
            // Blank questions are left out, so an index into entries is not a row; the row is kept
            // in Place.
            if (text.trimmed().isEmpty())
                continue;
            const QStringList w = words(text);
            entries.append({{questions.category(), row}, QuestionFields::looseKey(line), w.join(u' '),
                            QSet<QString>(w.cbegin(), w.cend())});
        }
    }

    QList<Pair> exact;
    QList<Pair> near;
    QHash<QString, qsizetype> byLoose;
    QHash<QString, qsizetype> byBare;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry &e = entries.at(i);
        // Copies are paired with the first one: three equal questions give 1-2 and 1-3, not 2-3.
        if (const auto it = byLoose.constFind(e.loose); it != byLoose.constEnd()) {
            exact.append({entries.at(*it).place, e.place, 100, true});
            continue;
        }
        byLoose.insert(e.loose, i);
        if (const auto it = byBare.constFind(e.bare); it != byBare.constEnd() && !e.bare.isEmpty()) {
            near.append({entries.at(*it).place, e.place, 100, false});
            continue;
        }
        byBare.insert(e.bare, i);
    }

    // Questions sharing most of their words: candidates come from the words few questions use,
    // so a large bank is not compared pair by pair.
    constexpr qsizetype commonWord = 64;
    QHash<QString, QList<qsizetype>> postings;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        for (const QString &word : entries.at(i).wordSet)
            postings[word].append(i);
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry &a = entries.at(i);
        // With one or two distinct words a share says little, so such questions are paired only by
        // the first pass.
        if (a.wordSet.size() < 3)
            continue;
        QSet<qsizetype> candidates;
        for (const QString &word : a.wordSet) {
            const QList<qsizetype> &list = postings.value(word);
            if (list.size() > commonWord)
                continue;
            // Taking only later entries yields each pair once, the earlier question first.
            for (const qsizetype j : list) {
                if (j > i)
                    candidates.insert(j);
            }
        }
        for (const qsizetype j : std::as_const(candidates)) {
            const Entry &b = entries.at(j);
            if (b.wordSet.size() < 3 || a.loose == b.loose || a.bare == b.bare)
                continue;  // reported above
            const qsizetype shared = std::count_if(a.wordSet.cbegin(), a.wordSet.cend(),
                                                   [&b](const QString &w) { return b.wordSet.contains(w); });
            // Shared words over all distinct words, rounded down: two questions of 9 words sharing
            // 8 give 800 / 10 = 80. The same words in another order give 100, though not exact.
            // Both sets have at least 3 words, so the divisor is never zero.
            const int similarity = int(100 * shared / (a.wordSet.size() + b.wordSet.size() - shared));
            if (similarity >= minSimilarity)
                near.append({a.place, b.place, similarity, false});
        }
    }
    auto key = [](const Pair &p) { return std::tuple(p.first.category, p.first.row, p.second.category, p.second.row); };
    // A QSet has no fixed order, so without sorting the near pairs could change places from run to
    // run.
    std::sort(near.begin(), near.end(), [&key](const Pair &x, const Pair &y) { return key(x) < key(y); });
    return exact + near;
}

}
