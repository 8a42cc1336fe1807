#pragma once

// From the screen size to the scale factors, and from the 640 x 480 design layout to the
// real table: every region in twips, snapped to whole pixels.

#include "model/table_layout.h"

namespace ridavez {

// The part of a card's height that shows its rank in the top-left corner: cards stacked
// with at least this step can still be read and counted.
inline constexpr double kRankIndexShare = 0.085;

// Start-up: widthPx, heightPx, scaleX, scaleY, fontScale, portraitScreen.
void computeScale(TableLayout& layout, int screenWidth, int screenHeight, int tppX, int tppY);

// Int(value / tpp) * tpp.
int snapX(const TableLayout& layout, double twips);
int snapY(const TableLayout& layout, double twips);
// Positions never go beyond this, so they stay 16-bit.
inline constexpr int kMaxTwips = 32766;
// A computed twip value as a whole number (halves to even), at most kMaxTwips.
int roundTwips(double twips);
// A design position scaled and snapped.
int designX(const TableLayout& layout, double designTwips);
int designY(const TableLayout& layout, double designTwips);

// Regions (all in twips of the real screen).
Point stockpilePosition(const TableLayout& layout);
Point discardPilePosition(const TableLayout& layout);
Rect meldAreaRect(const TableLayout& layout, int team);
Rect redThreeBoxRect(const TableLayout& layout);
// Places the piles and the meld areas into layout (needs the card size).
void computeRegions(TableLayout& layout);

}  // namespace ridavez
