/*
 * Checks which sound each game event plays, how often, and under which sound settings. A table
 * lists for every event its possible sounds with their chances and the setting it needs; the main
 * test fires each event many times through playSoundFor, turns the calls recorded by the headless
 * port back into sounds and compares their shares with the table. The clock is moved on after each
 * event so that one sound never delays the next. Two smaller tests cover repeatability from a seed
 * and the setting that allows part of the sounds.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/headless_port.h"
#include "model/table_state.h"
#include "sound/sound_cues.h"
#include "sound/sound_events.h"
#include "test_sound_cues.h"

namespace ridavez {
namespace {

using testing::testCueEnd;
using testing::testCueStart;
using testing::testEffectRange;

// A sound as the tables name it: a voice cue or an effect.
struct Sound {
    // Voice cues are numbered from 1, so 0 marks a sound that is an effect.
    int cue = 0;
    std::optional<Effect> effect;
    // Gives the map of counts its order. A voice cue compares with -1 in the effect place, which
    // keeps it apart from the effect whose index is 0.
    bool operator<(const Sound& o) const {
        return std::pair(cue, effect ? effectIndex(*effect) : -1) <
               std::pair(o.cue, o.effect ? effectIndex(*o.effect) : -1);
    }
};

Sound cue(int number) {
    return Sound{number, std::nullopt};
}
Sound fx(Effect effect) {
    return Sound{0, effect};
}

// What the sound setting must be for the event to be heard: soundOn is met by any set but 0,
// voiceSet by sets from 2 upwards.
enum class Needs { soundOn, voiceSet };

// One possible sound of an event, with its chance as a fraction of 1. The chances in a row add up
// to 1, because an allowed event plays exactly one sound. A sound may stand once in a row, since
// its count covers all of its plays.
struct Branch {
    Sound sound;
    double chance;
};

struct EventRow {
    SoundEvent event;
    const char* name;
    Needs needs;
    std::vector<Branch> branches;
};

// The game's two sound tables, event by event.
const std::vector<EventRow>& eventTable() {
    // The silent pause is an effect like the others and is recorded as a call, so
    // firstMeldTooSmall still yields one sound per event even when nothing is to be heard.
    static const std::vector<EventRow> rows{
        {SoundEvent::handBegins, "handBegins", Needs::soundOn, {{fx(Effect::handShuffle), 1}}},
        {SoundEvent::mainMenuReturn,
         "mainMenuReturn",
         Needs::voiceSet,
         {{fx(Effect::tableLeft), 1}}},
        {SoundEvent::blackThreeRefused, "blackThreeRefused", Needs::voiceSet, {{cue(1), 1}}},
        {SoundEvent::frozenPileRefused, "frozenPileRefused", Needs::voiceSet, {{cue(5), 1}}},
        {SoundEvent::pileRefused,
         "pileRefused",
         Needs::soundOn,
         {{cue(14), 0.7}, {fx(Effect::refusalBuzz), 0.3}}},
        {SoundEvent::firstMeldPickupRefused,
         "firstMeldPickupRefused",
         Needs::soundOn,
         {{cue(2), 1}}},
        {SoundEvent::upcardNotMelded,
         "upcardNotMelded",
         Needs::soundOn,
         {{cue(2), 0.5}, {cue(7), 0.5}}},
        {SoundEvent::firstMeldShortAfterPile,
         "firstMeldShortAfterPile",
         Needs::soundOn,
         {{cue(2), 0.5}, {cue(7), 0.5}}},
        {SoundEvent::firstMeldTooSmall,
         "firstMeldTooSmall",
         Needs::soundOn,
         {{cue(7), 0.3}, {cue(11), 0.4}, {fx(Effect::silentPause), 0.3}}},
        {SoundEvent::wildNotMelded, "wildNotMelded", Needs::voiceSet, {{cue(7), 1}}},
        {SoundEvent::badMelds, "badMelds", Needs::voiceSet, {{cue(8), 1}}},
        {SoundEvent::incompleteMeld,
         "incompleteMeld",
         Needs::soundOn,
         {{cue(4), 0.5}, {cue(8), 0.5}}},
        {SoundEvent::goingOutRefused,
         "goingOutRefused",
         Needs::voiceSet,
         {{cue(14), 0.7}, {fx(Effect::refusalBuzz), 0.3}}},
        {SoundEvent::permissionNotUsed,
         "permissionNotUsed",
         Needs::voiceSet,
         {{fx(Effect::gameLostTrombone), 1}}},
        {SoundEvent::drawFirst,
         "drawFirst",
         Needs::soundOn,
         {{cue(6), 0.3}, {cue(9), 0.4}, {cue(10), 0.3}}},
        {SoundEvent::permissionGranted, "permissionGranted", Needs::soundOn, {{cue(16), 1}}},
        {SoundEvent::gameWon,
         "gameWon",
         Needs::voiceSet,
         {{fx(Effect::gameWonFanfare), 0.3}, {fx(Effect::gameWonTrumpets), 0.35}, {cue(3), 0.35}}},
        {SoundEvent::gameLost,
         "gameLost",
         Needs::voiceSet,
         {{fx(Effect::errorBeep), 0.3},
          {fx(Effect::gameLostTrombone), 0.3},
          {fx(Effect::gameLostSlide), 0.2},
          {cue(17), 0.2}}},
        {SoundEvent::greeting,
         "greeting",
         Needs::voiceSet,
         {{cue(13), 0.5}, {fx(Effect::greetingChime), 0.5}}},
        {SoundEvent::quitting,
         "quitting",
         Needs::voiceSet,
         {{cue(12), 0.3},
          {fx(Effect::quitChime), 0.2},
          {cue(15), 0.3},
          {fx(Effect::quitDoor), 0.2}}},
        {SoundEvent::valueRefused, "valueRefused", Needs::voiceSet, {{fx(Effect::errorBeep), 1}}},
        {SoundEvent::winsTallyReset,
         "winsTallyReset",
         Needs::voiceSet,
         {{fx(Effect::tallyReset), 1}}},
        {SoundEvent::reviewMenuClosed,
         "reviewMenuClosed",
         Needs::voiceSet,
         {{fx(Effect::tallyReset), 0.5}, {fx(Effect::reviewClosed), 0.5}}},
        {SoundEvent::voiceChosen, "voiceChosen", Needs::voiceSet, {{cue(13), 1}}},
    };
    return rows;
}

// Which sound a recorded call is, given the voice the sound setting speaks in.
std::optional<Sound> soundOf(const SoundCall& call, int voice) {
    // Effects share one file whatever the voice, so they are told apart by their time range. Both
    // ends have to match; a range that fits no effect gives nullopt, which the caller treats as a
    // failure.
    if (call.file == kEffectsFile) {
        for (int i = 0; i < kEffectCount; ++i) {
            const auto effect = static_cast<Effect>(i);
            const EffectRange range = testEffectRange(effect);
            if (call.fromMs == range.startMs && call.toMs == range.endMs) return fx(effect);
        }
        return std::nullopt;
    }
    // A cue from another voice's file is rejected here, even if its times fit, so speaking in the
    // wrong voice fails the test.
    if (call.file != voiceFileName(voice)) return std::nullopt;
    for (int c = 1; c <= kTabledCueCount; ++c) {
        if (call.fromMs == testCueStart(voice, c) && call.toMs == testCueEnd(voice, c))
            return cue(c);
    }
    return std::nullopt;
}

constexpr int kDraws = 10000;
// For a chance of 0.5 over 10000 draws the standard deviation is sqrt(0.25 / 10000) = 0.005, so
// 0.02 leaves four of them as room. Fewer draws would need a wider tolerance.
constexpr double kShareTolerance = 0.02;

TEST(SoundEvents, EveryEventPlaysItsSoundsAtTheirChancesInTheSettingsVoice) {
    // An event added without a row here fails at once instead of going untested.
    ASSERT_EQ(eventTable().size(), static_cast<std::size_t>(kSoundEventCount));
    for (const EventRow& row : eventTable()) {
        for (int soundSet = 0; soundSet <= 4; ++soundSet) {
            SCOPED_TRACE(std::string(row.name) + " with sound set " + std::to_string(soundSet));
            GameState g;
            testing::useTestSoundCues(g);
            g.settings.soundSet = soundSet;
            // Fixed seeds, 20260 to 20264, make the shares the same on each run, so a pass cannot
            // turn into a chance failure.
            g.random.seed(20260 + soundSet);
            HeadlessPort port;
            const bool allowed = row.needs == Needs::soundOn ? soundSet != 0 : soundSet >= 2;
            // Sets 0 and 1 map to the first voice; from set 2 the voice is one less than the set,
            // so 2, 3 and 4 speak in voices 1, 2 and 3. For set 0 the value goes unused, as no
            // event is allowed there.
            const int voice = soundSet <= 1 ? 1 : soundSet - 1;
            for (int draw = 0; draw < kDraws; ++draw) {
                playSoundFor(g, port, row.event);
                port.advance(5000);  // the sound is over before the next event
            }
            // A muted event must leave no call at all, and there are then no shares to compare.
            if (!allowed) {
                EXPECT_TRUE(port.sounds().empty());
                continue;
            }
            // One call per event, neither skipped nor doubled; the shares below divide by kDraws
            // and rely on this.
            ASSERT_EQ(port.sounds().size(), static_cast<std::size_t>(kDraws));
            std::map<Sound, int> counts;
            for (const SoundCall& call : port.sounds()) {
                const std::optional<Sound> sound = soundOf(call, voice);
                ASSERT_TRUE(sound) << call.file << " " << call.fromMs << "-" << call.toMs;
                ++counts[*sound];
            }
            std::size_t expectedKinds = 0;
            for (const Branch& branch : row.branches) {
                // Looking up a sound that never played adds it to the map with a count of 0, so
                // its share is 0 and the check below fails for it.
                const double share = static_cast<double>(counts[branch.sound]) / kDraws;
                EXPECT_NEAR(share, branch.chance, kShareTolerance)
                    << "cue " << branch.sound.cue << " effect "
                    << (branch.sound.effect ? std::string(effectName(*branch.sound.effect)) : "");
                ++expectedKinds;
            }
            // By now each listed sound has an entry, played or not, so a larger size can come only
            // from a sound outside the row: for pileRefused, three entries against two branches.
            EXPECT_EQ(counts.size(), expectedKinds) << "a sound the table does not name played";
        }
    }
}

TEST(SoundEvents, ASeedGivesTheSameSounds) {
    // Builds a new game and port for each call, so the seed is the one thing that differs between
    // runs. gameLost is used because it chooses among four sounds, which makes fifty equal choices
    // from two seeds very unlikely.
    auto run = [](std::uint64_t seed) {
        GameState g;
        testing::useTestSoundCues(g);
        g.random.seed(seed);
        HeadlessPort port;
        for (int i = 0; i < 50; ++i) {
            playSoundFor(g, port, SoundEvent::gameLost);
            port.advance(5000);
        }
        return port.sounds();
    };
    EXPECT_EQ(run(7), run(7));
    // Also guards the line above: if the event were muted, all the lists would be empty and equal,
    // and this check would fail.
    EXPECT_NE(run(7), run(8));
}

// Part sound: the hand-start effect and the sound-on cues in the first voice, nothing
// that needs a voice set.
TEST(SoundEvents, PartSoundPlaysOnlyTheSoundOnSoundsInTheFirstVoice) {
    // No seed is needed, because both events expected to sound have a single branch with chance 1.
    GameState g;
    testing::useTestSoundCues(g);
    g.settings.soundSet = 1;
    HeadlessPort port;
    const EffectRange shuffle = testEffectRange(Effect::handShuffle);
    playSoundFor(g, port, SoundEvent::handBegins);
    port.advance(5000);
    playSoundFor(g, port, SoundEvent::permissionGranted);
    port.advance(5000);
    // The list mixes events that speak with events that play an effect, so it shows that effects
    // of voice-set events are muted as well.
    for (SoundEvent voiceOnly :
         {SoundEvent::blackThreeRefused, SoundEvent::gameWon, SoundEvent::greeting,
          SoundEvent::quitting, SoundEvent::goingOutRefused, SoundEvent::mainMenuReturn}) {
        playSoundFor(g, port, voiceOnly);
        port.advance(5000);
    }
    // Compares the whole list in order, so a sound from any of the muted events would show up as
    // an extra entry.
    EXPECT_EQ(port.sounds(),
              (std::vector<SoundCall>{{"2.crd", shuffle.startMs, shuffle.endMs},
                                      {"21.crd", testCueStart(1, 16), testCueEnd(1, 16)}}));
}

}  // namespace
}  // namespace ridavez
