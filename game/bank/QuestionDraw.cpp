/*
 * Draws by index: the generator is reseeded from the clock, an index is picked from the category's
 * question count, and the record's texts are copied into the state before the optional deletion,
 * which moves later questions down onto that index.
 */
#include "game/bank/QuestionDraw.h"

#include "common/bank/CategoryTable.h"
#include "game/bank/QuestionBank.h"
#include "game/play/Clock.h"
#include "game/play/GameState.h"
#include "game/play/Random.h"

namespace QuestionDraw {

bool losowanie(GameState &state, QuestionBank &bank, Random &random, Clock &clock, bool kasujpytania)
{
    const int category = state.categoryIndex;
    if (category < 0 || category >= CategoryTable::count)
        return false;
    random.reseedFrom(clock);
    const int count = bank.questionCount(category);
    state.questionIndex = random.uniform(count);
    const QuestionRecord record = bank.readRecord(category, state.questionIndex);
    state.questionText = record.questionText;
    state.answers = record.answers;
    state.correctAnswer = record.correctAnswer;
    state.phoneAnswer = record.phoneAnswer;
    // For an empty category 0 < 0 is false, so the bank is left alone.
    if (kasujpytania && state.questionIndex < count)
        bank.removeRecord(category, state.questionIndex);
    return true;
}

}
