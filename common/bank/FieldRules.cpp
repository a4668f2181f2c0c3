/*
 * Checks a question's fields and words the first problem found, in Polish, with an empty string
 * meaning that nothing is wrong. Stored bytes go through lineProblem and typed text through
 * textProblem; both test for blanks first, then control characters, then the code page, then
 * length. questionProblem runs the byte checks on all seven lines and only then compares the right
 * answer with the four. Positions are counted from zero inside and from one in messages.
 */
#include "common/bank/FieldRules.h"

#include "common/bank/Cp1250.h"

#include <QStringList>

#include <algorithm>

namespace FieldRules {

namespace {

bool isControl(uint c)
{
    // The range 0x80 to 0x9f holds control characters in Unicode only. In windows-1250 many of
    // those bytes are letters, such as 0x9c for "ś", so the byte version of controlAt must not use
    // this test.
    return c < 0x20 || c == 0x7f || (c >= 0x80 && c <= 0x9f);
}

QString quoted(QByteArrayView line)
{
    QString text = Cp1250::decode(line);
    // Cutting to 57 leaves room for the three dots, so the quoted text stays within 60 characters.
    if (text.size() > 60)
        text = text.left(57) + QStringLiteral("...");
    return QStringLiteral("„") + text + QStringLiteral("”");
}

QString controlProblem(uint character, qsizetype at)
{
    return QStringLiteral("znak sterujący %1 (na %2. miejscu)").arg(controlName(character)).arg(at + 1);
}

QString lengthProblem(qsizetype bytes)
{
    return QStringLiteral("ma %1 bajtów, mieści się najwyżej %2").arg(bytes).arg(maxLineBytes);
}

const QString kEmpty = QStringLiteral("pole jest puste");

} // namespace

QString fieldName(CategoryTable::List list)
{
    switch (list) {
    case CategoryTable::Question:
        return QStringLiteral("pytanie");
    case CategoryTable::Answer1:
    case CategoryTable::Answer2:
    case CategoryTable::Answer3:
    case CategoryTable::Answer4:
        return QStringLiteral("odpowiedź ") + letter(list - CategoryTable::Answer1);
    case CategoryTable::Correct:
        return QStringLiteral("dobra odpowiedź");
    case CategoryTable::Phone:
        return QStringLiteral("telefon");
    case CategoryTable::ListCount:
        break;
    }
    return {};
}

QChar letter(int answer)
{
    return QChar(u'A' + answer);
}

bool isBlank(QByteArrayView line)
{
    // Most lines show a letter at once; only the rest are decoded to learn what counts as a blank.
    const bool plainText = std::any_of(line.begin(), line.end(), [](char c) { return c > ' ' && c < 0x7f; });
    // A byte such as 0xa0, a no-break space, is neither plain text nor an ASCII blank; decoding
    // lets trimmed() recognise it.
    return !plainText && isBlank(Cp1250::decode(line));
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

qsizetype controlAt(QByteArrayView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        const uchar byte = uchar(line[i]);
        if (byte < 0x20 || byte == 0x7f)
            return i;
    }
    return -1;
}

qsizetype controlAt(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isControl(text.at(i).unicode()))
            return i;
    }
    return -1;
}

QString controlName(uint character)
{
    switch (character) {
    case 0x00: return QStringLiteral("NUL");
    case 0x09: return QStringLiteral("tabulator");
    case 0x0a: return QStringLiteral("LF");
    case 0x0d: return QStringLiteral("CR");
    default: break;
    }
    return QStringLiteral("U+%1").arg(character, 4, 16, QLatin1Char('0')).toUpper();
}

QString unstorableCharacters(const QString &text)
{
    QString found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is a surrogate pair: report it whole.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        // Steps over the second half of a pair; the loop's own ++i then moves past the first.
        i += length - 1;
        if (!Cp1250::canEncode(character) && !found.contains(character))
            found += character;
    }
    return found;
}

qsizetype undefinedByteAt(QByteArrayView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (Cp1250::isUndefinedByte(uchar(line[i])))
            return i;
    }
    return -1;
}

QString lineProblem(QByteArrayView line)
{
    // Comes before the control check, so a line holding just a tab is reported as empty and not as
    // a control character.
    if (isBlank(line))
        return kEmpty;
    if (const qsizetype at = controlAt(line); at >= 0)
        return controlProblem(uchar(line[at]), at);
    if (const qsizetype at = undefinedByteAt(line); at >= 0) {
        return QStringLiteral("bajt 0x%1 (na %2. miejscu) nie jest znakiem windows-1250")
            .arg(uchar(line[at]), 2, 16, QLatin1Char('0')).arg(at + 1);
    }
    if (line.size() > maxLineBytes)
        return lengthProblem(line.size());
    return {};
}

QString textProblem(const QString &text)
{
    if (isBlank(text))
        return kEmpty;
    if (const qsizetype at = controlAt(text); at >= 0)
        return controlProblem(text.at(at).unicode(), at);
    bool ok = false;
    const QByteArray bytes = Cp1250::encode(text, &ok);
    if (!ok) {
        return QStringLiteral("znaków %1 nie da się zapisać w kodowaniu windows-1250")
            .arg(QLatin1Char('"') + unstorableCharacters(text) + QLatin1Char('"'));
    }
    // The limit applies to the encoded bytes, so this has to wait until encoding has succeeded.
    if (bytes.size() > maxLineBytes)
        return lengthProblem(bytes.size());
    return {};
}

int rightAnswerMatches(const Lines &lines)
{
    int matches = 0;
    for (int a = 0; a < 4; ++a) {
        // If A and C both equal the right answer, the bits are 1 and 4 and the result is 5. Bytes
        // are compared exactly, so a difference in case or a trailing blank prevents a match.
        if (lines[CategoryTable::Answer1 + a] == lines[CategoryTable::Correct])
            matches |= 1 << a;
    }
    return matches;
}

QString rightAnswerProblem(const Lines &lines)
{
    const int matches = rightAnswerMatches(lines);
    if (matches == 0) {
        return QStringLiteral("dobra odpowiedź %1 nie jest żadną z czterech odpowiedzi")
            .arg(quoted(lines[CategoryTable::Correct]));
    }
    QStringList letters;
    for (int a = 0; a < 4; ++a) {
        if (matches & (1 << a))
            letters.append(QString(letter(a)));
    }
    if (letters.size() == 1)
        return {};
    // The last letter is taken off to stand after "i": a result of 7 reads "A, B i C".
    const QString last = letters.takeLast();
    return QStringLiteral("dobra odpowiedź %1 pasuje do odpowiedzi %2 i %3; odpowiedzi muszą się różnić")
        .arg(quoted(lines[CategoryTable::Correct]), letters.join(QStringLiteral(", ")), last);
}

QString Problem::text() const
{
    if (!ofField)
        return reason;
    return fieldName(list) + QStringLiteral(": ") + reason;
}

Problem questionProblem(const Lines &lines)
{
    for (int l = 0; l < CategoryTable::ListCount; ++l) {
        const QString reason = lineProblem(lines[l]);
        if (!reason.isEmpty())
            return {CategoryTable::List(l), reason};
    }
    // Reached only when every field passed, so two blank lines can't count as a match. A sound
    // question returns here too, with an empty reason that makes ok() true.
    return {CategoryTable::Correct, rightAnswerProblem(lines), false};
}

Problem questionProblem(const std::array<QByteArray, CategoryTable::ListCount> &lines)
{
    Lines views;
    // Copies views, not bytes; they point into the caller's arrays, which outlive this call.
    std::copy(lines.begin(), lines.end(), views.begin());
    return questionProblem(views);
}

}
