#pragma once

// Cards marked with the keys and laid with M: each goes through the rules a card dropped
// into the meld band passes, onto the meld the player chose or as a new meld.

namespace ridavez {

struct GameState;
class Port;

// Lays the requested cards one by one; the first refusal (its message shown) leaves the
// rest in the hand. Gives true when at least one card was laid.
bool serveKeyboardMeld(GameState& g, Port& port);

}  // namespace ridavez
