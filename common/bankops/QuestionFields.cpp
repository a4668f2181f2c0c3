/*
 * Turns an author's question into the seven encoded lines of a bank question and back. The way in
 * is encode: each text is put on one line, checked by FieldRules and encoded, then the right
 * answer is copied from the chosen one and looked for among the others. The way out is decode,
 * which finds the right answer's place again by comparing bytes.
 */
#include "common/bankops/QuestionFields.h"

#include "common/bank/Cp1250.h"

#include <algorithm>
#include <bit>

namespace QuestionFields {

QString oneLine(const QString &text)
{
    QString line = text;
    // Goes before the loop so that a CR LF pair gives one blank; taken character by character it
    // would give two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &c : line) {
        switch (c.unicode()) {
        case u'\r':
        case u'\n':
        case 0x0085:  // next line
        case 0x2028:  // line separator
        case 0x2029:  // paragraph separator
            c = u' ';
            break;
        default:
            break;
        }
    }
    return line;
}

QString problem(const QString &text)
{
    return FieldRules::textProblem(text);
}

QChar letter(int answer)
{
    return FieldRules::letter(answer);
}

QString fieldName(CategoryTable::List list)
{
    return FieldRules::fieldName(list);
}

QString encode(const QuestionText &question, StoredQuestion *stored)
{
    // Checked first, since the place is used below as an array index and as a shift count.
    if (question.correct < 0 || question.correct > 3)
        return QStringLiteral("dobra odpowiedź: wybierz jedną z czterech odpowiedzi");
    // Filled apart from the caller's question, so that a refusal at any field leaves *stored as it
    // was.
    StoredQuestion lines;
    auto put = [&lines](CategoryTable::List list, const QString &text) {
        const QString line = oneLine(text);
        const QString why = problem(line);
        if (!why.isEmpty())
            return fieldName(list) + QStringLiteral(": ") + why;
        lines[list] = Cp1250::encode(line);
        return QString();
    };
    QString error = put(CategoryTable::Question, question.question);
    for (int a = 0; a < 4 && error.isEmpty(); ++a)
        error = put(CategoryTable::List(CategoryTable::Answer1 + a), question.answers[a]);
    if (error.isEmpty())
        error = put(CategoryTable::Phone, question.phone);
    if (!error.isEmpty())
        return error;
    // Copied as bytes after encoding, so correctIndex finds it again by plain comparison.
    lines[CategoryTable::Correct] = lines[CategoryTable::Answer1 + question.correct];
    FieldRules::Lines views;
    std::copy(lines.cbegin(), lines.cend(), views.begin());
    // A bit per answer equal to the right one, less the chosen answer's own bit. With A chosen and
    // D the same, 1001 becomes 1000 and the lowest set bit gives place 3, so the message names A
    // and D.
    const int same = FieldRules::rightAnswerMatches(views) & ~(1 << question.correct);
    if (same != 0) {
        // The game compares texts: a second answer equal to the right one would be right too.
        const int a = std::countr_zero(unsigned(same));
        return QStringLiteral("odpowiedzi %1 i %2 są takie same, a jedna z nich jest dobra")
            .arg(letter(std::min(a, question.correct))).arg(letter(std::max(a, question.correct)));
    }
    *stored = std::move(lines);
    return {};
}

int correctIndex(const StoredQuestion &stored)
{
    for (int a = 0; a < 4; ++a) {
        if (stored[CategoryTable::Answer1 + a] == stored[CategoryTable::Correct])
            return a;
    }
    return -1;
}

QuestionText decode(const StoredQuestion &stored)
{
    QuestionText text;
    text.question = Cp1250::decode(stored[CategoryTable::Question]);
    for (int a = 0; a < 4; ++a)
        text.answers[a] = Cp1250::decode(stored[CategoryTable::Answer1 + a]);
    text.correct = correctIndex(stored);
    text.phone = Cp1250::decode(stored[CategoryTable::Phone]);
    return text;
}

// For comparing, not for storing: blanks at both ends go too, so "  Który  ŻÓŁW? " and "który
// żółw?" give the same key.
QString looseKey(QByteArrayView line)
{
    return Cp1250::decode(line).simplified().toCaseFolded();
}

}
