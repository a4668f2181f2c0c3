/*
 * Reads a product folder's bank files and turns each departure from what the game expects into a
 * Problem. For each category the lists are loaded, compared row by row and searched for repeated
 * questions, then the store of played questions is examined; the file of category names comes
 * last. Each file goes through one reading step that splits it into lines and checks the raw
 * bytes, so the later steps look only at content. Findings gather with a sort number and are put
 * in file and line order once everything has been read. Nothing is written to the folder.
 */
#include "tools/bank/BankCheck.h"

#include "common/bank/CategoryTable.h"
#include "common/bank/Cp1250.h"
#include "common/bankops/QuestionFields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <optional>

namespace BankCheck {

namespace {

// How a line ended in the file. None can only occur on the last line, when the content stops
// without a CR or LF.
enum class Ending { CrLf, Cr, Lf, None };

// One line without its ending bytes. Text stays as raw bytes, because the length limit, the column
// numbers and the comparison of answers all work on bytes, not on decoded characters.
struct Line
{
    QByteArray text;
    Ending ending = Ending::CrLf;
};

// Splits the way the game reads: CR LF, a lone CR and a lone LF each end a line, a last line
// without an ending still counts, an empty file has no lines. The ending is kept for the report.
QList<Line> splitLines(const QByteArray &content)
{
    QList<Line> lines;
    qsizetype pos = 0;
    const qsizetype n = content.size();
    // Each pass consumes at least one byte, so the loop ends. For "a", CR LF, CR, "b" it gives "a"
    // with CrLf, an empty line with Cr and "b" with None. Content that ends in a line ending adds
    // no empty line after it, since pos then equals n.
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && content[end] != '\r' && content[end] != '\n')
            ++end;
        Line line{content.mid(pos, end - pos), Ending::None};
        if (end == n) {
            // CR LF has to be tested before a lone CR, or the pair would count as two lines and
            // shift every later row. The test of end + 1 keeps a CR in the last byte from reading
            // past the content.
            pos = n;
        } else if (content[end] == '\r' && end + 1 < n && content[end + 1] == '\n') {
            line.ending = Ending::CrLf;
            pos = end + 2;
        } else {
            line.ending = content[end] == '\r' ? Ending::Cr : Ending::Lf;
            pos = end + 1;
        }
        lines.append(line);
    }
    return lines;
}

// Decodes bytes for a message and keeps it short: text over 60 characters is cut to 57 plus three
// dots, so it is again 60 long without the quotation marks.
QString quoted(const QByteArray &bytes)
{
    QString text = Cp1250::decode(bytes);
    if (text.size() > 60)
        text = text.left(57) + QStringLiteral("...");
    return QStringLiteral("„") + text + QStringLiteral("”");
}

QString fieldName(CategoryTable::List list)
{
    // The check's reports have always called the telephone line by its full name.
    return list == CategoryTable::Phone ? QStringLiteral("odpowiedź telefonu") : QuestionFields::fieldName(list);
}

// Holds the state of one check. The findings, counters and seen questions only grow and are not
// reset, so an object serves a single run().
class Checker
{
public:
    explicit Checker(const QString &productDir) : m_dir(productDir) {}

    Report run()
    {
        // Categories go in ascending order, which makes the lowest category the one that a
        // question repeated across categories is traced back to.
        for (int category = 0; category < CategoryTable::count; ++category) {
            checkCategory(category);
            checkPlayedStore(category);
        }
        checkCategoryNames();
        // Findings arrive by kind of check, not by place: all byte problems of a file come before
        // its empty fields, for instance. Sorting by order and then line gives the reader one pass
        // through each list. The sort is stable, so several findings on one line keep the order in
        // which they were added.
        std::stable_sort(m_found.begin(), m_found.end(), [](const Found &a, const Found &b) {
            return a.order != b.order ? a.order < b.order : a.problem.line < b.problem.line;
        });
        for (const Found &f : m_found)
            m_report.problems.append(f.problem);
        return m_report;
    }

private:
    // A problem together with its sort number. The number stays here because Report hands out only
    // the problems.
    struct Found
    {
        int order;
        Problem problem;
    };

    void add(int order, const QString &file, int line, Kind kind, const QString &reason)
    {
        m_found.append({order, Problem{file, line, kind, reason}});
    }

    // Loads a file and runs the byte checks on it, so callers must not repeat them. A missing or
    // unreadable file is reported here and gives nullopt, while an empty file gives an empty list;
    // callers rely on that difference to skip the first and still count the second.
    std::optional<QList<Line>> read(int order, const QString &file)
    {
        QFile f(m_dir + QLatin1Char('/') + file);
        if (!f.exists()) {
            add(order, file, 0, Kind::MissingFile, QStringLiteral("brak pliku"));
            return std::nullopt;
        }
        if (!f.open(QIODevice::ReadOnly)) {
            add(order, file, 0, Kind::MissingFile,
                QStringLiteral("nie da się odczytać: %1").arg(f.errorString()));
            return std::nullopt;
        }
        // Counted only after a successful open, so missing and unreadable files are left out of
        // the total.
        ++m_report.files;
        const QList<Line> lines = splitLines(f.readAll());
        checkBytes(order, file, lines);
        return lines;
    }

    // What every text file of the product must satisfy, whatever it holds.
    void checkBytes(int order, const QString &file, const QList<Line> &lines)
    {
        for (int i = 0; i < lines.size(); ++i) {
            const Line &line = lines[i];
            const int number = i + 1;
            if (line.text.size() > maxLineBytes) {
                add(order, file, number, Kind::LongLine,
                    QStringLiteral("wiersz ma %1 bajtów, mieści się najwyżej %2")
                        .arg(line.text.size()).arg(maxLineBytes));
            }
            // A line gets one finding for undefined bytes however many it holds: the first is
            // named with its column and the rest are counted. Two such bytes at offsets 4 and 9
            // give column 5 and "1 more".
            int undefined = 0;
            int first = -1;
            for (int b = 0; b < line.text.size(); ++b) {
                // The cast matters where char is signed: a byte such as 0x81 would otherwise be
                // negative here and in the hexadecimal text below.
                if (Cp1250::isUndefinedByte(static_cast<unsigned char>(line.text[b]))) {
                    if (first < 0)
                        first = b;
                    ++undefined;
                }
            }
            if (undefined > 0) {
                QString reason = QStringLiteral("bajt 0x%1 w kolumnie %2 nie jest znakiem windows-1250")
                                     .arg(static_cast<unsigned char>(line.text[first]), 2, 16, QLatin1Char('0'))
                                     .arg(first + 1);
                if (undefined > 1)
                    reason += QStringLiteral(" (i jeszcze %1 w tym wierszu)").arg(undefined - 1);
                add(order, file, number, Kind::UndefinedByte, reason);
            }
            if (const qsizetype at = FieldRules::controlAt(line.text); at >= 0) {
                int others = 0;
                // The search goes on behind the first hit, each time in a shorter view, so next
                // counts from the start of that view and not of the line. For "a", tab, "b", tab,
                // at is 1, rest is "b" and a tab, and others ends as 1. A hit on the last byte
                // leaves an empty view, which sliced() allows.
                QByteArrayView rest = QByteArrayView(line.text).sliced(at + 1);
                for (qsizetype next; (next = FieldRules::controlAt(rest)) >= 0; rest = rest.sliced(next + 1))
                    ++others;
                QString reason = QStringLiteral("znak sterujący %1 w kolumnie %2")
                                     .arg(FieldRules::controlName(uchar(line.text[at])))
                                     .arg(at + 1);
                if (others > 0)
                    reason += QStringLiteral(" (i jeszcze %1 w tym wierszu)").arg(others);
                add(order, file, number, Kind::ControlCharacter, reason);
            }
            switch (line.ending) {
            case Ending::CrLf:
                break;
            case Ending::Cr:
                add(order, file, number, Kind::LoneCr, QStringLiteral("wiersz kończy się samym CR zamiast CR LF"));
                break;
            case Ending::Lf:
                add(order, file, number, Kind::LoneLf, QStringLiteral("wiersz kończy się samym LF zamiast CR LF"));
                break;
            case Ending::None:
                add(order, file, number, Kind::NoFinalLineEnd, QStringLiteral("ostatni wiersz nie kończy się CR LF"));
                break;
            }
        }
    }

    // Checks the parallel lists of one category, where row i of each list belongs to the same
    // question. The steps build on each other: reading, line counts, empty fields, repeated
    // questions and finally the correct answers.
    void checkCategory(int category)
    {
        using CategoryTable::List;
        // An entry without a value means that the file could not be read and has been reported.
        // Each later step must test for it before using the list.
        std::array<std::optional<QList<Line>>, CategoryTable::ListCount> lists;
        std::array<QString, CategoryTable::ListCount> files;
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            files[l] = CategoryTable::fileName(category, List(l));
            lists[l] = read(order(category, l), files[l]);
        }
        // Counts lines, so a blank question line is included in the total.
        if (lists[CategoryTable::Question])
            m_report.questions += int(lists[CategoryTable::Question]->size());

        // The question list sets the count (the game draws by it); without it, the first list read.
        int reference = -1;
        for (int l = 0; l < CategoryTable::ListCount && reference < 0; ++l) {
            if (lists[l])
                reference = l;
        }
        // No list could be read, so there is nothing to compare; each file already has its own
        // finding.
        if (reference < 0)
            return;
        const qsizetype count = lists[reference]->size();
        bool allEmpty = true;
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            if (!lists[l])
                continue;
            allEmpty = allEmpty && lists[l]->isEmpty();
            const qsizetype size = lists[l]->size();
            if (l != reference && size != count) {
                add(order(category, l), files[l], int(std::min(size, count)) + 1, Kind::LineCount,
                    QStringLiteral("ma %1 wierszy, a %2 ma %3")
                        .arg(size).arg(QFileInfo(files[reference]).fileName()).arg(count));
            }
        }
        // Judged over the lists that were read, so a missing list doesn't hide an empty category.
        // There are no rows left to check, hence the return. If just some lists are empty, the
        // line counts above have already told of it.
        if (allEmpty) {
            add(order(category, reference), files[reference], 0, Kind::NoQuestions,
                QStringLiteral("kategoria „%1” nie ma pytań").arg(CategoryTable::displayName(category)));
            return;
        }

        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            if (!lists[l])
                continue;
            for (int i = 0; i < lists[l]->size(); ++i) {
                if (FieldRules::isBlank(lists[l]->at(i).text)) {
                    add(order(category, l), files[l], i + 1, Kind::EmptyField,
                        QStringLiteral("puste pole: %1").arg(fieldName(List(l))));
                }
            }
        }

        if (const auto &questions = lists[CategoryTable::Question]) {
            QHash<QString, int> seen;
            for (int i = 0; i < questions->size(); ++i) {
                // Blank questions are reported as empty fields. Without this they would also count
                // as duplicates of each other.
                if (FieldRules::isBlank(questions->at(i).text))
                    continue;
                const QString key = QuestionFields::looseKey(questions->at(i).text);
                const auto it = seen.constFind(key);
                if (it != seen.constEnd()) {
                    add(order(category, CategoryTable::Question), files[CategoryTable::Question], i + 1,
                        Kind::DuplicateQuestion, QStringLiteral("to samo pytanie co w wierszu %1").arg(*it));
                    continue;
                }
                seen.insert(key, i + 1);
                // Reached only for the first occurrence within the category, so a repeated
                // question is compared with other categories once. The entry of the earliest
                // category is kept, and a third category holding the question is also pointed to
                // that one.
                const auto other = m_questionsSeen.constFind(key);
                if (other != m_questionsSeen.constEnd()) {
                    add(order(category, CategoryTable::Question), files[CategoryTable::Question], i + 1,
                        Kind::QuestionInTwoCategories,
                        QStringLiteral("to samo pytanie co w %1:%2 (kategoria „%3”)")
                            .arg(CategoryTable::fileName(other->first, CategoryTable::Question))
                            .arg(other->second)
                            .arg(CategoryTable::displayName(other->first)));
                } else {
                    m_questionsSeen.insert(key, {category, i + 1});
                }
            }
        }

        checkCorrectAnswers(category, lists, files);
    }

    // The game's store of played questions: only present once questions were played.
    void checkPlayedStore(int category)
    {
        const QString file = CategoryTable::playedFileName(category);
        if (!QFileInfo::exists(m_dir + QLatin1Char('/') + file))
            return;
        // The store has no number of its own among the lists, so it borrows that of the category's
        // last list. That keeps its findings ahead of the next category.
        const int at = order(category, CategoryTable::ListCount - 1);
        const auto lines = read(at, file);
        if (!lines)
            return;
        const qsizetype whole = lines->size() / CategoryTable::ListCount;
        if (lines->size() % CategoryTable::ListCount != 0) {
            add(at, file, int(whole * CategoryTable::ListCount) + 1, Kind::PlayedStore,
                QStringLiteral("zapisane pytanie jest niepełne: %1 z %2 wierszy")
                    .arg(lines->size() % CategoryTable::ListCount).arg(CategoryTable::ListCount));
        }
        // What restore would refuse; what every file must satisfy byte by byte is reported already.
        for (qsizetype q = 0; q < whole; ++q) {
            FieldRules::Lines question;
            // The lines of a stored question follow the numbering of CategoryTable::List, so l
            // serves both as the field and as the offset from the question's first line.
            for (int l = 0; l < CategoryTable::ListCount; ++l)
                question[l] = lines->at(q * CategoryTable::ListCount + l).text;
            const int first = int(q * CategoryTable::ListCount) + 1;
            for (int l = 0; l < CategoryTable::ListCount; ++l) {
                if (FieldRules::isBlank(question[l])) {
                    add(at, file, first + l, Kind::PlayedStore,
                        QStringLiteral("zapisane pytanie %1: puste pole: %2").arg(q + 1).arg(fieldName(CategoryTable::List(l))));
                }
            }
            const QString right = FieldRules::rightAnswerProblem(question);
            // A blank correct answer was reported in the loop above; the second condition stops it
            // from being reported twice.
            if (!right.isEmpty() && !FieldRules::isBlank(question[CategoryTable::Correct])) {
                add(at, file, first + CategoryTable::Correct, Kind::PlayedStore,
                    QStringLiteral("zapisane pytanie %1: %2").arg(q + 1).arg(right));
            }
        }
    }

    // The game compares the correct answer with the four answers as text; exactly one must match.
    void checkCorrectAnswers(int category,
                             const std::array<std::optional<QList<Line>>, CategoryTable::ListCount> &lists,
                             const std::array<QString, CategoryTable::ListCount> &files)
    {
        const auto &correct = lists[CategoryTable::Correct];
        if (!correct)
            return;
        // Lists may differ in length, which is reported elsewhere, so only rows present in all
        // five lists are compared. Without this limit at() could go past the end of a shorter
        // list.
        qsizetype rows = correct->size();
        for (int a = CategoryTable::Answer1; a <= CategoryTable::Answer4; ++a) {
            if (!lists[a])
                return;  // reported as missing; comparing with an absent list says nothing more
            rows = std::min(rows, lists[a]->size());
        }
        for (int i = 0; i < rows; ++i) {
            const QByteArray &right = correct->at(i).text;
            if (FieldRules::isBlank(right))
                continue;  // reported as empty
            QStringList matching;
            QStringList nearly;
            for (int a = CategoryTable::Answer1; a <= CategoryTable::Answer4; ++a) {
                const QByteArray &answer = lists[a]->at(i).text;
                // Turns the list number into the letter for the message: Answer1 becomes A and
                // Answer1 + 2 becomes C. This needs the four answer lists to be numbered in a row,
                // as do the loops.
                const QString number(QChar(u'A' + (a - CategoryTable::Answer1)));
                // The first test compares bytes exactly; the loose key is tried only when that
                // fails. A near match is therefore still a problem and serves just to explain the
                // finding, so that "Paris" against "paris" is reported with a hint.
                if (answer == right)
                    matching.append(number);
                else if (QuestionFields::looseKey(answer) == QuestionFields::looseKey(right))
                    nearly.append(number);
            }
            const int at = order(category, CategoryTable::Correct);
            if (matching.isEmpty()) {
                QString reason = QStringLiteral("dobra odpowiedź %1 nie jest żadną z czterech odpowiedzi").arg(quoted(right));
                if (!nearly.isEmpty())
                    reason += QStringLiteral(" (odpowiedź %1 różni się tylko wielkością liter lub odstępami)").arg(nearly.join(QStringLiteral(", ")));
                add(at, files[CategoryTable::Correct], i + 1, Kind::CorrectMatchesNone, reason);
            } else if (matching.size() > 1) {
                add(at, files[CategoryTable::Correct], i + 1, Kind::CorrectMatchesSeveral,
                    QStringLiteral("dobra odpowiedź %1 pasuje do odpowiedzi %2")
                        .arg(quoted(right), matching.join(QStringLiteral(" i "))));
            }
        }
    }

    // Compares kategorie.bob with the table of display names, position by position. A name on the
    // wrong line is therefore a problem even when it appears elsewhere in the file.
    void checkCategoryNames()
    {
        const QString file = QStringLiteral("kategorie.bob");
        // One past the last category, so these findings sort after those of the lists and stores.
        const int at = order(CategoryTable::count, 0);
        const auto lines = read(at, file);
        if (!lines)
            return;
        const QStringList names = CategoryTable::displayNames();
        for (int i = 0; i < std::max<qsizetype>(names.size(), lines->size()); ++i) {
            if (i >= lines->size()) {
                add(at, file, i + 1, Kind::CategoryName,
                    QStringLiteral("brak kategorii „%1”").arg(names[i]));
            } else if (i >= names.size()) {
                add(at, file, i + 1, Kind::CategoryName,
                    QStringLiteral("%1 wierszy, a gra ma %2 kategorii").arg(lines->size()).arg(names.size()));
                break;
            } else if (lines->at(i).text != Cp1250::encode(names[i])) {
                add(at, file, i + 1, Kind::CategoryName,
                    QStringLiteral("powinno być „%1”, jest %2").arg(names[i], quoted(lines->at(i).text)));
            }
        }
    }

    // Gives every pair of category and list its own number, rising by category and then by list,
    // as long as list stays below ListCount. With 7 lists, category 2 and list 3 would give 17.
    static int order(int category, int list) { return category * CategoryTable::ListCount + list; }

    QString m_dir;
    QHash<QString, std::pair<int, int>> m_questionsSeen;  // question -> its category and line
    // The counters are filled during reading, but problems stays empty until run() has sorted
    // m_found.
    Report m_report;
    QList<Found> m_found;
};

} // namespace

// Paths are joined with "/" later on, so native separators are converted first. A new Checker for
// each call keeps one product's questions from being taken for duplicates of another's.
Report checkProduct(const QString &productDir)
{
    return Checker(QDir::fromNativeSeparators(productDir)).run();
}

QString format(const Problem &problem)
{
    return QStringLiteral("%1:%2: %3").arg(problem.file).arg(problem.line).arg(problem.reason);
}

// Gives the enumerator's own name, independent of the Polish reason. The switch has no default,
// which lets compilers warn when a new Kind lacks a case; a value outside the enum gives a null
// string.
QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::MissingFile: return QStringLiteral("MissingFile");
    case Kind::NoQuestions: return QStringLiteral("NoQuestions");
    case Kind::LineCount: return QStringLiteral("LineCount");
    case Kind::EmptyField: return QStringLiteral("EmptyField");
    case Kind::DuplicateQuestion: return QStringLiteral("DuplicateQuestion");
    case Kind::LongLine: return QStringLiteral("LongLine");
    case Kind::UndefinedByte: return QStringLiteral("UndefinedByte");
    case Kind::LoneCr: return QStringLiteral("LoneCr");
    case Kind::LoneLf: return QStringLiteral("LoneLf");
    case Kind::NoFinalLineEnd: return QStringLiteral("NoFinalLineEnd");
    case Kind::CorrectMatchesNone: return QStringLiteral("CorrectMatchesNone");
    case Kind::CorrectMatchesSeveral: return QStringLiteral("CorrectMatchesSeveral");
    case Kind::CategoryName: return QStringLiteral("CategoryName");
    case Kind::QuestionInTwoCategories: return QStringLiteral("QuestionInTwoCategories");
    case Kind::PlayedStore: return QStringLiteral("PlayedStore");
    case Kind::ControlCharacter: return QStringLiteral("ControlCharacter");
    }
    return {};
}

} // namespace BankCheck
