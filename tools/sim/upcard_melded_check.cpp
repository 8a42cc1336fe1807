#include "upcard_melded_check.h"

#include <cstdio>

#include "model/table_state.h"

namespace ridavez::sim {

namespace {

// A card's entry in a meld record: "," + its four-digit code + ";" + the partnership digit.
std::string entryText(int code, int team) {
    char text[16];
    std::snprintf(text, sizeof text, ",%04d;%d", code, team);
    return text;
}

bool onPartnershipMeld(const GameState& g, int code, int team) {
    const std::string entry = entryText(code, team);
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (g.meldRecords[meld].find(entry) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

void UpcardMeldedCheck::turnStarted(const GameState& g) {
    seat_ = g.currentPlayer;
    upcard_ = g.deck.discardEmpty() ? 0 : g.deck.deckArray[g.deck.discardTop];
    taken_ = false;
}

// Only taking the pile empties it in a computer seat's turn, and the engine reports the
// move before the seat melds anything.
void UpcardMeldedCheck::afterMove(const GameState& g) {
    if (upcard_ != 0 && g.deck.discardEmpty()) taken_ = true;
}

std::string UpcardMeldedCheck::turnEnded(const GameState& g) const {
    if (isHuman(g, seat_) || !taken_) return {};
    if (onPartnershipMeld(g, upcard_, teamOf(seat_))) return {};
    return "seat " + std::to_string(seat_) + " took the discard pile and did not meld its upcard " +
           std::to_string(upcard_);
}

}  // namespace ridavez::sim
