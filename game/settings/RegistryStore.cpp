/*
 * Stores typed values under named keys, in a text file or, in a Windows build, in the real
 * registry. The file store keeps only a path between calls: each call reads the whole file into a
 * list of lines and looks up the first matching section and value, and a change rewrites the whole
 * file. Each line carries its raw bytes beside their parsed meaning, so lines that are not touched
 * are written from those bytes. In both stores a setter fails when the key is absent, so createKey
 * has to come first.
 */
#include "game/settings/UserRegistry.h"

#include "common/bank/BankFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>
#endif

// The file holds one line per item, in the manner of an exported registry:
//   [CORVANE SOFTWARE]
//   "grajdalej"=dword:00000001
//   "wygrana"="success.wav"
//   "path"=expand:"%TEMP%\x"
// Any other data form is a value of another type. Lines that are not understood (a damaged or
// hand-edited file) are kept byte for byte and written back unchanged.

namespace {

// One line of the file. kind tells which of the other fields count, but raw is filled for each
// kind and is the only field write() uses, so a change to key, name or value needs a new raw as
// well.
struct Line
{
    enum class Kind { Raw, Section, Value };
    Kind kind = Kind::Raw;
    QByteArray raw;  // the line as read (Raw, and values whose data cannot be read)
    QString key;     // Section
    QString name;    // Value
    std::optional<RegistryStore::Value> value;  // Value; nullopt: present but unreadable
};

// Escapes the characters that would end the quoted text or the line too early. The backslash must
// be escaped too: C:\new is written as "C:\\new", since a single \n would read back as a line
// feed.
QByteArray quoted(const QString &text)
{
    QByteArray out = "\"";
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case 0: out += "\\0"; break;
        default: out += QString(c).toUtf8();
        }
    }
    out += '"';
    return out;
}

// Reads a quoted text at pos; returns the position after its closing quote, or -1.
qsizetype unquote(const QString &line, qsizetype pos, QString *text)
{
    if (pos >= line.size() || line.at(pos) != QLatin1Char('"'))
        return -1;
    // On failure the text may be left partly filled; callers must look at the returned position
    // first.
    text->clear();
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // The position after the quote lets the caller check what follows: '=' after a name, the
        // end of the line after data.
        if (c == QLatin1Char('"'))
            return i + 1;
        if (c != QLatin1Char('\\')) {
            text->append(c);
            continue;
        }
        // A backslash at the very end has nothing to escape, so the text counts as damaged.
        if (++i >= line.size())
            return -1;
        switch (line.at(i).unicode()) {
        case '\\': text->append(QLatin1Char('\\')); break;
        case '"': text->append(QLatin1Char('"')); break;
        case 'n': text->append(QLatin1Char('\n')); break;
        case 'r': text->append(QLatin1Char('\r')); break;
        case 't': text->append(QLatin1Char('\t')); break;
        case '0': text->append(QChar(0)); break;
        // An unknown escape fails the whole text instead of being passed through, since its
        // meaning could not be written back with certainty.
        default: return -1;
        }
    }
    return -1;
}

// Text values read up to their first NUL, as the registry's readers do.
QString uptoNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

// Takes what follows the '=' of a value line. A known form with damaged data gives nullopt, while
// a form not known here gives a value of Type::Other.
std::optional<RegistryStore::Value> parseData(const QString &data)
{
    using Type = RegistryStore::Type;
    if (data.startsWith(QLatin1String("dword:"))) {
        const QString digits = data.mid(6);
        bool ok = false;
        const uint number = digits.toUInt(&ok, 16);
        // toUInt alone would accept a sign, or more than eight digits when the leading ones are
        // zeros. "dword:0000000a" gives 10, while "dword:+1" is refused.
        if (!ok || digits.isEmpty() || digits.size() > 8 || digits.startsWith(QLatin1Char('+'))
            || digits.startsWith(QLatin1Char('-')))
            return std::nullopt;
        return RegistryStore::Value{Type::Dword, number, {}};
    }
    const bool expand = data.startsWith(QLatin1String("expand:"));
    if (expand || data.startsWith(QLatin1Char('"'))) {
        QString text;
        const qsizetype start = expand ? 7 : 0;
        // The closing quote must be the last character of the data. The -1 of a damaged text
        // cannot equal a size, so this one test refuses both damage and anything trailing.
        if (unquote(data, start, &text) != data.size())
            return std::nullopt;
        return RegistryStore::Value{expand ? Type::ExpandString : Type::String, 0, uptoNul(text)};
    }
    return RegistryStore::Value{Type::Other, 0, {}};
}

// The line starts as Raw and changes its kind only once its form is proven, so each early return
// keeps it as an unknown line. A proper name with damaged data still becomes a Value, which lets
// setValue find and replace it instead of adding a second line.
Line parseLine(const QByteArray &raw)
{
    Line line;
    line.raw = raw;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(raw);
    // Invalid UTF-8 would decode to replacement characters and the real bytes would be lost; as a
    // Raw line they survive in raw.
    if (utf8.hasError())
        return line;
    // The size test keeps "[]" from becoming a section with an empty key.
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')) && text.size() > 2) {
        line.kind = Line::Kind::Section;
        line.key = text.mid(1, text.size() - 2);
        return line;
    }
    QString name;
    const qsizetype afterName = unquote(text, 0, &name);
    // The name must be quoted and followed at once by '='. A position equal to the size means that
    // the line ends right after the name.
    if (afterName < 0 || afterName >= text.size() || text.at(afterName) != QLatin1Char('='))
        return line;
    line.kind = Line::Kind::Value;
    line.name = name;
    line.value = parseData(text.mid(afterName + 1));
    return line;
}

// Writes the forms that parseData reads. The default branch serves String; setDword and setString
// pass nothing but Dword and String.
QByteArray valueLine(const QString &name, const RegistryStore::Value &value)
{
    QByteArray out = quoted(name) + '=';
    switch (value.type) {
    case RegistryStore::Type::Dword:
        // Padded to eight hex digits, which is also the longest number parseData accepts and
        // enough for any 32-bit value: 10 becomes 0000000a.
        out += "dword:" + QByteArray::number(value.number, 16).rightJustified(8, '0');
        break;
    case RegistryStore::Type::ExpandString:
        out += "expand:" + quoted(value.text);
        break;
    default:
        out += quoted(value.text);
        break;
    }
    return out;
}

// Names and keys match without regard to case, as in the Windows registry, so "Wygrana" and
// "wygrana" are one value.
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The file's lines in memory for the length of one operation. read() must succeed before write(),
// because write() replaces the file with whatever m_lines holds. Indexes from section() and
// valueLineIndex() may go stale once a line is inserted.
class RegistryFile
{
public:
    explicit RegistryFile(const QString &path)
        : m_path(path)
    {
    }

    // False when the file exists but cannot be read: then nothing may be written over it.
    bool read()
    {
        m_lines.clear();
        QFile file(m_path);
        // A file that does not exist yet counts as an empty registry, so the first createKey can
        // make it.
        if (!file.exists())
            return true;
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray content = file.readAll();
        // readAll() has no error result of its own. Without this check a partly read file would
        // pass for the whole, and the next write would drop the rest.
        if (file.error() != QFileDevice::NoError)
            return false;
        qsizetype start = 0;
        while (start < content.size()) {
            qsizetype end = content.indexOf('\n', start);
            // A last line without LF runs to the end of the file; start then lands past the end
            // and the loop stops.
            if (end < 0)
                end = content.size();
            QByteArray raw = content.mid(start, end - start);
            // Drops the CR of a CRLF ending, so that it does not hide the closing ']' or quote
            // from parseLine.
            if (raw.endsWith('\r'))
                raw.chop(1);
            m_lines.append(parseLine(raw));
            start = end + 1;
        }
        return true;
    }

    bool write() const
    {
        QByteArray content;
        for (const Line &line : m_lines) {
            content += line.raw;
            // A kept line that itself ends in CR needs a CR of its own before the LF, or the
            // reader's chop of one CR would change it.
            content += line.raw.endsWith('\r') ? "\r\n" : "\n";
        }
        // QSaveFile does not create folders, and on the first save the folder may be absent.
        if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
            return false;
        QSaveFile file(m_path);
        // The new content goes to a temporary file, and only commit() puts it in place of the old
        // one. A failed open, short write or failed sync ends the chain before that, so the old
        // file stays.
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
               && BankFiles::syncToDisk(file) && file.commit();
    }

    // The line of the key's first section, or -1.
    qsizetype section(const QString &key) const
    {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            if (m_lines[i].kind == Line::Kind::Section && sameName(m_lines[i].key, key))
                return i;
        }
        return -1;
    }

    // The first line of the value inside the key's first section, or -1.
    qsizetype valueLineIndex(qsizetype sectionLine, const QString &name) const
    {
        // The next section header ends the search, so a value of the same name under another key
        // is not taken.
        for (qsizetype i = sectionLine + 1; i < m_lines.size() && m_lines[i].kind != Line::Kind::Section; ++i) {
            if (m_lines[i].kind == Line::Kind::Value && sameName(m_lines[i].name, name))
                return i;
        }
        return -1;
    }

    // The index must be a found one; the -1 of a failed search is not allowed here.
    const Line &at(qsizetype i) const { return m_lines[i]; }

    // Callers check first that the key is absent: section() returns the first match, so values
    // under a second section of the same key would not be found.
    void appendSection(const QString &key)
    {
        Line line;
        line.kind = Line::Kind::Section;
        line.key = key;
        line.raw = '[' + key.toUtf8() + ']';
        m_lines.append(line);
    }

    // sectionLine must be a found section. Replacing a value also replaces its type, so setString
    // on an expand string leaves a plain string.
    void setValue(qsizetype sectionLine, const QString &name, const RegistryStore::Value &value)
    {
        Line line;
        line.kind = Line::Kind::Value;
        line.name = name;
        line.value = value;
        line.raw = valueLine(name, value);
        const qsizetype existing = valueLineIndex(sectionLine, name);
        if (existing >= 0) {
            m_lines[existing] = line;
            return;
        }
        // After the key's last value, before the blank lines and comments that follow it.
        qsizetype insertAt = sectionLine + 1;
        // With the header at 0, values at 1 and 2 and a blank line at 3, insertAt ends as 3 and
        // the blank line moves to 4. A key without values gets its first one right below the
        // header.
        for (qsizetype i = sectionLine + 1; i < m_lines.size() && m_lines[i].kind != Line::Kind::Section; ++i) {
            if (m_lines[i].kind == Line::Kind::Value)
                insertAt = i + 1;
        }
        m_lines.insert(insertAt, line);
    }

private:
    QString m_path;
    QList<Line> m_lines;
};

} // namespace

FileRegistryStore::FileRegistryStore(QString filePath)
    : m_path(std::move(filePath))
{
}

QString FileRegistryStore::defaultPath()
{
    // The generic location carries no application name, so the path is the same for each program
    // of this user that asks for it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Corvane/registry.txt");
}

bool FileRegistryStore::keyExists(const QString &key)
{
    RegistryFile file(m_path);
    // A file that cannot be read gives the same answer as an absent key.
    return file.read() && file.section(key) >= 0;
}

bool FileRegistryStore::createKey(const QString &key)
{
    RegistryFile file(m_path);
    if (!file.read())
        return false;
    // An existing key is reported as success without rewriting the file.
    if (file.section(key) >= 0)
        return true;
    file.appendSection(key);
    return file.write();
}

std::optional<RegistryStore::Value> FileRegistryStore::value(const QString &key, const QString &name)
{
    RegistryFile file(m_path);
    if (!file.read())
        return std::nullopt;
    const qsizetype section = file.section(key);
    if (section < 0)
        return std::nullopt;
    const qsizetype line = file.valueLineIndex(section, name);
    if (line < 0)
        return std::nullopt;
    // Data that cannot be read is there, but of no type a reader accepts.
    return file.at(line).value.value_or(Value{Type::Other, 0, {}});
}

// The shared path of both setters: read everything, change one line, write everything. An
// unreadable file ends it before the write, so its content is not replaced.
static bool setFileValue(const QString &path, const QString &key, const QString &name, const RegistryStore::Value &value)
{
    RegistryFile file(path);
    if (!file.read())
        return false;
    const qsizetype section = file.section(key);
    if (section < 0)
        return false;
    file.setValue(section, name, value);
    return file.write();
}

bool FileRegistryStore::setDword(const QString &key, const QString &name, quint32 number)
{
    return setFileValue(m_path, key, name, Value{Type::Dword, number, {}});
}

bool FileRegistryStore::setString(const QString &key, const QString &name, const QString &text)
{
    // A text with a NUL inside is written whole, but value() gives back only the part before the
    // NUL.
    return setFileValue(m_path, key, name, Value{Type::String, 0, text});
}

#ifdef Q_OS_WIN

namespace {

std::wstring wide(const QString &text)
{
    return text.toStdWString();
}

// The current user's registry through the Win32 API; keys are opened with full access.
class WindowsRegistryStore : public RegistryStore
{
public:
    bool keyExists(const QString &key) override
    {
        HKEY handle = nullptr;
        // Asking for full access means that a key the user may read but not change counts as
        // absent.
        if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(key).c_str(), 0, KEY_ALL_ACCESS, &handle) != ERROR_SUCCESS)
            return false;
        RegCloseKey(handle);
        return true;
    }

    bool createKey(const QString &key) override
    {
        HKEY handle = nullptr;
        // This call succeeds both for a new key and for one that is already there; the null last
        // argument but one takes default security, and the final null skips asking which case it
        // was.
        if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &handle, nullptr)
            != ERROR_SUCCESS)
            return false;
        RegCloseKey(handle);
        return true;
    }

    std::optional<Value> value(const QString &key, const QString &name) override
    {
        HKEY handle = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(key).c_str(), 0, KEY_ALL_ACCESS, &handle) != ERROR_SUCCESS)
            return std::nullopt;
        const std::wstring valueName = wide(name);
        DWORD type = 0;
        DWORD size = 0;
        std::optional<Value> result;
        // The first query has no buffer and only asks for type and size; the second fetches the
        // data.
        if (RegQueryValueExW(handle, valueName.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
            QByteArray data(qsizetype(size) + 2, '\0');
            // Goes in as the room offered and comes out as the bytes delivered. If the value has
            // grown since the first query, the second one fails and the result stays empty.
            DWORD read = size;
            if (RegQueryValueExW(handle, valueName.c_str(), nullptr, &type,
                                 reinterpret_cast<BYTE *>(data.data()), &read)
                == ERROR_SUCCESS) {
                Value value;
                // A DWORD with fewer than four bytes of data is not read as a number and ends as
                // Type::Other.
                if (type == REG_DWORD && read >= sizeof(DWORD)) {
                    DWORD number = 0;
                    memcpy(&number, data.constData(), sizeof number);
                    value = Value{Type::Dword, quint32(number), {}};
                } else if (type == REG_SZ || type == REG_EXPAND_SZ) {
                    // The buffer has two spare NULs, so the text ends even when the data does not.
                    const auto *chars = reinterpret_cast<const wchar_t *>(data.constData());
                    // The count is bounded by the delivered bytes and by the first NUL. References
                    // such as %TEMP% stay in the text unexpanded.
                    value = Value{type == REG_SZ ? Type::String : Type::ExpandString, 0,
                                  QString::fromWCharArray(chars, qsizetype(wcsnlen(chars, read / sizeof(wchar_t))))};
                } else {
                    value = Value{Type::Other, 0, {}};
                }
                result = value;
            }
        }
        RegCloseKey(handle);
        return result;
    }

    bool setDword(const QString &key, const QString &name, quint32 number) override
    {
        const DWORD data = number;
        return set(key, name, REG_DWORD, reinterpret_cast<const BYTE *>(&data), sizeof data);
    }

    bool setString(const QString &key, const QString &name, const QString &text) override
    {
        const std::wstring data = wide(text);
        // The size is in bytes and includes the closing NUL, as REG_SZ expects: "abc" is 4
        // characters of 2 bytes, so 8.
        return set(key, name, REG_SZ, reinterpret_cast<const BYTE *>(data.c_str()),
                   DWORD((data.size() + 1) * sizeof(wchar_t)));
    }

private:
    bool set(const QString &key, const QString &name, DWORD type, const BYTE *data, DWORD size)
    {
        HKEY handle = nullptr;
        // Opens without creating, so an absent key makes both setters fail, as in the file store.
        if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(key).c_str(), 0, KEY_ALL_ACCESS, &handle) != ERROR_SUCCESS)
            return false;
        const bool ok = RegSetValueExW(handle, wide(name).c_str(), 0, type, data, size) == ERROR_SUCCESS;
        RegCloseKey(handle);
        return ok;
    }
};

} // namespace

std::unique_ptr<RegistryStore> createUserRegistryStore()
{
    return std::make_unique<WindowsRegistryStore>();
}

#else

std::unique_ptr<RegistryStore> createUserRegistryStore()
{
    return std::make_unique<FileRegistryStore>(FileRegistryStore::defaultPath());
}

#endif
