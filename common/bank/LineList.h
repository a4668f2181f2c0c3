#pragma once

#include <QByteArray>
#include <QList>

// One bank list: lines of bytes (no CR or LF inside). Held as the file's bytes plus the place of
// each line, so a loaded bank costs little more than its files and deleting a line moves no text.
class LineList
{
public:
    LineList() = default;
    // Splits file content into lines: CR LF, a lone CR and a lone LF each end a line; a last
    // line without an ending still counts; an empty content has no lines.
    static LineList fromFileContent(QByteArray content);

    qsizetype size() const { return m_spans.size(); }
    bool isEmpty() const { return m_spans.isEmpty(); }
    // A line at or past the end reads as empty.
    QByteArray at(qsizetype index) const;
    QByteArrayView view(qsizetype index) const;
    // Deleting a line that the list does not have does nothing.
    void removeAt(qsizetype index);
    void append(const QByteArray &line);
    QList<QByteArray> lines() const;
    // Every line followed by CR LF.
    QByteArray toFileContent() const;
    qsizetype fileContentSize() const;
    // The bytes the list was loaded from (empty for a list not read from a file).
    const QByteArray &loadedContent() const { return m_loaded; }
    qsizetype loadedLineCount() const { return m_loadedLineCount; }
    // True once a line was deleted or appended since the list was made.
    bool isModified() const { return m_modified; }
    // Bytes held in memory (for measuring).
    qsizetype memoryBytes() const;

    bool operator==(const LineList &other) const { return lines() == other.lines(); }

private:
    struct Span
    {
        quint32 offset;
        quint32 length;
    };
    QByteArray m_buffer;
    QByteArray m_loaded;  // shares m_buffer's data unless lines were appended
    QList<Span> m_spans;
    qsizetype m_loadedLineCount = 0;
    bool m_modified = false;
};
