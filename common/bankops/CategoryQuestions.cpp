/*
 * Keeps a category as its loaded files plus a list of changes, without rewriting the loaded lines.
 * m_rows gives the source of each row: zero or more is a line number in the loaded lists, a
 * negative number points into m_edited. Reading goes through line(), which resolves this; edits,
 * removals and appends change only m_rows and m_edited and set m_modified. The loaded bytes stay
 * untouched, so a later save can compare them with the disk.
 */
#include "common/bankops/CategoryQuestions.h"

#include "common/bank/Cp1250.h"
#include "common/bankops/QuestionFields.h"

#include <QFileInfo>

#include <numeric>

using CategoryTable::List;

CategoryQuestions::CategoryQuestions(int category, const std::array<QByteArray, CategoryTable::ListCount> &files)
    : m_category(category), m_loaded(files)
{
    for (int l = 0; l < CategoryTable::ListCount; ++l)
        m_lists[l] = LineList::fromFileContent(files[l]);
    // The question list sets the number of rows, and at first row i is line i. Lists of other
    // lengths are accepted here and reported by lineCountProblem.
    m_rows.resize(m_lists[CategoryTable::Question].size());
    std::iota(m_rows.begin(), m_rows.end(), 0);
}

// Returns a view that owns no bytes, so use it before the next change to the questions. A row or
// list out of range gives an empty view.
QByteArrayView CategoryQuestions::line(qsizetype row, List list) const
{
    if (row < 0 || row >= m_rows.size() || list < 0 || list >= CategoryTable::ListCount)
        return {};
    const qint32 source = m_rows.at(row);
    if (source < 0)
        return m_edited.at(-source - 1)[list];
    return m_lists[list].view(source);
}

QString CategoryQuestions::text(qsizetype row, List list) const
{
    return Cp1250::decode(line(row, list));
}

// Copies the bytes, so the result outlives later changes, unlike the views of line().
StoredQuestion CategoryQuestions::stored(qsizetype row) const
{
    StoredQuestion question;
    for (int l = 0; l < CategoryTable::ListCount; ++l)
        question[l] = line(row, List(l)).toByteArray();
    return question;
}

QuestionText CategoryQuestions::question(qsizetype row) const
{
    return QuestionFields::decode(stored(row));
}

// Compares stored bytes, so a difference in case or blanks counts. With equal answers the first
// wins: B, A, A, C with A right gives 1.
int CategoryQuestions::correctIndex(qsizetype row) const
{
    const QByteArrayView right = line(row, CategoryTable::Correct);
    for (int a = 0; a < 4; ++a) {
        if (line(row, List(CategoryTable::Answer1 + a)) == right)
            return a;
    }
    return -1;
}

QString CategoryQuestions::setQuestion(qsizetype row, const QuestionText &question)
{
    // Rows count from 0, but the message counts from 1.
    if (row < 0 || row >= m_rows.size())
        return QStringLiteral("nie ma pytania %1").arg(row + 1);
    StoredQuestion lines;
    const QString error = QuestionFields::encode(question, &lines);
    // Text that cannot be encoded changes nothing.
    if (error.isEmpty())
        setStored(row, lines);
    return error;
}

void CategoryQuestions::setStored(qsizetype row, const StoredQuestion &question)
{
    // Storing the same lines again does not mark the category as modified.
    if (row < 0 || row >= m_rows.size() || question == stored(row))
        return;
    const qint32 source = m_rows.at(row);
    if (source < 0) {
        // A row edited before is overwritten in its place, so repeated edits do not make m_edited
        // grow.
        m_edited[-source - 1] = question;
    } else {
        m_edited.append(question);
        // The size is taken after the append: the first edit gives -1, which reads back as
        // m_edited[0].
        m_rows[row] = -qint32(m_edited.size());
    }
    m_modified = true;
}

void CategoryQuestions::remove(qsizetype row, qsizetype count)
{
    // The whole range must fit, or nothing is removed: of 10 rows, row 8 with count 3 is refused.
    if (row < 0 || count <= 0 || row + count > m_rows.size())
        return;
    // An edited question's lines stay unused in m_edited until the category is saved and loaded.
    m_rows.remove(row, count);
    m_modified = true;
}

void CategoryQuestions::append(const StoredQuestion &question)
{
    m_edited.append(question);
    m_rows.append(-qint32(m_edited.size()));
    m_modified = true;
}

// Clearing an empty category is no change, so it is not marked as modified.
void CategoryQuestions::clear()
{
    if (m_rows.isEmpty())
        return;
    m_rows.clear();
    m_edited.clear();
    m_modified = true;
}

// The first pass adds up the sizes, with 2 for each CR LF, so the second fills the buffer without
// growing it. The last line gets its CR LF too.
QByteArray CategoryQuestions::fileContent(List list) const
{
    QByteArray content;
    qsizetype bytes = 0;
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        bytes += line(row, list).size() + 2;
    content.reserve(bytes);
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        content.append(line(row, list));
        content.append("\r\n", 2);
    }
    return content;
}

// Looks at the loaded lists only; an edited or appended question brings a line for each list, so
// it cannot make them uneven. The first list that differs is reported.
QString CategoryQuestions::lineCountProblem() const
{
    const qsizetype questions = m_lists[CategoryTable::Question].size();
    for (int l = 1; l < CategoryTable::ListCount; ++l) {
        if (m_lists[l].size() != questions) {
            return QStringLiteral("%1 ma %2 wierszy, a %3 ma %4; popraw pliki, zanim zmienisz kategorię "
                                  "(marbelio-bank check pokaże, gdzie)")
                .arg(CategoryTable::fileName(m_category, List(l)))
                .arg(m_lists[l].size())
                .arg(CategoryTable::fileName(m_category, CategoryTable::Question))
                .arg(questions);
        }
    }
    return {};
}
