#include <gtest/gtest.h>

#include "table/control_names.h"
#include "table/knock_button.h"
#include "table/table_activation.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

using testing::TableTest;

// One state of the table, and whether the knock button may be pressed in it.
struct KnockCase {
    const char* name;
    int players;
    bool humansTurn;
    bool tableLocked;
    int laidBeforeAsking;
    int mayGoOut;
    int permission;
    bool allowed;
};

constexpr int kNoPermission = 0;

class KnockButtonRule : public TableTest, public ::testing::WithParamInterface<KnockCase> {};

// The window sets the button again each time it is activated, after every message box:
// that must never bring it back where the rule keeps it off.
TEST_P(KnockButtonRule, ActivationFollowsTheRule) {
    const KnockCase& c = GetParam();
    layOut(c.players, 11);
    g.currentPlayer = c.humansTurn ? g.playerCount : 1;
    g.input.tableLocked = c.tableLocked ? kTrue : kFalse;
    g.turn.laidCardBeforeAsking = c.laidBeforeAsking;
    g.turn.mayGoOutThisTurn = c.mayGoOut;
    g.turn.goOutPermission = c.permission;
    port.enableControl(kKnockButton, !c.allowed);
    onTableActivated(g, port);
    EXPECT_EQ(knockButtonAllowed(g), c.allowed);
    EXPECT_EQ(port.control(kKnockButton).enabled, c.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KnockButtonRule,
    ::testing::Values(
        KnockCase{"HumansTurnBeforeLaying", 4, true, false, kFalse, kFalse, kNoPermission, true},
        KnockCase{"ThreePlayers", 3, true, false, kFalse, kFalse, kNoPermission, true},
        KnockCase{"TwoPlayersNever", 2, true, false, kFalse, kFalse, kNoPermission, false},
        KnockCase{"AfterACardWasLaid", 4, true, false, kTrue, kFalse, kNoPermission, false},
        KnockCase{"ComputersTurn", 4, false, true, kFalse, kFalse, kNoPermission, false},
        KnockCase{"DuringTheDeal", 6, true, true, kFalse, kFalse, kNoPermission, false},
        KnockCase{"AlreadyGranted", 4, true, false, kFalse, kTrue, 4, false},
        KnockCase{"Refused", 4, true, false, kFalse, kFalse, kPermissionRefused, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ridavez
