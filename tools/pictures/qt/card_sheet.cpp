/*
 * Assembles a whole card sheet on a background of mask colour, with the geometry object supplying
 * the position of each piece. Cards and seat backs pass through placeFlattened, which turns their
 * clear parts into mask colour, while buttons and suit symbols are drawn in directly. The single
 * back picture serves the stock cell and, warped anew for each, the five seats.
 */
#include "tools/pictures/qt/card_sheet.h"

#include <QPainter>

#include <cmath>

#include "tools/pictures/qt/card_back.h"
#include "tools/pictures/qt/card_deck.h"
#include "tools/pictures/qt/flatten.h"
#include "tools/pictures/qt/mask_colours.h"
#include "tools/pictures/qt/replay_buttons.h"
#include "tools/pictures/qt/suit_symbols.h"

namespace ridavez {

namespace {

// Scales a card to the cell's height or width, whichever is tighter, keeping its
// proportions, and centres it in the cell; the rest of the cell stays mask grey.
void placeCard(QImage& sheet, const QImage& card, const PixelRect& cell) {
    // A 200 x 300 card in a 71 x 96 cell gets min(0.355, 0.32) = 0.32, so it becomes 64 x 96 and
    // starts (71 - 64) / 2 = 3 pixels in.
    const double scale = std::min(static_cast<double>(cell.width) / card.width(),
                                  static_cast<double>(cell.height) / card.height());
    // The limit makes sure that rounding can never push the card into the neighbouring cell.
    const int width = std::min(cell.width, static_cast<int>(std::lround(card.width() * scale)));
    const int height = std::min(cell.height, static_cast<int>(std::lround(card.height() * scale)));
    const QImage scaled =
        card.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPoint at(cell.x + (cell.width - width) / 2, cell.y + (cell.height - height) / 2);
    placeFlattened(sheet, scaled, at, kCardMaskColour, EdgeBlend::OverMask);
}

// Needs no centring, since the back is drawn at exactly the size of its rectangle.
void placeSeatBack(QImage& sheet, const QImage& back, const PixelRect& rect, SeatView view) {
    const QImage seen = drawSeatBack(back, QSize(rect.width, rect.height), view);
    placeFlattened(sheet, seen, QPoint(rect.x, rect.y), kCardMaskColour, EdgeBlend::OverMask);
}

// Skips the flattening step, so a pixel that happens to equal the mask colour is left as it is.
void placeOpaque(QImage& sheet, const QImage& picture, const PixelRect& rect) {
    QPainter painter(&sheet);
    painter.drawImage(QPoint(rect.x, rect.y), picture);
}

}  // namespace

QImage composeCardSheet(const SheetGeometry& sheet, const CardDeck& deck, const QImage& back) {
    QImage image(sheet.sheetWidth(), sheet.sheetHeight(), QImage::Format_RGB32);
    // Must come before any placing: the image starts with undefined content, and the gaps between
    // the pieces keep this colour.
    image.fill(kCardMaskColour);

    for (int rank = kFirstRankIndex; rank <= kLastRankIndex; ++rank) {
        for (int suit = 1; suit <= kSuitCount; ++suit) {
            placeCard(image, deck.face(rank, suit), sheet.cell(faceCell(rank, suit)));
        }
    }
    placeCard(image, deck.joker(), sheet.cell(kJokerCell));
    placeCard(image, back, sheet.cell(kStockBackCell));

    placeSeatBack(image, back, sheet.topSeatBack, SeatView::Top);
    placeSeatBack(image, back, sheet.leftSeatBack, SeatView::Left);
    placeSeatBack(image, back, sheet.rightSeatBack, SeatView::Right);
    placeSeatBack(image, back, sheet.upperLeftSeatBack, SeatView::UpperLeft);
    placeSeatBack(image, back, sheet.upperRightSeatBack, SeatView::UpperRight);

    // Takes the size from the same rectangle that later gives the position, so each button is
    // drawn at its final size and never rescaled.
    const auto button = [](ReplayButton kind, const PixelRect& rect) {
        return drawReplayButton(kind, QSize(rect.width, rect.height));
    };
    placeOpaque(image, button(ReplayButton::Forward, sheet.forwardButton), sheet.forwardButton);
    placeOpaque(image, button(ReplayButton::Reverse, sheet.reverseButton), sheet.reverseButton);
    placeOpaque(image, button(ReplayButton::Stop, sheet.stopButton), sheet.stopButton);
    placeOpaque(image, drawSuitSymbolStrip(sheet.suitSymbolSize()), sheet.suitSymbols);
    return image;
}

}  // namespace ridavez
