#pragma once

// The end of a hand: both partnerships' points, the account of them shown in the
// end-of-hand box, and the running totals.

#include <array>
#include <string>

namespace ridavez {

struct GameState;

inline constexpr int kConcealedGoingOutBonus = 200;
inline constexpr int kGoingOutBonus = 100;
inline constexpr int kUnusedPermissionPenalty = 100;
inline constexpr int kMixedRidavezBonus = 300;
inline constexpr int kNaturalRidavezBonus = 500;
inline constexpr int kRedThreeValue = 100;
inline constexpr int kAllRedThreesValue = 800;
inline constexpr int kAllRedThreesCount = 4;

// What one partnership made in the hand; each field is one figure of the hand report.
struct PartnershipScore {
    int meldPts = 0;
    int handPts = 0;
    int redThrees = 0;
    int redThreeValue = 0;
    int mixedRidavezs = 0;
    int naturalRidavezs = 0;
    int goingOutBonus = 0;
    int permissionsUnused = 0;
    int score = 0;
};

// Scores partnership k (0 or 1) for the hand that currentPlayer's turn ended. Lowers the
// partnership's permissionsGranted by the one the player used.
PartnershipScore scorePartnership(GameState& g, int team);

// The account of the hand for the end-of-hand box.
std::string handReportText(const GameState& g, const PartnershipScore& team0,
                           const PartnershipScore& team1);

// Scores the hand: keeps the score history, adds both scores to the running totals and
// sets handReport and wellDoneText. Gives both partnerships' figures.
std::array<PartnershipScore, 2> scoreHand(GameState& g);

// The names of a partnership's seats, in seat order, joined by ", ".
std::string partnershipNames(const GameState& g, int team);

}  // namespace ridavez
