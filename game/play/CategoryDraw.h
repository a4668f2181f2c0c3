#pragma once

#include <QString>
#include <QStringList>

class Clock;
class Random;
struct GameState;

// The category of the coming question: the random draw and the player's change of it.
namespace CategoryDraw {

// Reseeds from the clock (no memory of earlier draws) and picks one of count categories.
void losowaniekate(GameState &state, Random &random, Clock &clock, int count);

bool changeOffered(const GameState &state);

enum class Choice { NoRow, SameAsDrawn, Accepted };
// row -1 is no selection. Only an accepted choice changes categoryIndex.
Choice choose(GameState &state, int row, const QStringList &names, const QString &drawnCategoryName);

// Lowers the change counter from 2 to 1 or from 1 to 0; any other value stays.
void consumeChange(GameState &state);

}
