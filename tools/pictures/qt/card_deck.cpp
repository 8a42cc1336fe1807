/*
 * Renders an SVG deck into one large image and cuts single cards out of it on request. load is the
 * way in, as the constructor is private, and it fails before any drawing when the document or its
 * view box is unusable. face and joker only choose a grid cell; cell does the cutting.
 */
#include "tools/pictures/qt/card_deck.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <cmath>

namespace ridavez {

namespace {

constexpr int kDeckColumns = 13;
constexpr int kDeckRows = 5;
constexpr int kJokerRow = 4;
constexpr int kRedJokerColumn = 1;
constexpr int kAceRankIndex = 14;
// Row of our suits 1..4 (Spades, Clubs, Diamonds, Hearts) in the deck's grid.
constexpr std::array<int, 4> kDeckRowOfSuit = {3, 0, 1, 2};

}  // namespace

std::optional<CardDeck> CardDeck::load(const QString& path, int cardHeight, QString& error) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        error = QStringLiteral("cannot read the card deck %1 as an SVG document").arg(path);
        return std::nullopt;
    }
    const QRectF box = renderer.viewBoxF();
    if (box.width() <= 0.0 || box.height() <= 0.0) {
        error = QStringLiteral("the card deck %1 has an empty view box").arg(path);
        return std::nullopt;
    }
    // Five rows must fill the image height: for cards 100 high and a view box 1000 high the scale
    // is 100 * 5 / 1000 = 0.5, and the width follows in proportion.
    const double scale = static_cast<double>(cardHeight) * kDeckRows / box.height();
    const int width = static_cast<int>(std::lround(box.width() * scale));
    const int height = cardHeight * kDeckRows;
    QImage whole(width, height, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    const QSize cellSize(width / kDeckColumns, cardHeight);
    return CardDeck(std::move(whole), cellSize);
}

QImage CardDeck::cell(int column, int row) const {
    // The left edge is taken from the full width because cellSize_ is rounded down. At width 1000
    // a cell is 76 wide; column 12 starts at 923, where 12 * 76 would give 912.
    const int left =
        static_cast<int>(std::lround(static_cast<double>(whole_.width()) * column / kDeckColumns));
    return whole_.copy(left, row * cellSize_.height(), cellSize_.width(), cellSize_.height());
}

QImage CardDeck::face(int rankIndex, int suit) const {
    // The Ace ranks highest but comes first in the grid: 14 gives column 0, 2 gives 1 and 13 gives
    // 12.
    const int column = rankIndex == kAceRankIndex ? 0 : rankIndex - 1;
    return cell(column, kDeckRowOfSuit[static_cast<std::size_t>(suit - 1)]);
}

QImage CardDeck::joker() const {
    return cell(kRedJokerColumn, kJokerRow);
}

}  // namespace ridavez
