#pragma once

// Which sound comments on which event of play, with its chances and the sound setting
// it needs. Sites call playSoundFor with the event; the draw of chance comes from the
// game's generator, so a seeded game makes the same sounds.

namespace ridavez {

struct GameState;
class Port;

enum class SoundEvent {
    handBegins,               // before the deal
    mainMenuReturn,           // the table goes back to the main menu
    blackThreeRefused,        // the pile is topped by a black three
    frozenPileRefused,        // two natural cards are needed for the pile
    pileRefused,              // the upcard cannot be melded
    firstMeldPickupRefused,   // the upcard does not help reach the first meld
    upcardNotMelded,          // the card taken with the pile is still in the hand
    firstMeldShortAfterPile,  // the first meld is short after taking the pile
    firstMeldTooSmall,        // the human's first meld cannot reach the target
    wildNotMelded,            // the wild card needed with the upcard is still in the hand
    badMelds,                 // a meld of only wild cards, or two melds of one rank
    incompleteMeld,           // the human discards with an incomplete meld
    goingOutRefused,          // not enough ridavezs, or no permission
    permissionNotUsed,        // permission to go out was given and not used
    drawFirst,                // the human acted before drawing
    permissionGranted,        // a partner lets a player go out
    gameWon,                  // the human's partnership won the game
    gameLost,                 // the other partnership won the game
    greeting,                 // the main menu appears for the first time
    quitting,                 // the player confirmed Quit
    valueRefused,             // a value typed in a dialog is refused: the error beep
    winsTallyReset,           // the games-won tally is set back to zero
    reviewMenuClosed,         // the review menu of a finished hand closes
    voiceChosen,              // a voice was picked in Preferences: its greeting
};
inline constexpr int kSoundEventCount = static_cast<int>(SoundEvent::voiceChosen) + 1;

// Plays the event's sound when the sound setting allows it, choosing among its sounds
// by chance.
void playSoundFor(GameState& g, Port& port, SoundEvent event);

}  // namespace ridavez
