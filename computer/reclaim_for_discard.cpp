// reclaimForDiscard: a seat that would otherwise meld out without a card to discard takes
// its cheapest natural card back from the table.

#include "computer/hand_evaluation.h"
#include "computer/meld_facts.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// Only melds with more than this many natural cards give one back.
constexpr int kNaturalsToSpare = 2;
// A meld may take a wild card while it holds at most this many.
constexpr int kWildsStillTaking = kMaxWildsInMeld - 1;

struct Cheapest {
    int meld = 0;
    CardCode code = 0;
    int value = 0;
};

Cheapest cheapestNaturalOnTable(const GameState& g, int team) {
    Cheapest found;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        if (!recordOwnedBy(record, team)) continue;
        if (meldFactsOf(record).naturals <= kNaturalsToSpare) continue;
        for (const MeldEntry& entry : meldEntries(record)) {
            if (entry.isWildCard()) continue;
            const int value = meldCardPoints(rankOf(entry.code), suitOf(entry.code));
            if (found.code == 0 || value < found.value) found = {meld, entry.code, value};
        }
    }
    return found;
}

}  // namespace

int reclaimForDiscard(GameState& g, int player, ReclaimedCard* reclaimed) {
    const Cheapest card = cheapestNaturalOnTable(g, teamOf(player));
    if (card.code == 0) return 0;
    const int slot = firstEmptySlot(g, player);
    if (slot == 0) return 0;
    setHandCard(g, player, slot, card.code);
    removeFromMeld(g, card.meld, card.code);
    if (reclaimed != nullptr) *reclaimed = {card.code, slot, card.meld};
    if (wildCount(g, card.meld) <= kWildsStillTaking) return card.meld;
    const int wildSlot = nthWildSlot(g, player, 1, kTrue);
    return wildSlot == 0 ? 0 : findMeldForCard(g, player, wildSlot, teamOf(player));
}

}  // namespace ridavez
