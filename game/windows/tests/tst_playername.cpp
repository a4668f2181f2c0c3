/*
 * Checks the dialog that asks for the player's name at the start of a game. The dialog is modal,
 * so a test first queues a callback under its object name and then calls FlatSpeedButton8Click();
 * the callback plays the user while the dialog is open. Once the click returns, the checks look at
 * the name and phase held by the main window and at the messages recorded by the fixture. The last
 * test follows a name further, through the results window into its files and back.
 */
#include "game/windows/tests/MainFixture.h"

#include "game/windows/ScrollingText.h"
#include "game/windows/wyniki.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Game;

class TestPlayerName : public QObject
{
    Q_OBJECT

private slots:
    void look();
    void emptyNameIsRefused();
    // Qt Test pairs this with names() by the _data suffix and runs names() once per row.
    void names_data();
    void names();
    void enterActsAsOk();
    void cannotBeDismissedWithoutAName();
    void secondGameShowsThePreviousName();
    void pastedLineBreakNeverSplitsTheResults();
};

void TestPlayerName::look()
{
    MainFixture f;
    TForm7 *d = f.form7;
    QCOMPARE(d->objectName(), QStringLiteral("TForm7"));
    QCOMPARE(d->windowTitle(), QStringLiteral("Gracz"));
    QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(d->size(), QSize(281, 137));
    QCOMPARE(d->Panel1->geometry(), QRect(0, 0, 281, 137));
    QCOMPARE(d->Label1->text(), QStringLiteral("Imię gracza :"));
    QCOMPARE(d->Label1->buddy(), d->Edit971);
    QCOMPARE(d->FlatSpeedButton1->text(), QStringLiteral("&OK"));
    d->show();
    // Samples a painted pixel near the lower left corner, so the colour is checked as drawn.
    QCOMPARE(d->Panel1->grab().toImage().pixelColor(3, 130), QColor(166, 202, 240));
    // mapTo() turns each control's own corner into dialog coordinates, so the check holds however
    // deeply the control is nested.
    for (QWidget *control : {static_cast<QWidget *>(d->Label1), static_cast<QWidget *>(d->Edit971),
                             static_cast<QWidget *>(d->FlatSpeedButton1)})
        QVERIFY(d->rect().contains(control->mapTo(d, control->rect().bottomRight())));
}

void TestPlayerName::emptyNameIsRefused()
{
    MainFixture f;
    // Starts false, so the test also fails if the queued callback never runs.
    bool stayedOpen = false;
    f.s.modal.queue(QStringLiteral("TForm7"), [&](QDialog *dialog) {
        f.form7->Edit971->clear();
        f.form7->FlatSpeedButton1Click();
        // Both halves count: accepting a dialog hides it and sets its result.
        stayedOpen = dialog->isVisible() && dialog->result() != QDialog::Accepted;
        // A valid name on the second press lets the dialog close and the click below return.
        f.form7->Edit971->setText(QStringLiteral("Ala"));
        f.form7->FlatSpeedButton1Click();
    });
    f.form1->FlatSpeedButton8Click();

    QVERIFY(stayedOpen);
    QCOMPARE(f.s.dialogs.shown.size(), 1);
    QCOMPARE(f.s.dialogs.shown[0].icon, Dialogs::Icon::Error);
    QCOMPARE(f.s.dialogs.shown[0].caption, QStringLiteral("Błąd"));
    QCOMPARE(f.s.dialogs.shown[0].text, QStringLiteral("Nie podano nazwy gracza"));
    QCOMPARE(f.s.dialogs.shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(f.form1->state().playerName, QStringLiteral("Ala"));
    QCOMPARE(f.form1->phase(), GamePhase::AwaitingDraw);
}

void TestPlayerName::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("Zenon");
    QTest::newRow("Polish letters") << QStringLiteral("Żółć & Łabędź");
    // Blanks count as a name; only an empty edit is refused.
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("not trimmed") << QStringLiteral("  Ala  ");
}

void TestPlayerName::names()
{
    QFETCH(QString, name);
    MainFixture f;
    f.form1->FormActivate();
    f.newGame(name);
    TForm1 *w = f.form1;
    QCOMPARE(w->state().playerName, name);
    QCOMPARE(control<ScrollingText>(w, "label21")->text(), name);
    QVERIFY(control<ScrollingText>(w, "label21")->isVisibleTo(w));
    QVERIFY(control<QLabel>(w, "Label34")->isVisibleTo(w));
    QCOMPARE(control<QTextEdit>(w, "FlatMemo1")->toPlainText(), QStringLiteral("Wylosuj kategorię klikając na przycisk \"Losowanie\" !"));
    QVERIFY(f.s.dialogs.shown.isEmpty());
}

void TestPlayerName::enterActsAsOk()
{
    MainFixture f;
    f.s.modal.queue(QStringLiteral("TForm7"), [&](QDialog *dialog) {
        f.form7->Edit971->clear();
        QTest::keyClick(f.form7->Edit971, Qt::Key_Return);
        // A failing QVERIFY here leaves only the lambda, so the checks after the click still run.
        QVERIFY(dialog->isVisible());
        QTest::keyClicks(f.form7->Edit971, QStringLiteral("Ewa"));
        // Key_Enter is the keypad key, distinct from Key_Return above; both must press OK.
        QTest::keyClick(f.form7->Edit971, Qt::Key_Enter);
    });
    f.form1->FlatSpeedButton8Click();
    // Exactly one message: Return on the empty edit was refused, Enter after "Ewa" was not.
    QCOMPARE(f.s.dialogs.texts(), QStringList{QStringLiteral("Nie podano nazwy gracza")});
    QCOMPARE(f.form1->state().playerName, QStringLiteral("Ewa"));
}

void TestPlayerName::cannotBeDismissedWithoutAName()
{
    MainFixture f;
    f.s.modal.queue(QStringLiteral("TForm7"), [&](QDialog *dialog) {
        // Escape and close() are separate ways out of a QDialog, so both are tried.
        QTest::keyClick(f.form7->Edit971, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        dialog->close();
        QVERIFY(dialog->isVisible());
        // A runner that gives up anyway (no real window can) leaves the game unstarted.
    });
    f.form1->FlatSpeedButton8Click();
    QCOMPARE(f.form1->phase(), GamePhase::NoGame);
    QVERIFY(f.form1->state().playerName.isEmpty());
}

void TestPlayerName::secondGameShowsThePreviousName()
{
    MainFixture f;
    f.newGame(QStringLiteral("Ola"));
    // With the name cleared from the state, the "Ola" seen in the edit cannot have come from
    // there.
    f.form1->state().playerName.clear();
    f.form1->setPhase(GamePhase::NoGame);
    QString shown;
    f.s.modal.queue(QStringLiteral("TForm7"), [&](QDialog *) {
        shown = f.form7->Edit971->text();
        f.form7->FlatSpeedButton1Click();
    });
    f.form1->FlatSpeedButton8Click();
    QCOMPARE(shown, QStringLiteral("Ola"));
    QCOMPARE(f.form1->state().playerName, QStringLiteral("Ola"));
}

void TestPlayerName::pastedLineBreakNeverSplitsTheResults()
{
    MainFixture f;
    QGuiApplication::clipboard()->setText(QStringLiteral("Jan\r\nKowalski\t"));
    f.s.modal.queue(QStringLiteral("TForm7"), [&](QDialog *) {
        f.form7->Edit971->clear();
        QTest::keyClick(f.form7->Edit971, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(f.form7->Edit971, Qt::Key_Return);
    });
    f.form1->FlatSpeedButton8Click();
    // The CR LF pair becomes one blank and the tab another, which leaves a blank at the end.
    QCOMPARE(f.form1->state().playerName, QStringLiteral("Jan Kowalski "));

    TForm6 *results = f.game->windows().form6;
    // wynik() opens the results window modally, so its OK press has to be queued first.
    f.s.modal.queue(QStringLiteral("TForm6"), [&](QDialog *) { results->FlatSpeedButton1->click(); });
    results->wynik(5000, f.form1->state().playerName);
    // Reloaded as the next start reads it: twenty names beside twenty amounts.
    ResultsTable reloaded(f.dir.path());
    reloaded.loadResults();
    QCOMPARE(reloaded.names().size(), 20);
    QCOMPARE(reloaded.amounts().size(), 20);
    QCOMPARE(reloaded.names().first(), QStringLiteral("Jan Kowalski "));
    // 5000 overwrites the first row and moves nothing down. A name split in two would put its
    // second half here.
    QCOMPARE(reloaded.names().at(1), ResultsTable::builtInNames().at(1));
    QCOMPARE(reloaded.amounts().at(1), ResultsTable::builtInAmounts().at(1));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included below.
QTEST_MAIN(TestPlayerName)
#include "tst_playername.moc"
