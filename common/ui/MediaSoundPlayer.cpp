#include "common/ui/MediaSoundPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class MediaChannel : public SoundChannel
{
public:
    bool hasDevice() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    void stop() override
    {
        if (m_player)
            m_player->stop();
    }

    void start(const QString &absoluteFile) override
    {
        // Made on the first sound only: the media backend is slow to start and may be absent.
        if (!m_player) {
            m_output = std::make_unique<QAudioOutput>();
            m_player = std::make_unique<QMediaPlayer>();
            m_player->setAudioOutput(m_output.get());
        }
        m_player->setSource(QUrl::fromLocalFile(absoluteFile));
        m_player->play();
    }

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

} // namespace

MediaSoundPlayer::MediaSoundPlayer() : MediaSoundPlayer(std::make_unique<MediaChannel>()) {}
MediaSoundPlayer::MediaSoundPlayer(std::unique_ptr<SoundChannel> channel) : m_channel(std::move(channel)) {}
MediaSoundPlayer::~MediaSoundPlayer() = default;

void MediaSoundPlayer::play(const QString &file)
{
    // A new sound always ends the one still playing, even when the new one cannot be played.
    m_channel->stop();
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile() || !info.isReadable())
        return;
    // Without a sound device there is nothing to play on; the game goes on in silence.
    if (!m_channel->hasDevice())
        return;
    m_channel->start(info.absoluteFilePath());
}
