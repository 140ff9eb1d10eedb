#include "platform/media_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace platform {
namespace {

SoundSink* activeSink = nullptr;

} // namespace

void setSoundSink(SoundSink* sink) {
    activeSink = sink;
}

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::ensurePlayer() {
    if (m_player)
        return;
    // Made at the first sound, not with the window, so that a program that never sounds an alarm
    // never opens the audio system.
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::LoadedMedia && m_loaded)
            m_player->play();
    });
    // A file the backend cannot play, or no audio device: silence, and nothing to report.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { m_loaded = false; });
}

void MediaPlayer::playFile(const QString& path) {
    if (m_player)
        m_player->stop();
    m_loaded = false;
    if (!QFileInfo(path).isFile())
        return;
    m_loaded = true;
    if (activeSink) {
        activeSink->play(path);
        return;
    }
    ensurePlayer();
    // An empty source first, so that the same file is loaded again from its beginning.
    m_player->setSource(QUrl());
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void MediaPlayer::stop() {
    if (!m_loaded)
        return;
    if (activeSink)
        activeSink->stop();
    else if (m_player)
        m_player->stop();
}

} // namespace platform
