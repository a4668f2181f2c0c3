#pragma once

class Clock;
class QuestionBank;
class Random;
struct GameState;

namespace QuestionDraw {

// Draws a question of state.categoryIndex into the state, and deletes it from the bank when
// kasujpytania is on. False (and nothing changed) for an index outside the category table.
// An empty category gives index 0 and empty texts, and deletes nothing.
bool losowanie(GameState &state, QuestionBank &bank, Random &random, Clock &clock, bool kasujpytania);

}
