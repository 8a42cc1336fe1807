#pragma once

// A computer seat's planner made a plan that goes out: by the end of the turn the seat has
// gone out, or a rule of the game refused it, and the watch can say which (the partner
// said No, the turn was barred, the plan does not make the ridavezs or the first meld, the
// pile's buried cards do not count towards a first meld made after taking it, the red
// three ended the stockpile so no discard follows, the Expert held it back for a later turn,
// or chose to keep a card and play on).
// A plan that ends any other way was
// refused by the seat's own checks disagreeing with its planner.

#include <array>
#include <string>
#include <vector>

namespace ridavez {
struct GameState;
}  // namespace ridavez

namespace ridavez::sim {

// Why a going-out plan was not carried out, when a rule says why.
enum class GoOutRefusal : int {
    partnerSaidNo,
    turnBarred,
    ridavezsShort,
    firstMeldShort,
    buriedPileCardsUncounted,
    noDiscardAfterRedThree,
    expertHeldBack,
    expertPlayedOn,
};
inline constexpr int kGoOutRefusalKinds = 8;

struct GoingOutPlanCounts {
    long long planned = 0;
    long long carriedOut = 0;
    std::array<long long, kGoOutRefusalKinds> refused{};
    long long unexplained = 0;
};

class GoingOutPlanCheck {
  public:
    void turnStarted(const GameState& g);
    void planMade(const GameState& g, const std::string& plan, int discardSlot);
    // The Expert chose to lay none of this turn's plans now.
    void expertHeldBack();
    // The Expert chose to keep a card and play on rather than go out now.
    void expertPlayedOn();
    // The problem found, "" when there is none.
    std::string turnEnded(const GameState& g);

    const GoingOutPlanCounts& counts() const { return counts_; }
    // The counts, per 1000 hands, for the run's report.
    std::string report(int hands) const;

  private:
    struct Plan {
        std::string text;
        int seat = 0;
        std::vector<GoOutRefusal> reasons;
    };

    std::vector<Plan> plans_;
    // The turn began with a discard pile and without the seat's partnership's first meld.
    bool pileAtStart_ = false;
    bool meldedAtStart_ = false;
    GoingOutPlanCounts counts_;
};

}  // namespace ridavez::sim
