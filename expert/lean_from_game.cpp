/*
 * Turns the real game state into the compact table used for playouts. The open part (melds, pile,
 * counters) is built first; then either the true hands and stockpile are added, or a seat's view
 * is formed by striking every card the seat can account for from a full deck. What remains is the
 * hidden pool, and each sample shuffles that pool into the other hands and the stockpile. Real
 * melds are numbered from 1 and may have empty records, while lean melds are packed from 0, so an
 * index maps one to the other.
 */
#include "expert/lean_from_game.h"

#include <algorithm>
#include <string>

#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez::expert {

namespace {

// A meldSnapshot item: ",NN;CC".
constexpr size_t kSnapshotItem = 6;
constexpr size_t kSnapshotCountAt = 4;

// An empty record gives a meld of 0 cards, which is how callers recognise and skip it. Wild cards
// are counted by their own code and bring their own points, not those of the meld's rank.
LeanMeld leanMeldOf(const std::string& record) {
    LeanMeld meld;
    const std::vector<MeldEntry> entries = meldEntries(record);
    if (entries.empty()) return meld;
    meld.team = static_cast<std::int8_t>(entries.front().team);
    meld.rank = static_cast<std::int8_t>(naturalRankOf(record));
    int points = 0;
    for (const MeldEntry& entry : entries) {
        const CardCode own = entry.ownCode();
        if (isWild(own))
            ++meld.wilds;
        else
            ++meld.naturals;
        points += meldCardPoints(rankOf(own), suitOf(own));
    }
    meld.points = static_cast<std::int16_t>(points);
    return meld;
}

// The snapshot names melds by their records' numbers; the lean table skips empty records.
void readSnapshot(const std::string& snapshot, const std::vector<int>& leanIndex, LeanTable& t) {
    t.snapshot.fill(-1);
    // For the item ",03;05", the two digits at offset 1 give meld 3 and the two at offset 4 give 5
    // cards. A tail shorter than one item is ignored, and melds without an item keep -1.
    for (size_t at = 0; at + kSnapshotItem <= snapshot.size(); at += kSnapshotItem) {
        const int meld = std::stoi(snapshot.substr(at + 1, 2));
        const int cards = std::stoi(snapshot.substr(at + kSnapshotCountAt, 2));
        if (meld < 1 || meld >= static_cast<int>(leanIndex.size())) continue;
        const int lean = leanIndex[static_cast<size_t>(meld)];
        if (lean >= 0) t.snapshot[static_cast<size_t>(lean)] = static_cast<std::int8_t>(cards);
    }
}

// The value packs rank and suit as rank * 10 + suit: 124 splits into rank 12 and suit 4.
int knownKind(int rankSuit) {
    return kindOf(makeCode(rankSuit / 10, rankSuit % 10, 0));
}

// Removes one card of the kind from a multiset held as counts; false when there is none.
bool takeOut(std::array<int, kKindCount>& pool, int kind) {
    if (pool[static_cast<size_t>(kind)] == 0) return false;
    --pool[static_cast<size_t>(kind)];
    return true;
}

}  // namespace

LeanRules leanRulesOf(const GameState& g) {
    LeanRules rules;
    const Settings& s = g.settings;
    rules.players = g.playerCount;
    rules.ridavezsToGoOut = s.ridavezsToGoOut;
    rules.exactSeven = s.exactSevenRidavez != 0;
    rules.twoNaturalsAlways = s.twoNaturalsAlways != 0;
    rules.drawTwo = s.drawTwo != 0;
    rules.red3LastCardMeldOut = s.red3LastCardMeldOut != 0;
    rules.winningScore = s.winningScore;
    return rules;
}

LeanTable leanTableWithoutHands(const GameState& g) {
    LeanTable t;
    t.rules = leanRulesOf(g);
    // The test for empty records and the limit on melds must match leanMeldIndices, or the
    // snapshot's counts would land on the wrong melds.
    for (int meld = 1; meld <= g.meldCount && t.meldCount < kLeanMaxMelds; ++meld) {
        const LeanMeld lean = leanMeldOf(g.meldRecords[static_cast<size_t>(meld)]);
        if (lean.cards() > 0) t.melds[static_cast<size_t>(t.meldCount++)] = lean;
    }
    // The pile fills the deck array's end, its top card at discardTop. With deckSize 108 and
    // discardTop 100 it has 9 cards, and the card at 100 is copied last, into pile[8], where
    // upcard() looks. With discardTop past deckSize the pile is empty.
    const Deck& d = g.deck;
    // The lean pile lies bottom first.
    for (int position = d.deckSize; position >= d.discardTop; --position)
        t.pile[static_cast<size_t>(t.pileCount++)] =
            static_cast<Kind>(kindOf(d.deckArray[static_cast<size_t>(position)]));
    for (int team = 0; team < kLeanTeams; ++team) {
        t.redThrees[static_cast<size_t>(team)] = g.teams.redThreeCount[static_cast<size_t>(team)];
        t.firstMeldTarget[static_cast<size_t>(team)] =
            g.teams.firstMeldTarget[static_cast<size_t>(team)];
        t.permissionsGranted[static_cast<size_t>(team)] =
            g.teams.permissionsGranted[static_cast<size_t>(team)];
        t.totals[static_cast<size_t>(team)] = g.scoreTable(1, team);
    }
    for (int seat = 1; seat <= g.playerCount && seat <= kLeanMaxSeats; ++seat)
        t.meldTurns[static_cast<size_t>(seat)] = g.meldTurns[static_cast<size_t>(seat)];
    readSnapshot(g.turn.meldSnapshot, leanMeldIndices(g), t);
    t.current = g.currentPlayer;
    t.lastPlayer = g.currentPlayer;
    t.lastStockRedThree = g.turn.lastStockRedThree == kTrue;
    t.laidThisTurn = g.turn.laidCardsThisTurn == 1;
    return t;
}

std::vector<int> leanMeldIndices(const GameState& g) {
    // One entry more than there are melds, so a meld's number indexes it directly.
    std::vector<int> index(static_cast<size_t>(g.meldCount) + 1, -1);
    int lean = 0;
    for (int meld = 1; meld <= g.meldCount && lean < kLeanMaxMelds; ++meld) {
        if (leanMeldOf(g.meldRecords[static_cast<size_t>(meld)]).cards() > 0)
            index[static_cast<size_t>(meld)] = lean++;
    }
    return index;
}

LeanTable leanTableOf(const GameState& g) {
    LeanTable t = leanTableWithoutHands(g);
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            if (slotHoldsCard(g, seat, slot))
                t.hands[static_cast<size_t>(seat)].add(kindOf(handCode(g, seat, slot)));
        }
    }
    // Position 1 is copied first and position stockCount last, which makes the latter the lean
    // stockpile's top card.
    for (int position = 1; position <= g.deck.stockCount; ++position)
        t.stock[static_cast<size_t>(t.stockCount++)] =
            static_cast<Kind>(kindOf(g.deck.deckArray[static_cast<size_t>(position)]));
    return t;
}

// The pool starts as the full deck in counts per kind and loses each card the seat can place.
// Other seats' slots are not read for their cards: only their hand counts and the known-cards list
// are used.
SeatView seatViewOf(const GameState& g, int seat) {
    SeatView view;
    view.known = leanTableWithoutHands(g);
    std::array<int, kKindCount> pool{};
    for (const CardCode code : deckCards(g.settings))
        ++pool[static_cast<size_t>(kindOf(code))];
    const LeanTable& t = view.known;
    // Natural cards can be struck by the meld's rank, but a lean meld keeps only the number of its
    // wild cards, so deuces and jokers are struck from the records below.
    for (int m = 0; m < t.meldCount; ++m) {
        const LeanMeld& meld = t.melds[static_cast<size_t>(m)];
        for (int k = 0; k < meld.naturals; ++k)
            takeOut(pool, meld.rank);
    }
    // A meld's wild cards are seen by their kinds in the records.
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        for (const MeldEntry& entry : meldEntries(g.meldRecords[static_cast<size_t>(meld)])) {
            if (entry.isWildCard()) takeOut(pool, kindOf(entry.ownCode()));
        }
    }
    for (int i = 0; i < t.pileCount; ++i)
        takeOut(pool, t.pile[static_cast<size_t>(i)]);
    for (int team = 0; team < kLeanTeams; ++team) {
        for (int k = 0; k < t.redThrees[static_cast<size_t>(team)]; ++k)
            takeOut(pool, kRedThreeKind);
    }
    for (int other = 1; other <= g.playerCount; ++other) {
        LeanHand& hand = view.known.hands[static_cast<size_t>(other)];
        const int held = handCount(g, other);
        if (other == seat) {
            for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
                if (!slotHoldsCard(g, seat, slot)) continue;
                const int kind = kindOf(handCode(g, seat, slot));
                hand.add(kind);
                takeOut(pool, kind);
            }
            continue;
        }
        // A known card is added only if the pool still has one of its kind, so no card is placed
        // twice, and never beyond the hand's real size. A seat holding 11 cards with 3 of them
        // known gets 8 hidden ones.
        for (int cell = 1; cell <= g.hands.knownCards.rows() && hand.cards < held; ++cell) {
            const int value = g.hands.knownCards(cell, other);
            if (value == 0) continue;
            const int kind = knownKind(value);
            if (takeOut(pool, kind)) hand.add(kind);
        }
        view.hiddenInHand[static_cast<size_t>(other)] = held - hand.cards;
    }
    // Listing the pool kind by kind gives the sorted order, which carries nothing about where the
    // cards really lie.
    for (int kind = 0; kind < kKindCount; ++kind) {
        for (int k = 0; k < pool[static_cast<size_t>(kind)]; ++k)
            view.hidden.push_back(static_cast<Kind>(kind));
    }
    // Only the size is known; the stock array stays unfilled until sampleTable deals it.
    view.known.stockCount = g.deck.stockCount;
    return view;
}

void sampleTable(const SeatView& view, LeanRandom& random, LeanTable& out) {
    // The whole table is overwritten, so the caller can reuse one object for all samples.
    out = view.known;
    std::array<Kind, kLeanMaxCards> cards{};
    const int n = std::min(static_cast<int>(view.hidden.size()), kLeanMaxCards);
    std::copy(view.hidden.begin(), view.hidden.begin() + n, cards.begin());
    // A Fisher-Yates shuffle: the card at i - 1 swaps with one at 0 to i - 1, itself included.
    // Leaving itself out would make some orders impossible.
    for (int i = n; i > 1; --i)
        std::swap(cards[static_cast<size_t>(i - 1)], cards[static_cast<size_t>(random.below(i))]);
    int at = 0;
    // Hands are filled before the stockpile, from one running position, so no card is dealt twice.
    // The viewing seat has 0 hidden cards and keeps its hand as it is.
    for (int seat = 1; seat <= out.rules.players; ++seat) {
        for (int k = 0; k < view.hiddenInHand[static_cast<size_t>(seat)] && at < n; ++k)
            out.hands[static_cast<size_t>(seat)].add(cards[static_cast<size_t>(at++)]);
    }
    // The stockpile keeps its size; a view that counted wrong gives it what is left.
    out.stockCount = 0;
    const int stock = view.known.stockCount;
    while (at < n && out.stockCount < stock)
        out.stock[static_cast<size_t>(out.stockCount++)] = cards[static_cast<size_t>(at++)];
}

}  // namespace ridavez::expert
