#include "common/ui/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>

QMessageBox::StandardButton RealDialogs::message(QWidget *parent, Icon icon, const QString &caption,
                                                 const QString &text, QMessageBox::StandardButtons buttons)
{
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                             QMessageBox::Critical, QMessageBox::Question};
    QMessageBox box(icons[static_cast<int>(icon)], caption, text, buttons, parent);
    box.setAccessibleName(caption);
    // Qt's Polish translation says "Zachowaj"; the product's own save buttons say "Zapisz".
    if (QAbstractButton *save = box.button(QMessageBox::Save))
        save->setText(QStringLiteral("Zapisz"));
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    // Without a window manager to hand it back, the window that asked stays inactive once the
    // box is gone: the field that had the focus keeps drawing its cursor, or none draws one,
    // while Tab moves the typing on unannounced. A window a modal dialog blocks is left alone.
    QWidget *const window = parent ? parent->window() : nullptr;
    QWidget *const modal = QApplication::activeModalWidget();
    if (window && window->isVisible() && (!modal || modal == window))
        window->activateWindow();
    return pressed;
}

static QFileDialog::Options dialogOptions(const Dialogs::FileRequest &)
{
    // Qt's own dialog looks the same on every desktop and never changes the current directory.
    return QFileDialog::DontUseNativeDialog;
}

// Qt's own dialog opens too narrow for its size, type and date columns.
static void giveRoom(QFileDialog &dialog)
{
    dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 460)));
}

QStringList RealDialogs::openFiles(QWidget *parent, const FileRequest &request)
{
    QFileDialog dialog(parent, request.caption, request.directory, request.filter);
    dialog.setOptions(dialogOptions(request));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    giveRoom(dialog);
    dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (request.showHidden)
        dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString RealDialogs::saveFile(QWidget *parent, const FileRequest &request)
{
    QFileDialog dialog(parent, request.caption, request.directory, request.filter);
    dialog.setOptions(dialogOptions(request));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // As on the message box: Qt's Polish "Zachowaj", the product's "Zapisz".
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Zapisz"));
    giveRoom(dialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
