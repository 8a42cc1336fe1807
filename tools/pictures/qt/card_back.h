#pragma once

// The back of every card: a crimson field under a gold lattice with a medallion of the
// four suits, inside the white margin of a playing card. Drawn large and scaled down by
// the sheet, like the faces.

#include <QImage>
#include <QPolygonF>
#include <QSize>

namespace ridavez {

// The full back, the size of one face of the deck, clear outside its rounded corners.
QImage drawCardBack(QSize cardSize);

// How a computer seat sees the backs of the cards it holds.
enum class SeatView { Top, Left, Right, UpperLeft, UpperRight };

// The back seen from a seat, fitted into `size` pixels with a clear surround.
QImage drawSeatBack(const QImage& back, QSize size, SeatView view);

}  // namespace ridavez
