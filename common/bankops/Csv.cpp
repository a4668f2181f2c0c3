#include "common/bankops/Csv.h"

#include "common/bank/Cp1250.h"

#include <algorithm>

namespace Csv {

namespace {

// The length of the well-formed UTF-8 sequence at i and its character, or 0 when there is none.
int utf8Sequence(const QByteArray &bytes, qsizetype i, char32_t *character)
{
    const auto byte = [&bytes](qsizetype at) { return at < bytes.size() ? uchar(bytes[at]) : 0u; };
    const uint lead = byte(i);
    int length = 0;
    uint low = 0x80;
    uint high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;   // no overlong forms
        high = lead == 0xed ? 0x9f : 0xbf;  // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    char32_t value = lead & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
        const uint next = byte(i + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xbf))
            return 0;
        value = (value << 6) | (next & 0x3f);
    }
    *character = value;
    return length;
}

// Where the first byte stands that starts no UTF-8 character, or -1.
qsizetype firstNonUtf8(const QByteArray &bytes, qsizetype from)
{
    for (qsizetype i = from; i < bytes.size();) {
        char32_t character = 0;
        const int length = uchar(bytes[i]) < 0x80 ? 1 : utf8Sequence(bytes, i, &character);
        if (length == 0)
            return i;
        i += length;
    }
    return -1;
}

// Whether the bytes hold a UTF-8 character that the bank's code page holds too (a Polish
// letter, a typographic quote).
bool holdsUtf8Letters(const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        char32_t character = 0;
        if (uchar(bytes[i]) >= 0x80 && utf8Sequence(bytes, i, &character) > 0
            && Cp1250::canEncode(QString::fromUcs4(&character, 1)))
            return true;
    }
    return false;
}

int lineAt(const QByteArray &bytes, qsizetype at)
{
    int line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && !(i + 1 < bytes.size() && bytes[i + 1] == '\n')))
            ++line;
    }
    return line;
}

QString decode(const QByteArray &bytes, QString *encoding, int *undecodableLine)
{
    const bool bom = bytes.startsWith(utf8Bom);
    const qsizetype bad = firstNonUtf8(bytes, bom ? utf8Bom.size() : 0);
    if (bad < 0) {
        *encoding = QStringLiteral("UTF-8");
        return QString::fromUtf8(bom ? bytes.mid(utf8Bom.size()) : bytes);
    }
    // A windows-1250 file shows letters of its own almost never as UTF-8: two of its letters
    // would have to make one of the code page's characters. One that does is UTF-8 with a line
    // from elsewhere.
    if (bom || holdsUtf8Letters(bytes)) {
        *encoding = QStringLiteral("UTF-8");
        *undecodableLine = lineAt(bytes, bad);
        return {};
    }
    // A Polish spreadsheet's plain "CSV" is in the system's code page.
    *encoding = QStringLiteral("windows-1250");
    return Cp1250::decode(bytes);
}

// Fields of the first record outside quotes, for each candidate separator.
QChar guessSeparator(const QString &text)
{
    int semicolons = 0;
    int commas = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u';')
            ++semicolons;
        else if (!quoted && c == u',')
            ++commas;
    }
    return commas > semicolons ? u',' : u';';
}

} // namespace

Table parse(const QByteArray &bytes)
{
    Table table;
    const QString text = decode(bytes, &table.encoding, &table.undecodableLine);
    if (table.undecodableLine > 0)
        return table;
    table.separator = guessSeparator(text);
    const QChar separator = table.separator;

    int line = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        Record record;
        record.line = line;
        QString field;
        bool endOfRecord = false;
        while (!endOfRecord) {
            if (i < n && text.at(i) == u'"') {
                const int opened = line;
                ++i;
                bool closed = false;
                while (i < n) {
                    const QChar c = text.at(i);
                    if (c == u'"') {
                        if (i + 1 < n && text.at(i + 1) == u'"') {
                            field += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (c == u'\n' || (c == u'\r' && !(i + 1 < n && text.at(i + 1) == u'\n')))
                        ++line;
                    field += c;
                    ++i;
                }
                if (!closed) {
                    table.errorLine = opened;
                    return table;
                }
            }
            // Unquoted text, or what follows a closing quote up to the separator, is taken as it is.
            while (i < n && text.at(i) != separator && text.at(i) != u'\r' && text.at(i) != u'\n')
                field += text.at(i++);
            record.fields.append(field);
            field.clear();
            if (i < n && text.at(i) == separator) {
                ++i;
                continue;
            }
            endOfRecord = true;
            if (i < n) {
                i += (text.at(i) == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ? 2 : 1;
                ++line;
            }
        }
        const bool blank = std::all_of(record.fields.cbegin(), record.fields.cend(),
                                       [](const QString &f) { return f.trimmed().isEmpty(); });
        if (!blank)
            table.records.append(record);
    }
    return table;
}

QString record(const QStringList &fields, QChar separator)
{
    QString out;
    for (qsizetype f = 0; f < fields.size(); ++f) {
        if (f > 0)
            out += separator;
        QString field = fields.at(f);
        if (field.contains(separator) || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r')
            || field.startsWith(u' ') || field.endsWith(u' ')) {
            field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            field = u'"' + field + u'"';
        }
        out += field;
    }
    return out + QStringLiteral("\r\n");
}

namespace {

bool opensAsFormula(QChar first)
{
    switch (first.unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
    case u'\'':
        return true;
    default:
        return false;
    }
}

} // namespace

QString textCell(const QString &text)
{
    return !text.isEmpty() && opensAsFormula(text.front()) ? u'\'' + text : text;
}

QString cellText(const QString &cell)
{
    return cell.size() >= 2 && cell.front() == u'\'' && opensAsFormula(cell.at(1)) ? cell.mid(1) : cell;
}

}
