#pragma once

// One card picture sheet: faces, joker and stockpile back in the 12-column grid, the
// backs seen at the five seats, the replay buttons and the suit symbols, everything
// else mid grey.

#include <QImage>

#include "tools/pictures/sheet_geometry.h"

namespace ridavez {

class CardDeck;

QImage composeCardSheet(const SheetGeometry& sheet, const CardDeck& deck, const QImage& back);

}  // namespace ridavez
