#pragma once

// Counts, partnership by partnership, the plays the simulator's report calls mistakes: a
// turn ended still holding a natural card that one of the partnership's melds would take;
// a pile of kBigPile cards or more handed to the next player, and how often a wild card
// that would have frozen it was in hand; a discard the next player took the pile with
// while the discarder held a card it could not have taken it with; a wild card discarded;
// and the dash to the exit: going out while the game is far from won and a big pile lies
// on the table.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/table_state.h"

namespace ridavez::sim {

// A pile this large handed to an opponent is a gift worth counting.
inline constexpr int kBigPile = 8;
// A partnership this many points or more short of the winning score has the game to play
// for, not the hand.
inline constexpr int kFarFromWinning = 1500;

struct MistakeTotals {
    std::array<long long, kTeamCount> fittingCardKept{};
    std::array<long long, kTeamCount> bigPileHandedOn{};
    std::array<long long, kTeamCount> bigPileHandedOnHoldingWild{};
    std::array<long long, kTeamCount> pileFedWithSaferCard{};
    // The same with a natural card among the safer ones, not only a wild card to freeze it.
    std::array<long long, kTeamCount> pileFedWithSaferNatural{};
    std::array<long long, kTeamCount> wildDiscarded{};
    std::array<long long, kTeamCount> dashToExit{};
};

class MistakeCounts {
  public:
    void handBegins(const GameState& g);
    void turnStarted(const GameState& g);
    // After every move of the turn; taking the pile is the only move that empties it.
    void afterMove(const GameState& g);
    void turnEnded(const GameState& g);

    const MistakeTotals& totals() const { return totals_; }

  private:
    struct Discard {
        int seat = 0;
        CardCode card = 0;
        // The discarder's hand after the discard.
        std::vector<CardCode> kept;
    };

    struct SaferCards {
        bool any = false;
        bool natural = false;
    };

    void pileTaken();
    SaferCards saferCardsKept(const Discard& fed) const;
    void discardMade(const GameState& g);

    MistakeTotals totals_;
    std::array<int, kTeamCount> totalsBeforeHand_{};
    int seat_ = 0;
    int pileAtStart_ = 0;
    // The smallest the pile was in this turn: a discard leaves it one card larger.
    int pileLeast_ = 0;
    bool pileTakenThisTurn_ = false;
    // The last turn's discard, still the upcard.
    std::optional<Discard> lastDiscard_;
    // An opponent's discard the seat on turn may take, and the table as the turn began.
    std::optional<Discard> fed_;
    std::optional<GameState> tableAtStart_;
};

// The counts per 1000 hands, each with its count, one line each; "" for no hands.
std::string mistakeReport(const MistakeTotals& totals, int hands);

}  // namespace ridavez::sim
