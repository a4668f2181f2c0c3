#include "common/bank/LineList.h"

#include <QtAlgorithms>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

const QByteArrayView kLineEnd("\r\n", 2);

// Where the line that starts at p ends: its first CR or LF, else end.
const char *lineEnd(const char *p, const char *end)
{
    while (p < end && *p != '\r' && *p != '\n')
        ++p;
    return p;
}

// Eight bytes at a time: counted byte by byte, this took a quarter of the bank's load.
qsizetype countLineFeeds(const char *p, const char *end)
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 low7 = 0x7f7f7f7f7f7f7f7fULL;
    qsizetype count = 0;
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        const quint64 x = word ^ (ones * quint64('\n'));
        // The top bit of each byte of x that is zero, and of no other.
        count += qPopulationCount(~(((x & low7) + low7) | x | low7));
    }
    for (; p < end; ++p)
        count += *p == '\n';
    return count;
}

bool endsWithCrLf(const char *lineEnd, const char *end)
{
    return end - lineEnd >= 2 && lineEnd[0] == '\r' && lineEnd[1] == '\n';
}

} // namespace

LineList LineList::fromFileContent(QByteArray content)
{
    LineList list;
    // Offsets are 32-bit: a single list over 4 GiB is far outside what a bank holds.
    Q_ASSERT(content.size() <= std::numeric_limits<quint32>::max());
    const char *const data = content.constData();
    const char *const end = data + content.size();
    const auto next = [end](const char *from, char c) {
        const void *found = std::memchr(from, c, size_t(end - from));
        return found ? static_cast<const char *>(found) : end;
    };
    list.m_starts.reserve(countLineFeeds(data, end) + 1);
    // The next LF and the next CR are each looked for again only once passed, so that a file
    // with lone line ends of one kind is still read in one sweep at memchr's speed.
    const char *lf = next(data, '\n');
    const char *cr = next(data, '\r');
    qsizetype contentSize = 0;
    bool crlfOnly = true;
    const char *p = data;
    while (p < end) {
        if (lf < p)
            lf = next(p, '\n');
        if (cr < p)
            cr = next(p, '\r');
        const char *stop = std::min(lf, cr);
        list.m_starts.append(quint32(p - data));
        contentSize += (stop - p) + 2;
        if (lf < end && cr + 1 == lf) {
            p = lf + 1;
        } else {
            crlfOnly = false;
            p = stop == end ? end : stop + 1;
        }
    }
    list.m_contentSize = contentSize;
    list.m_crlfOnly = crlfOnly;
    list.m_loadedLineCount = list.m_starts.size();
    list.m_loaded = content;
    list.m_buffer = std::move(content);
    return list;
}

QByteArrayView LineList::view(qsizetype index) const
{
    if (index < 0 || index >= m_starts.size())
        return {};
    const char *begin = m_buffer.constData() + m_starts.at(index);
    return QByteArrayView(begin, lineEnd(begin, m_buffer.constData() + m_buffer.size()));
}

qsizetype LineList::lineLength(qsizetype index) const
{
    return view(index).size();
}

QByteArray LineList::at(qsizetype index) const
{
    return view(index).toByteArray();
}

void LineList::removeAt(qsizetype index)
{
    if (index < 0 || index >= m_starts.size())
        return;
    // Only the place of the line goes; its bytes stay unused in the buffer.
    m_contentSize -= lineLength(index) + 2;
    m_starts.remove(index);
    m_modified = true;
    if (!m_crlfOnly)
        return;
    // The lines after it move up a place, and the one now at index no longer follows the one
    // before it.
    for (auto it = std::upper_bound(m_breaks.begin(), m_breaks.end(), index); it != m_breaks.end(); ++it)
        --*it;
    if (index > 0 && index < m_starts.size()) {
        const auto at = std::lower_bound(m_breaks.begin(), m_breaks.end(), index);
        if (at == m_breaks.end() || *at != index)
            m_breaks.insert(at, index);
    }
    m_breaks.erase(std::unique(m_breaks.begin(), m_breaks.end()), m_breaks.end());
    while (!m_breaks.isEmpty() && m_breaks.last() >= m_starts.size())
        m_breaks.removeLast();
}

void LineList::append(const QByteArray &line)
{
    Q_ASSERT(!line.contains('\r') && !line.contains('\n'));
    // A last line without its end gets one, so that the new line does not run on from it.
    if (!m_buffer.isEmpty() && m_buffer.back() != '\r' && m_buffer.back() != '\n')
        m_buffer.append(kLineEnd);
    const qsizetype index = m_starts.size();
    if (m_crlfOnly && index > 0 && m_starts.last() + lineLength(index - 1) + 2 != m_buffer.size())
        m_breaks.append(index);
    Q_ASSERT(m_buffer.size() + line.size() + 2 <= std::numeric_limits<quint32>::max());
    m_starts.append(quint32(m_buffer.size()));
    m_buffer.append(line);
    m_buffer.append(kLineEnd);
    m_contentSize += line.size() + 2;
    m_modified = true;
}

QList<QByteArray> LineList::lines() const
{
    QList<QByteArray> result;
    result.reserve(m_starts.size());
    for (qsizetype i = 0; i < m_starts.size(); ++i)
        result.append(at(i));
    return result;
}

bool LineList::writeFileContent(const std::function<bool(QByteArrayView)> &write) const
{
    const char *const data = m_buffer.constData();
    const char *const end = data + m_buffer.size();
    if (m_crlfOnly) {
        // Lines with CR LF that no deletion parted are the buffer's bytes as they stand.
        if (m_contentSize == m_buffer.size())
            return m_buffer.isEmpty() || write(m_buffer);
        const auto writeLines = [&](qsizetype first, qsizetype last) {
            const char *from = data + m_starts.at(first);
            const char *to = lineEnd(data + m_starts.at(last), end) + 2;
            return write(QByteArrayView(from, to));
        };
        qsizetype first = 0;
        for (qsizetype at : m_breaks) {
            if (at > first) {
                if (!writeLines(first, at - 1))
                    return false;
                first = at;
            }
        }
        return first >= m_starts.size() || writeLines(first, m_starts.size() - 1);
    }
    // Other line ends: each stretch of lines that follow one another with CR LF goes in one piece.
    const char *runStart = nullptr;
    const char *runEnd = nullptr;
    for (const quint32 start : m_starts) {
        const char *p = data + start;
        const char *stop = lineEnd(p, end);
        if (p != runEnd) {
            if (runStart && !write(QByteArrayView(runStart, runEnd)))
                return false;
            runStart = p;
        }
        if (endsWithCrLf(stop, end)) {
            runEnd = stop + 2;
        } else {
            if (!write(QByteArrayView(runStart, stop)) || !write(kLineEnd))
                return false;
            runStart = runEnd = nullptr;
        }
    }
    return !runStart || write(QByteArrayView(runStart, runEnd));
}

bool LineList::fileContentEquals(QByteArrayView bytes) const
{
    if (bytes.size() != m_contentSize)
        return false;
    qsizetype at = 0;
    return writeFileContent([&](QByteArrayView piece) {
        const bool same = piece.isEmpty() || std::memcmp(bytes.data() + at, piece.data(), size_t(piece.size())) == 0;
        at += piece.size();
        return same;
    });
}

QByteArray LineList::toFileContent() const
{
    if (m_crlfOnly && m_contentSize == m_buffer.size())
        return m_buffer;
    QByteArray out;
    out.reserve(m_contentSize);
    writeFileContent([&out](QByteArrayView piece) {
        out.append(piece);
        return true;
    });
    return out;
}

qsizetype LineList::memoryBytes() const
{
    qsizetype bytes = m_buffer.capacity() + m_starts.capacity() * qsizetype(sizeof(quint32))
                      + m_breaks.capacity() * qsizetype(sizeof(qsizetype));
    if (m_loaded.constData() != m_buffer.constData())
        bytes += m_loaded.capacity();
    return bytes;
}
