/*
 * Renders the card deck and from it, or from drawing code alone, writes the full set of picture
 * files, first at plain size and then for each entry of kPictureDensities. Every step returns a
 * bool and the steps are chained, so the first failure ends the run and leaves the files already
 * written in place. Messages travel by two routes: deck loading and the texture strip get the
 * caller's error string, while file failures stay in the shared OutputFolder until writePictureSet
 * fetches them at the end.
 */
#include "tools/pictures/qt/picture_set.h"

#include "tools/pictures/qt/card_back.h"
#include "tools/pictures/qt/card_deck.h"
#include "tools/pictures/qt/card_sheet.h"
#include "tools/pictures/qt/menu_painting.h"
#include "tools/pictures/qt/output_folder.h"
#include "tools/pictures/qt/ridavez_signs.h"
#include "tools/pictures/qt/small_pictures.h"
#include "tools/pictures/qt/texture_strip.h"
#include "tools/pictures/scroll_geometry.h"
#include "tools/pictures/sheet_geometry.h"

#include <algorithm>
#include <string>

namespace ridavez {

namespace {

// The largest sheet's cards are 182 pixels high; rendering at twice that keeps the
// smallest details sharp after scaling down.
constexpr int kLargestCardHeight = 182;
// This comes to 364 pixels.
constexpr int kDeckRenderHeight = 2 * kLargestCardHeight;
const std::string kSignFileName = "43.crd";

// Density 1 keeps the plain name; any other goes through denseFileName, so the two kinds never
// share a name as long as that function changes it.
QString nameAt(const std::string& file, int density) {
    return QString::fromStdString(density == 1 ? file : denseFileName(file, density));
}

bool writeMenu(const CardDeck& deck, const QImage& back, OutputFolder& folder, int density) {
    const MenuPictures menu = drawMenuPictures(deck, back, density);
    return folder.writePicture(nameAt("menu.png", density), menu.painting) &&
           folder.writePicture(nameAt("9.crd", density), menu.highlightSheet);
}

bool writeCardSheets(const CardDeck& deck, const QImage& back, OutputFolder& folder, int density) {
    for (const SheetGeometry& plain : cardSheets()) {
        // The name is read from the geometry after scaling, so denser() has to supply the dense
        // file name along with the dense cells; otherwise the plain sheet would be overwritten.
        const SheetGeometry sheet = density == 1 ? plain : denser(plain, density);
        if (!folder.writePicture(QString::fromStdString(sheet.fileName),
                                 composeCardSheet(sheet, deck, back))) {
            return false;
        }
    }
    return true;
}

// The card sheets, the signs and the menu again at each higher density, for screens that
// show a table pixel with more than one device pixel. Each density renders the deck
// afresh, at least as large as its largest cell, so no card is ever scaled up.
bool writeDensePictures(const QString& deckPath, OutputFolder& folder, QString& error) {
    for (int density : kPictureDensities) {
        // The plain height of 364 is the floor: density 2 needs 182 * 2 = 364 and stays there,
        // while a density of 3 would need 546 and raise it.
        const int renderHeight = std::max(kDeckRenderHeight, kLargestCardHeight * density);
        const std::optional<CardDeck> deck = CardDeck::load(deckPath, renderHeight, error);
        if (!deck) return false;
        // The back is redrawn from the size of this pass's deck, so faces and back always match
        // when they are composed into one sheet.
        const QImage back = drawCardBack(deck->cardSize());
        const QString signs = nameAt(kSignFileName, density);
        if (!writeCardSheets(*deck, back, folder, density) ||
            !folder.writePicture(signs, drawRidavezSigns(density)) ||
            !writeMenu(*deck, back, folder, density)) {
            return false;
        }
    }
    return true;
}

bool writeTexturesAt(OutputFolder& folder, QString& error, int density) {
    const QImage strip = drawTextureStrip(error, density);
    // A null strip is the sign of failure and must be tested before writing, so that the reason
    // given through error is reported and not a complaint about an empty picture.
    return !strip.isNull() && folder.writePicture(nameAt("5.crd", density), strip);
}

bool writeTextures(OutputFolder& folder, QString& error) {
    if (!writeTexturesAt(folder, error, 1)) return false;
    for (int density : kPictureDensities) {
        if (!writeTexturesAt(folder, error, density)) return false;
    }
    return true;
}

bool writeScrollAt(OutputFolder& folder, int density) {
    const ScrollPictures scroll = drawScrollPictures(density);
    return folder.writePicture(nameAt("scroll-top.png", density), scroll.top) &&
           folder.writePicture(nameAt("scroll-middle.png", density), scroll.middle) &&
           folder.writePicture(nameAt("scroll-bottom.png", density), scroll.bottom);
}

bool writeScroll(OutputFolder& folder) {
    if (!writeScrollAt(folder, 1)) return false;
    for (int density : kPictureDensities) {
        if (!writeScrollAt(folder, density)) return false;
    }
    // The outline is written once, after all the pictures: its text takes no density, so one file
    // serves every size.
    return folder.writeText(QStringLiteral("7.crd"),
                            QByteArray::fromStdString(scrollOutlineText()));
}

bool writeFirstMeldPictures(OutputFolder& folder) {
    const std::string file = "first-meld.png";
    if (!folder.writePicture(QString::fromStdString(file), drawFirstMeldPicture())) return false;
    for (int density : kPictureDensities) {
        if (!folder.writePicture(nameAt(file, density), drawFirstMeldPicture(density))) {
            return false;
        }
    }
    return true;
}

bool writeSmallPictures(const CardDeck& deck, OutputFolder& folder) {
    return folder.writePicture(QStringLiteral("splash.png"), drawSplashPicture(deck)) &&
           folder.writePicture(QStringLiteral("score-card.png"), drawScoreCardPicture()) &&
           writeFirstMeldPictures(folder) &&
           folder.writePicture(QStringLiteral("saved-hands.png"), drawSavedHandsPicture()) &&
           writeScroll(folder);
}

}  // namespace

bool writePictureSet(const QString& deckPath, const QDir& out, QString& error) {
    // This deck serves the plain sheets, the plain menu and the splash, so it stays loaded while
    // writeDensePictures loads further decks of its own.
    const std::optional<CardDeck> deck = CardDeck::load(deckPath, kDeckRenderHeight, error);
    if (!deck) return false;
    const QImage back = drawCardBack(deck->cardSize());
    OutputFolder folder(out);
    const bool written =
        writeCardSheets(*deck, back, folder, 1) && writeDensePictures(deckPath, folder, error) &&
        writeTextures(folder, error) &&
        folder.writePicture(QString::fromStdString(kSignFileName), drawRidavezSigns()) &&
        writeMenu(*deck, back, folder, 1) && writeSmallPictures(*deck, folder);
    // A message already set by the deck or the texture strip wins; the folder's message is used
    // only when there is none. The caller should therefore pass in an empty string, as old text
    // would hide a file error.
    if (!written && error.isEmpty()) error = folder.error();
    return written;
}

}  // namespace ridavez
