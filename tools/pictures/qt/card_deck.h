#pragma once

// Card faces rendered from a free SVG deck of the desktop card-game data. Such a deck
// lays out its cards as a 13 x 5 grid: rows of clubs, diamonds, hearts and spades, each
// Ace, 2 .. 10, Jack, Queen, King, then a row with the two jokers and a back. The whole
// document is rendered once and cut into that grid, which is sturdier than asking the
// renderer for each card's own bounds.

#include <QImage>
#include <QString>

#include <optional>

namespace ridavez {

class CardDeck {
  public:
    // Renders the deck so that one card is `cardHeight` pixels high. Returns nothing and
    // sets `error` when the file cannot be read as an SVG document.
    static std::optional<CardDeck> load(const QString& path, int cardHeight, QString& error);

    // Face of rank index 2..14 (14 the Ace) and suit 1..4 (Spades, Clubs, Diamonds, Hearts),
    // with a clear surround outside the rounded card.
    QImage face(int rankIndex, int suit) const;
    QImage joker() const;
    QSize cardSize() const { return cellSize_; }

  private:
    CardDeck(QImage whole, QSize cellSize) : whole_(std::move(whole)), cellSize_(cellSize) {}
    QImage cell(int column, int row) const;

    QImage whole_;
    QSize cellSize_;
};

}  // namespace ridavez
