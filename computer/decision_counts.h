#pragma once

// Card counts the pile decision and the plan adjustments share.

namespace ridavez {

// Natural cards that make a meld by themselves, and that make one with a wild card.
inline constexpr int kNaturalsForMeld = 3;
inline constexpr int kNaturalsWithWild = 2;
// A seat that is not going out holds at least this many cards after its discard: the
// hand keeps more than this many after melding.
inline constexpr int kCardsToKeep = 2;
inline constexpr int kTrioSize = 3;
inline constexpr int kThreePlayers = 3;

}  // namespace ridavez
