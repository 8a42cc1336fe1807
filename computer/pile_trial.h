#pragma once

// The working state of one pile trial and the steps the main trial and the whole-pile
// trial share: laying cards in thought, the first-meld phases, the spare cards that can be
// given back, and the check that the seat keeps enough cards. Only pile_decision's sources
// use it.

#include "computer/pile_decision.h"
#include "model/cards.h"

namespace ridavez {

struct GameState;
class Port;

// Marks of the meld records a trial makes; they exist only while the trial runs.
inline constexpr int kTrialMeldMark = 1111;
inline constexpr int kTrialCardByCardMark = 11111;
// Value of "no spare card": above every card's value.
inline constexpr int kNoSpareValue = 999;

// A melded card the trial may give back when the seat would keep too few cards.
struct SpareCard {
    int slot = 0;
    CardCode code = 0;
    int value = kNoSpareValue;

    bool empty() const { return slot == 0; }
};

struct PileTrial {
    GameState& g;
    Port& port;
    int player = 0;
    int team = 0;
    int target = 0;  // the partnership's firstMeldTarget
    int base = 0;    // teamMeldPoints before the trial
    PilePlan& out;
    int upcardSlot = 0;
    // Pile cards below the part counted as taken; they come into the hand too.
    int pileCardsBelow = 0;
    SpareCard spare1;
    SpareCard spare2;
    PileTrialOutcome failure = PileTrialOutcome::taken;
};

PileTrial startPileTrial(GameState& g, Port& port, int player, PilePlan& out);

// Cards the seat would hold after the trial's melds: the hand plus the pile cards below.
int trialCardsLeft(const PileTrial& trial);
bool firstMeldReachedInTrial(const PileTrial& trial);

// Puts every pile card, upcard first, into the hand's empty slots; false when the hand has
// no room for them. Sets upcardSlot.
bool putWholePileInHand(PileTrial& trial);

// Moves the card in the slot onto the meld record, in thought: entry appended, meld
// normalised, slot emptied with its trace.
void layCardInTrial(PileTrial& trial, int slot, int meld);
int startTrialMeld(PileTrial& trial, int mark);

// Keeps the two cheapest cards offered; ties keep the earlier card.
void offerSpare(PileTrial& trial, int slot, CardCode code);

// How the first-meld phases ended.
enum class FirstMeldPhasesEnd {
    targetReached,
    wildsUsedUp,   // still short with no wild card left: the whole pile may still help
    wildUnplaced,  // still short, and no meld takes the wild card left
};

// The first-meld phases: onto table melds, new natural melds, pairs with a wild card, wild
// cards onto melds; they stop once the target is reached. wholePile: the pile is in the
// hand, so a pair with a wild card needs no cards kept.
FirstMeldPhasesEnd runFirstMeldPhases(PileTrial& trial, bool wholePile);

// While the seat would hold fewer than two cards: it goes out when it may, else gives back
// its cheapest spare. False when it can do neither or the first meld falls short again.
bool keepEnoughCards(PileTrial& trial);

}  // namespace ridavez
