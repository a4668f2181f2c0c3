/*
 * Drives the browse window, the CSV import and export and the return of played questions through
 * the real main form, and judges them by the files. Before a test, init() builds a fresh bank in a
 * temporary folder, steps into it and opens the form with scripted dialogs, so nothing waits for a
 * person. A test queues the answers first, then triggers an action, because the dialogs are
 * answered while the action is still running. Most checks compare a snapshot of the whole folder
 * taken before with one taken after, so a stray or half-done write shows as well.
 */
#include "common/bank/BankLock.h"
#include "common/bank/Cp1250.h"
#include "common/bankops/CsvTransfer.h"
#include "common/bankops/PlayedStore.h"
#include "common/bankops/QuestionTableModel.h"
#include "common/bankops/tests/AuthorBank.h"
#include "common/ui/AppSetup.h"
#include "common/ui/testing/Controls.h"
#include "common/ui/testing/FakeDialogs.h"
#include "common/ui/testing/ScriptedModalRunner.h"
#include "editor/AuthorActions.h"
#include "editor/BrowseWindow.h"
#include "editor/CategoryChoiceDialog.h"
#include "editor/ImportModeDialog.h"
#include "editor/ImportReportDialog.h"
#include "editor/QuestionTableView.h"
#include "editor/Unit1.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace Editor;
using AuthorBank::read;
using AuthorBank::snapshot;
using CategoryTable::List;

namespace {

// The place of "Sport" among the display names. Tests use both the name and this number, and
// openBrowse() fails if the window shows another category than the name asks for.
constexpr int kSport = 2;
// Three rows let one test edit the first, correct the second and delete the third. The export
// texts depend on it too: 15 categories of 3 questions make the 45 in its message.
constexpr int kQuestions = 3;

// A text as the bank stores it: one windows-1250 line ended by CR LF.
QByteArray line(const QString &text)
{
    return Cp1250::encode(text) + "\r\n";
}

// The files of every category but one, by name: what a change of that one must leave alone.
QMap<QString, QByteArray> withoutCategory(QMap<QString, QByteArray> files, int category)
{
    // The map came in by value, so taking files out leaves the caller's snapshot whole.
    for (int l = 0; l < CategoryTable::ListCount; ++l)
        files.remove(CategoryTable::fileName(category, List(l)));
    return files;
}

// The counterpart of withoutCategory(): just the files of one category. A file missing from the
// snapshot comes out as empty bytes under its name, so it differs from any expected content
// instead of going unnoticed.
QMap<QString, QByteArray> categoryFiles(const QMap<QString, QByteArray> &files, int category)
{
    QMap<QString, QByteArray> only;
    for (int l = 0; l < CategoryTable::ListCount; ++l)
        only.insert(CategoryTable::fileName(category, List(l)), files.value(CategoryTable::fileName(category, List(l))));
    return only;
}

// The ways out of a category with unsaved changes. Two close a window, two switch to another
// category, and the test checks these pairs differently.
enum class Leave { CloseWindow, OtherCategory, HitInOtherCategory, CloseEditor };

} // namespace

// Test data columns keep their values in a QVariant, which needs the type declared. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(CsvTransfer::Mode)

class TestBrowse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppSetup::registerTahoma(); }
    void init();
    void cleanup();

    void fixDeleteAndSaveWriteTheCategoryAsOneGroup();
    void refusedSaveKeepsTheChanges_data();
    void refusedSaveKeepsTheChanges();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void unstorableEditIsRefusedWithItsReason();
    void searchCoversEveryCategoryAndTheShownChanges();
    void importWithBadRowsReportsThemAndWritesNothing_data();
    void importWithBadRowsReportsThemAndWritesNothing();
    void exportWritesTheChosenQuestions_data();
    void exportWritesTheChosenQuestions();
    void restorePutsPlayedQuestionsBack_data();
    void restorePutsPlayedQuestionsBack();

private:
    BrowseWindow *openBrowse(const QString &category);
    void editCell(int row, int column, const QString &text);
    QString writeCsv(const QString &name, const QByteArray &content);

    // The bank itself, which is also the current folder while a test runs.
    std::unique_ptr<QTemporaryDir> m_dir;
    // CSV files live here, outside the bank, so that they never turn up in a snapshot of it.
    std::unique_ptr<QTemporaryDir> m_outside;
    std::unique_ptr<AuthorBank::InFolder> m_inFolder;
    // The form is built on this object and reports to it. A test queues answers here and reads
    // back what was shown, so it must outlive the form.
    FakeDialogs m_dialogs;
    ScriptedModalRunner m_modal;
    std::unique_ptr<TForm1> m_form;
    // Belongs to the form, where init() finds it as a child. It dangles from cleanup() until the
    // next init().
    AuthorActions *m_actions = nullptr;
};

// Runs before each test function and each data row. The order matters: the bank must be on disk
// and be the current folder before the form is built. A failed check here keeps the test itself
// from running.
void TestBrowse::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_outside = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid() && m_outside->isValid());
    AuthorBank::make(m_dir->path(), kQuestions);
    // As the program runs: in the product folder, naming its files relative to it.
    m_inFolder = std::make_unique<AuthorBank::InFolder>(m_dir->path());
    // Fresh objects drop the messages and queued answers of the test before, which would otherwise
    // be counted or used up in this one.
    m_dialogs = FakeDialogs();
    m_modal = ScriptedModalRunner();
    m_form = std::make_unique<TForm1>(m_dialogs);
    m_actions = m_form->findChild<AuthorActions *>();
    QVERIFY(m_actions);
    m_actions->setModalRunner(m_modal);
    // With no waiting time a held lock is refused at once, so the lock test does not have to sit
    // out a timeout.
    m_actions->setLockTimeout(0);
    m_form->show();
}

// Takes things down in the reverse order: first the form that uses the bank, then the stay in its
// folder, and the folders themselves last. It runs after a failed test too.
void TestBrowse::cleanup()
{
    m_form.reset();
    m_inFolder.reset();
    m_outside.reset();
    m_dir.reset();
}

// Opens the window the way the author does: choose the category in the main form, then trigger the
// action. Gives null if there is no window, if it is hidden or if it shows another category, so
// callers check the result before they use it.
BrowseWindow *TestBrowse::openBrowse(const QString &category)
{
    m_form->FlatComboBox1->setCurrentText(category);
    m_actions->browseAction->trigger();
    BrowseWindow *window = m_actions->browseWindow();
    if (!window || !window->isVisible() || window->category() != CategoryTable::displayNames().indexOf(category))
        return nullptr;
    return window;
}

// Changes a cell through the view's own editor rather than through the model, so the view's checks
// on committing take part. A failed check here ends only this helper; the test that called it goes
// on.
void TestBrowse::editCell(int row, int column, const QString &text)
{
    auto *table = control<QuestionTableView>(m_actions->browseWindow(), "table");
    const QModelIndex index = table->model()->index(row, column);
    table->setCurrentIndex(index);
    table->edit(index);
    QVERIFY(table->isEditing());
    // A closed editor lingers, hidden, until deferred deletion.
    QLineEdit *editor = nullptr;
    // Picks the visible line edit, since one left from an earlier call would take the text without
    // any effect on the table.
    for (QLineEdit *open : table->viewport()->findChildren<QLineEdit *>()) {
        if (open->isVisible())
            editor = open;
    }
    QVERIFY(editor);
    editor->setText(text);
    table->commitEditor();
    QVERIFY(!table->isEditing());
}

// Gives back the full path, ready to be queued as the answer to the open dialog.
QString TestBrowse::writeCsv(const QString &name, const QByteArray &content)
{
    const QString path = m_outside->filePath(name);
    AuthorBank::write(path, content);
    return path;
}

// A correction, a new right answer and a deletion are gathered in the window and reach the disk
// together with one Save.
void TestBrowse::fixDeleteAndSaveWriteTheCategoryAsOneGroup()
{
    const auto before = snapshot(QStringLiteral("."));
    BrowseWindow *window = openBrowse(QStringLiteral("Sport"));
    QVERIFY(window);
    auto *table = control<QuestionTableView>(window, "table");
    QCOMPARE(table->model()->rowCount(), kQuestions);

    editCell(1, QuestionTableModel::QuestionColumn, QStringLiteral("Poprawione: który żółw?"));
    // The right answer is picked from the row's four answers, never typed.
    const QModelIndex right = table->model()->index(0, QuestionTableModel::RightColumn);
    table->setCurrentIndex(right);
    table->edit(right);
    auto *picker = table->viewport()->findChild<QComboBox *>(QStringLiteral("rightAnswerBox"));
    QVERIFY(picker);
    QVERIFY(!picker->isEditable());
    // Question 0 of the test bank has A as its right answer, so the box starts at 0. Choosing
    // index 3 makes D the right one.
    QCOMPARE(picker->count(), 4);
    QCOMPARE(picker->currentIndex(), 0);
    QCOMPARE(picker->itemText(3), QStringLiteral("D: ") + AuthorBank::answer(kSport, 0, 3));
    picker->setCurrentIndex(3);
    table->commitEditor();

    table->selectRow(2);
    control<QPushButton>(window, "deleteButton")->click();
    QCOMPARE(table->model()->rowCount(), kQuestions - 1);
    QVERIFY(window->isModified());
    QVERIFY(window->isWindowModified());
    // Three changes are pending and the files are still as they were: nothing is written before
    // Save.
    QCOMPARE(snapshot(QStringLiteral(".")), before);

    control<QPushButton>(window, "saveButton")->click();
    QCOMPARE(m_dialogs.texts(), QStringList());
    QVERIFY(!window->isModified());
    QVERIFY(!control<QPushButton>(window, "saveButton")->isEnabled());

    const auto after = snapshot(QStringLiteral("."));
    // Saving Sport must not touch a byte of another category, nor leave a new file behind.
    QCOMPARE(withoutCategory(after, kSport), withoutCategory(before, kSport));
    // What the files should hold now: questions 0 and 1, as question 2 was deleted. A question is
    // the same line number in each of the files, so the deletion has to take the third line out of
    // every one.
    QMap<QString, QByteArray> expected;
    const auto file = [](List list) { return CategoryTable::fileName(kSport, list); };
    expected[file(CategoryTable::Question)] = line(AuthorBank::question(kSport, 0)) + line(QStringLiteral("Poprawione: który żółw?"));
    for (int a = 0; a < 4; ++a) {
        // Counts on the four answer lists being numbered one after another from Answer1.
        expected[file(List(CategoryTable::Answer1 + a))] =
            line(AuthorBank::answer(kSport, 0, a)) + line(AuthorBank::answer(kSport, 1, a));
    }
    // The file of right answers keeps the text, not a letter: the D text for question 0 as picked
    // above, the B text for question 1 as it was.
    expected[file(CategoryTable::Correct)] = line(AuthorBank::answer(kSport, 0, 3)) + line(AuthorBank::answer(kSport, 1, 1));
    expected[file(CategoryTable::Phone)] = line(AuthorBank::phone(kSport, 0)) + line(AuthorBank::phone(kSport, 1));
    QCOMPARE(categoryFiles(after, kSport), expected);

    // What was saved is what the next save compares with: a second change saves too.
    editCell(0, QuestionTableModel::PhoneColumn, QStringLiteral("Na pewno D"));
    // A window that still compared with the files as first loaded would take its own earlier save
    // for a foreign change and refuse this one.
    control<QPushButton>(window, "saveButton")->click();
    QCOMPARE(m_dialogs.texts(), QStringList());
    QCOMPARE(read(file(CategoryTable::Phone)), line(QStringLiteral("Na pewno D")) + line(AuthorBank::phone(kSport, 1)));
}

void TestBrowse::refusedSaveKeepsTheChanges_data()
{
    QTest::addColumn<bool>("gameHoldsTheLock");
    QTest::addColumn<QString>("told");
    QTest::newRow("the game is writing the bank") << true << QStringLiteral("Bank pytań jest zajęty");
    QTest::newRow("the files changed since loading") << false << QStringLiteral("zmieniły się od wczytania");
}

// Whatever stops the save, the author gets one warning with the reason, the files stay as they
// were and the edit stays in the window to be saved later.
void TestBrowse::refusedSaveKeepsTheChanges()
{
    QFETCH(bool, gameHoldsTheLock);
    QFETCH(QString, told);
    BrowseWindow *window = openBrowse(QStringLiteral("Sport"));
    QVERIFY(window);
    editCell(0, QuestionTableModel::QuestionColumn, QStringLiteral("Nowe pytanie?"));

    // Lives to the end of the test, so in the first row the lock is still held while Save is
    // pressed.
    BankLock game(QStringLiteral("setting"));
    if (gameHoldsTheLock) {
        QVERIFY(game.lock(0));
    } else {
        // Another program added a question to the category since the window read it.
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            // Each file of the category gets one line more, so they still match in length and the
            // change since loading is what Save trips over.
            const QString file = CategoryTable::fileName(kSport, List(l));
            AuthorBank::write(file, read(file) + "dopisane\r\n");
        }
    }
    // Taken after the lock or the foreign change, so that neither counts as something the refused
    // save did.
    auto before = snapshot(QStringLiteral("."));
    control<QPushButton>(window, "saveButton")->click();
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown[0].icon, Dialogs::Icon::Warning);
    QVERIFY2(m_dialogs.shown[0].text.startsWith(QStringLiteral("Nie zapisano zmian w kategorii „Sport”.")),
             qPrintable(m_dialogs.shown[0].text));
    QVERIFY2(m_dialogs.shown[0].text.contains(told), qPrintable(m_dialogs.shown[0].text));
    QCOMPARE(snapshot(QStringLiteral(".")), before);
    QVERIFY(window->isModified());
    QCOMPARE(window->model()->index(0, 0).data().toString(), QStringLiteral("Nowe pytanie?"));
}

// Four ways to leave times three answers make twelve rows. Save leaves and writes, Discard leaves
// without writing, Cancel does neither.
void TestBrowse::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("saved");
    const std::pair<const char *, Leave> ways[] = {{"close", Leave::CloseWindow},
                                                   {"other category", Leave::OtherCategory},
                                                   {"search result", Leave::HitInOtherCategory},
                                                   {"editor closes", Leave::CloseEditor}};
    for (const auto &[name, leave] : ways) {
        QTest::addRow("%s, Zapisz", name) << leave << QMessageBox::Save << true << true;
        QTest::addRow("%s, Odrzuć", name) << leave << QMessageBox::Discard << true << false;
        QTest::addRow("%s, Anuluj", name) << leave << QMessageBox::Cancel << false << false;
    }
}

// Makes one edit in Sport, tries to leave and answers the question. Afterwards the window, the
// category box and the files must all agree with that answer.
void TestBrowse::unsavedChangesAreAskedAbout()
{
    QFETCH(Leave, leave);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, left);
    QFETCH(bool, saved);
    constexpr int kOther = 7;
    const auto before = snapshot(QStringLiteral("."));
    BrowseWindow *window = openBrowse(QStringLiteral("Sport"));
    QVERIFY(window);
    editCell(0, QuestionTableModel::AnswerB, QStringLiteral("Nowa odpowiedź B"));

    // Queued before leaving, because the question comes up inside the click or change below.
    m_dialogs.answers.enqueue(answer);
    auto *categoryBox = control<QComboBox>(window, "categoryBox");
    switch (leave) {
    case Leave::CloseWindow:
        control<QPushButton>(window, "closeButton")->click();
        break;
    case Leave::OtherCategory:
        categoryBox->setCurrentIndex(kOther);
        break;
    case Leave::HitInOtherCategory: {
        // The full text of a question in the other category, so there is exactly one hit and it
        // leads to row 1 there.
        control<QLineEdit>(window, "searchEdit")->setText(AuthorBank::question(kOther, 1));
        control<QPushButton>(window, "searchButton")->click();
        auto *hits = control<QTreeWidget>(window, "hitList");
        QCOMPARE(hits->topLevelItemCount(), 1);
        // Stands in for a double click or Enter on the result.
        emit hits->itemActivated(hits->topLevelItem(0), 0);
        break;
    }
    case Leave::CloseEditor:
        m_form->Zamknij1->trigger();
        // Cancel must hold back the whole editor, not just the browse window.
        QCOMPARE(m_form->isVisible(), !left);
        break;
    }

    // One question only, also when the editor closes and takes the browse window with it.
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown[0].icon, Dialogs::Icon::Question);
    QCOMPARE(m_dialogs.shown[0].text,
             QStringLiteral("W kategorii „Sport” są niezapisane zmiany.\nZapisać je w banku pytań?"));
    QCOMPARE(m_dialogs.shown[0].buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);

    const bool closing = leave == Leave::CloseWindow || leave == Leave::CloseEditor;
    if (closing) {
        QCOMPARE(window->isVisible(), !left);
    } else {
        QCOMPARE(window->category(), left ? kOther : kSport);
        // After Cancel the box has to jump back to Sport, although the test had already set it to
        // the other category. Otherwise it would name a category the table does not show.
        QCOMPARE(categoryBox->currentIndex(), window->category());
        if (leave == Leave::HitInOtherCategory && left)
            QCOMPARE(control<QuestionTableView>(window, "table")->currentIndex().row(), 1);
    }
    // Saved or discarded, the changes are settled; after Cancel they are still pending.
    QCOMPARE(window->isModified(), !left);
    const QString answerB = CategoryTable::fileName(kSport, CategoryTable::Answer2);
    const auto after = snapshot(QStringLiteral("."));
    QCOMPARE(withoutCategory(after, kSport), withoutCategory(before, kSport));
    // The edited cell is answer B of the first question, so the new text must open that file if it
    // was saved and must not be there otherwise.
    QCOMPARE(after.value(answerB).startsWith(line(QStringLiteral("Nowa odpowiedź B"))), saved);
    if (!saved)
        QCOMPARE(after, before);
}

// The arrow has no place in windows-1250, the encoding of the bank. The cell goes back to its old
// text, so the refused edit does not count as a change.
void TestBrowse::unstorableEditIsRefusedWithItsReason()
{
    BrowseWindow *window = openBrowse(QStringLiteral("Sport"));
    QVERIFY(window);
    editCell(0, QuestionTableModel::QuestionColumn, QStringLiteral("Strzałka → w pytaniu"));
    // The refusal is told once the view has finished committing.
    QCOMPARE(m_dialogs.shown.size(), 0);
    // Lets the postponed message come up; until then the list of shown messages is empty.
    QCoreApplication::processEvents();
    QCOMPARE(m_dialogs.shown.size(), 1);
    QVERIFY2(m_dialogs.shown[0].text.contains(QStringLiteral("windows-1250")), qPrintable(m_dialogs.shown[0].text));
    QVERIFY2(m_dialogs.shown[0].text.contains(QStringLiteral("→")), qPrintable(m_dialogs.shown[0].text));
    QCOMPARE(window->model()->index(0, 0).data().toString(), AuthorBank::question(kSport, 0));
    QVERIFY(!window->isModified());
}

void TestBrowse::searchCoversEveryCategoryAndTheShownChanges()
{
    BrowseWindow *window = openBrowse(QStringLiteral("Sport"));
    QVERIFY(window);
    auto *search = control<QLineEdit>(window, "searchEdit");
    auto *hits = control<QTreeWidget>(window, "hitList");
    // Every category's question 1 ends "…1: który żółw?"; the search ignores case.
    search->setText(QStringLiteral(".1: KTÓRY ŻÓŁW"));
    // Pressing the button runs the search; the text alone does not fill the list at this point.
    control<QPushButton>(window, "searchButton")->click();
    QCOMPARE(hits->topLevelItemCount(), CategoryTable::count);
    QVERIFY(hits->isVisible());
    // Hits follow the order of the categories. With one per category, hit 4 belongs to category 4,
    // and its second column counts questions from 1, so index 1 reads "2".
    QCOMPARE(hits->topLevelItem(4)->text(0), CategoryTable::displayName(4));
    QCOMPARE(hits->topLevelItem(4)->text(1), QStringLiteral("2"));
    QCOMPARE(hits->topLevelItem(4)->text(2), AuthorBank::question(4, 1));

    // The shown category is searched as changed, not as saved; a deleted row leaves the results.
    editCell(0, QuestionTableModel::PhoneColumn, QStringLiteral("Ten żółw ma .1: KTÓRY ŻÓŁW"));
    control<QPushButton>(window, "searchButton")->click();
    // The unsaved phone text of question 1 in Sport now matches too. Sport has two hits, at places
    // 2 and 3 of the list, and the total goes from 15 to 16.
    QCOMPARE(hits->topLevelItemCount(), CategoryTable::count + 1);
    QCOMPARE(hits->topLevelItem(kSport)->text(1), QStringLiteral("1"));
    auto *table = control<QuestionTableView>(window, "table");
    // Makes the second Sport hit, question 2, the current one before question 1 is deleted.
    hits->setCurrentItem(hits->topLevelItem(kSport + 1));
    table->selectRow(0);
    control<QPushButton>(window, "deleteButton")->click();
    // The hit of the deleted question is gone without a new search, and what was question 2 is now
    // listed as number 1.
    QCOMPARE(hits->topLevelItemCount(), CategoryTable::count);
    QCOMPARE(hits->topLevelItem(kSport)->text(1), QStringLiteral("1"));
    // The result the author was on stays current, renumbered with its question.
    QCOMPARE(hits->currentItem(), hits->topLevelItem(kSport));
    // The renumbered hit must lead to the row its question has now, 0, and not to the row it had
    // when it was found.
    emit hits->itemActivated(hits->topLevelItem(kSport), 0);
    QCOMPARE(table->currentIndex().row(), 0);
    QCOMPARE(table->currentIndex().data().toString(), AuthorBank::question(kSport, 1));
}

void TestBrowse::importWithBadRowsReportsThemAndWritesNothing_data()
{
    QTest::addColumn<CsvTransfer::Mode>("mode");
    QTest::newRow("add") << CsvTransfer::Mode::Add;
    QTest::newRow("replace") << CsvTransfer::Mode::Replace;
}

// One wrong row is enough to stop the whole file, in both modes. With the rows put right, the same
// steps bring the questions in.
void TestBrowse::importWithBadRowsReportsThemAndWritesNothing()
{
    QFETCH(CsvTransfer::Mode, mode);
    const QByteArray header = "Kategoria;Pytanie;A;B;C;D;Dobra odpowiedź;Telefon\r\n";
    // The right answer may be given as its text, "6" here, or as a letter, as the B in the next
    // row, which stands for Au.
    const QByteArray good1 = "Sport;Ile graczy ma drużyna siatkówki?;5;6;7;8;6;Chyba 6\r\n";
    const QByteArray good2 = "Chemia;Symbol złota?;Ag;Au;Fe;Zn;B;Au na pewno\r\n";
    const QByteArray badCategory = "Sprot;Ile to 2+2?;3;4;5;6;4;4\r\n";
    const QByteArray badRight = "Sport;Stolica Francji?;Paryż;Lyon;Nicea;Lille;Marsylia;Paryż\r\n";
    const QString bad = writeCsv(QStringLiteral("pytania.csv"), header + good1 + badCategory + good2 + badRight);
    const auto before = snapshot(QStringLiteral("."));

    QString reported;
    m_dialogs.openAnswers.enqueue({bad});
    // Both handlers are queued before the action, and each runs when the dialog of its name opens.
    // The order in which they opened is checked afterwards.
    m_modal.queue(QStringLiteral("ImportModeDialog"), [mode](QDialog *d) {
        auto *dialog = static_cast<ImportModeDialog *>(d);
        (mode == CsvTransfer::Mode::Add ? dialog->addButton : dialog->replaceButton)->setChecked(true);
        dialog->accept();
    });
    m_modal.queue(QStringLiteral("ImportReportDialog"), [&reported](QDialog *d) {
        reported = static_cast<ImportReportDialog *>(d)->problemList->toPlainText();
    });
    m_actions->importAction->trigger();
    QCOMPARE(m_modal.opened, QStringList({"ImportModeDialog", "ImportReportDialog"}));
    QCOMPARE(reported.split(u'\n'),
             QStringList({QStringLiteral("wiersz 3: nieznana kategoria „Sprot”"),
                          QStringLiteral("wiersz 5: dobra odpowiedź „Marsylia” nie jest żadną z czterech odpowiedzi")}));
    QCOMPARE(m_dialogs.shown.size(), 0);
    // The two good rows were not written either.
    QCOMPARE(snapshot(QStringLiteral(".")), before);

    const QString fixed = writeCsv(QStringLiteral("poprawione.csv"), header + good1 + good2);
    m_dialogs.openAnswers.enqueue({fixed});
    m_modal.queue(QStringLiteral("ImportModeDialog"), [mode](QDialog *d) {
        auto *dialog = static_cast<ImportModeDialog *>(d);
        (mode == CsvTransfer::Mode::Add ? dialog->addButton : dialog->replaceButton)->setChecked(true);
        dialog->accept();
    });
    m_actions->importAction->trigger();
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown[0].icon, Dialogs::Icon::Information);
    // The message ends with the count per category and the encoding read from the file.
    QVERIFY2(m_dialogs.shown[0].text.endsWith(QStringLiteral("Sport: 1 pytanie\nChemia: 1 pytanie\n\n"
                                                             "Plik odczytano w kodowaniu UTF-8.")),
             qPrintable(m_dialogs.shown[0].text));
    const QByteArray question = read(CategoryTable::fileName(kSport, CategoryTable::Question));
    const QByteArray added = line(QStringLiteral("Ile graczy ma drużyna siatkówki?"));
    // Add puts the new line after the old ones. Replace leaves it as the only line of a category
    // that the file mentions.
    QCOMPARE(question, mode == CsvTransfer::Mode::Add ? before.value(CategoryTable::fileName(kSport, CategoryTable::Question)) + added
                                                       : added);
}

void TestBrowse::exportWritesTheChosenQuestions_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("told");
    // Here -1 stands for all categories. The two rows also cover two Polish plural forms, "45
    // pytań" and "3 pytania".
    QTest::newRow("all categories") << -1 << QStringLiteral("Zapisano 45 pytań w pliku");
    QTest::newRow("one category") << kSport << QStringLiteral("Zapisano 3 pytania w pliku");
}

void TestBrowse::exportWritesTheChosenQuestions()
{
    QFETCH(int, category);
    QFETCH(QString, told);
    m_modal.queue(QStringLiteral("ExportDialog"), [category](QDialog *d) {
        auto *dialog = static_cast<CategoryChoiceDialog *>(d);
        // The fifteen categories and one entry for all of them.
        QCOMPARE(dialog->choices->count(), CategoryTable::count + 1);
        dialog->choose(category);
        dialog->accept();
    });
    const QString path = m_outside->filePath(QStringLiteral("wynik.csv"));
    m_dialogs.saveAnswers.enqueue(path);
    m_actions->exportAction->trigger();
    QCOMPARE(m_dialogs.fileRequests.size(), 1);
    // The file name offered follows the choice: a general one for the whole bank, the category's
    // own for a single one.
    QVERIFY(m_dialogs.fileRequests[0].directory.endsWith(category < 0 ? QStringLiteral("/pytania.csv")
                                                                       : QStringLiteral("/sport.csv")));
    QCOMPARE(m_dialogs.shown.size(), 1);
    QVERIFY2(m_dialogs.shown[0].text.startsWith(told), qPrintable(m_dialogs.shown[0].text));

    // The expected file is made from the bank with the program's own loading and CSV code. So this
    // test proves which questions were chosen and that they were written whole, not the CSV format
    // itself.
    QList<CategoryQuestions> expected;
    for (int c = 0; c < CategoryTable::count; ++c) {
        if (category < 0 || c == category)
            expected.append(BankOps::load(QStringLiteral("."), c, 0).questions);
    }
    QCOMPARE(read(path), CsvTransfer::exportContent(expected));
}

// -1 means all categories, -2 writes no played questions and -3 writes damaged ones. Sport keeps
// two and Sztuka one, which gives the 3 and 2 in the messages.
void TestBrowse::restorePutsPlayedQuestionsBack_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("told");
    QTest::newRow("all categories") << -1 << QStringLiteral("Przywrócono do banku 3 pytania.");
    QTest::newRow("one category") << kSport << QStringLiteral("Przywrócono do banku 2 pytania.");
    QTest::newRow("none kept") << -2 << QStringLiteral("Nie ma zagranych pytań do przywrócenia.");
    // A store edited by hand: its right answers match none of the four.
    QTest::newRow("a damaged store") << -3 << QStringLiteral("Nie przywrócono zagranych pytań.\n\nzagrane pytania są uszkodzone (3 błędy)");
}

void TestBrowse::restorePutsPlayedQuestionsBack()
{
    QFETCH(int, category);
    QFETCH(QString, told);
    constexpr int kOther = 9;
    // Builds a played question whose fields name their category, number and list. Its right answer
    // is copied from answer 1, except in the damaged row, where it stays "pole 5" and matches none
    // of "pole 1" to "pole 4".
    const auto played = [category](int c, int i) {
        StoredQuestion q;
        for (int l = 0; l < CategoryTable::ListCount; ++l)
            q[l] = Cp1250::encode(QStringLiteral("Zagrane %1.%2 pole %3").arg(c).arg(i).arg(l));
        if (category != -3)
            q[CategoryTable::Correct] = q[CategoryTable::Answer1];
        return q;
    };
    if (category != -2) {
        AuthorBank::write(CategoryTable::playedFileName(kSport), PlayedStore::content({played(kSport, 0), played(kSport, 1)}));
        AuthorBank::write(CategoryTable::playedFileName(kOther), PlayedStore::content({played(kOther, 0)}));
    }
    // Taken with the stores of played questions already written, as they are part of the folder
    // too.
    const auto before = snapshot(QStringLiteral("."));
    // The browse window shows what came back.
    BrowseWindow *window = openBrowse(QStringLiteral("Sport"));
    QVERIFY(window);

    QStringList offered;
    m_modal.queue(QStringLiteral("RestoreDialog"), [category, &offered](QDialog *d) {
        auto *dialog = static_cast<CategoryChoiceDialog *>(d);
        for (int i = 0; i < dialog->choices->count(); ++i)
            offered.append(dialog->choices->itemText(i));
        // The damaged row asks for all categories: the larger of -3 and -1 is -1.
        dialog->choose(std::max(category, -1));
        dialog->accept();
    });
    m_actions->restoreAction->trigger();
    QCOMPARE(m_dialogs.shown.size(), 1);
    QVERIFY2(m_dialogs.shown[0].text.startsWith(told), qPrintable(m_dialogs.shown[0].text));
    if (category == -2) {
        // With nothing to bring back, the choice of category is not even offered.
        QCOMPARE(m_modal.opened, QStringList());
        QCOMPARE(snapshot(QStringLiteral(".")), before);
        return;
    }
    if (category == -3) {
        QVERIFY2(m_dialogs.shown[0].text.endsWith(QDir::toNativeSeparators(
                     QStringLiteral("\n\nsetting/sport.played:6: zapisane pytanie 1: dobra odpowiedź „Zagrane 2.0 pole 5” nie jest żadną z czterech odpowiedzi"
                                    "\nsetting/sport.played:13: zapisane pytanie 2: dobra odpowiedź „Zagrane 2.1 pole 5” nie jest żadną z czterech odpowiedzi"
                                    "\nsetting/sztuka.played:6: zapisane pytanie 1: dobra odpowiedź „Zagrane 9.0 pole 5” nie jest żadną z czterech odpowiedzi"))),
                 qPrintable(m_dialogs.shown[0].text));
        QCOMPARE(snapshot(QStringLiteral(".")), before);
        return;
    }
    // Only categories that have played questions are offered, with their counts, after the entry
    // for all of them.
    QCOMPARE(offered, QStringList({"Wszystkie kategorie (3 pytania)", "Sport (2 pytania)", "Sztuka (1 pytanie)"}));
    const QString sportQuestions = CategoryTable::fileName(kSport, CategoryTable::Question);
    // The questions return at the end of the file, in the order they were stored.
    QCOMPARE(read(sportQuestions), before.value(sportQuestions) + played(kSport, 0)[0] + "\r\n" + played(kSport, 1)[0] + "\r\n");
    // The window was open all along and has to read the category again: 3 rows and 2 returned
    // ones.
    QCOMPARE(window->model()->rowCount(), kQuestions + 2);
    const QString otherQuestions = CategoryTable::fileName(kOther, CategoryTable::Question);
    // The other category stays as it was exactly when only Sport was chosen.
    QCOMPARE(read(otherQuestions) == before.value(otherQuestions), category == kSport);
}

// Supplies main() with a QApplication. The .moc file is included below because the Q_OBJECT class
// is defined in this .cpp.
QTEST_MAIN(TestBrowse)
#include "tst_browse.moc"
