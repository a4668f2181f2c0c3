#include "editor/RightAnswerDelegate.h"

#include "common/bankops/QuestionFields.h"
#include "common/bankops/QuestionTableModel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTimer>

namespace Editor {

QWidget *RightAnswerDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("rightAnswerBox"));
    box->setAccessibleName(QStringLiteral("Dobra odpowiedź"));
    const QAbstractItemModel *model = index.model();
    for (int answer = 0; answer < 4; ++answer) {
        const QString text = model->index(index.row(), QuestionTableModel::AnswerA + answer).data().toString();
        box->addItem(QStringLiteral("%1: %2").arg(QuestionFields::letter(answer)).arg(text));
    }
    // The list is as wide as the answers need, not as the narrow column, and opens at once: the
    // cell itself has room for a letter only.
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 24);
    QTimer::singleShot(0, box, &QComboBox::showPopup);
    // One choice is one edit: it reaches the model at once, as a click in a list is expected to.
    // (createEditor is const, the signals are not.)
    auto *self = const_cast<RightAnswerDelegate *>(this);
    connect(box, &QComboBox::activated, self, [self, box] {
        emit self->commitData(box);
        emit self->closeEditor(box);
    });
    return box;
}

void RightAnswerDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // -1 (a stored right answer that matches none) leaves the list without a choice.
    static_cast<QComboBox *>(editor)->setCurrentIndex(index.data(Qt::EditRole).toInt());
}

void RightAnswerDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const int chosen = static_cast<QComboBox *>(editor)->currentIndex();
    if (chosen >= 0 && chosen != index.data(Qt::EditRole).toInt())
        model->setData(index, chosen, Qt::EditRole);
}

} // namespace Editor
