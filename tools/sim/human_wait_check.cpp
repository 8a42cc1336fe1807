#include "human_wait_check.h"

#include "engine/melding.h"
#include "engine/pile_taking.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "table/sprites.h"

namespace ridavez::sim {

namespace {

// The upcard picked now would be taken: the take's own rules, run on a copy of the table
// so that their messages and the take leave the game as it is.
bool pileMayBeTaken(const GameState& g) {
    const int human = g.playerCount;
    if (g.deck.discardEmpty() || !pileFitsHand(g, human)) return false;
    GameState copy = g;
    HeadlessPort scratch;
    return tryTakeDiscardPile(copy, scratch, human);
}

// A hand melded out that the rules refused gets its cards back by taking them off the
// table, one at a time.
bool cardLaidThisTurn(const GameState& g) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        for (const MeldEntry& entry : meldEntries(g.meldRecords[meld])) {
            if (humanLaidThisTurn(g, cardSpriteIndex(g, entry.ownCode()))) return true;
        }
    }
    return false;
}

}  // namespace

std::string humanWaitProblem(const GameState& g) {
    switch (g.turn.humanTurnPhase) {
        case kHumanDrawPhase:
            if (g.deck.stockCount > 0 || pileMayBeTaken(g)) return {};
            return "the game waits for the human to draw, but the stockpile is empty and the "
                   "discard pile may not be taken";
        case kHumanMeldPhase:
            if (handCount(g, g.playerCount) > 0 || cardLaidThisTurn(g)) return {};
            return "the game waits for the human to meld or discard, but the hand is empty and "
                   "no card laid this turn can come back";
        default:
            return {};
    }
}

}  // namespace ridavez::sim
