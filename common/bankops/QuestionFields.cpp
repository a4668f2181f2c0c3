#include "common/bankops/QuestionFields.h"

#include "common/bank/Cp1250.h"

#include <algorithm>

namespace QuestionFields {

QString oneLine(const QString &text)
{
    QString line = text;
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

QString unstorableCharacters(const QString &text)
{
    QString found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is a surrogate pair: report it whole.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        if (!Cp1250::canEncode(character) && !found.contains(character))
            found += character;
    }
    return found;
}

QString problem(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("pole jest puste");
    bool ok = false;
    const QByteArray bytes = Cp1250::encode(text, &ok);
    if (!ok) {
        return QStringLiteral("znaków %1 nie da się zapisać w kodowaniu windows-1250")
            .arg(QLatin1Char('"') + unstorableCharacters(text) + QLatin1Char('"'));
    }
    if (bytes.size() > maxLineBytes)
        return QStringLiteral("ma %1 bajtów, mieści się najwyżej %2").arg(bytes.size()).arg(maxLineBytes);
    return {};
}

QChar letter(int answer)
{
    return QChar(u'A' + answer);
}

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

QString encode(const QuestionText &question, StoredQuestion *stored)
{
    if (question.correct < 0 || question.correct > 3)
        return QStringLiteral("dobra odpowiedź: wybierz jedną z czterech odpowiedzi");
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
    lines[CategoryTable::Correct] = lines[CategoryTable::Answer1 + question.correct];
    for (int a = 0; a < 4; ++a) {
        // The game compares texts: a second answer equal to the right one would be right too.
        if (a != question.correct && lines[CategoryTable::Answer1 + a] == lines[CategoryTable::Correct]) {
            return QStringLiteral("odpowiedzi %1 i %2 są takie same, a jedna z nich jest dobra")
                .arg(letter(std::min(a, question.correct))).arg(letter(std::max(a, question.correct)));
        }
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

QString looseKey(QByteArrayView line)
{
    return Cp1250::decode(line).simplified().toCaseFolded();
}

}
