#pragma once

#include <QtGlobal>

#include <random>

class Clock;

// The process's one pseudo-random generator, reseeded from the clock before every draw.
class Random
{
public:
    void reseed(quint64 seed) { m_engine.seed(seed); }
    void reseedFrom(Clock &clock);
    // Uniform in 0 .. n-1 without modulo bias; 0 when n <= 0.
    int uniform(int n);

private:
    std::mt19937_64 m_engine;
};
