/*
 * Changes only the GameState passed in and keeps nothing between calls.
 */
#include "game/play/Answering.h"

#include "game/play/GameState.h"

namespace Answering {

bool isRightAnswer(const QString &answer, const QString &correctAnswer)
{
    return answer == correctAnswer;
}

// Leaves correctAnswer and the category and question indexes alone.
void clearQuestion(GameState &state)
{
    for (QString &answer : state.answers)
        answer.clear();
    state.questionText.clear();
    state.phoneAnswer.clear();
}

void rightAnswer(GameState &state)
{
    // Must come before toWin is zeroed: with account 50 and toWin 80, the account ends at 80.
    state.account = state.toWin;
    state.toWin = 0;
    state.guaranteed = 0;
    state.phoneSecondsLeft = 20;
    clearQuestion(state);
}

bool endsAfterRightAnswer(const GameState &state, bool grajdalej)
{
    return state.questionNumber >= 10 && !grajdalej;
}

bool phoneTick(GameState &state)
{
    // Starting from 20, the twentieth call reaches 0, clears the hint and rearms the countdown.
    --state.phoneSecondsLeft;
    if (state.phoneSecondsLeft > 0)
        return false;
    state.phoneAnswer.clear();
    state.phoneSecondsLeft = 20;
    return true;
}

void endOfGameReset(GameState &state)
{
    state.playerName.clear();
    state.questionNumber = 0;
    state.phoneSecondsLeft = 20;
    clearQuestion(state);
    state.account = 0;
    state.guaranteed = 0;
    state.toWin = 0;
    state.categoryChangesLeft = 2;
    state.stake = 2;
}

}
