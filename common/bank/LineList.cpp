#include "common/bank/LineList.h"

#include <algorithm>
#include <cstring>
#include <limits>

LineList LineList::fromFileContent(QByteArray content)
{
    LineList list;
    list.m_buffer = content;
    list.m_loaded = content;
    // Offsets are 32-bit: a single list over 4 GiB is far outside what a bank holds.
    Q_ASSERT(content.size() <= std::numeric_limits<quint32>::max());
    const char *const data = content.constData();
    const char *const end = data + content.size();
    list.m_spans.reserve(std::count(data, end, '\n') + 1);
    const char *p = data;
    while (p < end) {
        // memchr keeps the scan near memory speed; most lines end in CR LF.
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        const char *limit = lf ? lf : end;
        const char *cr = static_cast<const char *>(std::memchr(p, '\r', size_t(limit - p)));
        const char *lineEnd = cr ? cr : limit;
        list.m_spans.append({quint32(p - data), quint32(lineEnd - p)});
        if (cr)
            p = (cr + 1 == lf) ? lf + 1 : cr + 1;
        else
            p = lf ? lf + 1 : end;
    }
    list.m_loadedLineCount = list.m_spans.size();
    return list;
}

QByteArrayView LineList::view(qsizetype index) const
{
    if (index < 0 || index >= m_spans.size())
        return {};
    const Span &span = m_spans.at(index);
    return QByteArrayView(m_buffer.constData() + span.offset, span.length);
}

QByteArray LineList::at(qsizetype index) const
{
    return view(index).toByteArray();
}

void LineList::removeAt(qsizetype index)
{
    if (index < 0 || index >= m_spans.size())
        return;
    // Only the place of the line goes; its bytes stay unused in the buffer.
    m_spans.remove(index);
    m_modified = true;
}

void LineList::append(const QByteArray &line)
{
    const quint32 offset = quint32(m_buffer.size());
    m_buffer.append(line);
    m_spans.append({offset, quint32(line.size())});
    m_modified = true;
}

QList<QByteArray> LineList::lines() const
{
    QList<QByteArray> result;
    result.reserve(m_spans.size());
    for (qsizetype i = 0; i < m_spans.size(); ++i)
        result.append(at(i));
    return result;
}

qsizetype LineList::fileContentSize() const
{
    qsizetype total = 0;
    for (const Span &span : m_spans)
        total += span.length + 2;
    return total;
}

QByteArray LineList::toFileContent() const
{
    QByteArray out;
    out.reserve(fileContentSize());
    for (const Span &span : m_spans) {
        out.append(m_buffer.constData() + span.offset, span.length);
        out.append("\r\n", 2);
    }
    return out;
}

qsizetype LineList::memoryBytes() const
{
    qsizetype bytes = m_buffer.capacity() + m_spans.capacity() * qsizetype(sizeof(Span));
    if (m_loaded.constData() != m_buffer.constData())
        bytes += m_loaded.capacity();
    return bytes;
}
