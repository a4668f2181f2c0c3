/*
 * Seeds the generator from a clock's tick count and draws from it; SystemClock supplies monotonic
 * steady_clock ticks, so seeds do not follow changes of the wall time.
 */
#include "game/play/Random.h"

#include "game/play/Clock.h"

#include <QElapsedTimer>
#include <QThread>

#include <chrono>

void Random::reseedFrom(Clock &clock)
{
    reseed(clock.ticks());
}

int Random::uniform(int n)
{
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<int> distribution(0, n - 1);
    return distribution(m_engine);
}

quint64 SystemClock::ticks()
{
    return static_cast<quint64>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void SystemClock::sleepMs(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}
