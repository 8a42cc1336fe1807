#pragma once

// The four suit shapes, drawn as paths so that they stay crisp at any size.

#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace ridavez {

inline constexpr int kSpades = 1;
inline constexpr int kClubs = 2;
inline constexpr int kDiamonds = 3;
inline constexpr int kHearts = 4;

// The shape of `suit` (1..4) filling `box` (centred, keeping its proportions).
QPainterPath suitPath(int suit, const QRectF& box);

// Black for spades and clubs, red for diamonds and hearts.
QColor suitColour(int suit);

}  // namespace ridavez
