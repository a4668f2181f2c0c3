/*
 * Sets the stake limits, previews a typed stake and books it into GameState. stakeBounds gives the
 * texts for the dialog, oblicz calculates from such texts, acceptStake takes the money, and
 * closeStake comes last to store the to-win amount. firstStakeDone selects the branch in three of
 * them and stays false until closeStake, so acceptStake has to run before it.
 */
#include "game/play/Stake.h"

#include "game/play/Amount.h"
#include "game/play/GameState.h"

namespace Stake {

namespace {

constexpr double firstStake = 2;

// Formatting and parsing back rounds a value to its shown digits, so limits are compared as the
// label reads; empty when the text does not parse.
std::optional<double> asShown(double value, const QLocale &locale)
{
    return Amount::parse(Amount::format(value, locale), locale);
}

}

Bounds stakeBounds(const GameState &state, const QLocale &locale)
{
    Bounds bounds;
    if (!state.firstStakeDone) {
        bounds.maxStake = bounds.minStake = bounds.field = Amount::format(firstStake, locale);
        bounds.fieldEnabled = false;
    } else {
        bounds.maxStake = Amount::format(state.account, locale);
        bounds.minStake = bounds.field = Amount::format(state.stake, locale);
        bounds.fieldEnabled = true;
    }
    bounds.guaranteedPreview = bounds.toWinPreview = QStringLiteral("0");
    return bounds;
}

std::optional<Preview> oblicz(const QString &accountText, const QString &typed, const QString &minStakeText,
                              const QLocale &locale)
{
    const std::optional<double> a = Amount::parse(accountText, locale);
    const std::optional<double> b = Amount::parse(typed, locale);
    const std::optional<double> c = Amount::parse(minStakeText, locale);
    if (!a || !b || !c)
        return std::nullopt;
    if (*a < *b || *b < *c)
        return Preview{QStringLiteral("Błędna st."), QStringLiteral("Błędna st.")};
    return Preview{Amount::format(*a - *b, locale), Amount::format(*a + *b, locale)};
}

std::optional<double> acceptStake(GameState &state, const QString &typed, const QLocale &locale)
{
    const bool first = !state.firstStakeDone;
    // The first question ignores the typed text and takes 2, so nothing typed there can be
    // refused.
    const std::optional<double> s = first ? std::optional<double>(firstStake) : Amount::parse(typed, locale);
    const std::optional<double> m = asShown(state.stake, locale);
    const std::optional<double> M = asShown(state.account, locale);
    if (!first && (!s || !m || !M || *s < *m || *s > *M))
        return std::nullopt;

    ++state.questionNumber;
    state.stake = *s;
    const double shownStake = asShown(*s, locale).value_or(*s);
    double guaranteed = M.value_or(0) - shownStake;
    const double toWin = M.value_or(0) + shownStake;
    if (first) {
        guaranteed = 0;
        state.stake = firstStake;
    }
    state.account = guaranteed;
    state.guaranteed = guaranteed;
    return toWin;
}

// With account 10 and stake 4, acceptStake returns 14 and this stores it; the first question
// stores 2 whatever is passed.
void closeStake(GameState &state, double toWin)
{
    if (!state.firstStakeDone) {
        state.toWin = firstStake;
        state.firstStakeDone = true;
    } else {
        state.toWin = toWin;
    }
}

}
