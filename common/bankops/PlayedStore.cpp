/*
 * Keeps questions already played as plain lines, one question after another, and puts them back
 * into the bank. parse and content convert between the file's bytes and questions, and damage
 * checks the fields of what was read. restore works inside one BankSession: it checks the played
 * questions, merges them into their categories and writes the categories and the emptied played
 * files together. count only reads.
 */
#include "common/bankops/PlayedStore.h"

#include "common/bank/FieldRules.h"
#include "common/bankops/BankSession.h"
#include "common/bankops/Counted.h"
#include "common/bank/LineList.h"
#include "common/bankops/QuestionFields.h"

#include <QSet>

namespace PlayedStore {

// The output list is cleared before the check, so on an error the caller gets an empty list and
// not a part of the file.
QString parse(const QByteArray &content, const QString &fileName, QList<StoredQuestion> *questions)
{
    const LineList lines = LineList::fromFileContent(content);
    questions->clear();
    if (lines.size() % CategoryTable::ListCount != 0) {
        return QStringLiteral("%1:%2: zapisane pytanie jest niepełne (%3 wierszy, pytanie ma ich %4)")
            .arg(fileName)
            .arg(lines.size() - lines.size() % CategoryTable::ListCount + 1)
            .arg(lines.size() % CategoryTable::ListCount)
            .arg(CategoryTable::ListCount);
    }
    questions->reserve(lines.size() / CategoryTable::ListCount);
    // A question's lines stand in CategoryTable::List order, the order in which content writes
    // them.
    for (qsizetype i = 0; i < lines.size(); i += CategoryTable::ListCount) {
        StoredQuestion question;
        for (int l = 0; l < CategoryTable::ListCount; ++l)
            question[l] = lines.at(i + l);
        questions->append(question);
    }
    return {};
}

QByteArray content(const QList<StoredQuestion> &questions)
{
    QByteArray bytes;
    for (const StoredQuestion &question : questions) {
        for (const QByteArray &line : question)
            bytes += line + "\r\n";
    }
    return bytes;
}

QStringList damage(const QList<StoredQuestion> &questions, const QString &fileName)
{
    QStringList found;
    for (qsizetype q = 0; q < questions.size(); ++q) {
        const FieldRules::Problem problem = FieldRules::questionProblem(questions.at(q));
        if (!problem.ok()) {
            found.append(QStringLiteral("%1:%2: zapisane pytanie %3: %4")
                             .arg(fileName)
                             .arg(q * CategoryTable::ListCount + problem.list + 1)
                             .arg(q + 1)
                             .arg(problem.text()));
        }
    }
    return found;
}

// All or nothing across the chosen categories; a negative category means all of them. Files are
// only collected in the loop and written after it, so an error on the way leaves the bank
// unchanged.
Restored restore(const QString &rootDir, int category, int lockTimeoutMs)
{
    Restored result;
    BankSession session(rootDir);
    result.error = session.open(lockTimeoutMs);
    if (!result.error.isEmpty())
        return result;
    QList<BankFiles::FileContent> files;
    for (int c = 0; c < CategoryTable::count; ++c) {
        if (category >= 0 && c != category)
            continue;
        QList<StoredQuestion> played;
        result.error = session.readPlayed(c, &played);
        if (!result.error.isEmpty())
            return {0, 0, result.error, {}};
        const QStringList damaged = damage(played, CategoryTable::playedFileName(c));
        // Damage does not end the loop: later categories are still checked, so the caller gets the
        // full list, but they are no longer merged, since nothing will be written.
        if (!damaged.isEmpty()) {
            result.damaged += damaged;
            continue;
        }
        if (played.isEmpty() || !result.damaged.isEmpty())
            continue;
        CategoryQuestions questions;
        result.error = session.readCategory(c, &questions);
        if (result.error.isEmpty())
            result.error = questions.lineCountProblem();
        if (!result.error.isEmpty())
            return {0, 0, result.error, {}};
        // Looked up by loose key, so a question that differs from the bank's only in ways the key
        // ignores is not added again.
        QSet<QString> inBank;
        for (qsizetype row = 0; row < questions.size(); ++row)
            inBank.insert(QuestionFields::looseKey(questions.line(row, CategoryTable::Question)));
        for (const StoredQuestion &question : played) {
            const QString key = QuestionFields::looseKey(question[CategoryTable::Question]);
            if (inBank.contains(key)) {
                ++result.skipped;
                continue;
            }
            // Adding the key at once makes a question played twice come back once; its second copy
            // counts as skipped.
            inBank.insert(key);
            questions.append(question);
            ++result.restored;
        }
        files += session.categoryFiles(questions);
        // The played file is emptied in the same group that stores its questions. Written apart, a
        // crash between the two could lose questions or leave them in both places. Skipped
        // questions leave the played file too, as the bank already holds them.
        files.append({session.path(CategoryTable::playedFileName(c)), QByteArray()});
    }
    if (!result.damaged.isEmpty()) {
        return {0, 0,
                QStringLiteral("zagrane pytania są uszkodzone (%1), więc nie przywrócono żadnego, a ich pliki "
                               "zostały bez zmian; popraw je albo usuń (marbelio-bank check pokaże, gdzie)")
                    .arg(Counted::counted(result.damaged.size(), "błąd", "błędy", "błędów")),
                result.damaged};
    }
    // With nothing played there are no files, and the result is a success with zero counts.
    if (!files.isEmpty())
        result.error = session.writeGroup(QStringLiteral("restore"), files);
    // The counts were made before writing, so a failed write must take them back.
    if (!result.error.isEmpty())
        result.restored = result.skipped = 0;
    return result;
}

Counts count(const QString &rootDir, int lockTimeoutMs)
{
    Counts counts;
    BankSession session(rootDir);
    counts.error = session.open(lockTimeoutMs);
    if (!counts.error.isEmpty())
        return counts;
    for (int c = 0; c < CategoryTable::count; ++c) {
        QList<StoredQuestion> played;
        const QString error = session.readPlayed(c, &played);
        // -1 marks a category whose played file could not be read, as distinct from 0 for one with
        // nothing played. The other categories are still counted, and error keeps the last reason
        // met.
        counts.kept[c] = error.isEmpty() ? int(played.size()) : -1;
        if (!error.isEmpty())
            counts.error = error;
    }
    return counts;
}

}
