#pragma once

#include <QString>

struct GameState;

// What an answer, the telephone countdown and the end of a game do to the game's record.
namespace Answering {

// Whole texts, exactly: case and blanks count.
bool isRightAnswer(const QString &answer, const QString &correctAnswer);

// The account becomes the amount to win (it replaces the account, it is not added).
void rightAnswer(GameState &state);

// After a right answer: the tenth question (or a later one) ends the game unless play goes on.
bool endsAfterRightAnswer(const GameState &state, bool grajdalej);

// One second of the telephone player's hint; true when this tick ended it.
bool phoneTick(GameState &state);

void clearQuestion(GameState &state);

// Every end of a game leaves the record as at start-up, except firstStakeDone.
void endOfGameReset(GameState &state);

}
