#pragma once

// What the decisions need to know about one meld record, read in a single pass over its
// text without building entry lists: the planner asks these questions thousands of times
// per turn. kindOf gives the same kind as parseMeld.

#include <string>

namespace ridavez {

struct GameState;

struct MeldFacts {
    bool blank = true;  // an empty record is no meld; "#1111" (no cards yet) is not blank
    int cards = 0;
    int wilds = 0;
    int naturals = 0;
    int naturalRank = 0;  // rank of the first natural card, 0 when there is none
    bool mixedRanks = false;
    bool naturalAfterFirst = false;  // a natural card among the entries after the first
};

MeldFacts meldFactsOf(const std::string& record);
// The rank of the first natural card, read without the rest of the record.
int firstNaturalRankOf(const std::string& record);
// 1 legal (relaxed), 0 not, 3 no natural card after the first entry — parseMeld's kind.
int kindOf(const GameState& g, const MeldFacts& facts);
// The record holds a card of that partnership (";T" in its text).
bool recordOwnedBy(const std::string& record, int team);
// Ridavezs of the partnership in the records as they stand: seven or more cards, more than
// three of them natural, at most three wild.
int ridavezCountOf(const GameState& g, int team);
// The partnership holds the ridavezs it needs to go out, counted from the records.
bool recordsHoldRidavezsToGoOut(const GameState& g, int team);
// Points of the partnership's cards on the table (meldPointsForTeam over every record).
int tablePointsOf(const GameState& g, int player);
// The meld record that holds this card, 0 when none does.
int meldHolding(const GameState& g, int code);

}  // namespace ridavez
