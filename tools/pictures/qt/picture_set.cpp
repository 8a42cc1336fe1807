#include "tools/pictures/qt/picture_set.h"

#include "tools/pictures/qt/card_back.h"
#include "tools/pictures/qt/card_deck.h"
#include "tools/pictures/qt/card_sheet.h"
#include "tools/pictures/qt/output_folder.h"
#include "tools/pictures/qt/texture_strip.h"
#include "tools/pictures/sheet_geometry.h"

namespace ridavez {

namespace {

// The largest sheet's cards are 182 pixels high; rendering at twice that keeps the
// smallest details sharp after scaling down.
constexpr int kDeckRenderHeight = 364;

bool writeCardSheets(const CardDeck& deck, OutputFolder& folder) {
    const QImage back = drawCardBack(deck.cardSize());
    for (const SheetGeometry& sheet : cardSheets()) {
        if (!folder.writePicture(QString::fromStdString(sheet.fileName),
                                 composeCardSheet(sheet, deck, back))) {
            return false;
        }
    }
    return true;
}

bool writeTextures(OutputFolder& folder, QString& error) {
    const QImage strip = drawTextureStrip(error);
    return !strip.isNull() && folder.writePicture(QStringLiteral("5.crd"), strip);
}

}  // namespace

bool writePictureSet(const QString& deckPath, const QDir& out, QString& error) {
    const std::optional<CardDeck> deck = CardDeck::load(deckPath, kDeckRenderHeight, error);
    if (!deck) return false;
    OutputFolder folder(out);
    if (!writeCardSheets(*deck, folder) || !writeTextures(folder, error)) {
        if (error.isEmpty()) error = folder.error();
        return false;
    }
    return true;
}

}  // namespace ridavez
