#pragma once

#include "common/ui/testing/Controls.h"

#include <QLabel>
#include <QPushButton>

#include <array>

// The main window's answer buttons, A first.
template <typename Window>
std::array<QPushButton *, 4> answerButtons(const Window &window)
{
    return {control<QPushButton>(window, "odpowiedz1"), control<QPushButton>(window, "odpowiedz2"),
            control<QPushButton>(window, "odpowiedz3"), control<QPushButton>(window, "odpowiedz4")};
}

// The main window's question counters, "Pytanie 1" (Label24) first.
template <typename Window>
std::array<QLabel *, 10> counterLabels(const Window &window)
{
    std::array<QLabel *, 10> labels{};
    for (int i = 0; i < 10; ++i)
        labels[i] = control<QLabel>(window, QByteArray("Label" + QByteArray::number(24 + i)).constData());
    return labels;
}
