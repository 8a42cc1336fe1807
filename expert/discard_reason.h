#pragma once

// Why the Expert throws the card it throws, and which cards it would rather keep from the
// pile, in the words of its advice. Read only from what the seat may know: its own hand,
// the open table and the cards the other seats are known to have taken from the pile.

#include <string>

namespace ridavez {
struct GameState;
}

namespace ridavez::expert {

inline constexpr char kNeedsLeastReason[] = "it is the card your hand needs least";

// Why to throw the card in that slot of the seat's hand: "a black three stops the next
// player from taking the pile".
std::string discardReason(const GameState& g, int seat, int slot);
// Another rank the seat should keep from the next player, "" when none stands out: "the
// next player took a 9 from the pile, so keep your 9s".
std::string keepReason(const GameState& g, int seat, int slot);

}  // namespace ridavez::expert
