#pragma once

#include <QtGlobal>

// The clock that seeds the draws and the sleep of the draw animation.
class Clock
{
public:
    virtual ~Clock() = default;
    // A high-resolution tick count, for seeding.
    virtual quint64 ticks() = 0;
    virtual void sleepMs(int ms) = 0;
};

class SystemClock : public Clock
{
public:
    quint64 ticks() override;
    void sleepMs(int ms) override;
};
