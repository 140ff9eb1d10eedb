// The media player seam: what reaches the recorder, and the real player with no audio device.
#include "harness.h"

#include "platform/media_player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

class TestMediaPlayer : public QObject {
    Q_OBJECT
private slots:
    void recorderGetsTheFileAtEachPlay();
    void missingFileLoadsNothing();
    void realPlayerNeitherCrashesNorBlocks();
};

void TestMediaPlayer::recorderGetsTheFileAtEachPlay() {
    Harness harness;
    harness.writeFile(QStringLiteral("Avviso.mp3"), QByteArray("not really a sound"));
    platform::MediaPlayer player;
    QVERIFY(!player.hasLoadedSound());
    player.stop(); // nothing loaded: nothing to stop
    QCOMPARE(harness.soundStops, 0);
    const QString path = harness.pathOf(QStringLiteral("Avviso.mp3"));
    player.playFile(path);
    player.playFile(path);
    QCOMPARE(harness.soundsPlayed, QStringList({path, path}));
    QVERIFY(player.hasLoadedSound());
    player.stop();
    QCOMPARE(harness.soundStops, 1);
}

void TestMediaPlayer::missingFileLoadsNothing() {
    Harness harness;
    platform::MediaPlayer player;
    player.playFile(harness.pathOf(QStringLiteral("Avviso.mp3")));
    QVERIFY(harness.soundsPlayed.isEmpty());
    QVERIFY(!player.hasLoadedSound());
    player.stop();
    QCOMPARE(harness.soundStops, 0);
    // A folder of that name is no sound either.
    player.playFile(harness.folder());
    QVERIFY(harness.soundsPlayed.isEmpty());
}

void TestMediaPlayer::realPlayerNeitherCrashesNorBlocks() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the audio libraries keep memory until the process ends");
#else
    // The sound the build places beside the executables, played where there may be no audio device.
    const QString sound = QCoreApplication::applicationDirPath() + QStringLiteral("/Avviso.mp3");
    QVERIFY2(QFileInfo(sound).size() > 1000, "the build makes Avviso.mp3 beside the executables");
    platform::MediaPlayer player;
    QElapsedTimer clock;
    clock.start();
    player.playFile(sound);
    QVERIFY(clock.elapsed() < 2000);
    QTest::qWait(300);
    player.playFile(sound); // loaded afresh
    QTest::qWait(300);
    player.stop();
    player.playFile(QCoreApplication::applicationDirPath() + QStringLiteral("/Nessuno.mp3"));
    QVERIFY(!player.hasLoadedSound());
#endif
}

QTEST_MAIN(TestMediaPlayer)
#include "test_media_player.moc"
