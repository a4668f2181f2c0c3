/*
 * Sets categoryIndex by a clock-seeded draw or from the player's row. Accepting a row does not
 * lower the change counter; that takes a separate call to consumeChange.
 */
#include "game/play/CategoryDraw.h"

#include "game/play/Clock.h"
#include "game/play/GameState.h"
#include "game/play/Random.h"

namespace CategoryDraw {

void losowaniekate(GameState &state, Random &random, Clock &clock, int count)
{
    random.reseedFrom(clock);
    state.categoryIndex = random.uniform(count);
}

bool changeOffered(const GameState &state)
{
    return state.categoryChangesLeft != 0;
}

Choice choose(GameState &state, int row, const QStringList &names, const QString &drawnCategoryName)
{
    // Also catches every row when names is empty.
    if (row < 0 || row >= names.size())
        return Choice::NoRow;
    // Compared by name, so another row with the same text is refused too.
    if (names.at(row) == drawnCategoryName)
        return Choice::SameAsDrawn;
    state.categoryIndex = row;
    return Choice::Accepted;
}

void consumeChange(GameState &state)
{
    if (state.categoryChangesLeft == 2 || state.categoryChangesLeft == 1)
        --state.categoryChangesLeft;
}

}
