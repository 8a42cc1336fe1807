#include "sound/sound_events.h"

#include <initializer_list>

#include "model/table_state.h"
#include "sound/play_sound.h"

namespace ridavez {

namespace {

enum class Needs { soundOn, voiceSet };

// One sound of an event: a voice cue (to = 0) or an effect range, with its chance.
struct Choice {
    double chance;
    int from;
    int to;
};

constexpr int kVoiceSetFrom = 2;

bool allowed(const GameState& g, Needs needs) {
    const int soundSet = g.settings.soundSet;
    return needs == Needs::soundOn ? soundSet != 0 : soundSet >= kVoiceSetFrom;
}

// The chances of one event add up to 1; a single draw picks the sound.
void pick(GameState& g, Port& port, Needs needs, std::initializer_list<Choice> choices) {
    if (!allowed(g, needs)) return;
    const double draw = choices.size() > 1 ? g.random.next() : 0.0;
    double upTo = 0.0;
    const Choice* chosen = nullptr;
    for (const Choice& choice : choices) {
        chosen = &choice;
        upTo += choice.chance;
        if (draw < upTo) break;
    }
    if (chosen != nullptr) playSound(g, port, chosen->from, chosen->to);
}

constexpr Choice cue(int number, double chance = 1.0) {
    return Choice{chance, number, 0};
}
constexpr Choice effect(int fromMs, int toMs, double chance = 1.0) {
    return Choice{chance, fromMs, toMs};
}

}  // namespace

void playSoundFor(GameState& g, Port& port, SoundEvent event) {
    switch (event) {
        case SoundEvent::handBegins:
            return pick(g, port, Needs::soundOn, {effect(21420, 22030)});
        case SoundEvent::mainMenuReturn:
            return pick(g, port, Needs::voiceSet, {effect(0, 2200)});
        case SoundEvent::blackThreeRefused:
            return pick(g, port, Needs::voiceSet, {cue(1)});
        case SoundEvent::frozenPileRefused:
            return pick(g, port, Needs::voiceSet, {cue(5)});
        case SoundEvent::pileRefused:
            return pick(g, port, Needs::soundOn, {cue(14, 0.7), effect(14300, 17120, 0.3)});
        case SoundEvent::firstMeldPickupRefused:
            return pick(g, port, Needs::soundOn, {cue(2)});
        case SoundEvent::upcardNotMelded:
        case SoundEvent::firstMeldShortAfterPile:
            return pick(g, port, Needs::soundOn, {cue(2, 0.5), cue(7, 0.5)});
        case SoundEvent::firstMeldTooSmall:
            return pick(g, port, Needs::soundOn, {cue(7, 0.3), cue(11, 0.4), effect(0, 0, 0.3)});
        case SoundEvent::wildNotMelded:
            return pick(g, port, Needs::voiceSet, {cue(7)});
        case SoundEvent::badMelds:
            return pick(g, port, Needs::voiceSet, {cue(8)});
        case SoundEvent::incompleteMeld:
            return pick(g, port, Needs::soundOn, {cue(4, 0.5), cue(8, 0.5)});
        case SoundEvent::goingOutRefused:
            return pick(g, port, Needs::voiceSet, {cue(14, 0.7), effect(14300, 17120, 0.3)});
        case SoundEvent::permissionNotUsed:
            return pick(g, port, Needs::voiceSet, {effect(11340, 12620)});
        case SoundEvent::drawFirst:
            return pick(g, port, Needs::soundOn, {cue(6, 0.3), cue(9, 0.4), cue(10, 0.3)});
        case SoundEvent::permissionGranted:
            return pick(g, port, Needs::soundOn, {cue(16)});
        case SoundEvent::gameWon:
            return pick(g, port, Needs::voiceSet,
                        {effect(2200, 7260, 0.3), effect(8300, 11340, 0.35), cue(3, 0.35)});
        case SoundEvent::gameLost:
            return pick(g, port, Needs::voiceSet,
                        {effect(7970, 8300, 0.3), effect(11340, 12620, 0.3),
                         effect(18940, 19440, 0.2), cue(17, 0.2)});
    }
}

}  // namespace ridavez
