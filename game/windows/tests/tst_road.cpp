/*
 * Plays rounds of a quiz game through its windows and checks what the player would notice:
 * amounts, messages, enabled buttons, focus and saved files. A round normally runs in a fixed
 * order: queue a handler for each dialog the draw will open, click the draw button, then answer.
 * The handlers run inside that click, so their checks stand above it in the source but happen
 * during it. Message boxes, sounds, sleeps and save requests are recorded under f.s, and the tests
 * compare those records with the labels and the game state. Each test builds its own RoadFixture,
 * so no game carries over from one test to the next.
 */
#include "game/windows/tests/RoadFixture.h"

#include "game/windows/ScrollingText.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

using namespace Game;

namespace {

// The text colour that tells the current question's counter label from the others. The comparison
// is exact, so a change of shade in the window has to be repeated here.
const QColor marked(255, 210, 83);

bool isMarked(QLabel *label)
{
    return label->palette().color(QPalette::WindowText) == marked;
}

// Gives the 1-based number of the first highlighted counter label, or 0 when none is, which is the
// expected result once a game has ended. The scan stops at the first hit, so a second highlighted
// label would go unnoticed. counterLabels has to supply at least ten entries.
int markedNumber(TForm1 &window)
{
    const auto labels = counterLabels(&window);
    for (int i = 0; i < 10; ++i) {
        if (isMarked(labels[i]))
            return i + 1;
    }
    return 0;
}

}

// Qt Test runs the private slots as test cases in the order they are declared. A slot whose name
// ends in _data is not a case of its own: it supplies rows to the slot it is named after, which
// then runs once per row with a new fixture.
class TestRoad : public QObject
{
    Q_OBJECT

private slots:
    void firstQuestionOfAGame();
    void secondStakeIsBoundedByTwo();
    void fractionalStakeWithTheLocalesSeparator();
    void previewsWhileTyping();
    void stakeKeys();
    void rightAnswerReplacesTheAccount();
    void wrongAnswerOffersTheGuaranteedAmount();
    void tenthQuestion_data();
    void tenthQuestion();
    void resignation_data();
    void resignation();
    void categoryChanges();
    void dialogsKeys();
    void drawFailure();
    void countdown();
    void deletionShiftsTheNextQuestion();
    void emptyCategory();
    void focusFollowsTheNextAction();
    void stakeCaptionsLineUp();
    void saveQuestion();
    void saveQuestionFailures();
};

// Follows one question from the draw to a right answer. The order of the windows matters as much
// as their content: the category dialog must be hidden before the stake dialog opens, and both
// must be gone when the question is on the board.
void TestRoad::firstQuestionOfAGame()
{
    RoadFixture f;
    f.newGame(QStringLiteral("Zenon"));
    QVERIFY(control<QPushButton>(f.form1, "FlatSpeedButton5")->isEnabled());

    // A failing QVERIFY inside a handler returns from the lambda only, and a handler that is not
    // called checks nothing. The flag is set on the handler's last line, so it shows that the
    // stake dialog opened and every check in it was reached.
    bool checked = false;
    f.s.modal.queue(QStringLiteral("TForm3"), [&](QDialog *) {
        // The draw button is off while the draw is under way, so a second draw cannot be started
        // from beneath an open dialog.
        QVERIFY(!control<QPushButton>(f.form1, "FlatSpeedButton5")->isEnabled());
        QCOMPARE(f.form3->Label1->text(), CategoryTable::displayName(f.state().categoryIndex));
        QVERIFY(f.form3->FlatSpeedButton1->isVisible() && f.form3->FlatSpeedButton2->isVisible());
        QVERIFY(!f.form3->FlatSpeedButton3->isVisible());
        QCOMPARE(f.form3->Label5->text(), QStringLiteral("2"));
        f.form3->FlatSpeedButton2Click();
    });
    f.s.modal.queue(QStringLiteral("TForm4"), [&](QDialog *) {
        QVERIFY(!f.form3->isVisible());
        QCOMPARE(f.form4->Label4->text(), QStringLiteral("2"));
        QCOMPARE(f.form4->Label5->text(), QStringLiteral("2"));
        QCOMPARE(f.form4->Edit1->text(), QStringLiteral("2"));
        // On the first question the lowest and the highest stake are both 2, so there is nothing
        // to choose and the field is disabled.
        QVERIFY(!f.form4->Edit1->isEnabled());
        QCOMPARE(f.form4->Label8->text(), QStringLiteral("0"));
        QCOMPARE(f.form4->Label10->text(), QStringLiteral("0"));
        // Whatever the field holds, the first stake is 2.
        f.form4->Edit1->setText(QStringLiteral("1000"));
        QVERIFY(f.form4->FlatSpeedButton1Click());
        checked = true;
    });
    f.form1->FlatSpeedButton5Click();
    QVERIFY(checked);

    // The fixture's clock has counted 101 sleeps by now. The progress bar must be back at 0 when
    // the draw is over, not left at its last step.
    QCOMPARE(f.s.clock.sleeps, 101);
    QCOMPARE(control<QProgressBar>(f.form1, "flatprogressbar1")->value(), 0);
    QCOMPARE(f.s.modal.opened, (QList<QString>{"TForm7", "TForm3", "TForm4"}));
    // No message box may appear up to this point, so the single one expected after the answer can
    // come only from the answer.
    QVERIFY(f.s.dialogs.shown.isEmpty());
    QVERIFY(!f.form3->isVisible() && !f.form4->isVisible());
    QCOMPARE(f.form1->phase(), GamePhase::Answering);
    // The first stake is not taken from the account, which is still empty: account 0, guaranteed
    // 0, to win 2, stake 2. Later the amount to win is the account before the stake plus the
    // stake, and here that also gives 0 + 2 = 2.
    QCOMPARE(control<QLabel>(f.form1, "Label6")->text(), QStringLiteral("0"));
    QCOMPARE(control<QLabel>(f.form1, "Label7")->text(), QStringLiteral("0"));
    QCOMPARE(control<QLabel>(f.form1, "Label8")->text(), QStringLiteral("2"));
    QCOMPARE(control<QLabel>(f.form1, "Label13")->text(), QStringLiteral("2"));
    QCOMPARE(markedNumber(*f.form1), 1);
    QVERIFY(f.state().firstStakeDone);
    const int c = f.state().categoryIndex;
    QCOMPARE(control<QLabel>(f.form1, "Label14")->text(), QStringLiteral("Kategoria : ") + CategoryTable::displayName(c));
    QVERIFY(control<QTimer>(f.form1, "Timer1")->isActive());
    // The question and its answers must come from the same line of parallel lists. Comparing each
    // with the fixture's text for the drawn category and index would reveal a list read at another
    // position.
    QCOMPARE(control<QTextEdit>(f.form1, "FlatMemo1")->toPlainText(),
             RoadFixture::line(c, CategoryTable::Question, f.state().questionIndex));
    QCOMPARE(control<QTextEdit>(f.form1, "gracz")->toPlainText(), f.state().phoneAnswer);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(answerButtons(f.form1)[i]->isEnabled());
        QCOMPARE(f.state().answers[i], RoadFixture::line(c, CategoryTable::Answer1 + i, f.state().questionIndex));
    }

    f.answer(true);
    QCOMPARE(f.s.dialogs.shown.size(), 1);
    QCOMPARE(f.s.dialogs.shown[0].caption, QStringLiteral("Gratulacje !!!"));
    QCOMPARE(f.s.dialogs.shown[0].text, QStringLiteral("Dobra odpowiedź wygrałeś"));
    QCOMPARE(f.s.dialogs.shown[0].icon, Dialogs::Icon::Information);
    QCOMPARE(f.s.dialogs.shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(f.s.sound.played.last().endsWith(QStringLiteral("success.wav")));
    // A right answer leads back to waiting for a draw, not to the end of the game. The 2 to win
    // has moved into the account, and the question, the category and the phone timer are cleared.
    QCOMPARE(f.form1->phase(), GamePhase::AwaitingDraw);
    QCOMPARE(control<QLabel>(f.form1, "Label6")->text(), QStringLiteral("2"));
    QCOMPARE(control<QLabel>(f.form1, "Label8")->text(), QStringLiteral("0"));
    QCOMPARE(control<QLabel>(f.form1, "Label14")->text(), QStringLiteral("Kategoria :"));
    QVERIFY(!control<QTimer>(f.form1, "Timer1")->isActive());
    QVERIFY(control<QTextEdit>(f.form1, "FlatMemo1")->toPlainText().isEmpty());
    QVERIFY(control<QPushButton>(f.form1, "FlatSpeedButton7")->isEnabled());
}

// With 2 in the account and a last stake of 2, both limits are 2, yet unlike on the first question
// the field can be edited. A wrong entry is therefore possible and has to be refused.
void TestRoad::secondStakeIsBoundedByTwo()
{
    RoadFixture f;
    f.newGame();
    f.playQuestion(true);
    QCOMPARE(f.state().account, 2.0);

    f.queueKeep();
    f.s.modal.queue(QStringLiteral("TForm4"), [&](QDialog *) {
        QCOMPARE(f.form4->Label4->text(), QStringLiteral("2"));
        QCOMPARE(f.form4->Label5->text(), QStringLiteral("2"));
        QVERIFY(f.form4->Edit1->isEnabled());
        f.form4->Edit1->setText(QStringLiteral("3"));
        // A refused stake returns false and leaves the dialog usable: the question number stays at
        // 1 and the typed 3 stays in the field. The count of 2 messages includes the
        // congratulation from the first question.
        QVERIFY(!f.form4->FlatSpeedButton1Click());
        QCOMPARE(f.s.dialogs.shown.size(), 2);
        QCOMPARE(f.s.dialogs.shown.last().text, QStringLiteral("Błędna stawka "));
        QCOMPARE(f.s.dialogs.shown.last().caption, QStringLiteral("INFORMACJA"));
        QCOMPARE(f.s.dialogs.shown.last().icon, Dialogs::Icon::Error);
        QCOMPARE(f.state().questionNumber, 1);
        QCOMPARE(f.form4->Edit1->text(), QStringLiteral("3"));
        f.form4->Edit1->setText(QStringLiteral("2"));
        QVERIFY(f.form4->FlatSpeedButton1Click());
    });
    f.form1->FlatSpeedButton5Click();
    // Staking 2 of 2 leaves 0 in the account, and 2 + 2 = 4 can be won.
    QCOMPARE(f.state().account, 0.0);
    QCOMPARE(f.state().toWin, 4.0);
    QCOMPARE(markedNumber(*f.form1), 2);
}

// Amounts are read and shown with the decimal separator of the default locale. Polish uses a
// comma, so "2,5" is a number and "2.5" is not.
void TestRoad::fractionalStakeWithTheLocalesSeparator()
{
    // A default-constructed QLocale is a copy of the current default. It is taken before the
    // change so that the tests that run later get the same locale back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    {
        // The inner block makes the fixture and its windows live entirely under the Polish locale:
        // they are built after it is set and destroyed before the old one is restored.
        RoadFixture f;
        f.newGame();
        f.playQuestion(true);
        f.playQuestion(true);
        QCOMPARE(control<QLabel>(f.form1, "Label6")->text(), QStringLiteral("4"));
        f.queueKeep();
        f.s.modal.queue(QStringLiteral("TForm4"), [&](QDialog *) {
            f.form4->Edit1->setText(QStringLiteral("2.5"));
            QVERIFY(!f.form4->FlatSpeedButton1Click());
            f.form4->Edit1->setText(QStringLiteral("2,5"));
            QVERIFY(f.form4->FlatSpeedButton1Click());
        });
        f.form1->FlatSpeedButton5Click();
        // From an account of 4, a stake of 2.5 leaves 1.5, which is also the guaranteed amount,
        // and 4 + 2.5 = 6.5 can be won.
        QCOMPARE(control<QLabel>(f.form1, "Label6")->text(), QStringLiteral("1,5"));
        QCOMPARE(control<QLabel>(f.form1, "Label7")->text(), QStringLiteral("1,5"));
        QCOMPARE(control<QLabel>(f.form1, "Label8")->text(), QStringLiteral("6,5"));
        QCOMPARE(control<QLabel>(f.form1, "Label13")->text(), QStringLiteral("2,5"));
        f.answer(true);
        QCOMPARE(control<QLabel>(f.form1, "Label6")->text(), QStringLiteral("6,5"));
        // The next stake starts at the fractional one.
        f.queueKeep();
        f.s.modal.queue(QStringLiteral("TForm4"), [&](QDialog *) {
            QCOMPARE(f.form4->Label4->text(), QStringLiteral("6,5"));
            QCOMPARE(f.form4->Label5->text(), QStringLiteral("2,5"));
            // The second button stakes the whole account: 6.5 goes in, 0 is left, and 13 can be
            // won. The number shown has no decimal part, so no separator appears.
            QVERIFY(f.form4->FlatSpeedButton2Click());
        });
        f.form1->FlatSpeedButton5Click();
        QCOMPARE(f.state().account, 0.0);
        QCOMPARE(control<QLabel>(f.form1, "Label8")->text(), QStringLiteral("13"));
    }
    QLocale::setDefault(previous);
}

// The two previews show what would be left after the stake and what could be won. They are worked
// out from the text after each key, with the same limits that accepting applies.
void TestRoad::previewsWhileTyping()
{
    RoadFixture f;
    f.newGame();
    f.playQuestion(true);
    f.playQuestion(true);  // account 4, last stake 2
    f.queueKeep();
    f.s.modal.queue(QStringLiteral("TForm4"), [&](QDialog *) {
        QCOMPARE(f.form4->Edit1->text(), QStringLiteral("2"));
        QCOMPARE(f.form4->Label8->text(), QStringLiteral("0"));
        QCOMPARE(f.form4->Label10->text(), QStringLiteral("0"));
        f.form4->Edit1->setFocus();
        // Selecting everything first makes the typed 3 replace the 2 in the field instead of
        // following it. The previews then show 4 - 3 = 1 left and 4 + 3 = 7 to win.
        f.form4->Edit1->selectAll();
        QTest::keyClick(f.form4->Edit1, Qt::Key_3);
        QCOMPARE(f.form4->Label8->text(), QStringLiteral("1"));
        QCOMPARE(f.form4->Label10->text(), QStringLiteral("7"));
        QTest::keyClick(f.form4->Edit1, Qt::Key_0);  // 30: above the account
        QCOMPARE(f.form4->Label8->text(), QStringLiteral("Błędna st."));
        QCOMPARE(f.form4->Label10->text(), QStringLiteral("Błędna st."));
        f.form4->Edit1->clear();
        QTest::keyClicks(f.form4->Edit1, QStringLiteral("1"));  // below the last stake
        QCOMPARE(f.form4->Label8->text(), QStringLiteral("Błędna st."));
        QTest::keyClicks(f.form4->Edit1, QStringLiteral("x"));  // not a number: previews stay
        QCOMPARE(f.form4->Label8->text(), QStringLiteral("Błędna st."));
        QCOMPARE(f.form4->Edit1->text(), QStringLiteral("1x"));
        f.form4->Edit1->setText(QStringLiteral("4"));
        // setText sends no key event, so a Shift click supplies one without altering the text.
        // With 4 of 4 staked, 0 is left and 8 can be won.
        QTest::keyClick(f.form4->Edit1, Qt::Key_Shift);
        QCOMPARE(f.form4->Label8->text(), QStringLiteral("0"));
        QCOMPARE(f.form4->Label10->text(), QStringLiteral("8"));
        QVERIFY(f.form4->FlatSpeedButton1Click());
    });
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(f.state().toWin, 8.0);
}

// Enter in the field accepts, a lower-case v is Vabank, Escape does not leave the dialog.
void TestRoad::stakeKeys()
{
    RoadFixture f;
    f.newGame();
    // First stake: the field is disabled; Enter on the dialog accepts.
    f.queueKeep();
    f.s.modal.queue(QStringLiteral("TForm4"), [&](QDialog *) {
        // A plain QDialog would be rejected by Escape, and the draw would go on without a stake.
        // The dialog has to still be there for the Return that follows.
        QTest::keyClick(f.form4.get(), Qt::Key_Escape);
        QVERIFY(f.form4->isVisible());
        QTest::keyClick(f.form4.get(), Qt::Key_Return);
    });
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(f.state().questionNumber, 1);
    QCOMPARE(f.form1->phase(), GamePhase::Answering);
    f.answer(true);
    f.playQuestion(true);
    QCOMPARE(f.state().account, 4.0);

    f.queueKeep();
    f.s.modal.queue(QStringLiteral("TForm4"), [&](QDialog *) {
        f.form4->Edit1->setFocus();
        // QTest sends Qt::Key_V without a modifier as a lower-case v. The whole account of 4 is
        // staked, so 8 can be won, and no click on a button is needed.
        QTest::keyClick(f.form4->Edit1, Qt::Key_V);
    });
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(f.state().stake, 4.0);
    QCOMPARE(f.state().toWin, 8.0);
    f.answer(true);

    f.queueKeep();
    f.s.modal.queue(QStringLiteral("TForm4"), [&](QDialog *) {
        f.form4->Edit1->setFocus();
        f.form4->Edit1->selectAll();
        // The last stake was 4 and the account is now 8, so 5 lies within the limits. Return in
        // the field accepts it and 8 - 5 = 3 is left.
        QTest::keyClicks(f.form4->Edit1, QStringLiteral("5"));
        QTest::keyClick(f.form4->Edit1, Qt::Key_Return);
    });
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(f.state().stake, 5.0);
    QCOMPARE(f.state().account, 3.0);
}

// The amount to win already contains what was left in the account, so a right answer has to put it
// in place of the account and not add it.
void TestRoad::rightAnswerReplacesTheAccount()
{
    RoadFixture f;
    f.newGame();
    f.playQuestion(true);
    f.playQuestion(true);
    f.queueKeep();
    f.queueStake(QStringLiteral("2"));
    f.form1->FlatSpeedButton5Click();
    // Real play would give 2 and 6 here. The values are overwritten so that the two ways of
    // counting differ clearly: replacing gives 12, adding would give 16. showAmounts brings the
    // labels in line before the answer.
    f.state().account = 4;
    f.state().toWin = 12;
    f.form1->showAmounts();
    f.answer(true);
    QCOMPARE(control<QLabel>(f.form1, "Label6")->text(), QStringLiteral("12"));
    QCOMPARE(control<QLabel>(f.form1, "Label7")->text(), QStringLiteral("0"));
    QCOMPARE(control<QLabel>(f.form1, "Label8")->text(), QStringLiteral("0"));
    QCOMPARE(f.state().account, 12.0);
}

// A wrong answer costs only the stake. From an account of 4 with 2 staked, the remaining 2 is the
// guaranteed amount, and it is offered under the player's name before the state is reset.
void TestRoad::wrongAnswerOffersTheGuaranteedAmount()
{
    RoadFixture f;
    f.newGame(QStringLiteral("Ala"));
    f.playQuestion(true);
    f.playQuestion(true);
    f.queueKeep();
    f.queueStake(QStringLiteral("2"));
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(f.state().guaranteed, 2.0);
    // The right answer is copied before answering, because a wrong answer ends the game and puts
    // the state back to its starting values. Clearing the recorded messages drops the
    // congratulations from the two earlier questions.
    const QString correct = f.state().correctAnswer;
    f.s.dialogs.shown.clear();
    f.answer(false);

    QCOMPARE(f.s.dialogs.shown.size(), 2);
    QCOMPARE(f.s.dialogs.shown[0].text, QStringLiteral("Bardzo mi przykro zła odpowiedź"));
    QCOMPARE(f.s.dialogs.shown[0].caption, QStringLiteral("Zła odpowiedź !!!"));
    QCOMPARE(f.s.dialogs.shown[0].icon, Dialogs::Icon::Error);
    QCOMPARE(f.s.dialogs.shown[1].text, QStringLiteral("Poprawna odpowiedź : ") + correct);
    QCOMPARE(f.s.dialogs.shown[1].caption, QStringLiteral("Poprawna odpowiedź"));
    QCOMPARE(f.s.dialogs.shown[1].icon, Dialogs::Icon::Information);
    QVERIFY(f.s.sound.played.last().endsWith(QStringLiteral("error.wav")));
    QCOMPARE(f.offered.size(), 1);
    QCOMPARE(f.offered[0].account, 2.0);
    QCOMPARE(f.offered[0].name, QStringLiteral("Ala"));

    // From here on the checks describe a fresh start: stake 2, two category changes, 20 phone
    // seconds, no name and no highlighted number. A value left over from this game would leak into
    // the next one.
    QCOMPARE(f.form1->phase(), GamePhase::NoGame);
    QCOMPARE(control<QTextEdit>(f.form1, "FlatMemo1")->toPlainText(), TForm1::startPrompt());
    QVERIFY(control<ScrollingText>(f.form1, "label21")->isHidden());
    QCOMPARE(f.state().account, 0.0);
    QCOMPARE(f.state().stake, 2.0);
    QCOMPARE(f.state().categoryChangesLeft, 2);
    QCOMPARE(f.state().phoneSecondsLeft, 20);
    QVERIFY(f.state().playerName.isEmpty());
    QCOMPARE(markedNumber(*f.form1), 0);
    QVERIFY(!control<QTimer>(f.form1, "Timer1")->isActive());
    QCOMPARE(control<QLabel>(f.form1, "Label13")->text(), QStringLiteral("2"));
    QCOMPARE(control<QLabel>(f.form1, "Label10")->text(), QStringLiteral("2"));
}

// One row for each value of the grajdalej setting, which decides whether the tenth right answer
// ends the game.
void TestRoad::tenthQuestion_data()
{
    QTest::addColumn<bool>("grajdalej");
    QTest::newRow("ends the game") << false;
    QTest::newRow("play goes on") << true;
}

void TestRoad::tenthQuestion()
{
    QFETCH(bool, grajdalej);
    RoadFixture f;
    f.form9->settings().grajdalej = grajdalej;
    f.newGame(QStringLiteral("Ola"));
    for (int q = 1; q <= 9; ++q)
        f.playQuestion(true);
    QCOMPARE(f.form1->phase(), GamePhase::AwaitingDraw);
    QCOMPARE(markedNumber(*f.form1), 9);
    // The account is kept because the end of the game sets it to 0. With all of it staked on the
    // tenth question, the amount offered must be twice this value.
    const double before = f.state().account;
    f.s.dialogs.shown.clear();
    f.queueKeep();
    f.queueStake(QString::number(before));  // Vabank by hand
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(markedNumber(*f.form1), 10);
    f.answer(true);
    if (!grajdalej) {
        QCOMPARE(f.s.dialogs.texts(),
                 (QStringList{QStringLiteral("Dobra odpowiedź wygrałeś"),
                              QStringLiteral("Gratulacje dziesiąte pytanie za tobą , jeśli chcesz grać dalej  uaktywnij "
                                             "opcję w ustawieniach ")}));
        QCOMPARE(f.s.dialogs.shown[1].caption, QStringLiteral("Gratulacje"));
        QCOMPARE(f.offered.size(), 1);
        QCOMPARE(f.offered[0].account, 2 * before);
        QCOMPARE(f.offered[0].name, QStringLiteral("Ola"));
        QCOMPARE(f.form1->phase(), GamePhase::NoGame);
        // After ten right answers the box is left empty and Label34 is shown, whereas a loss or a
        // resignation puts the start prompt back in the box.
        QVERIFY(control<QTextEdit>(f.form1, "FlatMemo1")->toPlainText().isEmpty());
        QVERIFY(!control<QLabel>(f.form1, "Label34")->isHidden());
        QCOMPARE(f.state().account, 0.0);
        return;
    }
    QCOMPARE(f.s.dialogs.shown.size(), 1);
    QVERIFY(f.offered.isEmpty());
    QCOMPARE(f.form1->phase(), GamePhase::AwaitingDraw);
    f.playQuestion(true);
    QCOMPARE(f.state().questionNumber, 11);
    // There are only ten counter labels, so the highlight stays on the tenth while the question
    // number runs on to 11.
    QCOMPARE(markedNumber(*f.form1), 10);
    // Switching play-on off ends the game at the next right answer.
    f.form9->settings().grajdalej = false;
    f.playQuestion(true);
    QCOMPARE(f.offered.size(), 1);
    QCOMPARE(f.form1->phase(), GamePhase::NoGame);
}

// The moment of resigning decides the amount offered, and the confirmation decides whether
// anything happens at all.
void TestRoad::resignation_data()
{
    QTest::addColumn<bool>("duringQuestion");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("between questions, yes") << false << true;
    QTest::newRow("during a question, yes") << true << true;
    QTest::newRow("during a question, no") << true << false;
}

void TestRoad::resignation()
{
    QFETCH(bool, duringQuestion);
    QFETCH(bool, confirm);
    RoadFixture f;
    f.newGame(QStringLiteral("Bartek"));
    f.playQuestion(true);
    f.playQuestion(true);
    // The account grows by each stake won: 2 + 2 + 3 = 7. A stake of 5 during the next question
    // leaves 2, so resigning between questions offers 7 and resigning during one offers 2.
    f.playQuestion(true, QStringLiteral("3"));  // account 7
    if (duringQuestion) {
        f.queueKeep();
        f.queueStake(QStringLiteral("5"));
        f.form1->FlatSpeedButton5Click();
        QCOMPARE(f.state().account, 2.0);
    }
    // The state is copied, not referenced, so the amounts from before the click can still be
    // compared after it. One tick by hand takes the phone time from 20 to 19, which makes an
    // unwanted reset to 20 visible when the player says no.
    const GameState before = f.state();
    f.form1->Timer1Timer();
    f.s.dialogs.answers.enqueue(confirm ? QMessageBox::Yes : QMessageBox::No);
    f.form1->FlatSpeedButton7Click();
    QCOMPARE(f.s.dialogs.shown.last().text, QStringLiteral("Czy napewno chcesz zrezygnować"));
    QCOMPARE(f.s.dialogs.shown.last().caption, QStringLiteral("INFORMACJA"));
    QCOMPARE(f.s.dialogs.shown.last().icon, Dialogs::Icon::Question);
    QCOMPARE(f.s.dialogs.shown.last().buttons, QMessageBox::Yes | QMessageBox::No);
    if (!confirm) {
        QVERIFY(f.offered.isEmpty());
        // Saying no must leave the question exactly as it was: same account, 19 seconds still on
        // the phone and the timer running.
        QCOMPARE(f.form1->phase(), GamePhase::Answering);
        QCOMPARE(f.state().account, before.account);
        QCOMPARE(f.state().phoneSecondsLeft, 19);
        QVERIFY(control<QTimer>(f.form1, "Timer1")->isActive());
        return;
    }
    QCOMPARE(f.offered.size(), 1);
    QCOMPARE(f.offered[0].account, duringQuestion ? 2.0 : 7.0);
    QCOMPARE(f.offered[0].name, QStringLiteral("Bartek"));
    QCOMPARE(f.form1->phase(), GamePhase::NoGame);
    QCOMPARE(control<QTextEdit>(f.form1, "FlatMemo1")->toPlainText(), TForm1::startPrompt());
    QCOMPARE(f.state().account, 0.0);
    QCOMPARE(f.state().phoneSecondsLeft, 20);
    QVERIFY(!control<QTimer>(f.form1, "Timer1")->isActive());
    QVERIFY(control<QLabel>(f.form1, "Label19")->isHidden());
    for (QPushButton *button : answerButtons(f.form1))
        QVERIFY(!button->isEnabled() && button->text().isEmpty());
}

// Uses up both category changes and then checks that no third is on offer. Each change passes
// through three dialogs in turn: the drawn category, the list, and the stake.
void TestRoad::categoryChanges()
{
    RoadFixture f;
    f.newGame();
    int chosen = -1;
    // First change: no row does nothing, the drawn row is refused, another is taken.
    f.s.modal.queue(QStringLiteral("TForm3"), [&](QDialog *) { f.form3->FlatSpeedButton1Click(); });
    f.s.modal.queue(QStringLiteral("TForm2"), [&](QDialog *) {
        QVERIFY(!f.form3->isVisible());
        QCOMPARE(f.form2->FlatListBox1->count(), 15);
        QCOMPARE(f.form2->FlatListBox1->item(8)->text(), QStringLiteral("Muzyka świata"));
        QVERIFY(f.form2->FlatListBox1->selectedItems().isEmpty());
        f.form2->FlatSpeedButton1Click();
        // With no row selected the click has no effect, so the stake dialog has not been opened
        // and the list stays up for the next attempt.
        QVERIFY(f.s.modal.opened.count(QStringLiteral("TForm4")) == 0);
        const int drawn = f.state().categoryIndex;
        f.form2->FlatListBox1->setCurrentRow(drawn);
        f.form2->FlatSpeedButton1Click();
        QCOMPARE(f.s.dialogs.shown.size(), 1);
        QCOMPARE(f.s.dialogs.shown[0].text, QStringLiteral("Nie możesz wybrać tej samej kategori, wybierz inną !"));
        QCOMPARE(f.s.dialogs.shown[0].caption, QStringLiteral("Błędny wybór"));
        QCOMPARE(f.s.dialogs.shown[0].icon, Dialogs::Icon::Information);
        QCOMPARE(f.state().categoryIndex, drawn);
        QCOMPARE(f.state().categoryChangesLeft, 2);
        // Adding 5 modulo 15 gives a valid row that cannot be the drawn one: 3 gives 8, and 12
        // gives 2.
        chosen = (drawn + 5) % 15;
        f.form2->FlatListBox1->setCurrentRow(chosen);
        f.form2->FlatSpeedButton1Click();
    });
    f.s.modal.queue(QStringLiteral("TForm4"), [&](QDialog *) {
        QVERIFY(!f.form2->isVisible());
        QCOMPARE(f.state().categoryIndex, chosen);
        f.form4->FlatSpeedButton1Click();
        // The counter on the main window still shows 2 while the stake dialog is open. It drops to
        // 1 by the time the draw has finished.
        QCOMPARE(control<QLabel>(f.form1, "Label10")->text(), QStringLiteral("2"));
    });
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(f.s.modal.opened, (QList<QString>{"TForm7", "TForm3", "TForm2", "TForm4"}));
    QCOMPARE(f.state().categoryChangesLeft, 1);
    QCOMPARE(control<QLabel>(f.form1, "Label10")->text(), QStringLiteral("1"));
    QCOMPARE(control<QLabel>(f.form1, "Label14")->text(), QStringLiteral("Kategoria : ") + CategoryTable::displayName(chosen));
    QCOMPARE(control<QTextEdit>(f.form1, "FlatMemo1")->toPlainText(), RoadFixture::line(chosen, 0, f.state().questionIndex));
    QVERIFY(!f.form2->isVisible() && !f.form3->isVisible());
    f.answer(true);

    // Second change, with the keys of the dialogs.
    f.s.modal.queue(QStringLiteral("TForm3"), [&](QDialog *) {
        QCOMPARE(f.form3->Label5->text(), QStringLiteral("1"));
        // Qt::Key_T reaches the dialog as a lower-case t, the letter that asks for a change. In
        // the list, Return then takes the selected row.
        QTest::keyClick(f.form3.get(), Qt::Key_T);
    });
    f.s.modal.queue(QStringLiteral("TForm2"), [&](QDialog *) {
        chosen = (f.state().categoryIndex + 1) % 15;
        f.form2->FlatListBox1->setCurrentRow(chosen);
        QTest::keyClick(f.form2.get(), Qt::Key_Return);
    });
    f.s.modal.queue(QStringLiteral("TForm4"), [&](QDialog *) { f.form4->FlatSpeedButton1Click(); });
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(f.state().categoryChangesLeft, 0);
    QCOMPARE(f.state().categoryIndex, chosen);
    f.answer(true);

    // No change left: only OK, and t does nothing.
    f.s.modal.queue(QStringLiteral("TForm3"), [&](QDialog *) {
        QVERIFY(!f.form3->FlatSpeedButton1->isVisible());
        QVERIFY(!f.form3->FlatSpeedButton2->isVisible());
        QVERIFY(f.form3->FlatSpeedButton3->isVisible());
        QVERIFY(!f.form3->Label2->isVisible() && !f.form3->Label5->isVisible());
        QTest::keyClick(f.form3.get(), Qt::Key_T);
        // The last window opened is still TForm3, so the t did not bring up the list. The n that
        // follows goes on to the stake.
        QCOMPARE(f.s.modal.opened.last(), QStringLiteral("TForm3"));
        QTest::keyClick(f.form3.get(), Qt::Key_N);
    });
    f.queueStake(QStringLiteral("2"));
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(f.s.modal.opened.last(), QStringLiteral("TForm4"));
    QCOMPARE(f.state().categoryChangesLeft, 0);
    QCOMPARE(f.form1->phase(), GamePhase::Answering);

    // A new game gives two changes again.
    f.s.dialogs.answers.enqueue(QMessageBox::Yes);
    // Confirming the resignation is enough to restore the two changes, because the reset belongs
    // to the end of the game and does not wait for the next start.
    f.form1->FlatSpeedButton7Click();
    QCOMPARE(f.state().categoryChangesLeft, 2);
}

// Keys of the category dialog: upper-case letters do nothing, Escape does not close it.
void TestRoad::dialogsKeys()
{
    RoadFixture f;
    f.newGame();
    f.s.modal.queue(QStringLiteral("TForm3"), [&](QDialog *) {
        // The char overload of keyClick sends the letter as written, here an upper-case T, while
        // Qt::Key_T would arrive as a lower-case t.
        QTest::keyClick(f.form3.get(), 'T');
        QTest::keyClick(f.form3.get(), 'N');
        QTest::keyClick(f.form3.get(), Qt::Key_Escape);
        QVERIFY(f.form3->isVisible());
        // The two windows are TForm7 from the start of the game and TForm3 itself, so neither
        // letter has opened another. Key_Enter is the keypad key, separate from Key_Return.
        QCOMPARE(f.s.modal.opened.size(), 2);
        QTest::keyClick(f.form3.get(), Qt::Key_Enter);
    });
    f.queueStake(QString());
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(f.s.modal.opened, (QList<QString>{"TForm7", "TForm3", "TForm4"}));
    QCOMPARE(f.form1->phase(), GamePhase::Answering);
}

// Without its dialog the draw cannot go on: it says so and lets the player draw again.
void TestRoad::drawFailure()
{
    RoadFixture f;
    f.newGame();
    // Only the pointer the windows share is taken away. The dialog itself still belongs to the
    // fixture, which is why the pointer can be put back below. No handler is queued, since the
    // draw stops before a dialog opens.
    f.windows.form3 = nullptr;
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(f.s.dialogs.shown.size(), 1);
    QCOMPARE(f.s.dialogs.shown[0].text, QStringLiteral("Wystąpił nieznany błąd"));
    QCOMPARE(f.s.dialogs.shown[0].caption, QStringLiteral("Błąd"));
    QCOMPARE(f.s.dialogs.shown[0].icon, Dialogs::Icon::Error);
    // A failed draw must return to waiting, otherwise the draw button would be of no use and the
    // game would be stuck. The second attempt then runs through to a question.
    QCOMPARE(f.form1->phase(), GamePhase::AwaitingDraw);
    f.windows.form3 = f.form3.get();
    f.queueKeep();
    f.queueStake(QString());
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(f.form1->phase(), GamePhase::Answering);
}

// The ticks are made by calling the timer's slot directly, so twenty seconds of phone time pass
// without waiting.
void TestRoad::countdown()
{
    RoadFixture f;
    f.newGame();
    f.queueKeep();
    f.queueStake(QString());
    f.form1->FlatSpeedButton5Click();
    const QString phone = f.state().phoneAnswer;
    QVERIFY(!phone.isEmpty());
    QVERIFY(!control<QTextEdit>(f.form1, "gracz")->isHidden());
    // Nineteen ticks take the time from 20 to 1. At 1 the phone's answer must still be readable,
    // which fixes the end at exactly the twentieth tick.
    for (int tick = 1; tick <= 19; ++tick)
        f.form1->Timer1Timer();
    QCOMPARE(control<QLabel>(f.form1, "Label19")->text(), QStringLiteral("1"));
    QVERIFY(!control<QLabel>(f.form1, "Label19")->isHidden() && !control<QLabel>(f.form1, "Label20")->isHidden());
    QCOMPARE(control<QTextEdit>(f.form1, "gracz")->toPlainText(), phone);
    QVERIFY(control<QTimer>(f.form1, "Timer1")->isActive());

    // The twentieth tick hides the phone's answer with its labels, stops the timer and sets the
    // seconds back to 20. Only the help is over: the question stays open and can still be
    // answered.
    f.form1->Timer1Timer();
    QVERIFY(control<QTextEdit>(f.form1, "gracz")->isHidden());
    QVERIFY(control<QLabel>(f.form1, "Label11")->isHidden());
    QVERIFY(control<QLabel>(f.form1, "Label19")->isHidden());
    QVERIFY(control<QLabel>(f.form1, "Label20")->isHidden());
    QVERIFY(!control<QTimer>(f.form1, "Timer1")->isActive());
    QCOMPARE(f.state().phoneSecondsLeft, 20);
    QVERIFY(f.state().phoneAnswer.isEmpty());
    for (QPushButton *button : answerButtons(f.form1))
        QVERIFY(button->isEnabled());
    f.answer(true);
    QCOMPARE(f.state().account, 2.0);
}

// With kasujpytania on, a drawn question leaves the bank, and the one behind it moves up into its
// index. The question and answer lists have to shrink together, or later questions would be paired
// with foreign answers.
void TestRoad::deletionShiftsTheNextQuestion()
{
    RoadFixture f;
    f.form9->settings().kasujpytania = true;
    f.newGame();
    f.queueKeep();
    f.queueStake(QString());
    f.form1->FlatSpeedButton5Click();
    const int c = f.state().categoryIndex;
    const int i = f.state().questionIndex;
    QCOMPARE(f.form1->bank().questionCount(c), 11);
    for (int l = 0; l < CategoryTable::ListCount; ++l) {
        const LineList &list = f.form1->bank().list(c, CategoryTable::List(l));
        QCOMPARE(list.size(), 11);
        if (i < 11)
            QCOMPARE(Cp1250::decode(list.at(i)), RoadFixture::line(c, l, i + 1));
    }
    // Deleted at once, whatever the answer.
    f.answer(false);
    QCOMPARE(f.form1->bank().questionCount(c), 11);
    // The answer must not remove a second question: 15 * 12 - 1 = 179 are left in the whole bank.
    QCOMPARE(f.form1->bank().totalQuestionCount(), 15 * 12 - 1);
}

// A category emptied by deletion: the empty question counts any answer as right, and nothing
// is deleted or written for it.
void TestRoad::emptyCategory()
{
    // One question per category makes 15 in all, so a single draw with deletion on is enough to
    // empty a category.
    RoadFixture f(1);
    f.form9->settings().kasujpytania = true;
    f.newGame();
    f.queueKeep();
    f.queueStake(QString());
    f.form1->FlatSpeedButton5Click();
    const int emptied = f.state().categoryIndex;
    QCOMPARE(f.form1->bank().questionCount(emptied), 0);
    // The draw that emptied the category found a question: nothing to tell.
    QVERIFY(f.s.dialogs.shown.isEmpty());
    f.answer(true);

    // Change to the emptied category unless it was drawn again.
    f.s.modal.queue(QStringLiteral("TForm3"), [&](QDialog *) {
        // The draw is random and may hit the emptied category again. The list refuses the category
        // already drawn, so in that case it is kept, and otherwise the change leads to it. Both
        // ways end at the same empty question.
        if (f.state().categoryIndex == emptied)
            f.form3->FlatSpeedButton2Click();
        else
            f.form3->FlatSpeedButton1Click();
    });
    f.s.modal.queue(QStringLiteral("TForm2"), [&](QDialog *) {
        f.form2->FlatListBox1->setCurrentRow(emptied);
        f.form2->FlatSpeedButton1Click();
    });
    f.queueStake(QStringLiteral("2"));
    // Drops the congratulation from the first question, so that the one message expected after the
    // draw is the notice about the empty category.
    f.s.dialogs.shown.clear();
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(f.state().categoryIndex, emptied);
    QCOMPARE(f.state().questionIndex, 0);
    // The player is told, once the board is up, why the question is empty.
    QCOMPARE(f.s.dialogs.shown.size(), 1);
    QCOMPARE(f.s.dialogs.shown[0].caption, QStringLiteral("INFORMACJA"));
    QCOMPARE(f.s.dialogs.shown[0].text, QStringLiteral("W kategorii \"%1\" skończyły się pytania. "
                                                       "Każda odpowiedź będzie uznana za dobrą.")
                                            .arg(CategoryTable::displayName(emptied)));
    QCOMPARE(f.s.dialogs.shown[0].icon, Dialogs::Icon::Information);
    QVERIFY(control<QTextEdit>(f.form1, "FlatMemo1")->toPlainText().isEmpty());
    for (QPushButton *button : answerButtons(f.form1)) {
        QVERIFY(button->isEnabled());
        QVERIFY2(button->text().isEmpty(), qPrintable(button->text()));
    }
    // Still 14, the 15 questions less the one deleted by the first draw. Drawing from the empty
    // category has taken nothing further.
    QCOMPARE(f.form1->bank().totalQuestionCount(), 14);
    answerButtons(f.form1)[3]->click();
    QCOMPARE(f.s.dialogs.shown.last().text, QStringLiteral("Dobra odpowiedź wygrałeś"));
    QCOMPARE(f.form1->phase(), GamePhase::AwaitingDraw);
}

// The keyboard focus has to land on whatever the player needs next: the draw button between
// questions, the text during a question, and FlatSpeedButton8 once the game is over.
void TestRoad::focusFollowsTheNextAction()
{
    RoadFixture f;
    QWidget *const draw = control<QPushButton>(f.form1, "FlatSpeedButton5");
    f.newGame(QStringLiteral("Zenon"));
    // focusWidget() on the window names the child that holds its focus even when the window is not
    // active. hasFocus() would depend on the desktop activating the test window.
    QCOMPARE(f.form1->focusWidget(), draw);

    f.queueKeep();
    f.queueStake(QStringLiteral("2"));
    f.form1->FlatSpeedButton5Click();
    QCOMPARE(f.form1->phase(), GamePhase::Answering);
    QCOMPARE(f.form1->focusWidget(), control<QTextEdit>(f.form1, "FlatMemo1"));
    // The text box takes the focus, so its cursor is given no width to keep a caret from blinking
    // in the question.
    QCOMPARE(control<QTextEdit>(f.form1, "FlatMemo1")->cursorWidth(), 0);

    f.answer(true);
    QCOMPARE(f.form1->focusWidget(), draw);
    f.playQuestion(false);
    QCOMPARE(f.form1->phase(), GamePhase::NoGame);
    QCOMPARE(f.form1->focusWidget(), control<QPushButton>(f.form1, "FlatSpeedButton8"));
}

void TestRoad::stakeCaptionsLineUp()
{
    RoadFixture f;
    // The colon is the last thing each caption draws: its right edge is the rightmost ink.
    auto inkRight = [](QLabel *label) {
        const QImage image = label->grab().toImage();
        const QRgb ground = image.pixel(0, 0);
        int right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = image.width() - 1; x > right; --x)
                if (image.pixel(x, y) != ground)
                    right = x;
        // On a scaled display the image has more pixels than the label has units. In a 200-pixel
        // image of a label 100 wide, column 150 becomes 75. Adding the label's x makes the
        // captions comparable with each other, and a blank label gives -1.
        return right < 0 ? -1 : label->x() + right * label->width() / image.width();
    };
    QLabel *const captions[] = {f.form4->Label1, f.form4->Label2, f.form4->Label7, f.form4->Labefl8};
    const int column = inkRight(captions[0]);
    // Without this check four captions that drew nothing would all give -1 and count as lined up.
    QVERIFY(column > 0);
    for (QLabel *caption : captions) {
        QCOMPARE(inkRight(caption), column);
        // Takes the caption without its colon and padding and measures it with " :" added. This
        // must fit the label's width, since a caption cut off at the edge could still end in the
        // same column.
        const QString words = caption->text().left(caption->text().lastIndexOf(QLatin1Char(':'))).trimmed();
        QVERIFY2(caption->fontMetrics().horizontalAdvance(words + QStringLiteral(" :")) <= caption->width(),
                 qPrintable(words));
    }
    QVERIFY(column < f.form4->Label4->x());
    QCOMPARE(f.form4->Label2->text(), QStringLiteral("Minimalna stawka     :"));
}

// What is saved is the content of the text box in the bank's Windows-1250 encoding, byte for byte.
// Each step below queues a path, saves, and reads the file back.
void TestRoad::saveQuestion()
{
    RoadFixture f;
    const QString path = QDir(f.dir.path()).filePath(QStringLiteral("pytanie"));
    // Right after start the box holds the start prompt, and that is what is saved.
    f.s.dialogs.saveAnswers.enqueue(path);
    f.form1->Zapiszpytanie1Click();
    QCOMPARE(f.s.dialogs.fileRequests.size(), 1);
    QCOMPARE(f.s.dialogs.fileRequests[0].filter, QStringLiteral("Plik tekstowy (*.txt);;Wszystkie pliki (*)"));
    QVERIFY(f.s.dialogs.fileRequests[0].selectedFilter.isEmpty());
    QFile prompt(path);
    QVERIFY(prompt.open(QIODevice::ReadOnly));
    QCOMPARE(prompt.readAll(), Cp1250::encode(TForm1::startPrompt()));
    prompt.close();

    f.newGame();
    f.queueKeep();
    f.queueStake(QString());
    f.form1->FlatSpeedButton5Click();
    const QString question = f.state().questionText;
    QVERIFY(question.contains(QStringLiteral("żółw")));
    f.s.dialogs.saveAnswers.enqueue(path);
    f.form1->Zapiszpytanie1Click();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QCOMPARE(bytes, Cp1250::encode(question));
    // The fixture's questions contain "żółw", whose first three letters lie outside ASCII. In
    // Windows-1250 they are the single bytes BF, F3 and B3, so a file written as UTF-8 would fail
    // here.
    QVERIFY(bytes.contains("\xbf\xf3\xb3w"));
    QVERIFY(!bytes.endsWith('\n'));
    QVERIFY(f.s.dialogs.shown.isEmpty());
    // canonicalPath resolves symbolic links, as the temporary folder may be reached through one
    // while currentPath reports the real location.
    QCOMPARE(QDir::currentPath(), QDir(f.dir.path()).canonicalPath());

    // Cancelled: nothing written.
    QFile::remove(path);
    // No path was queued for this request, which the fixture treats as a cancelled dialog. The
    // file is removed first so that its absence proves nothing was written.
    f.form1->Zapiszpytanie1Click();
    QVERIFY(!QFile::exists(path));

    // A no-break space (0xA0 in the bank) is written as it stands, not as a blank.
    control<QTextEdit>(f.form1, "FlatMemo1")->setPlainText(QStringLiteral("Ile to 10\u00a0000 zł?"));
    f.s.dialogs.saveAnswers.enqueue(path);
    // QTextEdit's toPlainText() turns U+00A0 into an ordinary space, so text fetched that way
    // would fail the comparison below.
    f.form1->Zapiszpytanie1Click();
    QFile nbsp(path);
    QVERIFY(nbsp.open(QIODevice::ReadOnly));
    // The literal is split after \xa0 because a hex escape takes in every hex digit that follows,
    // and the three zeros would become part of it.
    QCOMPARE(nbsp.readAll(), QByteArray("Ile to 10\xa0" "000 z\xb3?"));
    nbsp.close();

    // Nothing in the box.
    control<QTextEdit>(f.form1, "FlatMemo1")->clear();
    f.form1->Zapiszpytanie1Click();
    QCOMPARE(f.s.dialogs.shown.size(), 1);
    QCOMPARE(f.s.dialogs.shown[0].text, QStringLiteral("Nie ma aktywnego pytania"));
    QCOMPARE(f.s.dialogs.shown[0].caption, QStringLiteral("Błąd"));
    QCOMPARE(f.s.dialogs.shown[0].icon, Dialogs::Icon::Information);
    // Four requests: the prompt, the question, the cancelled save and the no-break space. The
    // empty box is reported before a file is asked for, so it adds none.
    QCOMPARE(f.s.dialogs.fileRequests.size(), 4);
}

void TestRoad::saveQuestionFailures()
{
    RoadFixture f;
    // The folder "brak" is not created by this test, so the file cannot be opened for writing. The
    // error has to name the path, in the platform's own separators.
    const QString path = QDir(f.dir.path()).filePath(QStringLiteral("brak/pytanie.txt"));
    f.s.dialogs.saveAnswers.enqueue(path);
    f.form1->Zapiszpytanie1Click();
    QCOMPARE(f.s.dialogs.shown.size(), 1);
    QCOMPARE(f.s.dialogs.shown[0].icon, Dialogs::Icon::Error);
    QVERIFY(f.s.dialogs.shown[0].text.contains(QDir::toNativeSeparators(path)));
    QVERIFY(!QFile::exists(path));

    // Text the bank's encoding cannot hold is not written changed.
    const QString ok = QDir(f.dir.path()).filePath(QStringLiteral("ok.txt"));
    control<QTextEdit>(f.form1, "FlatMemo1")->setPlainText(QStringLiteral("Ile to ₿ 😀?"));
    f.s.dialogs.saveAnswers.enqueue(ok);
    f.form1->Zapiszpytanie1Click();
    QCOMPARE(f.s.dialogs.shown.size(), 2);
    QCOMPARE(f.s.dialogs.shown[1].icon, Dialogs::Icon::Error);
    // Neither the bitcoin sign nor the emoji has a place in Windows-1250. The save must fail as a
    // whole and leave no file, not even an empty one or one with question marks in place of the
    // characters.
    QVERIFY(!QFile::exists(ok));
}

// Supplies main() with the application object that widgets need. The moc output is included below
// it because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(TestRoad)
#include "tst_road.moc"
