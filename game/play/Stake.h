#pragma once

#include <QLocale>
#include <QString>

#include <optional>

struct GameState;

// The money rules of the stake dialog. Bounds are read as the amounts are shown, so what the
// player sees is what is checked.
namespace Stake {

struct Bounds
{
    QString maxStake;
    QString minStake;
    QString field;
    bool fieldEnabled = false;
    QString guaranteedPreview;
    QString toWinPreview;
};
Bounds stakeBounds(const GameState &state, const QLocale &locale = QLocale());

struct Preview
{
    QString guaranteed;
    QString toWin;
};
// Empty when one of the texts is not a number: the previews keep what they showed.
std::optional<Preview> oblicz(const QString &accountText, const QString &typed, const QString &minStakeText,
                              const QLocale &locale = QLocale());

// Books an accepted stake into the state (question counted, stake, account, guaranteed) and
// returns the to-win amount due when the dialog closes; empty when the stake is refused and the
// state is unchanged.
std::optional<double> acceptStake(GameState &state, const QString &typed, const QLocale &locale = QLocale());

// The dialog's closing: the first question of a game is always worth 2.
void closeStake(GameState &state, double toWin);

}
