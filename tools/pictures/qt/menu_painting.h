#pragma once

// The main menu painting and its highlight sheet "9.crd": a card room with one object
// for each command, and the same objects lit up for the sheet's cells. At density k both
// are drawn afresh k times as large ("menu@2x.png", "9@2x.crd", ...), for a menu shown
// larger than its design size; the sheet's cells are the plain cells times k.

#include <QImage>

namespace ridavez {

class CardDeck;

struct MenuPictures {
    QImage painting;        // 644 x 452 times the density, the whole menu
    QImage highlightSheet;  // "9.crd"
};

// The deck's faces and the card back should be rendered at least as large as the
// painting shows them at this density.
MenuPictures drawMenuPictures(const CardDeck& deck, const QImage& cardBack, int density = 1);

}  // namespace ridavez
