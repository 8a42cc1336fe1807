/*
 * Sizes and resets the tables of GameState. setUpNewGame derives each dimension from the settings,
 * while clearForNewHand zeroes contents without resizing and leaves the deck, names and scores
 * alone.
 */
#include "model/table_state.h"

#include <algorithm>
#include <cmath>

#include "model/hands.h"
#include "model/play_record.h"

namespace ridavez {

namespace {

// A third of the deck plus one, rounded: 104 cards give 35.67, so 36.
int meldRoomFor(int deckSize) {
    return static_cast<int>(std::lround(deckSize / 3.0 + 1.0));
}

}  // namespace

void assignSeatNames(GameState& g) {
    for (int k = 1; k <= kComputerNameCount; ++k)
        g.playerNames(0, k) = g.settings.configuredNames[k];
    g.playerNames(0, kHumanNameEntry) = "You";
    // The human sits last: with 4 players, seats 1 to 3 take configured names 1 to 3 and seat 4
    // takes "You".
    for (int seat = 1; seat < g.playerCount; ++seat)
        g.playerNames(1, seat) = g.playerNames(0, seat);
    g.playerNames(1, g.playerCount) = g.playerNames(0, kHumanNameEntry);
    if (g.playerCount < kMaxSeats) g.playerNames(1, g.playerCount + 1).clear();
}

void setUpNewGame(GameState& g) {
    const Settings& s = g.settings;
    g.playerCount = s.playerCount;
    g.deck.deckSize = deckSizeFor(s.deckCount, s.jokersInUse);
    g.deck.deckArray.assign(static_cast<size_t>(g.deck.deckSize + 1), 0);
    g.deck.stockCount = 0;
    // One past the end means an empty discard pile.
    g.deck.discardTop = g.deck.deckSize + 1;
    // At most what the other seats' deals leave: 108 cards, 4 players and 11 dealt leave 75,
    // capped at 70.
    g.hands.handCapacity =
        std::min(kMaxHandCapacity, g.deck.deckSize - (g.playerCount - 1) * s.cardsDealt);
    g.hands.handRank.resize(g.hands.handCapacity, g.playerCount);
    g.hands.handSuit.resize(g.hands.handCapacity, g.playerCount);
    g.hands.handCopy.resize(g.hands.handCapacity, g.playerCount);
    g.hands.knownCards.resize(s.cardsDealt + 1, g.playerCount);
    g.meldRecords.assign(static_cast<size_t>(meldRoomFor(g.deck.deckSize) + 1), std::string());
    g.meldCount = 0;
    for (auto& row : g.teams.redThreeRow)
        row.assign(static_cast<size_t>(2 * s.deckCount + 1), {});
    g.meldTurns.assign(static_cast<size_t>(g.playerCount + 1), 0);
    sizePlayRecord(g);
    assignSeatNames(g);
}

void clearForNewHand(GameState& g) {
    g.hands.handRank.fill(0);
    g.hands.handSuit.fill(0);
    g.hands.handCopy.fill(0);
    g.hands.knownCards.fill(0);
    g.record.cardsPlayedCounter = 0;
    // Old record strings stay in place, but loops bounded by meldCount no longer reach them.
    g.meldCount = 0;
    TeamTables& t = g.teams;
    t.redThreeCount = {};
    t.teamMeldStatus = {};
    t.teamHasMelded = {};
    t.permissionsGranted = {};
    t.pileTakes = {};
    std::fill(g.meldTurns.begin(), g.meldTurns.end(), 0);
    g.turn.playersWhoMelded = 0;
}

}  // namespace ridavez
