#include <gtest/gtest.h>

#include "model/headless_port.h"
#include "model/table_state.h"
#include "sound/play_sound.h"
#include "sound/sound_cues.h"
#include "sound/sound_events.h"

namespace ridavez {
namespace {

struct SoundFixture : ::testing::Test {
    GameState g;
    HeadlessPort port;
    void SetUp() override { initSoundCues(g); }
};

TEST_F(SoundFixture, VoiceCueComesFromTheSetsFile) {
    struct Case {
        int soundSet;
        int cue;
        int to;
        SoundCall expected;
    };
    const Case cases[] = {
        {2, 1, 0, {"21.crd", 0, 1431}},
        {3, 5, 0, {"22.crd", 4094, 5242}},
        {4, 3, 0, {"23.crd", 4330, 5230}},
        {1, 16, 0, {"21.crd", 19954, 21287}},  // part sound speaks in the first voice
        {0, 16, 0, {"21.crd", 19954, 21287}},
        {kChosenVoiceSoundSet, 13, 3, {"23.crd", 17940, 18800}},
        {kChosenVoiceSoundSet, 13, 9, {"21.crd", 16100, 16811}},
    };
    for (const Case& c : cases) {
        g.settings.soundSet = c.soundSet;
        HeadlessPort fresh;
        playSound(g, fresh, c.cue, c.to);
        ASSERT_EQ(fresh.sounds().size(), 1u) << c.soundSet << " cue " << c.cue;
        EXPECT_EQ(fresh.sounds()[0], c.expected) << c.soundSet << " cue " << c.cue;
    }
}

TEST_F(SoundFixture, CueSeventeenIsTheOpeningOfCueFourteen) {
    for (int set = 1; set <= kVoiceSetCount; ++set) {
        EXPECT_EQ(g.cueTable[kCueStart][set][17], g.cueTable[kCueStart][set][14]);
        EXPECT_LT(g.cueTable[kCueEnd][set][17], g.cueTable[kCueEnd][set][14]);
    }
}

TEST_F(SoundFixture, ZeroAndLargeNumbersAreEffectRanges) {
    playSound(g, port, 0, 2200);
    playSound(g, port, 21420, 22030);
    ASSERT_EQ(port.sounds().size(), 2u);
    EXPECT_EQ(port.sounds()[0], (SoundCall{"2.crd", 0, 2200}));
    EXPECT_EQ(port.sounds()[1], (SoundCall{"2.crd", 21420, 22030}));
}

TEST_F(SoundFixture, NextSoundWaitsForThePreviousAtMostTwoSeconds) {
    playSound(g, port, 0, 500);
    const auto afterFirst = port.tickCount();
    playSound(g, port, 0, 100);
    EXPECT_GE(port.tickCount() - afterFirst, 490);
    EXPECT_LT(port.tickCount() - afterFirst, 600);

    playSound(g, port, 0, 9000);
    const auto afterLong = port.tickCount();
    playSound(g, port, 0, 100);
    EXPECT_GE(port.tickCount() - afterLong, 2000);
    EXPECT_LT(port.tickCount() - afterLong, 2100);
}

TEST_F(SoundFixture, WaitGivesUpJustAfterMidnight) {
    HeadlessPort late(24LL * 3600 * 1000 - 100);
    playSound(g, late, 0, 5000);
    const auto before = late.tickCount();
    waitForSound(late);
    EXPECT_LT(late.tickCount() - before, 200);
}

TEST_F(SoundFixture, EventsFollowTheSoundSetting) {
    struct Case {
        int soundSet;
        SoundEvent event;
        bool plays;
    };
    const Case cases[] = {
        {0, SoundEvent::handBegins, false},       {1, SoundEvent::handBegins, true},
        {1, SoundEvent::permissionGranted, true}, {1, SoundEvent::blackThreeRefused, false},
        {2, SoundEvent::blackThreeRefused, true}, {1, SoundEvent::pileRefused, true},
        {1, SoundEvent::goingOutRefused, false},  {2, SoundEvent::gameLost, true},
        {1, SoundEvent::gameWon, false},
    };
    for (const Case& c : cases) {
        g.settings.soundSet = c.soundSet;
        HeadlessPort fresh;
        playSoundFor(g, fresh, c.event);
        EXPECT_EQ(!fresh.sounds().empty(), c.plays)
            << "set " << c.soundSet << " event " << static_cast<int>(c.event);
    }
}

TEST_F(SoundFixture, ChancesPickEverySoundOfAnEvent) {
    g.settings.soundSet = 2;
    int cueSeven = 0, cueEleven = 0, silent = 0;
    for (int i = 0; i < 400; ++i) {
        HeadlessPort fresh;
        playSoundFor(g, fresh, SoundEvent::firstMeldTooSmall);
        const SoundCall& call = fresh.sounds().at(0);
        if (call.file == "2.crd" && call.fromMs == 0 && call.toMs == 0) ++silent;
        if (call.file == "21.crd" && call.fromMs == 8606) ++cueSeven;
        if (call.file == "21.crd" && call.fromMs == 13965) ++cueEleven;
    }
    EXPECT_EQ(cueSeven + cueEleven + silent, 400);
    EXPECT_GT(cueSeven, 60);
    EXPECT_GT(cueEleven, 100);
    EXPECT_GT(silent, 60);
}

}  // namespace
}  // namespace ridavez
