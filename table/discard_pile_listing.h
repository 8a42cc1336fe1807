#pragma once

// What the discard pile window lists: the oldest 52 cards of the pile in 13 rows and 4
// columns, each a short rank text with its suit symbol beside it.

#include <string>
#include <vector>

#include "model/port.h"

namespace ridavez {

struct GameState;

inline constexpr int kListingRows = 13;
inline constexpr int kListingColumns = 4;
// Every row ends so, a line feed before the carriage return.
inline constexpr char kListingRowEnd[] = "\n\r";

// The rank as the listing writes it: " A", " 2" .. "10", " J", " Q", " K", "Jo".
std::string listingRankText(const GameState& g, int deckPosition);
// The four suit symbols of the card sheet for a screen this many pixels wide.
std::vector<PictureClip> suitSymbolClips(int screenWidthPixels);
DiscardPileListing discardPileListing(const GameState& g);
// The rows of the listing's text as the window paints them, so that every rank ends at its
// column's right edge, where its suit symbol is painted. A later row's first card has one
// lead space more than the first row's: its line begins after the row end's carriage
// return, which takes no room on the window, so that space is left out of the painted row.
std::vector<std::string> listingRowsAsShown(const std::string& text);

}  // namespace ridavez
