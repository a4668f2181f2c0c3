/*
 * Shows why an import was refused: a summary with the file name and the number of problems, above
 * a read-only list with one line for each. The constructor builds those lines once through
 * problemLine, and both the list and the copy button use them, so the clipboard gets the same text
 * as the screen.
 */
#include "editor/ImportReportDialog.h"

#include "common/bankops/Counted.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace Editor {

ImportReportDialog::ImportReportDialog(const QString &fileName, const QList<CsvTransfer::Problem> &problems,
                                       QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportReportDialog"));
    setWindowTitle(QStringLiteral("Import pytań z pliku CSV: błędy"));

    // Polish needs three plural forms, as in 1 błędny wiersz, 3 błędne wiersze, 5 błędnych
    // wierszy.
    const QString rows = Counted::counted(problems.size(), "błędny wiersz", "błędne wiersze", "błędnych wierszy");
    // Both values go into a single arg call, which fills the places in one pass; with chained
    // calls a file name containing %2 would itself be filled in. The name is escaped because the
    // label is rich text.
    summary = new QLabel(QStringLiteral("Nie zaimportowano żadnego pytania: plik <b>%1</b> ma %2. Bank pytań "
                                        "pozostał bez zmian.<br>Popraw plik i zaimportuj go ponownie.")
                             .arg(QFileInfo(fileName).fileName().toHtmlEscaped(), rows),
                         this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);
    auto *icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);

    QStringList lines;
    for (const CsvTransfer::Problem &problem : problems)
        lines.append(problemLine(problem));
    problemList = new QPlainTextEdit(lines.join(u'\n'), this);
    problemList->setObjectName(QStringLiteral("problemList"));
    problemList->setAccessibleName(QStringLiteral("Błędne wiersze"));
    problemList->setReadOnly(true);
    // Without wrapping, each problem keeps to its own line and long reasons scroll sideways.
    problemList->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // ActionRole neither accepts nor rejects, so the dialog stays open after copying.
    QPushButton *copy = buttons->addButton(QStringLiteral("&Kopiuj listę"), QDialogButtonBox::ActionRole);
    // The lines are captured by value, because the local list is gone by the time the button is
    // clicked.
    connect(copy, &QPushButton::clicked, this, [lines] { QApplication::clipboard()->setText(lines.join(u'\n')); });
    // Close has the reject role, so this is the only signal needed to shut the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *head = new QHBoxLayout;
    head->addWidget(icon);
    head->addWidget(summary, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(problemList, 1);
    layout->addWidget(buttons);
    resize(620, 360);
}

QString ImportReportDialog::problemLine(const CsvTransfer::Problem &problem)
{
    // A line number of 0 or less marks a problem that belongs to no single row.
    if (problem.line <= 0)
        return QStringLiteral("cały plik: %1").arg(problem.reason);
    return QStringLiteral("wiersz %1: %2").arg(problem.line).arg(problem.reason);
}

} // namespace Editor
