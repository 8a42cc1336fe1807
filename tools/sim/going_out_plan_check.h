#pragma once

// A computer seat's planner made a plan that goes out: by the end of the turn the seat has
// gone out, or a rule of the game refused it, and the watch can say which (the partner
// said No, the turn was barred, the plan does not make the ridavezs or the first meld, the
// red three ended the stockpile so no discard follows). A plan that ends any other way
// was refused by the seat's own checks disagreeing with its planner.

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
    noDiscardAfterRedThree,
};
inline constexpr int kGoOutRefusalKinds = 5;

struct GoingOutPlanCounts {
    long long planned = 0;
    long long carriedOut = 0;
    std::array<long long, kGoOutRefusalKinds> refused{};
    long long unexplained = 0;
};

class GoingOutPlanCheck {
  public:
    void turnStarted();
    void planMade(const GameState& g, const std::string& plan, int discardSlot);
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
    GoingOutPlanCounts counts_;
};

}  // namespace ridavez::sim
