#pragma once

#include <QString>

// Plays a sound file without waiting for its end; any failure is silent.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &file) = 0;
};
