/*
 * Maps play events to one or more weighted sounds and starts one of them. playSoundFor names the
 * event's sounds and the setting they need; pick checks the setting, draws once if there is a
 * choice and hands the result to playSound or playEffect. The draw advances g.random, the game's
 * own generator, so the events, their order and the sound setting all affect later draws.
 */
#include "sound/sound_events.h"

#include <initializer_list>
#include <optional>

#include "model/table_state.h"
#include "sound/play_sound.h"
#include "sound/sound_effects.h"

namespace ridavez {

namespace {

// soundOn needs a set other than 0; voiceSet needs 2 or more, so with set 1 only the soundOn
// events are heard.
enum class Needs { soundOn, voiceSet };

// One sound of an event, a voice cue or an effect, with its chance.
struct Choice {
    double chance;
    // Read only when effect is empty.
    int cue;
    std::optional<Effect> effect;
};

constexpr int kVoiceSetFrom = 2;

bool allowed(const GameState& g, Needs needs) {
    const int soundSet = g.settings.soundSet;
    return needs == Needs::soundOn ? soundSet != 0 : soundSet >= kVoiceSetFrom;
}

// The chances of one event add up to 1; a single draw picks the sound.
void pick(GameState& g, Port& port, Needs needs, std::initializer_list<Choice> choices) {
    // Leaving before the draw means a silenced event takes no number from the generator.
    if (!allowed(g, needs)) return;
    // A lone sound takes no number either; the 0.0 then picks it at once.
    const double draw = choices.size() > 1 ? g.random.next() : 0.0;
    double upTo = 0.0;
    const Choice* chosen = nullptr;
    for (const Choice& choice : choices) {
        // Set before the test, so if rounding keeps the sum just below the draw, the last choice
        // still plays.
        chosen = &choice;
        upTo += choice.chance;
        // A choice owns the stretch below its running sum: with 0.3, 0.4 and 0.3, a draw of 0.5
        // fails against 0.3, passes against 0.7 and takes the second.
        if (draw < upTo) break;
    }
    if (chosen == nullptr) return;
    if (chosen->effect) {
        // playSound tells cues from effects by the start number, so an effect's range has to begin
        // at 0 or after 40 ms; a start of 12 would be taken as voice cue 12.
        playEffect(g, port, *chosen->effect);
    } else {
        // With 0 as the last argument the voice follows the sound set: set 2 speaks with voice 1,
        // set 3 with voice 2.
        playSound(g, port, chosen->cue, 0);
    }
}

constexpr Choice cue(int number, double chance = 1.0) {
    return Choice{chance, number, std::nullopt};
}
constexpr Choice effect(Effect which, double chance = 1.0) {
    return Choice{chance, 0, which};
}

// The refusal of cue 14, or now and then the buzz in its place.
constexpr int kRefusalCue = 14;
constexpr double kSpokenRefusal = 0.7;
constexpr double kBuzzedRefusal = 0.3;

}  // namespace

void playSoundFor(GameState& g, Port& port, SoundEvent event) {
    // There is no default case; a value outside the enum plays nothing.
    switch (event) {
        case SoundEvent::handBegins:
            return pick(g, port, Needs::soundOn, {effect(Effect::handShuffle)});
        case SoundEvent::mainMenuReturn:
            return pick(g, port, Needs::voiceSet, {effect(Effect::tableLeft)});
        case SoundEvent::blackThreeRefused:
            return pick(g, port, Needs::voiceSet, {cue(1)});
        case SoundEvent::frozenPileRefused:
            return pick(g, port, Needs::voiceSet, {cue(5)});
        case SoundEvent::pileRefused:
            return pick(
                g, port, Needs::soundOn,
                {cue(kRefusalCue, kSpokenRefusal), effect(Effect::refusalBuzz, kBuzzedRefusal)});
        case SoundEvent::firstMeldPickupRefused:
            return pick(g, port, Needs::soundOn, {cue(2)});
        case SoundEvent::upcardNotMelded:
        case SoundEvent::firstMeldShortAfterPile:
            return pick(g, port, Needs::soundOn, {cue(2, 0.5), cue(7, 0.5)});
        case SoundEvent::firstMeldTooSmall:
            return pick(g, port, Needs::soundOn,
                        {cue(7, 0.3), cue(11, 0.4), effect(Effect::silentPause, 0.3)});
        case SoundEvent::wildNotMelded:
            return pick(g, port, Needs::voiceSet, {cue(7)});
        case SoundEvent::badMelds:
            return pick(g, port, Needs::voiceSet, {cue(8)});
        case SoundEvent::incompleteMeld:
            return pick(g, port, Needs::soundOn, {cue(4, 0.5), cue(8, 0.5)});
        case SoundEvent::goingOutRefused:
            return pick(
                g, port, Needs::voiceSet,
                {cue(kRefusalCue, kSpokenRefusal), effect(Effect::refusalBuzz, kBuzzedRefusal)});
        case SoundEvent::permissionNotUsed:
            return pick(g, port, Needs::voiceSet, {effect(Effect::gameLostTrombone)});
        case SoundEvent::drawFirst:
            return pick(g, port, Needs::soundOn, {cue(6, 0.3), cue(9, 0.4), cue(10, 0.3)});
        case SoundEvent::permissionGranted:
            return pick(g, port, Needs::soundOn, {cue(16)});
        case SoundEvent::gameWon:
            return pick(g, port, Needs::voiceSet,
                        {effect(Effect::gameWonFanfare, 0.3), effect(Effect::gameWonTrumpets, 0.35),
                         cue(3, 0.35)});
        case SoundEvent::gameLost:
            // A draw of 0.75 goes past the sums 0.3 and 0.6 and stops at 0.8, the slide.
            return pick(g, port, Needs::voiceSet,
                        {effect(Effect::errorBeep, 0.3), effect(Effect::gameLostTrombone, 0.3),
                         effect(Effect::gameLostSlide, 0.2), cue(17, 0.2)});
        case SoundEvent::greeting:
            return pick(g, port, Needs::voiceSet,
                        {cue(13, 0.5), effect(Effect::greetingChime, 0.5)});
        case SoundEvent::quitting:
            return pick(g, port, Needs::voiceSet,
                        {cue(12, 0.3), effect(Effect::quitChime, 0.2), cue(15, 0.3),
                         effect(Effect::quitDoor, 0.2)});
        case SoundEvent::valueRefused:
            return pick(g, port, Needs::voiceSet, {effect(Effect::errorBeep)});
        case SoundEvent::winsTallyReset:
            return pick(g, port, Needs::voiceSet, {effect(Effect::tallyReset)});
        case SoundEvent::reviewMenuClosed:
            return pick(g, port, Needs::voiceSet,
                        {effect(Effect::tallyReset, 0.5), effect(Effect::reviewClosed, 0.5)});
        case SoundEvent::voiceChosen:
            return pick(g, port, Needs::voiceSet, {cue(13)});
    }
}

}  // namespace ridavez
