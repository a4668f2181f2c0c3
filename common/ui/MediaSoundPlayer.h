#pragma once

#include "common/ui/SoundPlayer.h"

#include <memory>

class QMediaPlayer;
class QAudioOutput;

class MediaSoundPlayer : public SoundPlayer
{
public:
    MediaSoundPlayer();
    ~MediaSoundPlayer() override;
    void play(const QString &file) override;

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};
