#include "QuestionDraw.h"

#include "CategoryTable.h"
#include "Clock.h"
#include "GameState.h"
#include "QuestionBank.h"
#include "Random.h"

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
    if (kasujpytania && state.questionIndex < count)
        bank.removeRecord(category, state.questionIndex);
    return true;
}

}
