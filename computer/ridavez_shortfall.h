#pragma once

// How many cards a partnership still lacks for the ridavezs it needs to go out, if the
// player's plan were melded. The discard choice spends a wild card on freezing the pile
// only while that shortfall is large.

#include <string>

namespace ridavez {

struct GameState;

// 0 when the player holds permission to go out or the partnership would hold its
// ridavezs after the plan. Otherwise 7 (one ridavez needed) or 14 (two) less the two
// largest growing melds (the plan's new groups and the table melds it extends below
// seven) and the wild cards the plan adds to table melds; never below 0. The plan's
// slots must still hold their cards.
int cardsShortOfRidavezs(const GameState& g, int player, const std::string& plan);

}  // namespace ridavez
