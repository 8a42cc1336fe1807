#pragma once

// The rollout engine's table: the same game as GameState, cut down to what the rules and
// the score read. A card is its kind (what the rules tell apart: a natural rank, a black
// three, a red three, a wild card worth 20 or a joker), a hand is a count per kind, and a
// meld is its rank, its natural and wild cards and its points. Copying it is cheap, so the
// Expert plays a hand out many times from one decision.

#include <array>
#include <cstdint>

#include "model/cards.h"

namespace ridavez::expert {

// Kinds: 1 .. 13 the natural ranks (3 is a black three), then the two wild kinds, and the
// red three, which never stays in a hand.
inline constexpr int kRedThreeKind = 0;
inline constexpr int kBlackThreeKind = kThreeRank;
inline constexpr int kWildKind = 14;
inline constexpr int kJokerKind = 15;
inline constexpr int kKindCount = 16;

inline constexpr int kLeanMaxSeats = 6;
inline constexpr int kLeanTeams = 2;
inline constexpr int kLeanMaxCards = 216;
inline constexpr int kLeanMaxMelds = 64;
inline constexpr int kLeanRidavezSize = 7;
inline constexpr int kLeanMinMeld = 3;
inline constexpr int kLeanMaxWilds = 3;
// A ridavez counts towards going out only with more natural cards than this.
inline constexpr int kRidavezNaturalsAbove = 3;

using Kind = std::uint8_t;

int kindOf(CardCode code);
int kindPoints(int kind);
constexpr bool isWildKind(int kind) {
    return kind == kWildKind || kind == kJokerKind;
}
// A kind that can be the rank of a meld in ordinary play (black threes only go out).
constexpr bool isMeldRank(int kind) {
    return kind >= kAceRank && kind <= kKingRank && kind != kBlackThreeKind;
}

struct LeanRules {
    int players = 4;
    int ridavezsToGoOut = 1;
    bool exactSeven = false;
    bool twoNaturalsAlways = false;
    bool drawTwo = false;
    bool red3LastCardMeldOut = false;
    int winningScore = 5000;
};

struct LeanHand {
    std::array<std::uint8_t, kKindCount> count{};
    int cards = 0;

    void add(int kind) {
        ++count[static_cast<size_t>(kind)];
        ++cards;
    }
    void remove(int kind) {
        --count[static_cast<size_t>(kind)];
        --cards;
    }
    int of(int kind) const { return count[static_cast<size_t>(kind)]; }
    int wilds() const { return of(kWildKind) + of(kJokerKind); }
    int points() const;
};

struct LeanMeld {
    std::int8_t team = 0;
    std::int8_t rank = 0;
    std::int8_t naturals = 0;
    std::int8_t wilds = 0;
    std::int16_t points = 0;

    int cards() const { return naturals + wilds; }
    bool isRidavez() const { return cards() >= kLeanRidavezSize; }
};

struct LeanTable {
    LeanRules rules;
    // Seats 1 .. players; entry 0 unused, as at the real table.
    std::array<LeanHand, kLeanMaxSeats + 1> hands{};
    // Top card last.
    std::array<Kind, kLeanMaxCards> stock{};
    int stockCount = 0;
    std::array<Kind, kLeanMaxCards> pile{};
    int pileCount = 0;
    std::array<LeanMeld, kLeanMaxMelds> melds{};
    int meldCount = 0;
    std::array<int, kLeanTeams> redThrees{};
    std::array<int, kLeanTeams> firstMeldTarget{};
    std::array<int, kLeanTeams> permissionsGranted{};
    // Running totals before this hand.
    std::array<int, kLeanTeams> totals{};
    // Turns in which the seat laid a card.
    std::array<int, kLeanMaxSeats + 1> meldTurns{};
    // The melds' card counts when the last seat that had not yet melded began its turn (its
    // partnership's melds only; -1 for the others): going out is concealed while they stand.
    std::array<std::int8_t, kLeanMaxMelds> snapshot{};
    // The seat on turn laid a card this turn.
    bool laidThisTurn = false;
    int current = 1;
    bool ended = false;
    // The seat whose turn ended the hand.
    int lastPlayer = 0;
    // The stockpile's last card was a red three: the hand ends with this turn.
    bool lastStockRedThree = false;

    int teamMelds(int team) const;
    bool teamHasMelded(int team) const { return teamMelds(team) > 0; }
    int ridavezsCounted(int team) const;
    int meldPoints(int team) const;
    // The meld of the partnership with that rank that can still take cards, -1 when none.
    int openMeldOf(int team, int rank) const;
    int upcard() const { return pileCount > 0 ? pile[static_cast<size_t>(pileCount - 1)] : -1; }
    bool pileHoldsWildOrRedThree() const;
    bool pileFrozenFor(int team) const;
};

constexpr int leanTeamOf(int seat) {
    return 1 - (seat % 2);
}
constexpr int leanNextSeat(int seat, int players) {
    return seat >= players ? 1 : seat + 1;
}

// The rules of one meld: rank, natural and wild cards; the seat's cards left after it.
bool meldLegal(const LeanRules& rules, int rank, int naturals, int wilds, int cardsLeftInHand);
// The hard rules of taking the pile (black three, natural pair, the exact-seven rule), as
// the engine applies them before any planner is asked.
bool pileTakeAllowed(const LeanTable& t, int seat);
// What the engine's exact-seven test for the pile gives: true when allowed.
bool exactSevenAllowsTake(const LeanTable& t, int seat);
bool mayGoOut(const LeanTable& t, int seat);

struct LeanScore {
    std::array<int, kLeanTeams> points{};
};
// The hand's points for both partnerships, by the scoring rules of the real table.
LeanScore scoreLeanHand(const LeanTable& t);

}  // namespace ridavez::expert
