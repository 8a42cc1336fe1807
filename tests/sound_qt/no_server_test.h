#pragma once

// With no sound server at all: nothing plays, nothing waits, nothing is said.

#include <QElapsedTimer>
#include <QTest>

#include "model/table_state.h"
#include "sound/play_sound.h"
#include "sound/qt/sound_devices.h"
#include "sound/qt/stream_volume.h"
#include "sound/sound_events.h"
#include "sound_folder.h"
#include "sound_port.h"
#include "test_sound_cues.h"

namespace ridavez::testing {

class NoServerTest : public QObject {
    Q_OBJECT

  private slots:
    void playReturnsAtOnceAndNothingPlays() {
        SoundFolder files;
        SoundDevices devices(files.folder());
        QElapsedTimer clock;
        clock.start();
        // The file is a valid tone and the segment lasts two seconds, so a call that waited for it
        // would break the limit.
        devices.play("2.crd", 0, 2000);
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed()) + " ms"));
        QVERIFY(!devices.playing());
    }

    // Every sound of a turn, and a game won at its end: none of them waits.
    void aWholeTurnsSoundsDoNotWait() {
        SoundFolder files;
        SoundDevices devices(files.folder());
        SoundPort port(devices);
        GameState g;
        useTestSoundCues(g);
        g.settings.soundSet = 2;
        QElapsedTimer clock;
        clock.start();
        for (SoundEvent event :
             {SoundEvent::handBegins, SoundEvent::drawFirst, SoundEvent::pileRefused,
              SoundEvent::firstMeldTooSmall, SoundEvent::badMelds, SoundEvent::incompleteMeld,
              SoundEvent::goingOutRefused, SoundEvent::permissionGranted, SoundEvent::gameWon}) {
            playSoundFor(g, port, event);
        }
        // This wait is inside the timed part too: it has to return at once when nothing plays, or
        // the engine would stall at the end of a game.
        waitForSound(port);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + " ms"));
        QVERIFY(!port.soundPlaying());
    }

    // With nothing to play through, the bar still keeps its place for the session.
    void theVolumeBarKeepsItsPlaceWithoutOutput() {
        SoundFolder files;
        SoundDevices devices(files.folder());
        StreamVolume volume(devices);
        QVERIFY(volume.setVolume(128));
        QCOMPARE(volume.openMixerAndReadVolume().value_or(-1), 128);
        devices.play("2.crd", 0, 500);
        QVERIFY(!devices.playing());
    }
};

}  // namespace ridavez::testing
