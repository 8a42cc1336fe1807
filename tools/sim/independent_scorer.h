#pragma once

// A second scorer for the simulator, written from the hand-scoring rules alone: it reads
// the meld records as text and the cards left in the hands, and uses none of the
// engine's own counting, so a fault there shows up as a difference from the hand report.

#include <array>
#include <string>
#include <vector>

#include "model/cards.h"

namespace ridavez::sim {

// What a hand's score rests on, gathered by the simulator's observer.
struct HandFacts {
    int playerCount = 0;
    // The seat whose turn ended the hand.
    int player = 0;
    // Every meld record on the table, in record order.
    std::vector<std::string> meldRecords;
    // The cards still in each seat's hand, index = seat (0 unused).
    std::vector<std::vector<CardCode>> hands;
    std::array<int, 2> redThrees{};
    // The player laid cards in exactly one turn of the hand, and every meld of the
    // partnership listed at the start of the turn it began melding still has its count.
    bool playerMeldedInOneTurn = false;
    bool snapshotMeldsUnchanged = false;
    // Leave to go out that a partner gave in this hand, per partnership.
    std::array<int, 2> leaveGranted{};
};

struct ExpectedScore {
    int meldPoints = 0;
    int handPoints = 0;
    int goingOutBonus = 0;
    int unusedLeave = 0;  // leave given and not used, each costing 100
    int score = 0;
};

ExpectedScore scoreByTheRules(const HandFacts& facts, int team);

// A meld record belongs to the partnership (an empty record to none).
bool recordOwnedBy(const std::string& record, int team);
int cardsInRecord(const std::string& record);

// The ridavezs that count towards going out: melds of the partnership of seven or more
// cards with more than three natural cards among them.
int ridavezsForGoingOut(const std::vector<std::string>& meldRecords, int team);

}  // namespace ridavez::sim
