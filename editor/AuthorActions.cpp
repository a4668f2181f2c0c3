/*
 * Adds four commands to the editor's menu and runs each from the first question to the final
 * message. A command collects the author's choices in dialogs, calls the bank operation under a
 * busy cursor, then reports an error or a summary. Import and restore change the bank, so they
 * call browseSettled() just before the operation and bankChanged() after it succeeds. The browse
 * window is made once, on demand, and an event filter on the form lets it veto the form's closing.
 * The lock timeout and the last CSV folder are shared by the commands.
 */
#include "editor/AuthorActions.h"

#include "common/bankops/BankOps.h"
#include "common/bankops/Counted.h"
#include "common/bankops/CsvTransfer.h"
#include "common/bankops/PlayedStore.h"
#include "common/ui/Dialogs.h"
#include "common/ui/ModalRunner.h"
#include "editor/BrowseWindow.h"
#include "editor/BusyCursor.h"
#include "editor/CategoryChoiceDialog.h"
#include "editor/ImportModeDialog.h"
#include "editor/ImportReportDialog.h"
#include "editor/Unit1.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>
#include <numeric>

namespace Editor {

namespace {

// Shared by export and import; neither sets selectedFilter, so both start on the first entry,
// *.csv.
const QString kCsvFilter = QStringLiteral("Pliki CSV (*.csv);;Wszystkie pliki (*)");

// "plik.csv" from a category's name: no Polish letters or blanks, which some mail programs and
// older spreadsheets trip over.
QString csvFileName(int category)
{
    // A negative category stands for all of them, as in the choice dialogs' first entry.
    if (category < 0)
        return QStringLiteral("pytania.csv");
    return CategoryTable::stem(category) + QStringLiteral(".csv");
}

// Documents when the user has that folder, else home; never a folder the dialog cannot show.
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

// Being a child of the form, the object goes away with it. m_modal is initialised from
// m_realModal, so m_realModal has to stay declared before it in the class. setModalRunner() later
// only redirects m_modal; the real runner stays owned here.
AuthorActions::AuthorActions(TForm1 *form, Dialogs &dialogs, QString rootDir)
    : QObject(form)
    , m_form(form)
    , m_dialogs(dialogs)
    , m_rootDir(std::move(rootDir))
    , m_realModal(std::make_unique<RealModalRunner>())
    , m_modal(m_realModal.get())
    , m_csvFolder(startFolder())
{
    setObjectName(QStringLiteral("AuthorActions"));
    QMenu *menu = form->Plik1;
    QAction *before = form->Zamknij1;
    // Each action goes in directly before Zamknij1, so the menu shows them in the order of the
    // calls below, and the separator added last ends up between them and Zamknij1. The menu is the
    // actions' parent and deletes them.
    const auto add = [&](const char *name, const QString &text, void (AuthorActions::*slot)()) {
        auto *action = new QAction(text, menu);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        menu->insertAction(before, action);
        return action;
    };
    browseAction = add("Przegladaj1", QStringLiteral("Przeglądaj i poprawiaj pytania..."), &AuthorActions::browse);
    exportAction = add("Eksportuj1", QStringLiteral("Eksportuj do pliku CSV..."), &AuthorActions::exportCsv);
    importAction = add("Importuj1", QStringLiteral("Importuj z pliku CSV..."), &AuthorActions::importCsv);
    restoreAction = add("Przywroc1", QStringLiteral("Przywróć zagrane pytania..."), &AuthorActions::restorePlayed);
    menu->insertSeparator(before);
    // The program ends with the editor's window: the browse window's changes are asked about first.
    form->installEventFilter(this);
}

// Defined here because the header only forward-declares ModalRunner, and deleting through the
// unique_ptr needs the complete type.
AuthorActions::~AuthorActions() = default;

// The value is kept as well as passed on, so a browse window created later starts with it too.
void AuthorActions::setLockTimeout(int ms)
{
    m_lockTimeoutMs = ms;
    if (m_browse)
        m_browse->setLockTimeout(ms);
}

BrowseWindow *AuthorActions::browseWindow() const
{
    return m_browse;
}

// A negative lookup result, for a name that matches no category, becomes 0, so callers can use the
// value as an index without checking it.
int AuthorActions::formCategory() const
{
    return std::max(0, BankOps::categoryByName(m_form->FlatComboBox1->currentText()));
}

void AuthorActions::browse()
{
    // Closing the window only hides it, so the same object, with its size and place, is shown
    // again next time. Placement therefore happens only at creation.
    if (!m_browse) {
        m_browse = new BrowseWindow(m_dialogs, m_rootDir, m_form);
        m_browse->setLockTimeout(m_lockTimeoutMs);
        // Centred over the editor's window, as that one is on the screen, and kept on it.
        QRect frame = m_browse->frameGeometry();
        frame.moveCenter(m_form->frameGeometry().center());
        if (const QScreen *screen = m_form->screen()) {
            const QRect available = screen->availableGeometry();
            // Only the left and top edges are held on the screen, which keeps the title bar in
            // reach even when the window is larger than the free area. A frame 1120 wide centred
            // on x = 400 would start near -160; on a screen beginning at 0 it is moved to 0.
            frame.moveTopLeft({std::max(frame.left(), available.left()), std::max(frame.top(), available.top())});
        }
        m_browse->move(frame.topLeft());
    }
    // A window that is already open is only brought forward: its category and any unsaved changes
    // stay as they are.
    if (!m_browse->isVisible()) {
        // Opens on the category chosen in the editor's window, as the files hold it now.
        m_browse->show();
        m_browse->openCategory(formCategory());
    }
    m_browse->raise();
    m_browse->activateWindow();
}

// False means the author cancelled or the save failed, and the caller must then leave the bank
// alone. A hidden window has nothing to settle, because it asked about its changes when it was
// closed.
bool AuthorActions::browseSettled()
{
    return !m_browse || !m_browse->isVisible() || m_browse->maybeSave();
}

// A hidden window is skipped, since browse() reads the category afresh when it shows the window
// again.
void AuthorActions::bankChanged()
{
    if (m_browse && m_browse->isVisible())
        m_browse->reloadIfUnmodified();
}

void AuthorActions::exportCsv()
{
    CategoryChoiceDialog choice(QStringLiteral("ExportDialog"), QStringLiteral("Eksport pytań do pliku CSV"),
                                QStringLiteral("Które pytania zapisać w pliku CSV?"), QStringLiteral("Dalej..."), m_form);
    // The value -1 travels unchanged from here through chosenCategory() to csvFileName() and
    // exportFile(), which all take it as the whole bank.
    choice.addChoice(QStringLiteral("Wszystkie kategorie"), -1);
    for (int c = 0; c < CategoryTable::count; ++c)
        choice.addChoice(CategoryTable::displayName(c), c);
    if (m_modal->exec(&choice) != QDialog::Accepted)
        return;
    const int category = choice.chosenCategory();

    Dialogs::FileRequest request;
    request.caption = QStringLiteral("Zapisz pytania w pliku CSV");
    request.directory = QDir(m_csvFolder).filePath(csvFileName(category));
    request.filter = kCsvFilter;
    QString path = m_dialogs.saveFile(m_form, request);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // Remembered before the export runs, so the next export or import starts in this folder even
    // if writing fails. It lasts as long as this object.
    m_csvFolder = QFileInfo(path).absolutePath();

    CsvTransfer::Exported result;
    {
        // The inner block ends the busy cursor before a message box can open; the same pattern
        // surrounds the other bank operations.
        BusyCursor busy;
        result = CsvTransfer::exportFile(m_rootDir, path, category, m_lockTimeoutMs);
    }
    if (!result.error.isEmpty()) {
        m_dialogs.message(m_form, Dialogs::Icon::Warning, TForm1::title(),
                          QStringLiteral("Nie zapisano pliku CSV.\n\n%1").arg(result.error), QMessageBox::Ok);
        return;
    }
    m_dialogs.message(m_form, Dialogs::Icon::Information, TForm1::title(),
                      QStringLiteral("Zapisano %1 w pliku\n%2")
                          .arg(Counted::questions(result.questions), QDir::toNativeSeparators(path)),
                      QMessageBox::Ok);
}

void AuthorActions::importCsv()
{
    Dialogs::FileRequest request;
    request.caption = QStringLiteral("Importuj pytania z pliku CSV");
    request.directory = m_csvFolder;
    request.filter = kCsvFilter;
    const QStringList chosen = m_dialogs.openFiles(m_form, request);
    if (chosen.isEmpty())
        return;
    const QString path = chosen.constFirst();
    m_csvFolder = QFileInfo(path).absolutePath();

    ImportModeDialog modeDialog(path, m_form);
    if (m_modal->exec(&modeDialog) != QDialog::Accepted)
        return;
    const CsvTransfer::Mode mode = modeDialog.mode();
    // Asked only after both dialogs that can cancel the import, so the author does not have to
    // save or discard edits for an import that never starts. It must still come before
    // importFile(), which changes the files those edits are based on.
    if (!browseSettled())
        return;

    CsvTransfer::Imported result;
    {
        BusyCursor busy;
        result = CsvTransfer::importFile(m_rootDir, path, mode, m_lockTimeoutMs);
    }
    // Row problems get their own report and end the command here, so the plain error message below
    // is for failures that come without such a list.
    if (!result.problems.isEmpty()) {
        ImportReportDialog report(path, result.problems, m_form);
        m_modal->exec(&report);
        return;
    }
    if (!result.error.isEmpty()) {
        m_dialogs.message(m_form, Dialogs::Icon::Warning, TForm1::title(),
                          QStringLiteral("Nie zaimportowano pytań z pliku %1.\n\n%2")
                              .arg(QFileInfo(path).fileName(), result.error),
                          QMessageBox::Ok);
        return;
    }
    QStringList perCategory;
    for (int c = 0; c < CategoryTable::count; ++c) {
        if (result.rows[c] > 0)
            perCategory.append(QStringLiteral("%1: %2").arg(CategoryTable::displayName(c), Counted::questions(result.rows[c])));
    }
    // The two sentences use the placeholders in a different order, which works because arg() goes
    // by number. Passing both values in one arg() call also keeps a file name containing "%1" from
    // being filled in a second time.
    const QString head = mode == CsvTransfer::Mode::Add
                             ? QStringLiteral("Dodano do banku %1 z pliku %2:")
                             : QStringLiteral("Kategorie z pliku %2 mają teraz tylko jego pytania, razem %1:");
    m_dialogs.message(m_form, Dialogs::Icon::Information, TForm1::title(),
                      head.arg(Counted::questions(result.total), QFileInfo(path).fileName()) + u'\n'
                          + perCategory.join(u'\n')
                          + QStringLiteral("\n\nPlik odczytano w kodowaniu %1.").arg(result.encoding),
                      QMessageBox::Ok);
    bankChanged();
}

void AuthorActions::restorePlayed()
{
    PlayedStore::Counts counts;
    {
        BusyCursor busy;
        counts = PlayedStore::count(m_rootDir, m_lockTimeoutMs);
    }
    if (!counts.error.isEmpty()) {
        m_dialogs.message(m_form, Dialogs::Icon::Warning, TForm1::title(),
                          QStringLiteral("Nie udało się odczytać zagranych pytań.\n\n%1").arg(counts.error),
                          QMessageBox::Ok);
        return;
    }
    // Negative counts add nothing: 3, -1 and 2 give 5. The list below likewise offers only
    // categories with a count above zero, so its entries add up to the total shown beside the
    // first one.
    const int total = std::accumulate(counts.kept.cbegin(), counts.kept.cend(), 0,
                                      [](int sum, int kept) { return sum + std::max(kept, 0); });
    if (total == 0) {
        m_dialogs.message(m_form, Dialogs::Icon::Information, TForm1::title(),
                          QStringLiteral("Nie ma zagranych pytań do przywrócenia.\n\nGra zachowuje pytania, które "
                                         "usuwa z banku, gdy w jej ustawieniach zaznaczone jest „Kasuj pytania aby "
                                         "nie powtarzały się powtórnie”."),
                          QMessageBox::Ok);
        return;
    }
    CategoryChoiceDialog choice(QStringLiteral("RestoreDialog"), QStringLiteral("Przywracanie zagranych pytań"),
                                QStringLiteral("Gra usunęła z banku zagrane pytania i zachowała je. "
                                               "Które przywrócić do banku?"),
                                QStringLiteral("Przywróć"), m_form);
    choice.addChoice(QStringLiteral("Wszystkie kategorie (%1)").arg(Counted::questions(total)), -1);
    for (int c = 0; c < CategoryTable::count; ++c) {
        if (counts.kept[c] > 0)
            choice.addChoice(QStringLiteral("%1 (%2)").arg(CategoryTable::displayName(c), Counted::questions(counts.kept[c])), c);
    }
    if (m_modal->exec(&choice) != QDialog::Accepted)
        return;
    // As for import, the edits are settled after the last chance to cancel and before the bank is
    // written.
    if (!browseSettled())
        return;

    PlayedStore::Restored result;
    {
        BusyCursor busy;
        result = PlayedStore::restore(m_rootDir, choice.chosenCategory(), m_lockTimeoutMs);
    }
    if (!result.error.isEmpty()) {
        // The message box stays a readable size: of 12 damaged entries the first 10 are listed,
        // followed by a line with "…". The sizes are compared before that line is added, so
        // exactly 10 entries get none.
        QStringList damaged = result.damaged.mid(0, 10);
        for (QString &line : damaged)
            line = QDir::toNativeSeparators(line);
        if (result.damaged.size() > damaged.size())
            damaged.append(QStringLiteral("…"));
        m_dialogs.message(m_form, Dialogs::Icon::Warning, TForm1::title(),
                          QStringLiteral("Nie przywrócono zagranych pytań.\n\n%1").arg(result.error)
                              + (damaged.isEmpty() ? QString() : QStringLiteral("\n\n") + damaged.join(u'\n')),
                          QMessageBox::Ok);
        return;
    }
    QString text = QStringLiteral("Przywrócono do banku %1.").arg(Counted::questions(result.restored));
    // Skipped questions are not a failure; they are mentioned only when there are some.
    if (result.skipped > 0) {
        text += QStringLiteral("\nPominięto %1 (już w banku, nie dodano ich drugi raz).")
                    .arg(Counted::questions(result.skipped));
    }
    m_dialogs.message(m_form, Dialogs::Icon::Information, TForm1::title(), text, QMessageBox::Ok);
    bankChanged();
}

bool AuthorActions::eventFilter(QObject *watched, QEvent *event)
{
    // The form's close event arrives here before the form sees it. Closing the browse window first
    // runs its question about unsaved changes; close() returns false if the author cancels or the
    // save fails. The event is then ignored and swallowed, so both windows stay open. With the
    // browse window hidden or already closed, the form handles the event as usual.
    if (watched == m_form && event->type() == QEvent::Close && m_browse && m_browse->isVisible()
        && !m_browse->close()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Editor
