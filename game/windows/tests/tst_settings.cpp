/*
 * Drives the settings window TForm9 against an in-memory registry and compares what its controls
 * show, what its settings record holds and what ends up stored. A test queues a callback under the
 * window's object name and then calls showPage(); the callback plays the player inside that modal
 * call, which returns once a button, a key or the close box has ended it. The record follows a
 * control at once, while the registry is written on OK, so the two are checked separately.
 * Registry contents and file dialog answers have to be in place before showPage().
 */
#include "game/settings/RegistryStore.h"
#include "game/settings/Settings.h"
#include "game/windows/tests/AuxFixture.h"
#include "game/windows/ustawienia.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace Game;

namespace {

// okStoresAllFive() finds the window's own writes under this key, so the literal must equal the
// key the window uses; otherwise seeded values would go unread.
const QString kKey = QStringLiteral("CORVANE SOFTWARE");

// Fills the fake's map directly instead of going through its setters. Just these five names are
// replaced; another value under the same key, such as podpowiedz, stays as it is.
void store(MemoryRegistryStore &registry, bool grajdalej, bool kasujpytania, const QString &wygrana,
           const QString &przegrana, const QString &srodek)
{
    registry.keys[kKey][QStringLiteral("grajdalej")] = {RegistryStore::Type::Dword, grajdalej ? 1u : 0u, {}};
    registry.keys[kKey][QStringLiteral("kasujpytania")] = {RegistryStore::Type::Dword, kasujpytania ? 1u : 0u, {}};
    registry.keys[kKey][QStringLiteral("wygrana")] = {RegistryStore::Type::String, 0, wygrana};
    registry.keys[kKey][QStringLiteral("przegrana")] = {RegistryStore::Type::String, 0, przegrana};
    registry.keys[kKey][QStringLiteral("srodek")] = {RegistryStore::Type::String, 0, srodek};
}

// The registry as comparable text.
QStringList dump(const MemoryRegistryStore &registry)
{
    // Each value becomes name=type:number:text, so a value stored with the wrong type shows up as
    // a difference too. Sorting keeps the order of the map out of the comparison.
    QStringList lines;
    for (auto key = registry.keys.cbegin(); key != registry.keys.cend(); ++key) {
        lines.append(QStringLiteral("[%1]").arg(key.key()));
        for (auto value = key.value().cbegin(); value != key.value().cend(); ++value) {
            lines.append(QStringLiteral("%1=%2:%3:%4")
                             .arg(value.key())
                             .arg(int(value.value().type))
                             .arg(value.value().number)
                             .arg(value.value().text));
        }
    }
    lines.sort();
    return lines;
}

} // namespace

// Each test, and each data row, builds its own fixture and window, so neither stored values nor a
// changed record carry over to the next one.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void lookOfTheWindow();
    void opensOnTheAskedPageWithStoredValues();
    void okStoresAllFive();
    void enterActsAsOk();
    // A slot ending in _data is not run as a test: Qt Test calls it first to fill the table of
    // rows for the slot with the same name.
    void cancelKeepsChangesForTheRunOnly_data();
    void cancelKeepsChangesForTheRunOnly();
    void choosers_data();
    void choosers();
};

void TestSettingsWindow::lookOfTheWindow()
{
    // The window is only constructed here, not shown, so the texts and values below are what the
    // constructor leaves behind.
    AuxFixture f;
    TForm9 w(f.s.services, f.windows);
    QCOMPARE(w.objectName(), QStringLiteral("TForm9"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Ustawienia ogólne"));
    QCOMPARE(w.size(), QSize(498, 286));
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(w.PageControl1->count(), 3);
    // The trailing blanks belong to the tab captions and are part of the comparison.
    QCOMPARE(w.PageControl1->tabText(0), QStringLiteral("Ogólne    "));
    QCOMPARE(w.PageControl1->tabText(1), QStringLiteral("Dźwięki    "));
    QCOMPARE(w.PageControl1->tabText(2), QStringLiteral("Wygląd    "));
    QCOMPARE(w.CheckBox1->text(), QStringLiteral("Po dziesiątym pytaniu graj dalej"));
    QCOMPARE(w.CheckBox2->text(), QStringLiteral("Kasuj pytania aby nie powtarzały się powtórnie"));
    QCOMPARE(w.Label3->text(), QStringLiteral("Aby nowe ustawienia zostały uaktywnione poprawnie, zrestartuj grę"));
    QCOMPARE(w.Label1->text(), QStringLiteral("Wygrana"));
    QCOMPARE(w.Label2->text(), QStringLiteral("Przegrana"));
    QCOMPARE(w.Label7->text(), QStringLiteral("Obrazek na środku"));
    QCOMPARE(w.FlatSpeedButton1->text(), QStringLiteral("&OK"));
    QCOMPARE(w.FlatSpeedButton2->text(), QStringLiteral("&Anuluj"));
    // The three path fields are disabled, so the player changes them through the chooser buttons
    // and not by typing.
    for (QLineEdit *edit : {w.Edit971, w.Edit972, w.Edit5})
        QVERIFY(!edit->isEnabled());
    // These buttons carry no text, so the accessible name is what a screen reader has to go by.
    for (QPushButton *chooser : {w.FlatSpeedButton3, w.FlatSpeedButton4, w.FlatSpeedButton5}) {
        QVERIFY(chooser->text().isEmpty());
        QVERIFY(!chooser->accessibleName().isEmpty());
    }
    // The defaults before anything is read.
    QCOMPARE(w.Edit971->text(), QStringLiteral("success.wav"));
    QCOMPARE(w.Edit972->text(), QStringLiteral("error.wav"));
    QCOMPARE(w.Edit5->text(), QStringLiteral("setting/bitmap/corvane.bmp"));
    QVERIFY(!w.CheckBox1->isChecked());
    QVERIFY(!w.CheckBox2->isChecked());
}

void TestSettingsWindow::opensOnTheAskedPageWithStoredValues()
{
    AuxFixture f;
    TForm9 w(f.s.services, f.windows);
    // The values are stored after the window was constructed, so the callback can see them only if
    // showPage() reads the registry on opening.
    store(f.s.registry, true, true, QStringLiteral("w.wav"), QStringLiteral("p.wav"), QStringLiteral("s.bmp"));
    // The callback leaves on page (page + 1) % 3, which is never the page asked for next: after 2
    // it leaves on 0 and 1 is asked, after 1 on 2 and 0 is asked, after 0 on 1 and 2 is asked. A
    // window that merely kept its last page would fail.
    for (int page : {2, 1, 0, 2}) {
        f.s.modal.queue(QStringLiteral("TForm9"), [&, page](QDialog *) {
            QCOMPARE(w.PageControl1->currentIndex(), page);
            QVERIFY(w.CheckBox1->isChecked());
            QVERIFY(w.CheckBox2->isChecked());
            QCOMPARE(w.Edit971->text(), QStringLiteral("w.wav"));
            QCOMPARE(w.Edit972->text(), QStringLiteral("p.wav"));
            QCOMPARE(w.Edit5->text(), QStringLiteral("s.bmp"));
            // The player turns to another page before leaving.
            w.PageControl1->setCurrentIndex((page + 1) % 3);
            w.FlatSpeedButton2->click();
        });
        QCOMPARE(w.showPage(page), int(QDialog::Rejected));
    }
    // Cancelling does not empty the record: it still holds what the last opening loaded.
    QCOMPARE(w.settings().srodek, QStringLiteral("s.bmp"));
}

void TestSettingsWindow::okStoresAllFive()
{
    AuxFixture f;
    TForm9 w(f.s.services, f.windows);
    f.s.modal.queue(QStringLiteral("TForm9"), [&](QDialog *) { w.FlatSpeedButton1->click(); });
    QCOMPARE(w.showPage(0), int(QDialog::Accepted));
    const auto values = f.s.registry.keys.value(kKey);
    // value() returns a default entry for a missing name, so the count is what proves that even
    // the unticked boxes were written, and that nothing else was.
    QCOMPARE(values.size(), 5);
    QCOMPARE(values.value(QStringLiteral("grajdalej")).type, RegistryStore::Type::Dword);
    QCOMPARE(values.value(QStringLiteral("grajdalej")).number, 0u);
    QCOMPARE(values.value(QStringLiteral("kasujpytania")).number, 0u);
    QCOMPARE(values.value(QStringLiteral("wygrana")).type, RegistryStore::Type::String);
    QCOMPARE(values.value(QStringLiteral("wygrana")).text, QStringLiteral("success.wav"));
    QCOMPARE(values.value(QStringLiteral("przegrana")).text, QStringLiteral("error.wav"));
    QCOMPARE(values.value(QStringLiteral("srodek")).text, QStringLiteral("setting/bitmap/corvane.bmp"));
}

void TestSettingsWindow::enterActsAsOk()
{
    AuxFixture f;
    TForm9 w(f.s.services, f.windows);
    f.s.modal.queue(QStringLiteral("TForm9"), [&](QDialog *) {
        // Ticking a box first makes the expected number 1, which differs from the 0 that the
        // defaults would store.
        w.CheckBox2->click();
        QTest::keyClick(&w, Qt::Key_Return);
    });
    QCOMPARE(w.showPage(0), int(QDialog::Accepted));
    QCOMPARE(f.s.registry.keys.value(kKey).value(QStringLiteral("kasujpytania")).number, 1u);
}

// "&Anuluj" and the close box: the record keeps the change for the running game; the next
// opening reloads what is stored, if anything was ever stored.
void TestSettingsWindow::cancelKeepsChangesForTheRunOnly_data()
{
    QTest::addColumn<bool>("everStored");
    QTest::addColumn<bool>("viaCloseBox");
    QTest::newRow("stored before, Anuluj") << true << false;
    QTest::newRow("stored before, close box") << true << true;
    QTest::newRow("never stored: the change survives the reopening") << false << false;
}

void TestSettingsWindow::cancelKeepsChangesForTheRunOnly()
{
    QFETCH(bool, everStored);
    QFETCH(bool, viaCloseBox);
    AuxFixture f;
    TForm9 w(f.s.services, f.windows);
    // In the unstored case the key does exist, but holds only podpowiedz. The existence of the key
    // alone must therefore not count as stored settings.
    if (everStored)
        store(f.s.registry, true, false, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    else
        f.s.registry.keys[kKey][QStringLiteral("podpowiedz")] = {RegistryStore::Type::Dword, 1, {}};
    const QStringList before = dump(f.s.registry);

    f.s.modal.queue(QStringLiteral("TForm9"), [&](QDialog *) {
        // The box starts as stored (ticked) or at its default (unticked), and the click inverts
        // it: true becomes false, false becomes true. Hence !everStored in the checks that follow.
        QCOMPARE(w.CheckBox1->isChecked(), everStored);
        w.CheckBox1->click();
        QCOMPARE(w.settings().grajdalej, !everStored);  // at once, before closing
        if (viaCloseBox)
            w.close();
        else
            w.FlatSpeedButton2->click();
    });
    w.showPage(0);
    QCOMPARE(w.settings().grajdalej, !everStored);
    // The text is equal only if leaving neither changed a stored value nor added one, which
    // matters most in the row where the five names were absent.
    QCOMPARE(dump(f.s.registry), before);

    f.s.modal.queue(QStringLiteral("TForm9"), [&](QDialog *) { w.FlatSpeedButton2->click(); });
    w.showPage(0);
    // Stored: ticked again from the registry. Never stored: the load stops at once and the
    // change of the first opening (unticked to ticked) is still there.
    QVERIFY(w.settings().grajdalej);
    QVERIFY(w.CheckBox1->isChecked());
}

void TestSettingsWindow::choosers_data()
{
    // The number is the last digit of the button's name, FlatSpeedButton3 to FlatSpeedButton5; an
    // empty picked list stands for a cancelled file dialog.
    QTest::addColumn<int>("chooser");  // 3, 4, 5
    QTest::addColumn<QStringList>("picked");
    QTest::addColumn<QString>("expected");  // empty: unchanged
    QTest::newRow("wygrana, several files: the first") << 3 << QStringList{"/x/dźwięk.mp3", "/x/b.wav"}
                                                       << QStringLiteral("/x/dźwięk.mp3");
    QTest::newRow("przegrana, a picture is taken all the same") << 4 << QStringList{"/x/pic.jpg"}
                                                                << QStringLiteral("/x/pic.jpg");
    QTest::newRow("srodek") << 5 << QStringList{"/x/środek.bmp"} << QStringLiteral("/x/środek.bmp");
    QTest::newRow("wygrana, cancelled") << 3 << QStringList() << QString();
    QTest::newRow("srodek, cancelled") << 5 << QStringList() << QString();
}

void TestSettingsWindow::choosers()
{
    QFETCH(int, chooser);
    QFETCH(QStringList, picked);
    QFETCH(QString, expected);
    AuxFixture f;
    TForm9 w(f.s.services, f.windows);
    store(f.s.registry, false, false, QStringLiteral("w.wav"), QStringLiteral("p.wav"), QStringLiteral("s.bmp"));
    f.s.dialogs.openAnswers.enqueue(picked);
    // Relative paths such as the default setting/bitmap/corvane.bmp resolve against the working
    // directory, so choosing a file elsewhere must leave it alone.
    const QString current = QDir::currentPath();

    // field points into the window's own record, so settings() has to hand out a reference to a
    // lasting object; a temporary copy would not show the change.
    QString *field = nullptr;
    QLineEdit *edit = nullptr;
    QPushButton *button = nullptr;
    QString stored;
    switch (chooser) {
    case 3: field = &w.settings().wygrana; edit = w.Edit971; button = w.FlatSpeedButton3; stored = "w.wav"; break;
    case 4: field = &w.settings().przegrana; edit = w.Edit972; button = w.FlatSpeedButton4; stored = "p.wav"; break;
    default: field = &w.settings().srodek; edit = w.Edit5; button = w.FlatSpeedButton5; stored = "s.bmp"; break;
    }
    f.s.modal.queue(QStringLiteral("TForm9"), [&](QDialog *) {
        button->click();
        // Checked before OK is pressed: the record and the text field must both change with the
        // choice itself. For a cancelled dialog both keep the stored value, for example w.wav.
        const QString want = expected.isEmpty() ? stored : expected;
        QCOMPARE(*field, want);
        QCOMPARE(edit->text(), want);
        w.FlatSpeedButton1->click();
    });
    // Page 2 holds the picture field and page 1 the two sound fields.
    w.showPage(chooser == 5 ? 2 : 1);

    // A cancelled choice also counts as one request: the window must not ask again.
    QCOMPARE(f.s.dialogs.fileRequests.size(), 1);
    const Dialogs::FileRequest &request = f.s.dialogs.fileRequests.first();
    QCOMPARE(request.caption, QStringLiteral("Wybierz plik"));
    // The same filter is expected for sounds and pictures, with all files preselected, which is
    // why a picture can be chosen as a sound.
    QCOMPARE(request.filter, QStringLiteral("Plik wav (*.wav);;Plik mp3 (*.mp3);;Plik JPG (*.jpg);;"
                                            "Plik bitmapy (*.bmp);;Wszystkie pliki (*)"));
    QCOMPARE(request.selectedFilter, QStringLiteral("Wszystkie pliki (*)"));
    QVERIFY(request.multiple);
    QVERIFY(request.showHidden);
    QCOMPARE(QDir::currentPath(), current);
    const QString name = chooser == 3 ? "wygrana" : chooser == 4 ? "przegrana" : "srodek";
    // OK writes the record back, so after a cancelled choice the old value is found here again.
    QCOMPARE(f.s.registry.keys.value(kKey).value(name).text, expected.isEmpty() ? stored : expected);
}

QTEST_MAIN(TestSettingsWindow)
#include "tst_settings.moc"
