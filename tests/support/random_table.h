#pragma once

// Realistic mid-hand tables from a seed, for tests that run decisions over many hands and
// for benchmarks: a shuffled deck dealt into the hands, legal melds of both partnerships
// on the table, a discard pile, a stockpile, known cards and a play record of the last
// rounds of draws and discards. The cards need not all add up to one deck; every rule
// the decisions read (meld legality, pile, counters) holds.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/hands.h"
#include "model/meld_record.h"
#include "model/play_record.h"
#include "model/table_state.h"
#include "test_game.h"

namespace ridavez::testing {

struct RandomTableOptions {
    std::uint64_t seed = 1;
    int players = 4;
    int player = 1;          // the seat whose turn it is
    int handCards = 11;      // cards of that seat
    int melds = 4;           // melds on the table, alternating partnerships
    int pileCards = 10;      // cards in the discard pile
    int recordedRounds = 3;  // rounds of draws and discards in the play record
};

namespace detail {

inline int drawBelow(GameState& g, int n) {
    return g.random.below(n);
}

inline CardCode takeCard(std::vector<CardCode>& pool) {
    const CardCode code = pool.back();
    pool.pop_back();
    return code;
}

// A natural rank a meld can have: never a three, never the wild rank.
inline int meldableRank(GameState& g) {
    std::vector<int> ranks;
    const int wildRank = g.settings.acesWild != 0 ? kAceRank : kDeuceRank;
    for (int rank = kAceRank; rank <= kKingRank; ++rank) {
        if (rank != kThreeRank && rank != wildRank) ranks.push_back(rank);
    }
    return ranks[static_cast<size_t>(drawBelow(g, static_cast<int>(ranks.size())))];
}

inline void addRandomMeld(GameState& g, std::vector<CardCode>& pool, int team) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int rank = meldableRank(g);
        bool taken = false;
        for (int meld = 1; meld <= g.meldCount; ++meld) {
            if (meldBelongsTo(g.meldRecords[meld], team) &&
                naturalRankOf(g.meldRecords[meld]) == rank)
                taken = true;
        }
        if (taken) continue;
        std::vector<CardCode> naturals;
        std::vector<CardCode> wilds;
        const int wantNaturals = 3 + drawBelow(g, 5);
        const int wantWilds = std::min(drawBelow(g, 3), wantNaturals - 1);
        for (auto it = pool.begin(); it != pool.end();) {
            const bool natural =
                rankOf(*it) == rank && static_cast<int>(naturals.size()) < wantNaturals;
            const bool wild = isWild(*it) && static_cast<int>(wilds.size()) < wantWilds;
            if (natural) naturals.push_back(*it);
            if (wild) wilds.push_back(*it);
            it = natural || wild ? pool.erase(it) : it + 1;
        }
        if (naturals.size() < 3) {
            pool.insert(pool.begin(), naturals.begin(), naturals.end());
            pool.insert(pool.begin(), wilds.begin(), wilds.end());
            continue;
        }
        std::string entries;
        for (CardCode code : naturals)
            entries += meldEntryText(code, team);
        for (CardCode code : wilds)
            entries += meldEntryText(code, team);
        const int meld = createMeld(g, 600 * g.meldCount, entries);
        normaliseMeld(g, meld);
        g.teams.teamHasMelded[team] = 1;
        return;
    }
}

}  // namespace detail

// The play record's sprite of a card, as the table's sprite numbering lays it out: per
// pack the 52 natural cards suit by suit (deuce .. king, then the ace), then the jokers;
// a wild deuce or ace shows the natural card it was made from.
inline int spriteOf(const GameState& g, CardCode code) {
    const int packSize = kCardsPerPack + kJokersPerPack * g.settings.jokersInUse;
    int rank = rankOf(code);
    const int suit = suitOf(code);
    int pack = unitsDigit(code);
    if (isJoker(code)) return pack * packSize + 48 + suit;
    if (isWild(code)) {
        rank = g.settings.acesWild != 0 ? kAceRank : kDeuceRank;
        pack -= kWildUnitsOffset;
    }
    const int inSuit = rank == kAceRank ? kRanksPerSuit : rank - 1;
    return (suit - 1) * kRanksPerSuit + inSuit + pack * packSize;
}

inline GameState makeRandomTable(const RandomTableOptions& o) {
    GameState g = makeGame(o.players, 11);
    g.random.seed(o.seed);
    g.currentPlayer = o.player;
    g.settings.playStyle = detail::drawBelow(g, 3);

    std::vector<CardCode> pool;
    for (int position = 1; position <= g.deck.deckSize; ++position) {
        if (!isRedThree(g.deck.deckArray[position])) pool.push_back(g.deck.deckArray[position]);
    }
    for (size_t i = pool.size(); i > 1; --i)
        std::swap(pool[i - 1],
                  pool[static_cast<size_t>(detail::drawBelow(g, static_cast<int>(i)))]);

    for (int k = 0; k < o.melds; ++k)
        detail::addRandomMeld(g, pool, k % 2);

    for (int seat = 1; seat <= g.playerCount; ++seat) {
        const int cards = seat == o.player ? o.handCards : 2 + detail::drawBelow(g, 12);
        for (int k = 0; k < cards && !pool.empty(); ++k)
            setHandCard(g, seat, k + 1, detail::takeCard(pool));
    }

    const int pileCards = std::min<int>(o.pileCards, static_cast<int>(pool.size()));
    g.deck.discardTop = g.deck.deckSize - pileCards + 1;
    for (int position = g.deck.discardTop; position <= g.deck.deckSize; ++position)
        g.deck.deckArray[position] = detail::takeCard(pool);
    g.deck.stockCount = std::min<int>(static_cast<int>(pool.size()), g.deck.discardTop - 1);
    for (int position = 1; position <= g.deck.stockCount; ++position)
        g.deck.deckArray[position] = detail::takeCard(pool);

    static constexpr int kTargets[] = {50, 90, 120};
    for (int team = 0; team < kTeamCount; ++team) {
        g.teams.firstMeldTarget[team] = kTargets[detail::drawBelow(g, 3)];
        g.teams.pileTakes[team] = detail::drawBelow(g, 6);
        teamRidavezStatus(g, team == 0 ? 1 : 2);
    }
    g.turn.pileFrozen = detail::drawBelow(g, 2) == 0 ? kFalse : kTrue;

    // The seats' last rounds: a draw (the card back) and a discard each, and some cards
    // every player saw go into a hand.
    const int back = g.deck.deckSize + 2;
    for (int round = 0; round < o.recordedRounds; ++round) {
        for (int seat = 1; seat <= g.playerCount; ++seat) {
            const int slot = 1 + detail::drawBelow(g, 5);
            logMove(g, back, seat, slot, kPlaceStockpile, 0, 0, 0);
            if (pileCards == 0) continue;
            const CardCode code =
                g.deck.deckArray[g.deck.discardTop + detail::drawBelow(g, pileCards)];
            logMove(g, spriteOf(g, code), kPlaceDiscardPile, g.deck.discardTop, seat, slot, 0, 0);
        }
    }
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        for (int slot = 1; slot <= 3; ++slot) {
            if (slotHoldsCard(g, seat, slot))
                noteKnownCard(g, seat, g.hands.handRank(slot, seat), g.hands.handSuit(slot, seat),
                              kNoteAdd);
        }
    }
    return g;
}

}  // namespace ridavez::testing
