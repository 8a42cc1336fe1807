/*
 * Audits the table by tallying card codes from the piles, hands and melds into one map, holding
 * that against the deck, and then rebuilding each meld record from its parsed entries. The checks
 * only read the state and return text for the first problem met, or an empty string. A code stands
 * for one physical card, so a count above 1 means a card is in two places.
 */
#include "model/table_invariants.h"

#include <map>
#include <sstream>

#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

using CardTally = std::map<CardCode, int>;

void countPiles(const GameState& g, CardTally& seen) {
    for (int position = 1; position <= g.deck.stockCount; ++position)
        ++seen[g.deck.deckArray[position]];
    for (int position = g.deck.discardTop; position <= g.deck.deckSize; ++position) {
        ++seen[g.deck.deckArray[position]];
    }
}

void countHands(const GameState& g, CardTally& seen) {
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            // An empty slot may still hold a trace in handSuit, so it must not be turned into a
            // code.
            if (slotHoldsCard(g, seat, slot)) ++seen[handCode(g, seat, slot)];
        }
    }
}

void countMelds(const GameState& g, CardTally& seen) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        for (const MeldEntry& entry : meldEntries(g.meldRecords[meld]))
            ++seen[entry.ownCode()];
    }
}

std::string describe(CardCode code, int count) {
    std::ostringstream text;
    text << "card " << code << " is in " << count << " places";
    return text.str();
}

}  // namespace

std::string checkCardsConserved(const GameState& g) {
    // Tested first because countPiles would count positions shared by both piles twice. With no
    // discards, discardTop is deckSize + 1, so a full stock passes.
    if (g.deck.stockCount >= g.deck.discardTop) return "stockpile runs into the discard pile";
    CardTally seen;
    countPiles(g, seen);
    countHands(g, seen);
    countMelds(g, seen);
    // Red threes laid out are known by count only: the row keeps sprites, not codes.
    int redThreesElsewhere = 0;
    for (const auto& [code, count] : seen) {
        if (isRedThree(code)) redThreesElsewhere += count;
        if (count != 1) return describe(code, count);
    }
    const int laidOut = g.teams.redThreeCount[0] + g.teams.redThreeCount[1];
    // Two per pack: with two packs there are 4, so 1 in a hand needs 3 laid out.
    const int redThrees = 2 * g.settings.deckCount;
    if (redThreesElsewhere + laidOut != redThrees) {
        std::ostringstream text;
        text << redThreesElsewhere << " red threes in play and " << laidOut << " laid out";
        return text.str();
    }
    // Red threes are skipped because a laid-out one leaves no code to find.
    for (CardCode code : deckCards(g.settings)) {
        if (!isRedThree(code) && seen.count(code) == 0) return describe(code, 0);
    }
    // Each count is 1 by now, so the map's size is a number of cards. A total above deckSize
    // reveals a code foreign to the deck, which the loop above cannot notice.
    const int total = static_cast<int>(seen.size()) + laidOut;
    if (total != g.deck.deckSize) {
        std::ostringstream text;
        text << total << " cards on the table, the deck has " << g.deck.deckSize;
        return text.str();
    }
    return {};
}

std::string checkMeldRecords(const GameState& g) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        const std::vector<MeldEntry> entries = meldEntries(record);
        if (entries.empty() || record.find('#') == std::string::npos) {
            return "meld " + std::to_string(meld) + " is not a record: " + record;
        }
        // The text must survive parsing and composing exactly, position included.
        if (composeMeldRecord(entries, meldLeftPosition(record)) != record) {
            return "meld " + std::to_string(meld) + " does not parse back: " + record;
        }
        for (const MeldEntry& entry : entries) {
            if (entry.team != entries.front().team) {
                return "meld " + std::to_string(meld) + " mixes teams: " + record;
            }
        }
    }
    return {};
}

std::string checkTable(const GameState& g) {
    std::string problem = checkCardsConserved(g);
    return problem.empty() ? checkMeldRecords(g) : problem;
}

}  // namespace ridavez
