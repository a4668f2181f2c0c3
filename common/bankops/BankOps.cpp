#include "BankOps.h"

#include "BankSession.h"
#include "Cp1250.h"

#include <QDir>

#include <algorithm>

namespace BankOps {

namespace {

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
    if (category < 0 || category >= CategoryTable::count)
        return {{}, QStringLiteral("nie ma kategorii %1").arg(category)};
    BankSession session(rootDir);
    const QString error = session.open(lockTimeoutMs);
    if (!error.isEmpty())
        return {{}, error};
    return loadIn(session, category);
}

QString save(const QString &rootDir, const CategoryQuestions &questions, int lockTimeoutMs)
{
    if (questions.category() < 0)
        return QStringLiteral("nie wczytano kategorii");
    BankSession session(rootDir);
    QString error = session.open(lockTimeoutMs);
    if (!error.isEmpty())
        return error;
    CategoryQuestions onDisk;
    error = session.readCategory(questions.category(), &onDisk);
    if (!error.isEmpty())
        return error;
    if (onDisk.loadedFiles() != questions.loadedFiles()) {
        return QStringLiteral("Pliki kategorii „%1” zmieniły się od wczytania (zapisała je gra albo edytor). "
                              "Wczytaj kategorię ponownie i wprowadź zmiany jeszcze raz.")
            .arg(CategoryTable::displayName(questions.category()));
    }
    return session.writeGroup(CategoryTable::stem(questions.category()), session.categoryFiles(questions));
}

int categoryByName(const QString &name)
{
    const QString wanted = name.simplified().toCaseFolded();
    for (int c = 0; c < CategoryTable::count; ++c) {
        if (CategoryTable::displayName(c).toCaseFolded() == wanted || CategoryTable::stem(c) == wanted)
            return c;
    }
    return -1;
}

QList<Hit> search(const CategoryQuestions &questions, const QString &text)
{
    QList<Hit> hits;
    const QString wanted = text.simplified();
    if (wanted.isEmpty())
        return hits;
    // Most lines are plain ASCII: matching their bytes first keeps a large bank quick to search.
    bool ascii = true;
    for (const QChar c : wanted)
        ascii = ascii && c.unicode() < 0x80;
    const QByteArray asciiWanted = wanted.toLatin1();
    static constexpr CategoryTable::List searched[] = {CategoryTable::Question, CategoryTable::Answer1,
                                                       CategoryTable::Answer2, CategoryTable::Answer3,
                                                       CategoryTable::Answer4, CategoryTable::Phone};
    for (qsizetype row = 0; row < questions.size(); ++row) {
        for (const CategoryTable::List list : searched) {
            const QByteArrayView line = questions.line(row, list);
            bool found;
            if (ascii && std::all_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x80; }))
                found = QLatin1StringView(line.data(), line.size()).contains(QLatin1StringView(asciiWanted), Qt::CaseInsensitive);
            else
                found = Cp1250::decode(line).contains(wanted, Qt::CaseInsensitive);
            if (found) {
                hits.append({questions.category(), row});
                break;
            }
        }
    }
    return hits;
}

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
