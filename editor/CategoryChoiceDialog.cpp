/*
 * Asks for one entry of a drop-down list and maps it back to a number. Entries are added after
 * construction, then one may be preselected, and the answer is read from whichever entry is
 * current. The number travels as the item's data, so the order and wording of entries do not
 * affect the result.
 */
#include "editor/CategoryChoiceDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Editor {

CategoryChoiceDialog::CategoryChoiceDialog(const QString &name, const QString &title, const QString &question,
                                           const QString &acceptText, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    auto *label = new QLabel(question, this);
    label->setWordWrap(true);
    choices = new QComboBox(this);
    choices->setObjectName(QStringLiteral("categoryChoice"));
    choices->setAccessibleName(QStringLiteral("Kategoria"));
    label->setBuddy(choices);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    acceptButton = buttons->button(QDialogButtonBox::Ok);
    acceptButton->setText(acceptText);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(choices);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

void CategoryChoiceDialog::addChoice(const QString &text, int category)
{
    choices->addItem(text, category);
}

void CategoryChoiceDialog::choose(int category)
{
    // findData gives -1 for a category that was not added; the current entry then stays instead of
    // the selection being cleared.
    const int index = choices->findData(category);
    if (index >= 0)
        choices->setCurrentIndex(index);
}

int CategoryChoiceDialog::chosenCategory() const
{
    // With no entries there is no current data and the result is 0, so add the choices first.
    return choices->currentData().toInt();
}

} // namespace Editor
