#pragma once

#include "common/ui/SoundPlayer.h"

#include <memory>

// What the player drives: the platform's media output, or a recording double in tests.
class SoundChannel
{
public:
    virtual ~SoundChannel() = default;
    virtual bool hasDevice() const = 0;
    virtual void stop() = 0;
    virtual void start(const QString &absoluteFile) = 0;
};

class MediaSoundPlayer : public SoundPlayer
{
public:
    MediaSoundPlayer();
    explicit MediaSoundPlayer(std::unique_ptr<SoundChannel> channel);
    ~MediaSoundPlayer() override;
    void play(const QString &file) override;

private:
    std::unique_ptr<SoundChannel> m_channel;
};
