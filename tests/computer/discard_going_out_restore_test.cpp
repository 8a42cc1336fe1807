// The discard choice and the going-out decisions think on the live table: over many
// realistic tables they must leave it exactly as they found it, but for the going-out
// values the check is there to write.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "computer/discard_choice.h"
#include "computer/going_out.h"
#include "computer/going_out_shortcuts.h"
#include "computer/partner_permission.h"
#include "computer/ridavez_shortfall.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/table_state.h"
#include "random_table.h"
#include "table_difference.h"

namespace ridavez {
namespace {

using testing::makeRandomTable;
using testing::RandomTableOptions;
using testing::tableDifference;

constexpr int kTables = 300;

// Tables are numbered from 0 and the options follow from the number, so a failing table can be
// built again from its trace. Player counts, hand sizes and meld counts run through their
// combinations in 120 tables (5 x 6 x 4). Table 7, for example, gets 4 players, seat 2, 3 hand
// cards, 2 melds and 8 pile cards.
std::vector<RandomTableOptions> tableOptions() {
    static constexpr int kPlayers[] = {2, 3, 4, 5, 6};
    static constexpr int kHandCards[] = {1, 3, 6, 11, 15, 30};
    static constexpr int kMelds[] = {0, 2, 4, 10};
    std::vector<RandomTableOptions> all;
    for (int k = 0; k < kTables; ++k) {
        RandomTableOptions o;
        o.seed = static_cast<std::uint64_t>(k) + 1;
        o.players = kPlayers[k % 5];
        // Picks from seats 1 to players - 1, so the last seat is never the one tested; the inner
        // test keeps the divisor at 1 or more.
        o.player = 1 + k % (o.players - 1 > 0 ? o.players - 1 : 1);
        o.handCards = kHandCards[k % 6];
        // Table 29 would pair six players with 30 cards and gets 15 instead.
        if (o.players == 6 && o.handCards > 15) o.handCards = 15;
        o.melds = kMelds[(k / 6) % 4];
        o.pileCards = 1 + k % 25;
        all.push_back(o);
    }
    return all;
}

// Settings the decisions read, varied by table.
void varyRules(GameState& g, int k) {
    g.settings.exactSevenRidavez = k % 3 == 0 ? kTrue : kFalse;
    g.settings.mustAskPartner = k % 4 < 2 ? kTrue : kFalse;
    g.settings.twoNaturalsAlways = k % 5 == 0 ? kTrue : kFalse;
    g.settings.ridavezsToGoOut = 1 + k % 2;
    g.settings.drawTwo = k % 7 == 0 ? 1 : 0;
    // An empty stockpile has its own shortcut in goOutCheck, so every eleventh table takes that
    // path.
    if (k % 11 == 0) g.deck.stockCount = 0;
}

// The values the going-out check writes on purpose, and the generator a sound may draw on.
void acceptGoingOutValues(GameState& before, const GameState& after) {
    // Copying these from the later table hides them from the comparison; a change in a field not
    // listed here still shows.
    before.turn.goOutPermission = after.turn.goOutPermission;
    before.turn.goOutBarredThisTurn = after.turn.goOutBarredThisTurn;
    before.turn.goOutQuestionSettled = after.turn.goOutQuestionSettled;
    before.turn.partnerGrantedGoOut = after.turn.partnerGrantedGoOut;
    before.turn.goOutRefusalUnsaid = after.turn.goOutRefusalUnsaid;
    before.teams.permissionsGranted = after.teams.permissionsGranted;
    before.teams.refusedPlayer = after.teams.refusedPlayer;
    before.random = after.random;
}

TEST(DiscardAndGoingOut, LeaveTheTableAsFound) {
    const std::vector<RandomTableOptions> options = tableOptions();
    for (int k = 0; k < static_cast<int>(options.size()); ++k) {
        const RandomTableOptions& o = options[k];
        SCOPED_TRACE("table " + std::to_string(k));
        GameState g = makeRandomTable(o);
        varyRules(g, k);
        const int p = o.player;
        // Copied after varyRules, so that the changed settings are part of what was found.
        const GameState found = g;

        const int slot = chooseDiscard(g, p);
        // Slot 0 is right for an empty hand alone; otherwise the choice must name a slot that
        // still holds a card.
        EXPECT_TRUE(handCount(g, p) == 0 ? slot == 0 : slotHoldsCard(g, p, slot)) << slot;
        // The results are dropped: these calls are here for what they might leave behind on the
        // table.
        deadCardForExactSeven(g, p);
        cardsShortOfRidavezs(g, p, "");
        wildRoom(g, p);
        goOutNowAttractive(g, p);
        for (int seat = 1; seat <= g.playerCount; ++seat)
            canAddMakesRidavez(g, seat);
        // Stops the test at once, because the expected table below starts from found.
        ASSERT_EQ(tableDifference(found, g), "");

        HeadlessPort port;
        GameState expected = found;
        partnerAnswer(g, p);
        // The chosen discard as a plan with a two-digit slot: 7 gives ;07, 12 gives ;12, and slot
        // 0 an empty plan.
        const std::string plan =
            slot != 0 ? ";" + std::string(slot < 10 ? "0" : "") + std::to_string(slot) : "";
        // The four calls share one table, so values written by one are still there for the next.
        for (int mode : {kModeKeepDiscard, kModeMeldAll}) {
            goOutCheck(g, port, p, "", mode, kAskPartner);
            goOutCheck(g, port, p, plan, mode, kAskPartner);
        }
        std::vector<int> threes;
        const int threesOut = meldBlackThreesToGoOut(g, port, p, threes, kAskPartner);
        acceptGoingOutValues(expected, g);
        // When the threes do go out they leave the hand, so the tables are compared just when the
        // call said no.
        if (threesOut == kFalse) {
            EXPECT_EQ(tableDifference(expected, g), "");
        }
    }
}

TEST(DiscardAndGoingOut, GoingOutWithThreeCardsLeavesTheTableAsFound) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomTableOptions o;
        o.seed = seed;
        o.handCards = 3;
        // Gives 2 to 7 melds: seed 1 asks for 3, seed 6 for 2.
        o.melds = 2 + static_cast<int>(seed % 6);
        GameState g = makeRandomTable(o);
        // Marks the team as having its ridavez whatever melds were drawn; with kMeldedNoRidavez
        // here goOutWithThreeCards returns an empty plan.
        g.teams.teamMeldStatus[teamOf(o.player)] = kRidavezStatusBase + 1;
        GameState expected = g;
        HeadlessPort port;
        goOutWithThreeCards(g, port);
        acceptGoingOutValues(expected, g);
        EXPECT_EQ(tableDifference(expected, g), "");
    }
}

}  // namespace
}  // namespace ridavez
