#include "common/bankops/Csv.h"

#include "common/bank/Cp1250.h"

#include <QStringDecoder>

#include <algorithm>

namespace Csv {

namespace {

QString decode(const QByteArray &bytes, QString *encoding)
{
    if (bytes.startsWith(utf8Bom)) {
        *encoding = QStringLiteral("UTF-8");
        return QString::fromUtf8(bytes.mid(utf8Bom.size()));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        *encoding = QStringLiteral("UTF-8");
        return text;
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
    const QString text = decode(bytes, &table.encoding);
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

}
