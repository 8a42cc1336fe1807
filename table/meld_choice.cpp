/*
 * Finds the melds that given cards may join and puts cards in laying order, without changing the
 * game.
 */
#include "table/meld_choice.h"

#include <algorithm>
#include <set>

#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

std::vector<int> meldsForMarkedCards(const GameState& g, const std::vector<CardCode>& cards) {
    const int team = teamOf(g.playerCount);
    std::set<int> ranks;
    for (CardCode code : cards)
        if (!isWild(code)) ranks.insert(rankOf(code));
    std::vector<int> melds;
    // Naturals of two ranks fit no single meld. Wild cards alone leave ranks empty and match every
    // meld of the team.
    if (ranks.size() <= 1) {
        for (int meld = 1; meld <= g.meldCount; ++meld) {
            const std::string& record = g.meldRecords[meld];
            if (!meldBelongsTo(record, team)) continue;
            if (ranks.empty() || naturalRankOf(record) == *ranks.begin()) melds.push_back(meld);
        }
    }
    if (melds.empty()) melds.push_back(0);
    return melds;
}

std::vector<CardCode> naturalsFirst(std::vector<CardCode> cards) {
    // Stable, so cards keep their marking order within each group.
    std::stable_partition(cards.begin(), cards.end(), [](CardCode code) { return !isWild(code); });
    return cards;
}

}  // namespace ridavez
