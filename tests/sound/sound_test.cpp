/*
 * Tests the layer below the events: how playSound turns its two numbers into a file and a time
 * range, how long a new sound waits for the one before, and how cue tables are read and written.
 * The fixture loads the test cue table into a game state, and the headless port records each sound
 * and keeps a simulated clock, so waits are measured in its ticks and not in real time. Missing
 * tables and missing files are covered too, since neither may hold up the game.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "model/headless_port.h"
#include "model/table_state.h"
#include "sound/play_sound.h"
#include "sound/sound_cue_file.h"
#include "sound/sound_cues.h"
#include "test_sound_cues.h"

namespace ridavez {
namespace {

using testing::testCueEnd;
using testing::testCueStart;
using testing::testEffectRange;

struct SoundFixture : ::testing::Test {
    GameState g;
    HeadlessPort port;
    void SetUp() override { testing::useTestSoundCues(g); }
};

// The last argument of playSound matters here for kChosenVoiceSoundSet, where it names the voice;
// the other sets fix the voice themselves and pass 0. Set 0 still plays, because playSound does
// not mute: the setting is checked in playSoundFor.
TEST_F(SoundFixture, VoiceCueComesFromTheChosenSetsFile) {
    struct Case {
        int soundSet;
        int cue;
        int to;
        int voice;
    };
    const Case cases[] = {
        {2, 1, 0, 1},
        {3, 5, 0, 2},
        {4, 3, 0, 3},
        {1, 16, 0, 1},  // part sound speaks in the first voice
        {0, 16, 0, 1},
        {kChosenVoiceSoundSet, 13, 3, 3},
        {kChosenVoiceSoundSet, 13, 9, 1},  // no such voice: the first
    };
    for (const Case& c : cases) {
        g.settings.soundSet = c.soundSet;
        // A new port for each case keeps the count at one and spares the case a wait for the sound
        // before it.
        HeadlessPort fresh;
        playSound(g, fresh, c.cue, c.to);
        ASSERT_EQ(fresh.sounds().size(), 1u) << c.soundSet << " cue " << c.cue;
        EXPECT_EQ(fresh.sounds()[0],
                  (SoundCall{voiceFileName(c.voice), testCueStart(c.voice, c.cue),
                             testCueEnd(c.voice, c.cue)}))
            << c.soundSet << " cue " << c.cue;
    }
}

// A first number that is 0 or too large for a cue is taken as a start time in the effects file,
// with the second number as the end. So 0 and 2200 play the first 2200 ms.
TEST_F(SoundFixture, ZeroAndLargeNumbersAreEffectRanges) {
    playSound(g, port, 0, 2200);
    // Longer than the sound just started, so the next call finds the port quiet.
    port.advance(3000);
    playSound(g, port, 21420, 22030);
    port.advance(3000);
    playEffect(g, port, Effect::handShuffle);
    const EffectRange shuffle = testEffectRange(Effect::handShuffle);
    EXPECT_EQ(port.sounds(), (std::vector<SoundCall>{{"2.crd", 0, 2200},
                                                     {"2.crd", 21420, 22030},
                                                     {"2.crd", shuffle.startMs, shuffle.endMs}}));
}

TEST_F(SoundFixture, WithoutACueTableNothingPlaysAndNothingWaits) {
    GameState bare;  // no cue table was found at start-up
    bare.appFolder = "/nonexistent";
    initSoundCues(bare);
    bare.settings.soundSet = 2;
    const auto before = port.tickCount();
    playSound(bare, port, 13, 0);
    playEffect(bare, port, Effect::greetingChime);
    EXPECT_TRUE(port.sounds().empty());
    EXPECT_FALSE(port.soundPlaying());
    // Two calls were made, so each may cost one pump step at most; a wait for a sound that never
    // started would take longer.
    EXPECT_LE(port.tickCount() - before, 2 * HeadlessPort::kPumpStepMs);
}

// Two sounds in quick succession: the second starts when the first has ended, or after
// two seconds when the first is longer.
TEST_F(SoundFixture, NextSoundStartsAfterThePreviousAtMostTwoSecondsLater) {
    struct Case {
        int firstLengthMs;
        int expectedWaitMs;
    };
    // The last case shows the cap: 9000 ms of sound hold the next one back for just 2000.
    for (const Case& c : {Case{500, 500}, Case{1990, 1990}, Case{9000, 2000}}) {
        HeadlessPort fresh;
        playSound(g, fresh, 100, 100 + c.firstLengthMs);
        // playSound pumps once after starting the sound, so the start lies one step before the
        // current tick.
        const auto firstStarted = fresh.tickCount() - HeadlessPort::kPumpStepMs;
        std::int64_t secondStarted = 0;
        fresh.setOnPump([&] {
            // Catches the first pump at which the second sound is on record and takes off the same
            // step. Later pumps leave the value alone because it is no longer 0.
            if (secondStarted == 0 && fresh.sounds().size() == 2) {
                secondStarted = fresh.tickCount() - HeadlessPort::kPumpStepMs;
            }
        });
        playSound(g, fresh, 100, 200);
        ASSERT_EQ(fresh.sounds().size(), 2u);
        EXPECT_GE(secondStarted - firstStarted, c.expectedWaitMs) << c.firstLengthMs;
        // The wait ends on a pump, not at an exact millisecond, hence the small margin.
        EXPECT_LE(secondStarted - firstStarted, c.expectedWaitMs + 20) << c.firstLengthMs;
    }
}

// The clock starts 100 ms before midnight with a sound of 5000 ms. The ordinary two-second limit
// would be far over the bound, so passing means the wait ended within about 100 ms after the day
// changed.
TEST_F(SoundFixture, WaitGivesUpJustAfterMidnight) {
    HeadlessPort late(24LL * 3600 * 1000 - 100);
    playSound(g, late, 100, 5100);
    const auto before = late.tickCount();
    waitForSound(late);
    EXPECT_LT(late.tickCount() - before, 200);
}

TEST_F(SoundFixture, AMissingFilePlaysNothingAndNothingWaitsForIt) {
    // Set 3 speaks in the second voice, whose file is the one marked missing below.
    g.settings.soundSet = 3;
    port.setSoundFileMissing("22.crd");
    const auto before = port.tickCount();
    playSound(g, port, 1, 0);
    EXPECT_TRUE(port.sounds().empty());
    EXPECT_FALSE(port.soundPlaying());
    // A second sound right after the failed one would wait if the first were still taken to be
    // playing.
    playSound(g, port, 2, 0);
    waitForSound(port);
    EXPECT_LE(port.tickCount() - before, 2 * HeadlessPort::kPumpStepMs);
    // The other files still play.
    playEffect(g, port, Effect::handShuffle);
    EXPECT_EQ(port.sounds().size(), 1u);
    EXPECT_TRUE(port.soundPlaying());
}

TEST_F(SoundFixture, ClosingTheDevicesEndsTheSoundThatPlays) {
    playSound(g, port, 100, 5100);
    ASSERT_TRUE(port.soundPlaying());
    port.closeSoundDevices();
    EXPECT_FALSE(port.soundPlaying());
    EXPECT_EQ(port.soundDevicesClosed(), 1);
}

// The round trip ties writer and reader together: a change to the format in one of them alone
// fails here.
TEST(SoundCueFile, ReadsWhatItWrites) {
    const SoundCues cues = testing::testSoundCues();
    std::istringstream text(formatSoundCues(cues));
    EXPECT_EQ(parseSoundCues(text), cues);
}

TEST(SoundCueFile, SkipsLinesThatAreNotWellFormedEntries) {
    std::istringstream text(
        "# comment\n"
        "voice 1 3 100 900\n"
        "voice 4 3 100 900\n"        // no such voice set
        "voice 2 0 100 900\n"        // no cue 0
        "voice 2 5 900 100\n"        // ends before it starts
        "voice 2 6 100\n"            // no end
        "voice 2 7 100 200 extra\n"  // trailing words
        "effect hand-shuffle 40 700\n"
        "effect drum-roll 100 200\n"  // no such effect
        "effect error-beep -5 300\n"  // before the file starts
        "\n"
        "chord 1 2 3\n");
    // A bad line is dropped without ending the read: the good effect line comes after five bad
    // ones and must still arrive.
    const SoundCues cues = parseSoundCues(text);
    SoundCues expected;
    // Indexed by start or end, then voice, then cue, so this is voice 1, cue 3. Entries not set
    // here keep their defaults, which shows that no rejected line left a partial value behind.
    expected.voices[kCueStart][1][3] = 100;
    expected.voices[kCueEnd][1][3] = 900;
    expected.effects[effectIndex(Effect::handShuffle)] = EffectRange{40, 700};
    EXPECT_EQ(cues, expected);
}

}  // namespace
}  // namespace ridavez
