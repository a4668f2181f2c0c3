#include "LineList.h"

#include <limits>

LineList LineList::fromFileContent(QByteArray content)
{
    LineList list;
    list.m_buffer = content;
    list.m_loaded = content;
    // Offsets are 32-bit: a single list over 4 GiB is far outside what a bank holds.
    Q_ASSERT(content.size() <= std::numeric_limits<quint32>::max());
    const char *data = content.constData();
    const qsizetype size = content.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < size) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            list.m_spans.append({quint32(start), quint32(i - start)});
            i += (c == '\r' && i + 1 < size && data[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < size)
        list.m_spans.append({quint32(start), quint32(size - start)});
    list.m_loadedLineCount = list.m_spans.size();
    return list;
}

LineList LineList::fromLines(const QList<QByteArray> &lines)
{
    LineList list;
    for (const QByteArray &line : lines)
        list.append(line);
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
}

void LineList::append(const QByteArray &line)
{
    const quint32 offset = quint32(m_buffer.size());
    m_buffer.append(line);
    m_spans.append({offset, quint32(line.size())});
}

QList<QByteArray> LineList::lines() const
{
    QList<QByteArray> result;
    result.reserve(m_spans.size());
    for (qsizetype i = 0; i < m_spans.size(); ++i)
        result.append(at(i));
    return result;
}

QByteArray LineList::toFileContent() const
{
    qsizetype total = 0;
    for (const Span &span : m_spans)
        total += span.length + 2;
    QByteArray out;
    out.reserve(total);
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
