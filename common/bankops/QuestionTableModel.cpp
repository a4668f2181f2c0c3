/*
 * Shows a category's questions to Qt views and takes their edits. Reading goes from a cell's
 * column to a bank line through listOf, except the right answer, which is worked out from its
 * place among the four. An edit takes the whole question out, changes one field and hands it back
 * to CategoryQuestions, which accepts or refuses it. A refusal is kept in m_lastError and
 * signalled, and the next accepted edit or setQuestions clears it.
 */
#include "common/bankops/QuestionTableModel.h"

#include "common/bankops/QuestionFields.h"

namespace {

CategoryTable::List listOf(int column)
{
    switch (column) {
    case QuestionTableModel::QuestionColumn:
        return CategoryTable::Question;
    case QuestionTableModel::AnswerA:
    case QuestionTableModel::AnswerB:
    case QuestionTableModel::AnswerC:
    case QuestionTableModel::AnswerD:
        // Relies on the four answers standing in the same order in both enums: AnswerC is two past
        // AnswerA, so it gives Answer1 + 2.
        return CategoryTable::List(CategoryTable::Answer1 + column - QuestionTableModel::AnswerA);
    case QuestionTableModel::RightColumn:
        return CategoryTable::Correct;
    default:
        return CategoryTable::Phone;
    }
}

} // namespace

QuestionTableModel::QuestionTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void QuestionTableModel::setQuestions(CategoryQuestions questions)
{
    // The change of all rows has to stand between the two reset calls, so that views drop the
    // indexes they hold into the old questions.
    beginResetModel();
    m_questions = std::move(questions);
    m_lastError.clear();
    endResetModel();
}

int QuestionTableModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so under a valid parent there are no rows; columnCount
    // does the same.
    return parent.isValid() ? 0 : int(m_questions.size());
}

int QuestionTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant QuestionTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int column = index.column();
    if (column == RightColumn) {
        // The place, 0 to 3, or negative when the stored right answer equals none of the four;
        // EditRole passes that value on unchanged.
        const int right = m_questions.correctIndex(index.row());
        if (role == Qt::EditRole)
            return right;
        if (role == Qt::DisplayRole) {
            // A right answer that matches none of the four is shown as stored, to be fixed.
            if (right < 0)
                return QStringLiteral("? ") + m_questions.text(index.row(), CategoryTable::Correct);
            return QString(QuestionFields::letter(right));
        }
        if (role == Qt::ToolTipRole)
            return m_questions.text(index.row(), CategoryTable::Correct);
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole)
        return m_questions.text(index.row(), listOf(column));
    return {};
}

QVariant QuestionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 for the reader, so row 0 is headed 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case QuestionColumn:
        return QStringLiteral("Pytanie");
    case AnswerA:
    case AnswerB:
    case AnswerC:
    case AnswerD:
        return QString(QuestionFields::letter(section - AnswerA));
    case RightColumn:
        return QStringLiteral("Dobra");
    case PhoneColumn:
        return QStringLiteral("Telefon");
    default:
        return {};
    }
}

Qt::ItemFlags QuestionTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool QuestionTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    QuestionText question = m_questions.question(index.row());
    const int column = index.column();
    if (column == RightColumn) {
        bool ok = false;
        question.correct = value.toInt(&ok);
        // Input that is not a number becomes "none chosen" and not the 0 that toInt returns, which
        // would quietly pick answer A.
        if (!ok)
            question.correct = -1;
    } else {
        const QString text = value.toString();
        switch (column) {
        case QuestionColumn:
            question.question = text;
            break;
        case PhoneColumn:
            question.phone = text;
            break;
        default: {
            // The columns left are the four answers, so AnswerD gives 3.
            const int answer = column - AnswerA;
            // The right answer follows its answer's new text, as the game compares texts.
            question.answers[answer] = text;
            break;
        }
        }
    }
    // The stored right answer may match none of the four; an edit of another cell keeps it unless
    // the author chooses one.
    if (question.correct < 0 && column != RightColumn) {
        // Stops here with a message that says what to do first. An edit of the right answer itself
        // goes on, and setQuestion judges its place.
        m_lastError = QStringLiteral("Najpierw wybierz dobrą odpowiedź spośród czterech.");
        emit editRefused(m_lastError);
        return false;
    }
    const QString error = m_questions.setQuestion(index.row(), question);
    if (!error.isEmpty()) {
        m_lastError = error;
        emit editRefused(error);
        return false;
    }
    m_lastError.clear();
    // The whole row is announced, because new text in an answer cell can also change what the
    // right answer's cell shows.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    return true;
}

bool QuestionTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    // Qt takes the first and last row, both included: one row removed at 1 is announced as 1 to 1.
    // It has to be told before the rows go.
    beginRemoveRows(parent, row, row + count - 1);
    m_questions.remove(row, count);
    endRemoveRows();
    return true;
}
