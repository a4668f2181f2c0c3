/*
 * Lets the author choose between adding a file's questions and replacing whole categories, and
 * turns the checked radio button into a CsvTransfer mode. The dialog only shows the file's name;
 * it neither opens the file nor touches the bank. The answer counts only when the dialog was
 * accepted, since the buttons keep their state after a cancel too.
 */
#include "editor/ImportModeDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Editor {

ImportModeDialog::ImportModeDialog(const QString &fileName, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportModeDialog"));
    setWindowTitle(QStringLiteral("Import pytań z pliku CSV"));

    // The label shows rich text, so the name is escaped; otherwise a name with < or & could be
    // read as markup. The full path goes into the tooltip.
    auto *file = new QLabel(QStringLiteral("Plik: <b>%1</b>").arg(QFileInfo(fileName).fileName().toHtmlEscaped()), this);
    file->setToolTip(QDir::toNativeSeparators(fileName));
    auto *question = new QLabel(QStringLiteral("Co zrobić z pytaniami z pliku?"), this);

    addButton = new QRadioButton(QStringLiteral("&Dodaj je do banku, za pytaniami kategorii"), this);
    addButton->setObjectName(QStringLiteral("addMode"));
    // Radio buttons with the same parent exclude each other, so with one checked from the start
    // there is always an answer, and the default is the mode that removes nothing.
    addButton->setChecked(true);
    replaceButton = new QRadioButton(QStringLiteral("&Zastąp nimi pytania kategorii wymienionych w pliku"), this);
    replaceButton->setObjectName(QStringLiteral("replaceMode"));
    auto *replaceNote = new QLabel(QStringLiteral("Pytania tych kategorii, których nie ma w pliku, znikną z banku. "
                                                  "Pozostałe kategorie się nie zmienią."),
                                   this);
    replaceNote->setWordWrap(true);
    replaceNote->setContentsMargins(22, 0, 0, 0);
    // toggled is emitted only on a change, so the starting state is set by hand to match the
    // unchecked replace button. After that the note follows the button both ways.
    replaceNote->setEnabled(false);
    connect(replaceButton, &QRadioButton::toggled, replaceNote, &QWidget::setEnabled);

    auto *note = new QLabel(QStringLiteral("Jeśli choć jeden wiersz pliku jest błędny, bank pozostanie bez zmian, "
                                           "a lista błędów wskaże wiersze do poprawienia."),
                            this);
    note->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Importuj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(file);
    layout->addSpacing(6);
    layout->addWidget(question);
    layout->addWidget(addButton);
    layout->addWidget(replaceButton);
    layout->addWidget(replaceNote);
    layout->addSpacing(6);
    layout->addWidget(note);
    layout->addWidget(buttons);
    setMinimumWidth(440);
}

CsvTransfer::Mode ImportModeDialog::mode() const
{
    // Testing one button is enough, because exactly one of the two is checked.
    return replaceButton->isChecked() ? CsvTransfer::Mode::Replace : CsvTransfer::Mode::Add;
}

} // namespace Editor
