#pragma once

// The main menu painting and its highlight sheet "9.crd": a card room with one object
// for each command, and the same objects lit up for the sheet's cells.

#include <QImage>

namespace ridavez {

class CardDeck;

struct MenuPictures {
    QImage painting;        // 644 x 452, the whole menu
    QImage highlightSheet;  // "9.crd"
};

MenuPictures drawMenuPictures(const CardDeck& deck, const QImage& cardBack);

}  // namespace ridavez
