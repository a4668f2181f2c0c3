/*
 * Moves questions between the bank and a CSV table. Export reads the wanted categories within a
 * BankSession, builds the whole table in memory and saves it through a temporary file. Import runs
 * in stages: readRow turns records into encoded questions, importContent merges them into the
 * categories they name while looking for repeats, and one writeGroup stores the result. A bad row
 * stops the write but not the checking, so one run reports problems from the whole file. Both
 * directions depend on the column order of the Column enum.
 */
#include "common/bankops/CsvTransfer.h"

#include "common/bank/BankFiles.h"
#include "common/bankops/BankOps.h"
#include "common/bankops/BankSession.h"
#include "common/bank/Cp1250.h"
#include "common/bankops/Csv.h"
#include "common/bankops/QuestionFields.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace CsvTransfer {

namespace {

// Columns are found by position, not by header text. readRow computes AnswerA + a, so the four
// answers must stay consecutive, and exportContent and headerFields must keep this same order.
enum Column { CategoryColumn, QuestionColumn, AnswerA, AnswerB, AnswerC, AnswerD, RightColumn, PhoneColumn, ColumnCount };

QString columnName(int column)
{
    // Indexed by Column, so a new column needs its name at the same position.
    static const char *const names[ColumnCount] = {"kategoria", "pytanie", "odpowiedź A", "odpowiedź B",
                                                   "odpowiedź C", "odpowiedź D", "dobra odpowiedź", "telefon"};
    return QString::fromUtf8(names[column]);
}

QString shortQuote(const QString &text)
{
    // 57 characters and three dots make 60, so a shortened text is as long as the longest one
    // shown whole.
    const QString shown = text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
    return QStringLiteral("„") + shown + QStringLiteral("”");
}

// Looks at the first cell alone, with case and outer blanks ignored. The other titles are not
// checked, so a header in another order does not reorder the columns. The parser gives each record
// at least one field, which constFirst needs.
bool isHeader(const Csv::Record &record)
{
    const QString first = record.fields.constFirst().trimmed().toCaseFolded();
    return first == QStringLiteral("kategoria") || first == QStringLiteral("category");
}

struct Row
{
    // Kept for the repeat check, which names the earlier line when a question comes again.
    int line = 0;
    int category = -1;
    StoredQuestion question;
};

// The row as a question, or the first reason it cannot be one.
QString readRow(const Csv::Record &record, Row *row)
{
    // Each cell loses its export apostrophe before anything is compared, so the answers and the
    // right answer are matched as the author wrote them.
    QStringList f = record.fields;
    for (QString &field : f)
        field = Csv::cellText(field);
    // The field count is also the index of the first missing column: a row of 5 fields lacks
    // column 5, "odpowiedź D". A count of 1 usually means that the wrong separator was guessed,
    // hence the question in the message.
    if (f.size() < ColumnCount) {
        return QStringLiteral("brak kolumny „%1” (wiersz ma %2 z %3 kolumn; czy pola rozdziela „;” albo „,”?)")
            .arg(columnName(int(f.size()))).arg(f.size()).arg(int(ColumnCount));
    }
    // Blank cells past the eighth are let through; one with text is refused, as it may come from
    // an unquoted separator that shifted the fields. The message counts from 1, so index 8 is
    // column 9.
    for (qsizetype extra = ColumnCount; extra < f.size(); ++extra) {
        if (!f.at(extra).trimmed().isEmpty())
            return QStringLiteral("kolumna %1 jest nadmiarowa: %2").arg(extra + 1).arg(shortQuote(f.at(extra)));
    }
    row->line = record.line;
    row->category = BankOps::categoryByName(f.at(CategoryColumn));
    if (row->category < 0)
        return QStringLiteral("nieznana kategoria %1").arg(shortQuote(f.at(CategoryColumn)));

    QuestionText text;
    text.question = f.at(QuestionColumn);
    for (int a = 0; a < 4; ++a)
        text.answers[a] = f.at(AnswerA + a);
    text.phone = f.at(PhoneColumn);
    // The right answer is the text of one of the four, or, when it is none of them, its letter.
    const QString right = QuestionFields::oneLine(f.at(RightColumn));
    // All matches are collected, not just the first, so that an ambiguous right answer can be
    // refused below.
    QList<int> matching;
    for (int a = 0; a < 4; ++a) {
        if (QuestionFields::oneLine(text.answers[a]) == right)
            matching.append(a);
    }
    // The text match goes first. With answers "C", "A", "D", "B" and right answer "A", the second
    // answer is taken, since its text is "A". With four city names, "b" becomes "B" and gives
    // index 1.
    const QString letter = right.trimmed().toUpper();
    if (matching.isEmpty() && letter.size() == 1 && letter >= QStringLiteral("A") && letter <= QStringLiteral("D"))
        matching.append(letter.at(0).unicode() - u'A');
    if (matching.isEmpty()) {
        if (right.trimmed().isEmpty())
            return QStringLiteral("dobra odpowiedź: pole jest puste");
        return QStringLiteral("dobra odpowiedź %1 nie jest żadną z czterech odpowiedzi").arg(shortQuote(right));
    }
    // Equal answers leave no way to tell which one is meant. If answers A and C both match, the
    // message names those two; further matches are not listed.
    if (matching.size() > 1) {
        return QStringLiteral("dobra odpowiedź %1 pasuje do odpowiedzi %2 i %3; odpowiedzi muszą się różnić")
            .arg(shortQuote(right)).arg(QuestionFields::letter(matching[0])).arg(QuestionFields::letter(matching[1]));
    }
    text.correct = matching.constFirst();
    // An empty string from encode means that the question was stored in the row; otherwise its
    // reason becomes the reason for this row.
    return QuestionFields::encode(text, &row->question);
}

} // namespace

// The first title must remain one that isHeader knows, or an exported file's own header would be
// read as a question on import.
QStringList headerFields()
{
    return {QStringLiteral("Kategoria"), QStringLiteral("Pytanie"), QStringLiteral("A"), QStringLiteral("B"),
            QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("Dobra odpowiedź"), QStringLiteral("Telefon")};
}

// The lists are named in Column order, with the right answer as its text and not as a letter. Each
// row repeats its category's name, which readRow looks up again through categoryByName.
QByteArray exportContent(const QList<CategoryQuestions> &categories)
{
    QString text = Csv::record(headerFields());
    for (const CategoryQuestions &questions : categories) {
        const QString name = CategoryTable::displayName(questions.category());
        for (qsizetype row = 0; row < questions.size(); ++row) {
            QStringList fields{name};
            for (const CategoryTable::List list : {CategoryTable::Question, CategoryTable::Answer1, CategoryTable::Answer2,
                                                   CategoryTable::Answer3, CategoryTable::Answer4, CategoryTable::Correct,
                                                   CategoryTable::Phone})
                fields.append(Csv::textCell(questions.text(row, list)));
            text += Csv::record(fields);
        }
    }
    return Csv::utf8Bom + text.toUtf8();
}

// A negative category exports them all. Nothing is written to the target until all wanted
// categories have been read, so a bank error leaves an existing file as it was.
Exported exportFile(const QString &rootDir, const QString &csvPath, int category, int lockTimeoutMs)
{
    Exported result;
    // A save goes through a new file renamed over the old one: a pipe or a device there would
    // become a plain file, and what reads it would get nothing.
    const QFileInfo target(csvPath);
    if (target.exists() && !target.isFile()) {
        result.error = QDir::toNativeSeparators(csvPath)
                       + QStringLiteral(": to nie jest zwykły plik (folder, potok albo urządzenie); "
                                        "nie zastąpię go, podaj inną nazwę pliku");
        return result;
    }
    QList<CategoryQuestions> categories;
    {
        // The session lives only in this block: the questions are copied out, and the bank is no
        // longer held while the CSV is written, which may be slow.
        BankSession session(rootDir);
        result.error = session.open(lockTimeoutMs);
        if (!result.error.isEmpty())
            return result;
        for (int c = 0; c < CategoryTable::count; ++c) {
            if (category >= 0 && c != category)
                continue;
            CategoryQuestions questions;
            result.error = session.readCategory(c, &questions);
            if (!result.error.isEmpty())
                return result;
            result.questions += int(questions.size());
            categories.append(questions);
        }
    }
    const QByteArray content = exportContent(categories);
    QSaveFile file(csvPath);
    // The order matters: the data is synced before commit renames the new file over the old, so
    // the name does not come to point at unwritten content. When an earlier step fails, commit is
    // not reached and the old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !BankFiles::syncToDisk(file)
        || !file.commit()) {
        result.error = QDir::toNativeSeparators(csvPath) + QStringLiteral(": ") + file.errorString();
        result.questions = 0;
    }
    return result;
}

Imported importContent(const QString &rootDir, const QByteArray &csv, Mode mode, int lockTimeoutMs)
{
    Imported result;
    const Csv::Table table = Csv::parse(csv);
    QList<Row> rows;
    for (const Csv::Record &record : table.records) {
        if (record.line == table.records.constFirst().line && isHeader(record))
            continue;
        Row row;
        const QString reason = readRow(record, &row);
        if (reason.isEmpty())
            rows.append(row);
        else
            result.problems.append({record.line, reason});
    }
    result.encoding = table.encoding;
    // Records before the open quote were parsed and are still checked, but this problem keeps them
    // from being stored.
    if (table.errorLine > 0)
        result.problems.append({table.errorLine, QStringLiteral("cudzysłów otwarty tutaj nie zamyka się do końca pliku")});
    if (table.undecodableLine > 0) {
        result.problems.append({table.undecodableLine,
                                QStringLiteral("plik jest w UTF-8, a ten wiersz nie (wklejony z pliku w innym kodowaniu?); "
                                               "zapisz cały plik jako UTF-8")});
    }
    // Reached, for instance, by a file with just a header. Without this, Replace would succeed
    // while doing nothing.
    if (rows.isEmpty() && result.problems.isEmpty())
        result.problems.append({0, QStringLiteral("plik nie ma żadnego pytania")});

    // Opened even when rows were refused, so that the good rows are still checked for repeats and
    // reported in the same run.
    BankSession session(rootDir);
    result.error = session.open(lockTimeoutMs);
    if (!result.error.isEmpty())
        return result;
    // Stays empty for a category that the file does not name; such a category is neither read nor
    // written.
    std::array<std::optional<CategoryQuestions>, CategoryTable::count> categories;
    // The sign tells the two apart: file lines start at 1, and bank row 0 is kept as -1, row 4 as
    // -5. Negated, the value is the question's number counted from 1.
    std::array<QHash<QString, int>, CategoryTable::count> seen;  // question -> line, or -row for the bank's
    for (const Row &row : rows) {
        auto &questions = categories[row.category];
        // The first row naming a category loads it. Lists of unequal length stop the import in
        // both modes, because appending to them would pair a question with another's answers.
        if (!questions) {
            questions.emplace();
            result.error = session.readCategory(row.category, &*questions);
            if (result.error.isEmpty())
                result.error = questions->lineCountProblem();
            if (!result.error.isEmpty())
                return result;
            // Only Add records the bank's questions as seen. In Replace they are about to go, so a
            // row may repeat one of them, but not another row of the file.
            if (mode == Mode::Add) {
                for (qsizetype r = 0; r < questions->size(); ++r)
                    seen[row.category].insert(QuestionFields::looseKey(questions->line(r, CategoryTable::Question)), int(-r - 1));
            } else {
                questions->clear();
            }
        }
        // Repeats are sought within one category; the same question under two categories is
        // accepted.
        const QString key = QuestionFields::looseKey(row.question[CategoryTable::Question]);
        const auto earlier = seen[row.category].constFind(key);
        if (earlier != seen[row.category].constEnd()) {
            result.problems.append(
                {row.line, *earlier > 0 ? QStringLiteral("to samo pytanie co w wierszu %1").arg(*earlier)
                                        : QStringLiteral("to pytanie już jest w kategorii „%1” (pytanie %2)")
                                              .arg(CategoryTable::displayName(row.category)).arg(-*earlier)});
            continue;
        }
        seen[row.category].insert(key, row.line);
        questions->append(row.question);
        ++result.rows[row.category];
        ++result.total;
    }
    // Problems were added in separate passes: unreadable rows, whole-file problems, then repeats.
    // Sorting puts them in file order.
    std::stable_sort(result.problems.begin(), result.problems.end(),
                     [](const Problem &a, const Problem &b) { return a.line < b.line; });
    // The counts so far are of rows merged in memory only, so they return to zero when nothing is
    // written.
    if (!result.problems.isEmpty()) {
        result.rows = {};
        result.total = 0;
        return result;
    }
    QList<BankFiles::FileContent> files;
    for (const auto &questions : categories) {
        if (questions)
            files += session.categoryFiles(*questions);
    }
    // One group for the whole file: a crash leaves all of it in the bank or none of it.
    result.error = session.writeGroup(QStringLiteral("import"), files);
    if (!result.error.isEmpty()) {
        result.rows = {};
        result.total = 0;
    }
    return result;
}

// The file is read before the bank is opened, so an unreadable path fails without waiting for the
// lock.
Imported importFile(const QString &rootDir, const QString &csvPath, Mode mode, int lockTimeoutMs)
{
    Imported result;
    QByteArray content;
    QString error;
    if (!BankFiles::readWhole(csvPath, &content, &error)) {
        result.error = QDir::toNativeSeparators(error);
        return result;
    }
    return importContent(rootDir, content, mode, lockTimeoutMs);
}

}
