/*
 * Builds the discard pile window's text together with the suit marks and symbols that go beside
 * it. The listing walks its rows and columns over the deck array, starting at the far end. The
 * finished text can be split back into rows for painting, so the spaces written and the space
 * removed there must agree.
 */
#include "table/discard_pile_listing.h"

#include <array>

#include "model/cards.h"
#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// The sheets must stand in order of width, for the first one wide enough is taken; the last one's
// 0 is passed over by the search and marks the fallback.
struct SymbolSheet {
    int widestScreen;  // pixels; the last sheet takes every wider screen
    const char* file;
    int size;
    int left;
    int top;
};

constexpr std::array<SymbolSheet, 5> kSymbolSheets{{
    {700, "64.crd", 9, 530, 337},
    {900, "8.crd", 11, 670, 422},
    {1100, "1.crd", 13, 850, 540},
    {1400, "12.crd", 15, 1060, 673},
    {0, "16.crd", 22, 1340, 844},
}};

constexpr int kJackRank = 11;
constexpr int kQueenRank = 12;

std::string naturalRankText(int rank) {
    switch (rank) {
        case kAceRank:
            return " A";
        case kJackRank:
            return " J";
        case kQueenRank:
            return " Q";
        case kKingRank:
            return " K";
        default: {
            const std::string digits = std::to_string(rank);
            return digits.size() < 2 ? " " + digits : digits;
        }
    }
}

// Spaces before a rank: the listing's very first card, the first of a later row, the rest.
std::string lead(int row, int column) {
    if (column > 0) return "   ";
    return row == 0 ? " " : "  ";
}

}  // namespace

std::string listingRankText(const GameState& g, int deckPosition) {
    const CardCode code = g.deck.deckArray[deckPosition];
    // Jokers come first, so that one reads Jo even if isWild holds for it too.
    if (isJoker(code)) return "Jo";
    if (isWild(code)) return g.settings.acesWild == 1 ? " A" : " 2";
    return naturalRankText(rankOf(code));
}

std::vector<PictureClip> suitSymbolClips(int screenWidthPixels) {
    const SymbolSheet* sheet = &kSymbolSheets.back();
    for (const SymbolSheet& candidate : kSymbolSheets) {
        if (candidate.widestScreen != 0 && screenWidthPixels <= candidate.widestScreen) {
            sheet = &candidate;
            break;
        }
    }
    std::vector<PictureClip> clips;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        // The symbols stand side by side: for 1024 pixels they are 13 wide, at 850, 863, 876 and
        // 889 on 1.crd.
        clips.push_back(PictureClip{sheet->file, sheet->left + suit * sheet->size, sheet->top,
                                    sheet->size, sheet->size});
    }
    return clips;
}

DiscardPileListing discardPileListing(const GameState& g) {
    DiscardPileListing listing;
    const Deck& deck = g.deck;
    for (int row = 0; row < kListingRows; ++row) {
        for (int column = 0; column < kListingColumns; ++column) {
            // Columns fill downwards from the end of the deck array: with a deckSize of 108, row 0
            // reads 108, 95, 82, 69. Positions fall along a row, so those below discardTop are
            // missing only at its end and the columns stay aligned.
            const int position = deck.deckSize - row - kListingRows * column;
            if (position < deck.discardTop) continue;
            listing.text += lead(row, column) + listingRankText(g, position);
            const CardCode code = deck.deckArray[position];
            if (!isJoker(code)) listing.marks.push_back({row, column, suitOf(code)});
        }
        listing.text += kListingRowEnd;
    }
    listing.suitSymbols = suitSymbolClips(g.layout.widthPx);
    return listing;
}

std::vector<std::string> listingRowsAsShown(const std::string& text) {
    std::vector<std::string> rows;
    const std::string rowEnd = kListingRowEnd;
    size_t from = 0;
    for (size_t end = text.find(rowEnd); end != std::string::npos; end = text.find(rowEnd, from)) {
        rows.push_back(text.substr(from, end - from));
        from = end + rowEnd.size();
    }
    if (from < text.size()) rows.push_back(text.substr(from));
    // With its two-character rank, a first card takes three characters in row 0 and four in later
    // rows; dropping one space makes them all end at character 3, and each further column adds
    // five.
    for (size_t row = 1; row < rows.size(); ++row) {
        if (rows[row].starts_with(' ')) rows[row].erase(0, 1);
    }
    return rows;
}

}  // namespace ridavez
