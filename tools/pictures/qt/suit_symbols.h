#pragma once

// The small suit symbols of the discard pile list: four squares side by side,
// Spades, Clubs, Diamonds, Hearts, on the white of the list.

#include <QImage>

namespace ridavez {

QImage drawSuitSymbolStrip(int symbolSize);

}  // namespace ridavez
