#pragma once

// Loading a saved hand at the start of the next hand: the record taken by the polling
// point is read and checked here; a record that is refused shows the loading-failure
// message and the game begins afresh with cleared scores.

#include <optional>

#include "persistence/saved_hand.h"

namespace ridavez {

struct GameState;
class Port;

inline constexpr char kLoadFailedText[] =
    "There was a problem loading the saved game.   I will start a new game.";

// None when no hand waits or the waiting record was refused.
std::optional<SavedHand> readHandToLoad(GameState& g, Port& port);
// The options message, after the layout was rebuilt for them.
void showSavedOptions(const GameState& g, Port& port);

}  // namespace ridavez
