#pragma once

// The pictures of the splash, the message scroll, the score card, the first-meld popup
// and the save and load dialog. Each file's comment says what the window expects of it.

#include <QImage>

namespace ridavez {

class CardDeck;

// The splash window is sized to this picture; the window draws its own blue outline,
// corner arcs and a ring of coloured arcs around the medallion at (380, 40).
QImage drawSplashPicture(const CardDeck& deck);

struct ScrollPictures {
    QImage top;     // 289 x 56, the top roll
    QImage middle;  // 289 x 159, stretched to the height of the message
    QImage bottom;  // 289 x 59, the bottom roll
};
// Clear outside the paper; the window's outline "7.crd" follows the same edges. At density
// k every picture is k times as large.
ScrollPictures drawScrollPictures(int density = 1);

// A card with a black edge on pure white; its paper is never pure white, so the score
// card's corner treatment clears only the corners.
QImage drawScoreCardPicture();

// The banner behind the first-meld popup's white text, 288 x 80; at density k the same
// drawing k times as large, for a popup shown larger than its design size.
QImage drawFirstMeldPicture(int density = 1);

// The background of the save and load dialog, stretched over the whole window.
QImage drawSavedHandsPicture();

}  // namespace ridavez
