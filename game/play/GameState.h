#pragma once

#include <QString>

#include <array>

enum class GamePhase { NoGame, AwaitingDraw, Drawing, Answering };

// The one record of the game in progress; the main window owns it and shows its fields.
struct GameState
{
    QString playerName;
    double account = 0;
    double guaranteed = 0;
    double toWin = 0;
    double stake = 2;
    int categoryChangesLeft = 2;
    int categoryIndex = 0;
    int questionIndex = 0;
    int questionNumber = 0;
    QString questionText;
    std::array<QString, 4> answers;
    QString correctAnswer;
    QString phoneAnswer;
    int phoneSecondsLeft = 20;
    bool firstStakeDone = false;
};
