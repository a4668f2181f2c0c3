/*
 * Fills in the main form as an author would, adds questions to a small bank and checks both the
 * bytes that reached the files and the messages shown. For each test, init() makes a new bank in a
 * temporary folder, enters it and opens a form that reports to fake dialogs; cleanup() undoes this
 * in reverse. A test usually takes a snapshot, calls fill(), adds the question by button, menu or
 * dopisz(), and compares. A successful addition must lengthen the seven files of one category by
 * one line each, and a refused one must leave the folder and the fields untouched.
 */
#include "common/bank/BankLock.h"
#include "common/bank/Cp1250.h"
#include "common/ui/AppSetup.h"
#include "common/ui/testing/FakeDialogs.h"
#include "editor/Unit1.h"
#include "editor/bank/CategoryFiles.h"
#include "editor/tests/EditorBank.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

#include <memory>

using namespace Editor;

using namespace EditorBank;

namespace {

// Compared letter by letter with what the form shows, the blank before the comma included.
const QString kEnterWarning =
    QStringLiteral("W żadnym wypadku nie używaj klawisza enter i nie przechodź do nowej lini , OKEJ");

// Gives -1 for a name that is not in the table.
int categoryIndex(const QString &displayName)
{
    return CategoryTable::displayNames().indexOf(displayName);
}

// Whether a text field draws its cursor: a dark stroke down most of the cursor's rectangle
// (with the cursor's blinking turned off, a shown cursor is always drawn).
bool drawsCursor(QWidget *field)
{
    // A memo reports its cursor in the coordinates of its viewport.
    auto *scrollArea = qobject_cast<QAbstractScrollArea *>(field);
    // The picture has to be taken of the widget whose coordinates the rectangle uses, or the
    // stroke is looked for in the wrong place.
    QWidget *surface = scrollArea ? scrollArea->viewport() : field;
    const QRect r = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QImage image = surface->grab().toImage();
    const int x = r.center().x();
    int darkRows = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Looks one pixel to either side as well, since the stroke need not lie exactly in the
        // middle of the rectangle. A row counts once, however many of its three pixels are dark.
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.rect().contains(x + dx, y) && qGray(image.pixel(x + dx, y)) < 96) {
                ++darkRows;
                break;
            }
        }
    }
    // Two thirds of the height must be dark: 10 rows for a cursor 15 high. A rectangle of 4 rows
    // or fewer is taken as no cursor at all.
    return r.height() > 4 && darkRows >= r.height() * 2 / 3;
}

} // namespace

class TestEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppSetup::registerTahoma(); }
    void init();
    void cleanup();

    void stemAndFileNames_data();
    void stemAndFileNames();
    void windowLayout();
    void categoryListFromFile_data();
    void categoryListFromFile();
    void addsOneLineToEachOfTheSevenFiles();
    void musicCategoriesKeepApart_data();
    void musicCategoriesKeepApart();
    void missingBankFileChangesNothing();
    void missingCategoryListFailsOnTheEmptyStem();
    void missingSettingFolderIsAnError();
    void emptyFieldIsRefused_data();
    void emptyFieldIsRefused();
    void clearMenuAndAbout();
    void enterInQuestionWarns();
    void oneCursorAfterAMessageBox_data();
    void oneCursorAfterAMessageBox();
    void additionIsShown();
    void lastLineWithoutLineEndIsEnded_data();
    void lastLineWithoutLineEndIsEnded();
    void lineBreaksBecomeBlanks_data();
    void lineBreaksBecomeBlanks();
    void unstorableCharactersAreRefused_data();
    void unstorableCharactersAreRefused();
    void bankRulesRefuse_data();
    void bankRulesRefuse();
    void failedWriteLeavesAllSevenUnchanged();
    void heldBankLockRefusesAndReleases();
    void readOnlyBankFileIsAnError();

private:
    void fill(const QString &question, const QStringList &answers, const QString &phone);
    void chooseCategory(const QString &name);
    QByteArray grownBy(const QMap<QString, QByteArray> &before, const QString &file) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    // The folder the test program was started in, put back by cleanup().
    QString m_previousDir;
    // Takes the form's messages in place of real boxes. The form works on this very object, so it
    // is emptied in init() and never replaced while a form is open.
    FakeDialogs m_dialogs;
    std::unique_ptr<TForm1> m_form;
};

// The bank has to exist before the form is built, because the form takes its list of categories
// from kategorie.bob. A failed check here keeps the test from running.
void TestEditor::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->path();
    QVERIFY(create(m_root));
    m_dialogs = FakeDialogs();
    // The editor runs in the product folder and names its files relative to it.
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_root));
    m_form = std::make_unique<TForm1>(m_dialogs);
    // A held lock is then refused at once instead of being waited for.
    m_form->setLockTimeout(0);
    m_form->show();
}

// Leaves the bank folder before deleting it; Windows does not remove a folder that is some
// process's current one.
void TestEditor::cleanup()
{
    m_form.reset();
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

// Sets the six text fields and nothing else: the category and the right answer stay as chosen.
// Answers missing from the list become empty fields.
void TestEditor::fill(const QString &question, const QStringList &answers, const QString &phone)
{
    m_form->FlatMemo1->setPlainText(question);
    QLineEdit *edits[] = {m_form->odpowiedz1, m_form->odpowiedz2, m_form->odpowiedz3, m_form->odpowiedz4};
    for (int i = 0; i < 4; ++i)
        edits[i]->setText(answers.value(i));
    m_form->gracz->setText(phone);
}

// A name that is not in the list fails the test but ends only this helper, with the category
// unchanged.
void TestEditor::chooseCategory(const QString &name)
{
    const int index = m_form->FlatComboBox1->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    m_form->FlatComboBox1->setCurrentIndex(index);
}

// The bytes added to a file since the snapshot, empty if there are none. If the old content is no
// longer the beginning of the file, it gives a marker that no expected line equals, so an
// overwritten file cannot pass for a lengthened one.
QByteArray TestEditor::grownBy(const QMap<QString, QByteArray> &before, const QString &file) const
{
    const QByteArray now = read(m_root + u'/' + file);
    const QByteArray old = before.value(file);
    if (!now.startsWith(old))
        return QByteArrayLiteral("<changed>");
    return now.mid(old.size());
}

// The stem is the part of the file name that tells categories apart. Several cannot be had by
// lowering the name, such as "zwierzeta" for Zoologia, so all fifteen are written out here.
void TestEditor::stemAndFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stem");
    QTest::newRow("Zoologia") << "Zoologia" << "zwierzeta";
    QTest::newRow("Botanika") << "Botanika" << "rosliny";
    QTest::newRow("Sport") << "Sport" << "sport";
    QTest::newRow("Historia polski") << "Historia polski" << "historiap";
    QTest::newRow("Historia świata") << "Historia świata" << "historias";
    QTest::newRow("Biologia") << "Biologia" << "biologia";
    QTest::newRow("Nauka i technika") << "Nauka i technika" << "nauka";
    QTest::newRow("Muzyka") << "Muzyka" << "muzyka";
    QTest::newRow("Muzyka świata") << "Muzyka świata" << "muzykas";
    QTest::newRow("Sztuka") << "Sztuka" << "sztuka";
    QTest::newRow("Informatyka") << "Informatyka" << "informatyka";
    QTest::newRow("Religia") << "Religia" << "religia";
    QTest::newRow("Cytaty") << "Cytaty" << "cytaty";
    QTest::newRow("Chemia") << "Chemia" << "chemia";
    QTest::newRow("Fizyka") << "Fizyka" << "fizyka";
    // Only the plain letters are lowered and Ś stays. The result is therefore not recognised as
    // Muzyka świata and does not get its stem.
    QTest::newRow("capitals are lowered") << "MUZYKA ŚWIATA" << "muzyka Świata";
    QTest::newRow("unknown name") << "Geografia Polski" << "geografia polski";
    QTest::newRow("empty box") << "" << "";
}

// For a known category the names must agree with the common table. An unknown stem is still put
// into the same pattern: "geografia polski" gives "setting/geografia polskipytanie.bob" as the
// first file.
void TestEditor::stemAndFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, stem);
    QCOMPARE(CategoryFiles::stemOf(name), stem);
    const QStringList files = CategoryFiles::fileNames(stem);
    const int index = categoryIndex(name);
    if (index >= 0) {
        QCOMPARE(stem, CategoryTable::stem(index));
        QCOMPARE(files, categoryFiles(index));
    } else {
        QCOMPARE(files.constFirst(), QStringLiteral("setting/") + stem + QStringLiteral("pytanie.bob"));
        QCOMPARE(files.constLast(), QStringLiteral("setting/dobra") + stem + QStringLiteral(".bob"));
    }
}

// Holds the window to its fixed size, font, texts, order of fields and menus.
void TestEditor::windowLayout()
{
    TForm1 &f = *m_form;
    QCOMPARE(f.windowTitle(), QStringLiteral("Marbelio Edytor pytań"));
    QCOMPARE(f.centralWidget()->size(), QSize(758, 417));
    // Equal limits mean the window cannot be resized, which goes with the missing maximize button
    // below.
    QCOMPARE(f.minimumSize(), f.maximumSize());
    QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(f.FlatComboBox1->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(f.FlatComboBox1->font().pointSize(), 8);
    QVERIFY(!f.FlatComboBox1->isEditable());
    QVERIFY(!f.poprawna->isEditable());

    // Tab order and the label in front of each control.
    const QList<QWidget *> order = {f.FlatComboBox1, f.FlatMemo1, f.odpowiedz1, f.odpowiedz2, f.odpowiedz3,
                                    f.odpowiedz4, f.gracz, f.poprawna, f.FlatSpeedButton1, f.FlatSpeedButton2,
                                    f.FlatSpeedButton3};
    // Follows the focus chain from each control and passes over widgets that Tab does not stop at,
    // such as labels. The next real stop must be the next one in the list.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget *next = order[i - 1]->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next, order[i]);
    }
    const QStringList labels = {"Kategoria :", "Pytanie :", "Odpowiedź 1 : ", "Odpowiedź 2 : ", "Odpowiedź 3 : ",
                                "Odpowiedź 4 : ", "Gracz telefon : ", "Poprawna odp:"};
    // The eight labels belong to the first eight controls of the list; the three buttons after
    // them have none.
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QLabel *label = nullptr;
        // The label is found by its buddy and not by its place, so this also proves that the two
        // are linked.
        for (QLabel *l : f.findChildren<QLabel *>()) {
            if (l->buddy() == order[i])
                label = l;
        }
        QVERIFY2(label, qPrintable(labels[i]));
        QCOMPARE(label->text(), labels[i]);
        QVERIFY(!order[i]->accessibleName().isEmpty());
    }

    QCOMPARE(f.FlatSpeedButton1->text(), QStringLiteral("Dodaj do bazy pytań"));
    QCOMPARE(f.FlatSpeedButton2->text(), QStringLiteral("Czyść"));
    QCOMPARE(f.FlatSpeedButton3->text(), QStringLiteral("Zakończ"));
    QCOMPARE(f.poprawna->count(), 4);
    QCOMPARE(f.poprawna->itemText(3), QStringLiteral("odpowiedz4"));
    QCOMPARE(f.poprawna->currentText(), QStringLiteral("odpowiedz1"));

    QStringList menus;
    for (QAction *a : f.menuBar()->actions())
        menus.append(a->text());
    QCOMPARE(menus, QStringList({"Plik", "Informacje"}));
    QStringList items;
    // Separators have no text of their own, so a dash stands for them in the comparison.
    for (QAction *a : f.Plik1->actions())
        items.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(items, QStringList({"Dodaj do bazy pytań", "Czyść", "-", "Przeglądaj i poprawiaj pytania...",
                                 "Eksportuj do pliku CSV...", "Importuj z pliku CSV...", "Przywróć zagrane pytania...",
                                 "-", "Zamknij"}));
    QCOMPARE(f.Informacje1->actions().size(), 1);
    QCOMPARE(f.Oprogramie1->text(), QStringLiteral("O programie"));
}

// The list may use any of the three line ends, and the last line may lack one. The byte 9C is ś in
// windows-1250.
void TestEditor::categoryListFromFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("items");
    const QStringList two = {"Zoologia", "Muzyka świata"};
    QTest::newRow("CR LF") << QByteArray("Zoologia\r\nMuzyka \x9cwiata\r\n") << two;
    QTest::newRow("CR") << QByteArray("Zoologia\rMuzyka \x9cwiata\r") << two;
    QTest::newRow("LF") << QByteArray("Zoologia\nMuzyka \x9cwiata\n") << two;
    QTest::newRow("no line end at the end") << QByteArray("Zoologia\r\nMuzyka \x9cwiata") << two;
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void TestEditor::categoryListFromFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, items);
    QVERIFY(write(m_root + QStringLiteral("/kategorie.bob"), content));
    // A form of its own, because the one from init() read its list before the file was rewritten.
    // That one still has the fifteen names, as checked at the end.
    TForm1 form(m_dialogs, m_root);
    form.show();
    QStringList shown;
    for (int i = 0; i < form.FlatComboBox1->count(); ++i)
        shown.append(form.FlatComboBox1->itemText(i));
    QCOMPARE(shown, items);
    // The first name is chosen by itself; with an empty list nothing is.
    QCOMPARE(form.FlatComboBox1->currentIndex(), items.isEmpty() ? -1 : 0);

    // The shipped list gives the fifteen names, the first chosen.
    QCOMPARE(m_form->FlatComboBox1->count(), 15);
    QCOMPARE(m_form->FlatComboBox1->currentText(), QStringLiteral("Zoologia"));
}

void TestEditor::addsOneLineToEachOfTheSevenFiles()
{
    const auto before = snapshot(m_root);
    chooseCategory(QStringLiteral("Zoologia"));
    // Index 1 is the second answer, so "Dziobak" must reach the file of right answers as well.
    m_form->poprawna->setCurrentIndex(1);
    fill(QStringLiteral("Który ssak składa jaja?"), {"Kret", "Dziobak", "Żubr", "Łoś"}, QStringLiteral("Chyba dziobak"));
    m_form->FlatSpeedButton1->click();

    QVERIFY(m_dialogs.shown.isEmpty());
    const QStringList files = categoryFiles(0);
    QCOMPARE(files.constFirst(), QStringLiteral("setting/zwierzetapytanie.bob"));
    // In the order of categoryFiles(): question, four answers, phone, right answer. The first
    // literal is split after B3 because the letters "ada" are hex digits too and would be read as
    // part of the escape.
    const QList<QByteArray> expected = {"Kt\xf3ry ssak sk\xb3" "ada jaja?\r\n", "Kret\r\n", "Dziobak\r\n",
                                        "\xafubr\r\n", "\xa3o\x9c\r\n", "Chyba dziobak\r\n", "Dziobak\r\n"};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(grownBy(before, files[i]), expected[i]);
    QCOMPARE(grownBy(before, QStringLiteral("setting/dobrazwierzeta.bob")),
             grownBy(before, QStringLiteral("setting/odpowiedzzwierzeta2.bob")));

    // Nothing else changed, nothing was left behind.
    auto after = snapshot(m_root);
    // Puts the old contents of the seven files back into the new snapshot. Whatever still differs
    // is a change to another file or something left over.
    for (const QString &file : files)
        after[file] = before[file];
    QCOMPARE(after, before);

    // The texts are cleared for the next question, while the category and the right answer stay
    // for an author who adds several in a row.
    QVERIFY(m_form->FlatMemo1->toPlainText().isEmpty());
    for (QLineEdit *e : {m_form->odpowiedz1, m_form->odpowiedz2, m_form->odpowiedz3, m_form->odpowiedz4, m_form->gracz})
        QVERIFY(e->text().isEmpty());
    QCOMPARE(m_form->FlatComboBox1->currentText(), QStringLiteral("Zoologia"));
    QCOMPARE(m_form->poprawna->currentText(), QStringLiteral("odpowiedz2"));

    // The same question again is simply appended again, through the menu this time.
    fill(QStringLiteral("Który ssak składa jaja?"), {"Kret", "Dziobak", "Żubr", "Łoś"}, QStringLiteral("Chyba dziobak"));
    m_form->Dodajdobazypyta1->trigger();
    // Nothing looks for duplicates: the file now has the same line twice.
    QCOMPARE(grownBy(before, files[0]), expected[0] + expected[0]);
}

// One name is the beginning of the other, and so are the stems "muzyka" and "muzykas". A loose
// comparison of names would send a question to the wrong category.
void TestEditor::musicCategoriesKeepApart_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("questionFile");
    QTest::newRow("Muzyka") << "Muzyka" << "setting/muzykapytanie.bob";
    QTest::newRow("Muzyka świata") << "Muzyka świata" << "setting/muzykaspytanie.bob";
}

void TestEditor::musicCategoriesKeepApart()
{
    QFETCH(QString, category);
    QFETCH(QString, questionFile);
    const auto before = snapshot(m_root);
    chooseCategory(category);
    fill(QStringLiteral("Q"), {"a", "b", "c", "d"}, QStringLiteral("t"));
    m_form->dopisz();
    QVERIFY(m_dialogs.shown.isEmpty());

    const QStringList files = categoryFiles(categoryIndex(category));
    QCOMPARE(files.constFirst(), questionFile);
    auto after = snapshot(m_root);
    for (const QString &file : files) {
        // Shows that the file grew by something ended with CR LF. An unchanged file gives empty
        // bytes here and a damaged one the marker of grownBy(), and both fail.
        QCOMPARE(grownBy(before, file).right(2), QByteArray("\r\n"));
        after[file] = before[file];
    }
    QCOMPARE(after, before);
}

// One file of the seven is gone. It must not be created, and the other six must not get a line, or
// the same line number would stop meaning the same question in all of them.
void TestEditor::missingBankFileChangesNothing()
{
    QVERIFY(QFile::remove(m_root + QStringLiteral("/setting/telesport.bob")));
    const auto before = snapshot(m_root);
    chooseCategory(QStringLiteral("Sport"));
    fill(QStringLiteral("Q"), {"a", "b", "c", "d"}, QStringLiteral("t"));
    m_form->dopisz();

    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown[0].icon, Dialogs::Icon::Error);
    QCOMPARE(m_dialogs.shown[0].caption, TForm1::title());
    // The message shows the path in the form of the platform, with backslashes on Windows.
    QVERIFY2(m_dialogs.shown[0].text.contains(QDir::toNativeSeparators(QStringLiteral("setting/telesport.bob"))),
             qPrintable(m_dialogs.shown[0].text));
    QCOMPARE(snapshot(m_root), before);
    QCOMPARE(m_form->FlatMemo1->toPlainText(), QStringLiteral("Q"));
    QCOMPARE(m_form->gracz->text(), QStringLiteral("t"));
}

// Without kategorie.bob the form opens silently with an empty box. The failure comes on adding:
// the empty name gives the empty stem, and "setting/pytanie.bob" does not exist.
void TestEditor::missingCategoryListFailsOnTheEmptyStem()
{
    QVERIFY(QFile::remove(m_root + QStringLiteral("/kategorie.bob")));
    const auto before = snapshot(m_root);
    TForm1 form(m_dialogs, m_root);
    form.show();
    QCOMPARE(form.FlatComboBox1->count(), 0);
    QVERIFY(m_dialogs.shown.isEmpty());

    form.FlatMemo1->setPlainText(QStringLiteral("Q"));
    // The object names serve as five different texts, so that neither an empty field nor two equal
    // answers stop the addition first.
    for (QLineEdit *e : {form.odpowiedz1, form.odpowiedz2, form.odpowiedz3, form.odpowiedz4, form.gracz})
        e->setText(e->objectName());
    form.dopisz();
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown[0].icon, Dialogs::Icon::Error);
    QVERIFY2(m_dialogs.shown[0].text.contains(QDir::toNativeSeparators(QStringLiteral("setting/pytanie.bob"))),
             qPrintable(m_dialogs.shown[0].text));
    QCOMPARE(snapshot(m_root), before);
    QCOMPARE(form.FlatMemo1->toPlainText(), QStringLiteral("Q"));
}

// The category is Zoologia, chosen by default, and the message names its question file. The editor
// must not create the folder either.
void TestEditor::missingSettingFolderIsAnError()
{
    QVERIFY(QDir(m_root + QStringLiteral("/setting")).removeRecursively());
    const auto before = snapshot(m_root);
    fill(QStringLiteral("Q"), {"a", "b", "c", "d"}, QStringLiteral("t"));
    m_form->dopisz();
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown[0].icon, Dialogs::Icon::Error);
    QVERIFY2(m_dialogs.shown[0].text.contains(QStringLiteral("zwierzetapytanie.bob")), qPrintable(m_dialogs.shown[0].text));
    QVERIFY(!QFileInfo::exists(m_root + QStringLiteral("/setting")));
    QCOMPARE(snapshot(m_root), before);
}

// Fields are numbered 0 to 3 for the answers, 4 for the phone and 5 for the question, here and in
// the tests below.
void TestEditor::emptyFieldIsRefused_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    for (int f = 0; f < 6; ++f)
        QTest::addRow("field %d empty", f) << f << QString() << true;
    // The bank takes no field of blanks, from here or any other way in.
    QTest::newRow("blanks only") << 2 << QStringLiteral("   ") << true;
    // Not an ordinary blank, but it must not count as content either.
    QTest::newRow("a non-breaking space only") << 4 << QStringLiteral("\u00a0") << true;
}

void TestEditor::emptyFieldIsRefused()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    const auto before = snapshot(m_root);
    fill(QStringLiteral("Q"), {"a", "b", "c", "d"}, QStringLiteral("t"));
    if (field == 5)
        m_form->FlatMemo1->setPlainText(text);
    else
        (QLineEdit *[]){m_form->odpowiedz1, m_form->odpowiedz2, m_form->odpowiedz3, m_form->odpowiedz4,
                        m_form->gracz}[field]
            ->setText(text);
    m_form->dopisz();

    if (!refused) {
        QVERIFY(m_dialogs.shown.isEmpty());
        QCOMPARE(grownBy(before, QStringLiteral("setting/odpowiedzzwierzeta3.bob")), QByteArray("   \r\n"));
        return;
    }
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown[0].icon, Dialogs::Icon::Information);
    QCOMPARE(m_dialogs.shown[0].caption, QStringLiteral("Informacja"));
    QCOMPARE(m_dialogs.shown[0].text, QStringLiteral("Wypełnij wszystkie pola"));
    QCOMPARE(m_dialogs.shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(snapshot(m_root), before);
    // Only the field under test is empty. The others keep their text, so the author has just the
    // one to fill in.
    QCOMPARE(m_form->odpowiedz1->text().isEmpty(), field == 0);
    QCOMPARE(m_form->FlatMemo1->toPlainText().isEmpty(), field == 5);
}

// Clearing empties the texts but keeps the category and the right answer, by button and by menu
// alike.
void TestEditor::clearMenuAndAbout()
{
    chooseCategory(QStringLiteral("Chemia"));
    m_form->poprawna->setCurrentIndex(3);
    fill(QStringLiteral("Q"), {"a", "b", "c", "d"}, QStringLiteral("t"));
    m_form->FlatSpeedButton2->click();
    QVERIFY(m_form->FlatMemo1->toPlainText().isEmpty());
    QVERIFY(m_form->odpowiedz4->text().isEmpty());
    QVERIFY(m_form->gracz->text().isEmpty());
    QCOMPARE(m_form->FlatComboBox1->currentText(), QStringLiteral("Chemia"));
    QCOMPARE(m_form->poprawna->currentIndex(), 3);
    fill(QStringLiteral("Q"), {"a", "b", "c", "d"}, QStringLiteral("t"));
    m_form->Czy1->trigger();
    QVERIFY(m_form->odpowiedz1->text().isEmpty());

    m_form->Oprogramie1->trigger();
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown[0].caption, QStringLiteral("Informacje"));
    QCOMPARE(m_dialogs.shown[0].icon, Dialogs::Icon::Information);
    QVERIFY(m_dialogs.shown[0].text.contains(QStringLiteral("Corvane")));

    const auto before = snapshot(m_root);
    m_form->Zamknij1->trigger();
    QVERIFY(!m_form->isVisible());
    // Shown again so that the button can close it too, after the menu did.
    m_form->show();
    m_form->FlatSpeedButton3->click();
    QVERIFY(!m_form->isVisible());
    // Still only the message from the menu of information: closing asks nothing and writes
    // nothing.
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(snapshot(m_root), before);
}

// The warning does not stop the key: the break goes into the memo, and only the addition turns it
// into a blank.
void TestEditor::enterInQuestionWarns()
{
    const auto before = snapshot(m_root);
    fill(QString(), {"a", "b", "c", "d"}, QStringLiteral("t"));
    m_form->activateWindow();
    m_form->FlatMemo1->setFocus();
    QTest::keyClicks(m_form->FlatMemo1, QStringLiteral("Jedna"));
    QTest::keyClick(m_form->FlatMemo1, Qt::Key_Return);
    QTest::keyClicks(m_form->FlatMemo1, QStringLiteral("dwie"));
    // Enter on the number pad has a key code of its own and must warn as well.
    QTest::keyClick(m_form->FlatMemo1, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClicks(m_form->FlatMemo1, QStringLiteral("trzy"));
    QCOMPARE(m_dialogs.texts(), QStringList({kEnterWarning, kEnterWarning}));
    QCOMPARE(m_dialogs.shown[0].caption, QStringLiteral("Info"));
    QCOMPARE(m_dialogs.shown[0].icon, Dialogs::Icon::Information);

    m_form->dopisz();
    QCOMPARE(m_dialogs.shown.size(), 2);
    // "Jedna", "dwie" and "trzy" were typed on three lines and are stored as one, with a blank for
    // each break.
    QCOMPARE(grownBy(before, QStringLiteral("setting/zwierzetapytanie.bob")), QByteArray("Jedna dwie trzy\r\n"));
}

// With a real message box: once it is gone, the only field that draws a cursor is the one the
// keys go to, also after Tab moves on.
void TestEditor::oneCursorAfterAMessageBox_data()
{
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("memo");
    // The memo keeps the break typed after the warning; a refused addition changes nothing in it.
    QTest::newRow("Enter warning") << true << "Jedna\n";
    QTest::newRow("refused addition") << false << "Jedna";
}

void TestEditor::oneCursorAfterAMessageBox()
{
    QFETCH(bool, enter);
    QFETCH(QString, memo);
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    // Puts the user's setting back however the test ends, since a failed check returns early.
    auto restore = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });

    RealDialogs dialogs;
    TForm1 form(dialogs, m_root);
    form.show();
    form.activateWindow();
    // The focus and the cursor belong to the active window, so the test waits for it before
    // typing.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.FlatMemo1->setFocus();
    QTest::keyClicks(form.FlatMemo1, QStringLiteral("Jedna"));

    bool boxSeen = false;
    // A real message box holds up the call that opens it until it is closed. So the click is
    // arranged beforehand, and the timer fires inside the event loop of the box.
    QTimer::singleShot(0, &form, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxSeen = true;
        box->button(QMessageBox::Ok)->click();
    });
    if (enter)
        QTest::keyClick(form.FlatMemo1, Qt::Key_Return);
    else
        form.Dodajdobazypyta1->trigger();  // the answers are empty
    // Without this the test would pass even if no box had come up, with the cursor never put at
    // risk.
    QVERIFY(boxSeen);
    QCoreApplication::processEvents();

    const QList<QWidget *> fields = {form.FlatMemo1, form.odpowiedz1, form.odpowiedz2, form.odpowiedz3,
                                     form.odpowiedz4, form.gracz};
    // Collects the names of all fields that show a cursor, so that a second one left behind is
    // reported by name.
    auto withCursor = [&] {
        QStringList names;
        for (QWidget *field : fields) {
            if (drawsCursor(field))
                names.append(field->objectName());
        }
        return names;
    };
    QCOMPARE(withCursor(), QStringList({"FlatMemo1"}));

    // Keys as the window gets them, for its focused field.
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    QCOMPARE(withCursor(), QStringList({"odpowiedz1"}));
    // The key must arrive in the field that shows the cursor, and the memo must not get it.
    QTest::keyClick(form.windowHandle(), 'x');
    QCOMPARE(form.odpowiedz1->text(), QStringLiteral("x"));
    QCOMPARE(form.FlatMemo1->toPlainText(), memo);
}

// The author sees that the question went in, beside the controls and never over them, and the
// note follows each addition.
void TestEditor::additionIsShown()
{
    QWidget *client = m_form->centralWidget();
    QLabel *note = m_form->addedLabel;
    QVERIFY(note->isHidden());

    // The longest of the fifteen names must fit.
    chooseCategory(QStringLiteral("Nauka i technika"));
    // The lines there before, counted by their ends. With the two of the small bank the note must
    // say 3 after the first addition and 4 after the second.
    const qsizetype before = read(m_root + QStringLiteral("/setting/naukapytanie.bob")).count('\n');
    fill(QStringLiteral("Q"), {"a", "b", "c", "d"}, QStringLiteral("t"));
    m_form->FlatSpeedButton1->click();
    QVERIFY(m_dialogs.shown.isEmpty());
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Dodano pytanie do kategorii „Nauka i technika”. Pytań w tej kategorii: %1.")
                               .arg(before + 1));

    QVERIFY(client->rect().contains(note->geometry()));
    // The text must fit in the width the label has, or its end would be cut off.
    QVERIFY(note->sizeHint().width() <= note->width());
    // Direct children share one coordinate system with the note, so their rectangles can be
    // compared as they are.
    for (QWidget *other : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other != note && other->isVisible())
            QVERIFY2(!other->geometry().intersects(note->geometry()), qPrintable(other->objectName()));
    }

    fill(QStringLiteral("Q"), {"a", "b", "c", "d"}, QStringLiteral("t"));
    m_form->dopisz();
    QCOMPARE(note->text(), QStringLiteral("Dodano pytanie do kategorii „Nauka i technika”. Pytań w tej kategorii: %1.")
                               .arg(before + 2));

    // A refused addition takes the note away: it spoke of the question before.
    m_form->dopisz();
    // The addition before emptied the fields, so this second attempt is refused.
    QCOMPARE(m_dialogs.texts(), QStringList({"Wypełnij wszystkie pola"}));
    QVERIFY(note->isHidden());
}

void TestEditor::lastLineWithoutLineEndIsEnded_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("expected");
    // Without an end of its own the old last line would run into the new question and become
    // "staraQ".
    QTest::newRow("no line end") << QByteArray("stara") << QByteArray("stara\r\nQ\r\n");
    QTest::newRow("CR LF") << QByteArray("stara\r\n") << QByteArray("stara\r\nQ\r\n");
    // A lone LF counts as a line end and stays as it is; only the new line gets CR LF.
    QTest::newRow("lone LF") << QByteArray("stara\n") << QByteArray("stara\nQ\r\n");
    // An empty file must not get an empty first line.
    QTest::newRow("empty file") << QByteArray() << QByteArray("Q\r\n");
}

void TestEditor::lastLineWithoutLineEndIsEnded()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, expected);
    // Replaces the question file alone, so it now has fewer lines than the other six. The addition
    // still goes through.
    QVERIFY(write(m_root + QStringLiteral("/setting/zwierzetapytanie.bob"), old));
    fill(QStringLiteral("Q"), {"a", "b", "c", "d"}, QStringLiteral("t"));
    m_form->dopisz();
    QVERIFY(m_dialogs.shown.isEmpty());
    QCOMPARE(read(m_root + QStringLiteral("/setting/zwierzetapytanie.bob")), expected);
}

// A break inside a field would make two lines of one and shift every later question in that file.
// Each kind becomes a blank, and the pair CR LF becomes just one.
void TestEditor::lineBreaksBecomeBlanks_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("paste");
    QTest::newRow("memo LF") << 5 << QStringLiteral("a\nb") << QByteArray("a b") << false;
    // The break at the end gives a blank as well: it is not trimmed away.
    QTest::newRow("memo CR LF") << 5 << QStringLiteral("a\r\nb\r\n") << QByteArray("a b ") << false;
    QTest::newRow("memo paragraph separator") << 5 << QStringLiteral("a\u2029b") << QByteArray("a b") << false;
    QTest::newRow("answer CR") << 0 << QStringLiteral("a\rb") << QByteArray("a b") << false;
    QTest::newRow("answer pasted CR LF") << 3 << QStringLiteral("a\r\nb") << QByteArray("a b") << true;
    QTest::newRow("phone pasted LF") << 4 << QStringLiteral("a\nb") << QByteArray("a b") << true;
    QTest::newRow("answer line separator") << 1 << QStringLiteral("a\u2028b") << QByteArray("a b") << false;
}

void TestEditor::lineBreaksBecomeBlanks()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, line);
    QFETCH(bool, paste);
    const auto before = snapshot(m_root);
    fill(QStringLiteral("Q"), {"a1", "a2", "a3", "a4"}, QStringLiteral("t"));
    // Makes the answer under test the right one, so its text goes through the file of right
    // answers too. For the question and the phone it is simply the first.
    m_form->poprawna->setCurrentIndex(field < 4 ? field : 0);
    if (field == 5) {
        m_form->FlatMemo1->setPlainText(text);
    } else {
        QLineEdit *edit = (QLineEdit *[]){m_form->odpowiedz1, m_form->odpowiedz2, m_form->odpowiedz3,
                                          m_form->odpowiedz4, m_form->gracz}[field];
        // Pasting takes another way into the field than setting its text, so it is tried on its
        // own.
        if (paste) {
            edit->clear();
            QApplication::clipboard()->setText(text);
            edit->paste();
            if (edit->text().isEmpty())
                QSKIP("no clipboard on this platform");
        } else {
            edit->setText(text);
        }
    }
    m_form->dopisz();
    QVERIFY(m_dialogs.shown.isEmpty());

    const QStringList files = categoryFiles(0);
    // From field to file number: the question is 0, answers 1 to 4 follow, the phone is 5. Field
    // 3, the fourth answer, gives 4.
    const int fileIndex = field == 5 ? 0 : field == 4 ? 5 : field + 1;
    QCOMPARE(grownBy(before, files[fileIndex]), line + "\r\n");
    if (field < 4)
        QCOMPARE(grownBy(before, files[6]), line + "\r\n");
    // One new line end per file. A break that slipped through anywhere would make it two.
    for (const QString &file : files)
        QCOMPARE(grownBy(before, file).count('\n'), 1);
}

void TestEditor::unstorableCharactersAreRefused_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("characters");
    // Each character is named once, in the order it first appears: the second т and о of "Кто
    // это?" add nothing.
    QTest::newRow("question") << 5 << QStringLiteral("Кто это?") << "Pytanie" << "Ктоэ";
    // ß and ™ exist in windows-1250 and are not complained about. The tick occurs twice and is
    // named once.
    QTest::newRow("answer 2") << 1 << QStringLiteral("Straße ™ ✓ ✓") << "Odpowiedź 2" << "✓";
    // This one takes two QChars in a QString and must be reported whole, not as two halves.
    QTest::newRow("phone, outside the basic plane") << 4 << QStringLiteral("Tak 😀") << "Gracz telefon"
                                                    << "😀";
}

void TestEditor::unstorableCharactersAreRefused()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, characters);
    // Checks the test data itself: the first listed character really cannot be stored.
    QVERIFY(!Cp1250::canEncode(characters.left(1)));
    const auto before = snapshot(m_root);
    fill(QStringLiteral("Q"), {"a1", "a2", "a3", "a4"}, QStringLiteral("t"));
    if (field == 5)
        m_form->FlatMemo1->setPlainText(text);
    else
        (QLineEdit *[]){m_form->odpowiedz1, m_form->odpowiedz2, m_form->odpowiedz3, m_form->odpowiedz4,
                        m_form->gracz}[field]
            ->setText(text);
    m_form->dopisz();

    QCOMPARE(m_dialogs.shown.size(), 1);
    const QString message = m_dialogs.shown[0].text;
    QVERIFY2(message.contains(QStringLiteral("„") + label + QStringLiteral("”")), qPrintable(message));
    QVERIFY2(message.contains(characters), qPrintable(message));
    QCOMPARE(snapshot(m_root), before);
    // The fields are not cleared, so the author can correct the one named.
    QCOMPARE(m_form->gracz->text().isEmpty(), false);
}

// What check and the browse window refuse, refused here too: the same rules for every way in.
void TestEditor::bankRulesRefuse_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("message");
    const QStringList answers{"a", "b", "c", "d"};
    const QString refused = QStringLiteral("Pola „%1” nie można zapisać w bazie pytań: %2.\n\nPopraw je i dodaj pytanie jeszcze raz.");
    // ż is one byte in windows-1250, so 5000 characters are 5000 bytes, over the limit of 4094.
    // The next row fills the limit exactly and passes.
    QTest::newRow("a question of 5,000 characters")
        << QString(5000, u'ż') << answers << "t" << 0 << refused.arg("Pytanie", "ma 5000 bajtów, mieści się najwyżej 4094");
    QTest::newRow("4,094 bytes fit") << QString(4094, u'x') << answers << "t" << 0 << QString();
    // The right answer is the third, index 2, and the first one equal to it is named with it.
    QTest::newRow("four equal answers")
        << "Q" << QStringList{"Tak", "Tak", "Tak", "Tak"} << "t" << 2
        << QStringLiteral("Pola „Odpowiedź 1” i „Odpowiedź 3” są takie same, a jedno z nich jest poprawną odpowiedzią: "
                          "gra uznałaby za dobrą każdą z tych odpowiedzi.\n\nZmień jedną z nich i dodaj pytanie jeszcze raz.");
    // The right answer "Tak" stands alone here. Only a double of the right answer is refused.
    QTest::newRow("two equal wrong answers are only a poor question")
        << "Q" << QStringList{"Tak", "Nie", "Nie", "Może"} << "t" << 0 << QString();
    QTest::newRow("a tab") << "Q" << QStringList{"a", "b\tc", "c", "d"} << "t" << 0
                           << refused.arg("Odpowiedź 2", "znak sterujący tabulator (na 2. miejscu)");
    // The text before it has 7 characters, so the NUL is in place 8: places are counted from 1.
    QTest::newRow("a NUL") << "Q" << answers << QStringLiteral("Chyba a") + QChar(0) << 0
                           << refused.arg("Gracz telefon", "znak sterujący NUL (na 8. miejscu)");
    QTest::newRow("an escape in the question") << QStringLiteral("Q\x1b[2J") << answers << "t" << 0
                                               << refused.arg("Pytanie", "znak sterujący U+001B (na 2. miejscu)");
}

// An empty message marks a row that must be accepted; any other text must be shown exactly.
void TestEditor::bankRulesRefuse()
{
    QFETCH(QString, question);
    QFETCH(QStringList, answers);
    QFETCH(QString, phone);
    QFETCH(int, correct);
    QFETCH(QString, message);
    const auto before = snapshot(m_root);
    fill(question, answers, phone);
    m_form->poprawna->setCurrentIndex(correct);
    m_form->dopisz();
    if (message.isEmpty()) {
        QCOMPARE(m_dialogs.shown.size(), 0);
        QCOMPARE(grownBy(before, QStringLiteral("setting/zwierzetapytanie.bob")), Cp1250::encode(question) + "\r\n");
        return;
    }
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown[0].text, message);
    QCOMPARE(m_dialogs.shown[0].icon, Dialogs::Icon::Warning);
    QCOMPARE(snapshot(m_root), before);
    QCOMPARE(m_form->FlatMemo1->toPlainText(), question);
}

void TestEditor::failedWriteLeavesAllSevenUnchanged()
{
#ifdef Q_OS_LINUX
    // The correct-answer file is written last and is too big for the file-size limit set below,
    // so the write fails after the other six new contents are already on disk.
    QVERIFY(write(m_root + QStringLiteral("/setting/dobrazwierzeta.bob"), QByteArray(64 * 1024, 'x') + "\r\n"));
    const auto before = snapshot(m_root);
    fill(QStringLiteral("Q"), {"a", "b", "c", "d"}, QStringLiteral("t"));

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the editor can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered. The hard one stays, so the process may raise it again
    // afterwards.
    limited.rlim_cur = 16 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    m_form->dopisz();
    // Lifted before the first check, as a failed check returns at once and would leave the limit
    // on the whole test program.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown[0].icon, Dialogs::Icon::Error);
    QVERIFY2(m_dialogs.shown[0].text.contains(QStringLiteral("dobrazwierzeta.bob")), qPrintable(m_dialogs.shown[0].text));
    // All seven files are as before, and no half-written new file is left in the folder.
    QCOMPARE(snapshot(m_root), before);
    QCOMPARE(m_form->FlatMemo1->toPlainText(), QStringLiteral("Q"));
    QCOMPARE(m_form->odpowiedz1->text(), QStringLiteral("a"));

    // Once there is room again the same fields go in.
    m_form->dopisz();
    // Still the one message from the failure: the second attempt brought no other.
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(grownBy(before, QStringLiteral("setting/dobrazwierzeta.bob")), QByteArray("a\r\n"));
#else
    QSKIP("needs a per-process file size limit");
#endif
}

void TestEditor::heldBankLockRefusesAndReleases()
{
    const auto before = snapshot(m_root);
    {
        // The inner block ends the life of this lock, which frees the bank for the second attempt.
        BankLock game(m_root + QStringLiteral("/setting"));
        QVERIFY(game.lock(0));
        fill(QStringLiteral("Q"), {"a", "b", "c", "d"}, QStringLiteral("t"));
        m_form->dopisz();
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_dialogs.shown[0].icon, Dialogs::Icon::Error);
        QVERIFY(m_dialogs.shown[0].text.contains(QStringLiteral("Spróbuj")));
        auto during = snapshot(m_root);
        // The lock file exists while the lock is held and is no trace of the editor. Snapshots
        // name files relative to the root, so its name is made relative before it is taken out.
        during.remove(QDir(m_root).relativeFilePath(BankLock::lockFileName(m_root + QStringLiteral("/setting"))));
        QCOMPARE(during, before);
        QCOMPARE(m_form->FlatMemo1->toPlainText(), QStringLiteral("Q"));
    }
    m_form->dopisz();
    // The same fields go in once the lock is free, with no new message.
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(grownBy(before, QStringLiteral("setting/zwierzetapytanie.bob")), QByteArray("Q\r\n"));
    // The editor let go of the lock: the game can take it at once.
    BankLock game(m_root + QStringLiteral("/setting"));
    // Fails at once if the editor still held the lock, since it does not wait.
    QVERIFY(game.lock(0));
}

// One of the seven files cannot be written, so none may change, and the message names the one at
// fault.
void TestEditor::readOnlyBankFileIsAnError()
{
    const QString path = m_root + QStringLiteral("/setting/odpowiedzzwierzeta4.bob");
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    QFile probe(path);
    // Some users, such as root, may write in spite of the permissions, and then there is nothing
    // to test. Opening for append leaves the content alone.
    if (probe.open(QIODevice::WriteOnly | QIODevice::Append))
        QSKIP("this user may write read-only files");
    const auto before = snapshot(m_root);
    fill(QStringLiteral("Q"), {"a", "b", "c", "d"}, QStringLiteral("t"));
    m_form->dopisz();
    QCOMPARE(m_dialogs.shown.size(), 1);
    QVERIFY(m_dialogs.shown[0].text.contains(QStringLiteral("odpowiedzzwierzeta4.bob")));
    QCOMPARE(snapshot(m_root), before);
}

// Supplies main() with a QApplication; the .moc file below belongs to the test class defined
// above.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
