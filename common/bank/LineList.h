#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>

// One bank list: lines of bytes (no CR or LF inside). Held as the file's bytes plus where each
// line starts (it ends at the next CR or LF), so a loaded bank costs little more than its files,
// deleting a line moves no text, and an unchanged stretch of the file is written in one piece.
class LineList
{
public:
    LineList() = default;
    // Splits file content into lines: CR LF, a lone CR and a lone LF each end a line; a last
    // line without an ending still counts; an empty content has no lines.
    static LineList fromFileContent(QByteArray content);

    qsizetype size() const { return m_starts.size(); }
    bool isEmpty() const { return m_starts.isEmpty(); }
    // A line at or past the end reads as empty.
    QByteArray at(qsizetype index) const;
    QByteArrayView view(qsizetype index) const;
    // Deleting a line that the list does not have does nothing.
    void removeAt(qsizetype index);
    // The line holds no CR or LF.
    void append(const QByteArray &line);
    QList<QByteArray> lines() const;
    // Every line followed by CR LF.
    QByteArray toFileContent() const;
    qsizetype fileContentSize() const { return m_contentSize; }
    // Hands the file content to write in order, in as few pieces as the deletions allow; stops
    // and returns false as soon as write does.
    bool writeFileContent(const std::function<bool(QByteArrayView)> &write) const;
    bool fileContentEquals(QByteArrayView bytes) const;
    // The bytes the list was loaded from (empty for a list not read from a file).
    const QByteArray &loadedContent() const { return m_loaded; }
    qsizetype loadedLineCount() const { return m_loadedLineCount; }
    // True once a line was deleted or appended since the list was made.
    bool isModified() const { return m_modified; }
    // Bytes held in memory (for measuring).
    qsizetype memoryBytes() const;

    bool operator==(const LineList &other) const { return lines() == other.lines(); }

private:
    qsizetype lineLength(qsizetype index) const;

    QByteArray m_buffer;
    QByteArray m_loaded;  // shares m_buffer's data unless lines were appended
    // Four bytes a line: a line's length is found again by looking for its end, which costs
    // less than the draw's decoding of it.
    QList<quint32> m_starts;
    // While every line in the buffer ends with CR LF, the lines between two breaks are written
    // as one piece. A break is the index of a line that does not follow the one before it in
    // the buffer, where a line was deleted; sorted.
    bool m_crlfOnly = true;
    QList<qsizetype> m_breaks;
    qsizetype m_contentSize = 0;
    qsizetype m_loadedLineCount = 0;
    bool m_modified = false;
};
