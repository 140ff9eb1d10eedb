#pragma once
#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

// The sound of the schedule's alarm. At run time a Qt Multimedia player on the default audio
// output; a test installs a SoundSink that records what would play. With no audio device, or a file
// that cannot be played, nothing is heard and nothing is reported.
namespace platform {

class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
};

// nullptr restores the real player.
void setSoundSink(SoundSink* sink);

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    // Loads the file afresh, so that it plays from its beginning, and plays it as soon as the player
    // reports it loaded. A missing file loads nothing.
    void playFile(const QString& path);
    // Whether a sound was loaded by the last playFile.
    bool hasLoadedSound() const { return m_loaded; }
    void stop();

private:
    void ensurePlayer();

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    bool m_loaded = false;
};

} // namespace platform
