#pragma once

#include <QString>

#include <array>

// Question i of a category: line i of its seven lists, decoded for showing.
struct QuestionRecord
{
    QString questionText;
    std::array<QString, 4> answers;
    QString correctAnswer;
    QString phoneAnswer;
};
