/*
 * Draws questions from a bank freshly written to a temporary folder and compares the game record,
 * the bank in memory and the files on disk with the fixture's known lines. The bank is rebuilt
 * before every test function and data row, so a deletion in one never reaches the next. Where a
 * certain index is needed, seedFor searches for a clock reading that yields it, and the test then
 * confirms that the draw picked it. Decoded text is compared with the record, raw bytes with the
 * bank's lists.
 */
#include "common/bank/Cp1250.h"
#include "game/bank/QuestionBank.h"
#include "game/bank/QuestionDraw.h"
#include "game/bank/tests/BankFixture.h"
#include "game/play/Clock.h"
#include "game/play/GameState.h"
#include "game/play/Random.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

class FixedClock : public Clock
{
public:
    // Stays the same until a test sets it, so repeated draws without a new value see the same
    // reading.
    quint64 now = 1;
    quint64 ticks() override { return now; }
    void sleepMs(int) override {}
};

// A clock reading whose reseed makes the draw of n give index.
quint64 seedFor(int n, int index)
{
    Random random;
    // The search has no upper limit: index must be a value that uniform(n) can return, or the call
    // never comes back.
    for (quint64 seed = 1;; ++seed) {
        random.reseed(seed);
        if (random.uniform(n) == index)
            return seed;
    }
}

QString text(int category, int list, int index)
{
    return Cp1250::decode(BankFixture::line(category, list, index));
}

QList<QByteArray> linesOf(const QuestionBank &bank, int category, int list)
{
    return bank.list(category, static_cast<CategoryTable::List>(list)).lines();
}

}

class TestQuestionDraw : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void drawShowsTheRecordAndKeepsTheBank();
    void deletionShiftsTheNextQuestion();
    void lastQuestionThenEmptyCategory();
    void indexOutsideTheTable_data();
    void indexOutsideTheTable();
    void shortListsReadAsEmpty();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QuestionBank> m_bank;
    FixedClock m_clock;
    Random m_random;
};

void TestQuestionDraw::init()
{
    // Replacing the pointer destroys the previous test's folder, which removes its files.
    m_dir = std::make_unique<QTemporaryDir>();
    BankFixture::make(m_dir->path(), 10);
    m_bank = std::make_unique<QuestionBank>(m_dir->path());
    // A failure here makes Qt Test skip the test function, so no test runs on a bank that did not
    // load.
    QVERIFY(m_bank->ladowaniewynikow());
}

void TestQuestionDraw::drawShowsTheRecordAndKeepsTheBank()
{
    GameState state;
    state.categoryIndex = 6;
    for (int draw = 0; draw < 30; ++draw) {
        // Readings 100 to 129 vary the drawn index; the checks below follow whatever index came
        // out.
        m_clock.now = 100 + draw;
        QVERIFY(QuestionDraw::losowanie(state, *m_bank, m_random, m_clock, false));
        const int i = state.questionIndex;
        QVERIFY(i >= 0 && i < 10);
        QCOMPARE(state.questionText, text(6, CategoryTable::Question, i));
        for (int a = 0; a < 4; ++a)
            QCOMPARE(state.answers[a], text(6, CategoryTable::Answer1 + a, i));
        QCOMPARE(state.correctAnswer, text(6, CategoryTable::Correct, i));
        QCOMPARE(state.phoneAnswer, text(6, CategoryTable::Phone, i));
    }
    // Nothing was deleted: 15 categories of 10 questions still make 150. The write-back must then
    // reproduce each file of category 6 byte for byte.
    QCOMPARE(m_bank->totalQuestionCount(), 150);
    QVERIFY(m_bank->zapisywaniewynikow());
    for (int l = 0; l < CategoryTable::ListCount; ++l)
        QCOMPARE(BankFixture::read(BankFixture::path(m_dir->path(), 6, l)), BankFixture::content(6, l, 10));
}

void TestQuestionDraw::deletionShiftsTheNextQuestion()
{
    GameState state;
    state.categoryIndex = 3;
    m_clock.now = seedFor(10, 3);
    QVERIFY(QuestionDraw::losowanie(state, *m_bank, m_random, m_clock, true));
    QCOMPARE(state.questionIndex, 3);
    QCOMPARE(state.questionText, text(3, CategoryTable::Question, 3));
    QCOMPARE(m_bank->questionCount(3), 9);
    for (int l = 0; l < CategoryTable::ListCount; ++l) {
        const QList<QByteArray> lines = linesOf(*m_bank, 3, l);
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.at(2), BankFixture::line(3, l, 2));
        QCOMPARE(lines.at(3), BankFixture::line(3, l, 4));
        QCOMPARE(lines.at(8), BankFixture::line(3, l, 9));
    }
    // The neighbouring categories must not lose anything.
    QCOMPARE(m_bank->questionCount(2), 10);
    QCOMPARE(m_bank->questionCount(4), 10);
}

// The last question of a category goes; the next draw from it finds nothing, shows empty texts
// and deletes nothing.
void TestQuestionDraw::lastQuestionThenEmptyCategory()
{
    GameState state;
    state.categoryIndex = 0;
    for (int left = 10; left > 0; --left) {
        m_clock.now = 5000 + left;
        QVERIFY(QuestionDraw::losowanie(state, *m_bank, m_random, m_clock, true));
        QCOMPARE(m_bank->questionCount(0), left - 1);
    }
    // With one question left the index can only be 0, and its text stays in the record although
    // the bank has already dropped it.
    QCOMPARE(state.questionIndex, 0);
    QVERIFY(!state.questionText.isEmpty());

    // An empty category is still a successful draw, unlike an index outside the table; the texts
    // of the previous question must be replaced by empty ones.
    QVERIFY(QuestionDraw::losowanie(state, *m_bank, m_random, m_clock, true));
    QCOMPARE(state.questionIndex, 0);
    QVERIFY(state.questionText.isEmpty());
    QVERIFY(state.correctAnswer.isEmpty());
    QVERIFY(state.phoneAnswer.isEmpty());
    for (const QString &answer : state.answers)
        QVERIFY(answer.isEmpty());
    for (int l = 0; l < CategoryTable::ListCount; ++l)
        QVERIFY(linesOf(*m_bank, 0, l).isEmpty());
    QCOMPARE(m_bank->totalQuestionCount(), 140);
}

void TestQuestionDraw::indexOutsideTheTable_data()
{
    QTest::addColumn<int>("categoryIndex");
    // The values just outside the valid range of 0 to 14, one at each end.
    QTest::newRow("-1") << -1;
    QTest::newRow("15") << 15;
}

void TestQuestionDraw::indexOutsideTheTable()
{
    QFETCH(int, categoryIndex);
    GameState state;
    state.categoryIndex = categoryIndex;
    // Marker values: a refused draw must leave the record as it was, even though deletion is asked
    // for.
    state.questionIndex = 4;
    state.questionText = QStringLiteral("stare");
    state.correctAnswer = QStringLiteral("B");
    state.phoneAnswer = QStringLiteral("C");
    QVERIFY(!QuestionDraw::losowanie(state, *m_bank, m_random, m_clock, true));
    QCOMPARE(state.questionIndex, 4);
    QCOMPARE(state.questionText, QStringLiteral("stare"));
    QCOMPARE(state.correctAnswer, QStringLiteral("B"));
    QCOMPARE(state.phoneAnswer, QStringLiteral("C"));
    QCOMPARE(m_bank->totalQuestionCount(), 150);
}

void TestQuestionDraw::shortListsReadAsEmpty()
{
    BankFixture::write(BankFixture::path(m_dir->path(), 9, CategoryTable::Phone), BankFixture::content(9, 6, 2));
    // A second bank is needed because m_bank loaded the full files in init, before the Phone list
    // was cut to two lines.
    QuestionBank bank(m_dir->path());
    QVERIFY(bank.ladowaniewynikow());
    GameState state;
    state.categoryIndex = 9;
    // Index 7 exists in the full lists but lies past the end of the two-line Phone list.
    m_clock.now = seedFor(10, 7);
    QVERIFY(QuestionDraw::losowanie(state, bank, m_random, m_clock, true));
    QCOMPARE(state.questionIndex, 7);
    QCOMPARE(state.correctAnswer, text(9, CategoryTable::Correct, 7));
    QVERIFY(state.phoneAnswer.isEmpty());
    QCOMPARE(bank.questionCount(9), 9);
    QCOMPARE(linesOf(bank, 9, CategoryTable::Phone).size(), 2);
}

QTEST_GUILESS_MAIN(TestQuestionDraw)
#include "tst_questiondraw.moc"
