/*
 * Checks the rules of a game without any window: category draw, stakes, answers, phone countdown
 * and the reset at the end. Each test builds its own GameState, calls the rule functions on it and
 * compares the fields they change, so tests do not depend on each other's order. StepClock
 * replaces real time, which makes every draw repeatable. The money tests follow the order the
 * rules need: acceptStake, closeStake, then rightAnswer.
 */
#include "game/play/Amount.h"
#include "game/play/Answering.h"
#include "game/play/CategoryDraw.h"
#include "game/play/Clock.h"
#include "game/play/GameState.h"
#include "game/play/Random.h"
#include "game/play/Stake.h"

#include <QTest>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale polish(QLocale::Polish, QLocale::Poland);

// Time stands still until a test assigns now, so the seed of a draw is known. sleepMs returns at
// once and no test has to wait.
class StepClock : public Clock
{
public:
    quint64 now = 1000;
    quint64 ticks() override { return now; }
    void sleepMs(int) override {}
};

// Builds a state in which the first stake is already closed, so the stake rules use account and
// stake instead of the fixed 2. One question is counted, which makes an accepted stake lead to
// number 2.
GameState laterQuestion(double account, double stake)
{
    GameState state;
    state.firstStakeDone = true;
    state.account = account;
    state.stake = stake;
    state.questionNumber = 1;
    return state;
}

}

class TestRoadRules : public QObject
{
    Q_OBJECT

private slots:
    void drawIsReseededFromTheClock();
    void drawIsUniform();
    void categoryChoice_data();
    void categoryChoice();
    void changeCounter();
    void stakeBoundsFirstAndLater();
    void previews_data();
    void previews();
    void acceptStake_data();
    void acceptStake();
    void firstStakeIsFixed();
    void moneyThroughAGame();
    void answerComparison_data();
    void answerComparison();
    void rightAnswerReplacesTheAccount();
    void tenthQuestion_data();
    void tenthQuestion();
    void phoneCountdown();
    void endOfGameReset();
};

// Same clock, same category: nothing of an earlier draw is remembered.
void TestRoadRules::drawIsReseededFromTheClock()
{
    StepClock clock;
    Random random;
    GameState state;
    CategoryDraw::losowaniekate(state, random, clock, 15);
    const int first = state.categoryIndex;
    for (int i = 0; i < 5; ++i) {
        // This extra draw moves the generator on. If losowaniekate did not reseed, its next result
        // would depend on this call.
        random.uniform(1000);
        CategoryDraw::losowaniekate(state, random, clock, 15);
        QCOMPARE(state.categoryIndex, first);
    }
}

void TestRoadRules::drawIsUniform()
{
    StepClock clock;
    Random random;
    GameState state;
    QList<int> counts(15, 0);
    // Fifteen categories get 1000 draws each on average with a standard deviation of about 31, so
    // the band of 150 on either side is nearly five deviations wide.
    const int draws = 15000;
    for (int i = 0; i < draws; ++i) {
        // Every draw gets a different seed: 13, 7932, 15851 and so on. Since each draw reseeds,
        // this tests the spread over seeds, not over one long sequence.
        clock.now = 7919u * quint64(i) + 13;
        CategoryDraw::losowaniekate(state, random, clock, 15);
        // The range is checked first because the index is used on counts in the next step.
        QVERIFY(state.categoryIndex >= 0 && state.categoryIndex < 15);
        ++counts[state.categoryIndex];
    }
    // Expected 1000 each; a biased or stuck draw falls far outside this band.
    for (int count : counts)
        QVERIFY2(count > 850 && count < 1150, qPrintable(QString::number(count)));
}

void TestRoadRules::categoryChoice_data()
{
    QTest::addColumn<int>("row");
    // The Choice values travel as int, and the result of choose is cast the same way before the
    // comparison.
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("categoryIndex");
    // Drawn: "Sport" (row 2); the state's index starts at 2.
    QTest::newRow("no row") << -1 << int(CategoryDraw::Choice::NoRow) << 2;
    // Fifteen names give rows 0 to 14, so 15 is the first row outside the list.
    QTest::newRow("row past the end") << 15 << int(CategoryDraw::Choice::NoRow) << 2;
    // Picking the drawn category again is refused and leaves the index alone, the same as picking
    // no row.
    QTest::newRow("the drawn category") << 2 << int(CategoryDraw::Choice::SameAsDrawn) << 2;
    QTest::newRow("first row") << 0 << int(CategoryDraw::Choice::Accepted) << 0;
    QTest::newRow("last row") << 14 << int(CategoryDraw::Choice::Accepted) << 14;
}

void TestRoadRules::categoryChoice()
{
    QFETCH(int, row);
    QFETCH(int, result);
    QFETCH(int, categoryIndex);
    QStringList names;
    for (int i = 0; i < 15; ++i)
        names << QStringLiteral("K%1").arg(i);
    // The other names are K0 to K14 without K2, so only row 2 can match the drawn name.
    names[2] = QStringLiteral("Sport");
    GameState state;
    state.categoryIndex = 2;
    state.categoryChangesLeft = 2;
    QCOMPARE(int(CategoryDraw::choose(state, row, names, QStringLiteral("Sport"))), result);
    QCOMPARE(state.categoryIndex, categoryIndex);
    // choose leaves the counter alone even when it accepts; using up a change is the separate job
    // of consumeChange.
    QCOMPARE(state.categoryChangesLeft, 2);
}

// A new state allows two changes. The counter goes 2, 1, 0 and a third consumeChange keeps it at 0
// instead of making it negative.
void TestRoadRules::changeCounter()
{
    GameState state;
    QVERIFY(CategoryDraw::changeOffered(state));
    CategoryDraw::consumeChange(state);
    QCOMPARE(state.categoryChangesLeft, 1);
    QVERIFY(CategoryDraw::changeOffered(state));
    CategoryDraw::consumeChange(state);
    QCOMPARE(state.categoryChangesLeft, 0);
    QVERIFY(!CategoryDraw::changeOffered(state));
    CategoryDraw::consumeChange(state);
    QCOMPARE(state.categoryChangesLeft, 0);
}

// A new state gives the fixed stake of 2 in a disabled field. After the first stake the maximum
// comes from the account and the minimum from the last stake, and the field starts at that
// minimum.
void TestRoadRules::stakeBoundsFirstAndLater()
{
    GameState first;
    const Stake::Bounds b1 = Stake::stakeBounds(first, english);
    QCOMPARE(b1.maxStake, QStringLiteral("2"));
    QCOMPARE(b1.minStake, QStringLiteral("2"));
    QCOMPARE(b1.field, QStringLiteral("2"));
    QVERIFY(!b1.fieldEnabled);
    QCOMPARE(b1.guaranteedPreview, QStringLiteral("0"));
    QCOMPARE(b1.toWinPreview, QStringLiteral("0"));

    const Stake::Bounds b2 = Stake::stakeBounds(laterQuestion(12.5, 2.5), polish);
    QCOMPARE(b2.maxStake, QStringLiteral("12,5"));
    QCOMPARE(b2.minStake, QStringLiteral("2,5"));
    QCOMPARE(b2.field, QStringLiteral("2,5"));
    QVERIFY(b2.fieldEnabled);
    // The preview starts at "0" although 12.5 minus 2.5 would give 10; the difference is
    // calculated only by oblicz.
    QCOMPARE(b2.guaranteedPreview, QStringLiteral("0"));
}

void TestRoadRules::previews_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("minStake");
    // False means that oblicz returns nothing, in which case the two text columns are not
    // compared.
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("guaranteed");
    QTest::addColumn<QString>("toWin");

    QTest::newRow("within bounds") << english << "10" << "4" << "2" << true << "6" << "14";
    // The whole account may be staked: 10 - 10 leaves 0 guaranteed and 10 + 10 gives 20 to win.
    QTest::newRow("equal to the account") << english << "10" << "10" << "2" << true << "0" << "20";
    QTest::newRow("fraction, comma") << polish << "10" << "2,5" << "2" << true << "7,5" << "12,5";
    // A number outside the limits still produces a preview, with the refusal text in both places.
    // Only text that is not a number produces none.
    QTest::newRow("above the account") << english << "10" << "11" << "2" << true << "Błędna st." << "Błędna st.";
    QTest::newRow("below the last stake") << english << "10" << "1" << "2" << true << "Błędna st." << "Błędna st.";
    QTest::newRow("letters keep the previews") << english << "10" << "abc" << "2" << false << "" << "";
    QTest::newRow("empty keeps the previews") << english << "10" << "" << "2" << false << "" << "";
    QTest::newRow("point in Polish keeps") << polish << "10" << "2.5" << "2" << false << "" << "";
    // 1e400 does not fit a double, so it counts as unreadable and not as a stake above the
    // account.
    QTest::newRow("infinity keeps") << english << "10" << "1e400" << "2" << false << "" << "";
}

void TestRoadRules::previews()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, account);
    QFETCH(QString, typed);
    QFETCH(QString, minStake);
    QFETCH(bool, shown);
    QFETCH(QString, guaranteed);
    QFETCH(QString, toWin);
    const auto preview = Stake::oblicz(account, typed, minStake, locale);
    QCOMPARE(preview.has_value(), shown);
    if (shown) {
        QCOMPARE(preview->guaranteed, guaranteed);
        QCOMPARE(preview->toWin, toWin);
    }
}

void TestRoadRules::acceptStake_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("account");
    QTest::addColumn<double>("stake");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // For an accepted stake this is the account minus the stake; for a refused one it repeats the
    // old account, which must not change.
    QTest::addColumn<double>("newAccount");
    QTest::addColumn<double>("toWin");

    // Both limits are 2, so 2 is the only stake possible: 2 - 2 leaves 0 and 2 + 2 gives 4.
    QTest::newRow("second stake 2 of 2") << english << 2.0 << 2.0 << "2" << true << 0.0 << 4.0;
    QTest::newRow("second stake 3 of 2") << english << 2.0 << 2.0 << "3" << false << 2.0 << 0.0;
    QTest::newRow("equal to the minimum") << english << 10.0 << 4.0 << "4" << true << 6.0 << 14.0;
    QTest::newRow("equal to the maximum") << english << 10.0 << 4.0 << "10" << true << 0.0 << 20.0;
    QTest::newRow("below the minimum") << english << 10.0 << 4.0 << "3.99" << false << 10.0 << 0.0;
    // Blanks around the number are ignored, so this books 2.5: 10 - 2.5 = 7.5 and 10 + 2.5 = 12.5.
    QTest::newRow("fraction, comma") << polish << 10.0 << 2.0 << " 2,5 " << true << 7.5 << 12.5;
    QTest::newRow("fraction, point in Polish") << polish << 10.0 << 2.0 << "2.5" << false << 10.0 << 0.0;
    QTest::newRow("letters") << english << 10.0 << 2.0 << "dużo" << false << 10.0 << 0.0;
    QTest::newRow("empty") << english << 10.0 << 2.0 << "" << false << 10.0 << 0.0;
    QTest::newRow("number then letters") << english << 10.0 << 2.0 << "5zł" << false << 10.0 << 0.0;
    QTest::newRow("inf") << english << 10.0 << 2.0 << "inf" << false << 10.0 << 0.0;
    QTest::newRow("nan") << english << 10.0 << 2.0 << "nan" << false << 10.0 << 0.0;
    QTest::newRow("overflow") << english << 10.0 << 2.0 << "1e400" << false << 10.0 << 0.0;
    // Exponent form is a number like any other: 1E2 is 100, giving 900 and 1100.
    QTest::newRow("exponent form") << english << 1000.0 << 2.0 << "1E2" << true << 900.0 << 1100.0;
}

void TestRoadRules::acceptStake()
{
    QFETCH(QLocale, locale);
    QFETCH(double, account);
    QFETCH(double, stake);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(double, newAccount);
    QFETCH(double, toWin);

    GameState state = laterQuestion(account, stake);
    const auto result = Stake::acceptStake(state, typed, locale);
    QCOMPARE(result.has_value(), accepted);
    QCOMPARE(state.account, newAccount);
    // The question is counted only when the stake is accepted, so a refused attempt can be
    // repeated without using up a question.
    QCOMPARE(state.questionNumber, accepted ? 2 : 1);
    if (accepted) {
        QCOMPARE(state.guaranteed, newAccount);
        QCOMPARE(*result, toWin);
        // The typed amount becomes the stake and with it the minimum for the next question.
        QCOMPARE(state.stake, *Amount::parse(typed, locale));
        QCOMPARE(state.toWin, 0.0);  // set when the dialog closes
        Stake::closeStake(state, *result);
        QCOMPARE(state.toWin, toWin);
    } else {
        QCOMPARE(state.stake, stake);
    }
}

void TestRoadRules::firstStakeIsFixed()
{
    // The first question takes 2 whatever the field holds, even a number above the account or
    // plain letters.
    for (const QString &typed : {QStringLiteral("2"), QStringLiteral("1000"), QStringLiteral("abc")}) {
        GameState state;
        const auto result = Stake::acceptStake(state, typed, english);
        QVERIFY(result.has_value());
        QCOMPARE(state.questionNumber, 1);
        QCOMPARE(state.stake, 2.0);
        QCOMPARE(state.account, 0.0);
        QCOMPARE(state.guaranteed, 0.0);
        // acceptStake must leave the flag false, because closeStake reads it to tell that this was
        // the first question.
        QVERIFY(!state.firstStakeDone);
        Stake::closeStake(state, *result);
        QCOMPARE(state.toWin, 2.0);
        QVERIFY(state.firstStakeDone);
    }
}

// The money table of a game: 2 on the first right answer, then the second stake is 2 again,
// then Vabank.
void TestRoadRules::moneyThroughAGame()
{
    GameState state;
    // An empty text is enough for the first stake, so the result can be dereferenced directly.
    Stake::closeStake(state, *Stake::acceptStake(state, QString(), english));
    Answering::rightAnswer(state);
    QCOMPARE(state.account, 2.0);
    const Stake::Bounds bounds = Stake::stakeBounds(state, english);
    QCOMPARE(bounds.maxStake, QStringLiteral("2"));
    QCOMPARE(bounds.minStake, QStringLiteral("2"));
    // Staking the whole account of 2 leaves 0, and 2 + 2 = 4 is to be won.
    Stake::closeStake(state, *Stake::acceptStake(state, bounds.maxStake, english));
    QCOMPARE(state.account, 0.0);
    QCOMPARE(state.toWin, 4.0);
    Answering::rightAnswer(state);
    // The right answer has made the account 4 while the last stake is still 2; the maximum of 4 is
    // staked, so 4 + 4 = 8.
    Stake::closeStake(state, *Stake::acceptStake(state, Stake::stakeBounds(state, english).maxStake, english));
    QCOMPARE(state.account, 0.0);
    QCOMPARE(state.toWin, 8.0);
    QCOMPARE(state.stake, 4.0);
    QCOMPARE(state.questionNumber, 3);
}

// Answers are compared exactly, without trimming, case folding or replacing Polish letters. Two
// empty texts are equal and count as right.
void TestRoadRules::answerComparison_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<bool>("right");
    QTest::newRow("equal") << "Warszawa" << "Warszawa" << true;
    QTest::newRow("letter case") << "warszawa" << "Warszawa" << false;
    QTest::newRow("trailing blank") << "Warszawa" << "Warszawa " << false;
    QTest::newRow("Polish letter") << "Łódź" << "Lodz" << false;
    QTest::newRow("both empty") << "" << "" << true;
}

void TestRoadRules::answerComparison()
{
    QFETCH(QString, answer);
    QFETCH(QString, correct);
    QFETCH(bool, right);
    QCOMPARE(Answering::isRightAnswer(answer, correct), right);
}

void TestRoadRules::rightAnswerReplacesTheAccount()
{
    GameState state = laterQuestion(4, 4);
    state.toWin = 12;
    state.guaranteed = 4;
    state.phoneSecondsLeft = 7;
    state.questionText = QStringLiteral("Q");
    state.answers = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    state.phoneAnswer = QStringLiteral("p");
    state.categoryChangesLeft = 1;
    Answering::rightAnswer(state);
    // The amount to win replaces the account: 12, not 4 + 12 = 16, since it already includes the
    // money kept back when the stake was booked.
    QCOMPARE(state.account, 12.0);
    QCOMPARE(state.toWin, 0.0);
    QCOMPARE(state.guaranteed, 0.0);
    // The stake survives the right answer because it is the minimum for the next question, while
    // the remaining category changes last across questions.
    QCOMPARE(state.stake, 4.0);
    QCOMPARE(state.phoneSecondsLeft, 20);
    QCOMPARE(state.categoryChangesLeft, 1);
    QVERIFY(state.questionText.isEmpty() && state.phoneAnswer.isEmpty());
    for (const QString &answer : state.answers)
        QVERIFY(answer.isEmpty());
}

void TestRoadRules::tenthQuestion_data()
{
    QTest::addColumn<int>("questionNumber");
    QTest::addColumn<bool>("grajdalej");
    QTest::addColumn<bool>("ends");
    QTest::newRow("ninth") << 9 << false << false;
    QTest::newRow("tenth") << 10 << false << true;
    QTest::newRow("tenth, play on") << 10 << true << false;
    // The limit holds from the tenth question onwards, so switching grajdalej off at the twelfth
    // ends the game; a test for exactly ten would miss this.
    QTest::newRow("twelfth, play switched off") << 12 << false << true;
    QTest::newRow("twelfth, play on") << 12 << true << false;
}

void TestRoadRules::tenthQuestion()
{
    QFETCH(int, questionNumber);
    QFETCH(bool, grajdalej);
    QFETCH(bool, ends);
    GameState state;
    state.questionNumber = questionNumber;
    QCOMPARE(Answering::endsAfterRightAnswer(state, grajdalej), ends);
}

// Ticks 1 to 19 return false and count from 19 down to 1 with the answer still in place. The
// twentieth returns true, clears the answer and sets the counter back to 20 for the next call.
void TestRoadRules::phoneCountdown()
{
    GameState state;
    state.phoneAnswer = QStringLiteral("Chyba B");
    for (int tick = 1; tick < 20; ++tick) {
        QVERIFY(!Answering::phoneTick(state));
        QCOMPARE(state.phoneSecondsLeft, 20 - tick);
        QCOMPARE(state.phoneAnswer, QStringLiteral("Chyba B"));
    }
    QVERIFY(Answering::phoneTick(state));
    QCOMPARE(state.phoneSecondsLeft, 20);
    QVERIFY(state.phoneAnswer.isEmpty());
}

void TestRoadRules::endOfGameReset()
{
    // The fields start with values other than those expected after the reset, so one that was left
    // out would be noticed.
    GameState state = laterQuestion(30, 8);
    state.playerName = QStringLiteral("Ala");
    state.guaranteed = 22;
    state.toWin = 38;
    state.categoryChangesLeft = 0;
    state.questionNumber = 7;
    state.phoneSecondsLeft = 3;
    state.questionText = QStringLiteral("Q");
    Answering::endOfGameReset(state);
    QVERIFY(state.playerName.isEmpty());
    QCOMPARE(state.account, 0.0);
    QCOMPARE(state.guaranteed, 0.0);
    QCOMPARE(state.toWin, 0.0);
    // The stake returns to 2, not to 0 like the amounts around it.
    QCOMPARE(state.stake, 2.0);
    QCOMPARE(state.categoryChangesLeft, 2);
    QCOMPARE(state.questionNumber, 0);
    QCOMPARE(state.phoneSecondsLeft, 20);
    QVERIFY(state.questionText.isEmpty());
    QVERIFY(state.firstStakeDone);  // cleared by the next new game, not here
}

QTEST_GUILESS_MAIN(TestRoadRules)
#include "tst_roadrules.moc"
