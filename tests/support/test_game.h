#pragma once

// Builds small tables for tests: a sized game (with the test cue table), hands from card
// codes, meld records.

#include <initializer_list>
#include <string>
#include <vector>

#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "test_sound_cues.h"

namespace ridavez::testing {

inline GameState makeGame(int players = 4, int cardsDealt = 11) {
    GameState g;
    g.settings.playerCount = players;
    g.settings.cardsDealt = cardsDealt;
    setUpNewGame(g);
    clearForNewHand(g);
    buildDeck(g);
    g.currentPlayer = players;
    useTestSoundCues(g);
    return g;
}

// Fills the seat's slots 1.. with these cards (and empties the rest).
inline void giveHand(GameState& g, int seat, std::initializer_list<CardCode> cards) {
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        g.hands.handRank(slot, seat) = 0;
        g.hands.handSuit(slot, seat) = 0;
        g.hands.handCopy(slot, seat) = 0;
    }
    int slot = 0;
    for (CardCode code : cards)
        setHandCard(g, seat, ++slot, code);
}

// Adds a meld record (normalised) owned by the team, and gives its index.
inline int addMeld(GameState& g, int team, const std::vector<CardCode>& cards, int left = 0) {
    std::string entries;
    for (CardCode code : cards)
        entries += meldEntryText(code, team);
    const int meld = createMeld(g, left, entries);
    normaliseMeld(g, meld);
    g.teams.teamHasMelded[team] = 1;
    return meld;
}

inline int addMeld(GameState& g, int team, std::initializer_list<CardCode> cards, int left = 0) {
    return addMeld(g, team, std::vector<CardCode>(cards), left);
}

}  // namespace ridavez::testing
