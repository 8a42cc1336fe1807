#pragma once

// With a sound server whose only output is a null sink: sounds really play, in real time,
// and their end is really reported.

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include "model/table_state.h"
#include "sound/play_sound.h"
#include "sound/qt/sound_devices.h"
#include "sound/qt/stream_volume.h"
#include "sound/sound_events.h"
#include "sound_folder.h"
#include "sound_port.h"
#include "test_sound_cues.h"

namespace ridavez::testing {

namespace {

// Runs events until the devices stop playing; the milliseconds it took.
qint64 runUntilDone(SoundDevices& devices, int limitMs = 6000) {
    QElapsedTimer clock;
    clock.start();
    // The limit keeps a sound that never ends from hanging the run. It lies above the 3000 ms the
    // callers allow, so where they check the time such a sound fails the test.
    while (devices.playing() && clock.elapsed() < limitMs) {
        // No event loop runs inside a test slot, so events have to be handled here for the
        // devices' reports to arrive.
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return clock.elapsed();
}

}  // namespace

class NullSinkTest : public QObject {
    Q_OBJECT

  private slots:
    void aSegmentReportsDoneWhenItHasPlayed() {
        SoundFolder files;
        SoundDevices devices(files.folder());
        QSignalSpy done(&devices, &SoundDevices::done);
        QElapsedTimer call;
        call.start();
        devices.play("2.crd", 1000, 1500);
        QVERIFY2(call.elapsed() < 300, "play must not wait for the sound");
        QVERIFY2(devices.playing(), "no audio output: is the null sink's server running?");
        const qint64 took = call.elapsed() + runUntilDone(devices);
        // The segment lasts 500 ms; the lower bound leaves a little room for an early report, the
        // upper one for slow output.
        QVERIFY2(took >= 400 && took <= 3000, qPrintable(QString::number(took) + " ms"));
        QCOMPARE(done.count(), 1);
    }

    void aNewSoundReplacesTheOneStillPlaying() {
        SoundFolder files;
        SoundDevices devices(files.folder());
        QSignalSpy done(&devices, &SoundDevices::done);
        devices.play("2.crd", 0, 3000);
        // This wait handles events as well, so the first sound has time to get under way before it
        // is replaced.
        QTest::qWait(100);
        QElapsedTimer clock;
        clock.start();
        devices.play("21.crd", 0, 500);
        QVERIFY(devices.playing());
        const qint64 took = runUntilDone(devices);
        QVERIFY2(took >= 400 && took <= 3000, qPrintable(QString::number(took) + " ms"));
        // Two sounds were started but one report is expected: the replaced sound must not announce
        // an end.
        QCOMPARE(done.count(), 1);
    }

    void closingStopsTheSound() {
        SoundFolder files;
        SoundDevices devices(files.folder());
        devices.play("2.crd", 0, 3000);
        QVERIFY(devices.playing());
        devices.closeAll();
        QVERIFY(!devices.playing());
        // The files are opened afresh by the next sound.
        devices.play("2.crd", 0, 300);
        QVERIFY(devices.playing());
        runUntilDone(devices);
    }

    void missingAndUnplayableFilesPlayNothing() {
        SoundFolder files;
        SoundDevices devices(files.folder());
        for (const char* file : {"23.crd", "22.crd"}) {
            devices.play(file, 0, 500);
            QVERIFY(!devices.playing());
        }
        // The tone is 4 seconds long, so only 100 ms remain of the 5100 asked for.
        devices.play("2.crd", 3900, 9000);  // runs past the end: what there is plays
        QVERIFY(devices.playing());
        const qint64 took = runUntilDone(devices);
        QVERIFY2(took <= 3000, qPrintable(QString::number(took) + " ms"));
    }

    // The engine's waits: the second sound starts when the first has ended.
    void theNextSoundWaitsForTheOneBefore() {
        SoundFolder files;
        SoundDevices devices(files.folder());
        SoundPort port(devices);
        GameState g;
        useTestSoundCues(g);
        playSound(g, port, 100, 700);
        // The first sound lasts 600 ms. The clock is read once its call has returned, so the
        // difference is the time the second call spent waiting.
        const auto started = port.tickCount();
        playSound(g, port, 100, 200);
        const auto waited = port.tickCount() - started;
        QVERIFY2(waited >= 450 && waited <= 2100, qPrintable(QString::number(waited) + " ms"));
        runUntilDone(devices);
    }

    // The bar sets how loud the game plays, the sound playing now and the next ones; the
    // sound server's own volume, which every program shares, stays where the player put it.
    void theVolumeBarSetsOnlyTheGamesOwnSound() {
        const QString before = serverVolume();
        QVERIFY2(!before.isEmpty(), "the sound server's volume cannot be read");
        SoundFolder files;
        SoundDevices devices(files.folder());
        StreamVolume volume(devices);
        QCOMPARE(volume.openMixerAndReadVolume().value_or(-1), kVolumeBarMax);
        devices.play("2.crd", 0, 3000);
        QVERIFY(devices.playing());
        for (int bar : {0, 128, 256, 64}) {
            QVERIFY(volume.setVolume(bar));
            QCOMPARE(volume.openMixerAndReadVolume().value_or(-1), bar);
            QVERIFY(std::abs(devices.playingVolume().value_or(-1) -
                             static_cast<double>(bar) / kVolumeBarMax) < 0.01);
        }
        devices.play("2.crd", 0, 300);
        QVERIFY(std::abs(devices.playingVolume().value_or(-1) - 0.25) < 0.01);
        runUntilDone(devices);
        QCOMPARE(serverVolume(), before);
    }

  private:
    // The default sink's volume as the server reports it.
    static QString serverVolume() {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"),
                    {QStringLiteral("get-sink-volume"), QStringLiteral("@DEFAULT_SINK@")});
        if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0) return {};
        return QString::fromUtf8(pactl.readAllStandardOutput()).trimmed();
    }
};

}  // namespace ridavez::testing
