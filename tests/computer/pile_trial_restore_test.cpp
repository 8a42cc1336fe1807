// The pile trials and the plan adjustments think on the live table: over many random
// tables, each of them must leave the whole game state as it found it, but for the going-out
// values and the wild card the rules let them record.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "computer/meld_planner.h"
#include "computer/pile_decision.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "computer/trial_snapshot.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "table_difference.h"
#include "test_game.h"

namespace ridavez {
namespace {

using testing::makeGame;
using testing::tableDifference;

// Both tests walk seeds 1 to kTables, and their closing checks scale with it: at 250 more than 12
// tables must let the pile be taken and more than 62 must give a meld plan. Raising it widens the
// search without touching those checks.
constexpr int kTables = 250;
constexpr int kMaxPile = 30;
constexpr int kMaxHand = 16;
constexpr int kFirstMeldTargets[] = {0, 50, 90, 120};

// Draws from the game's generator, so a seed fixes a table.
int pick(GameState& g, int low, int high) {
    // Both ends can be drawn: the span is widened by one because below stays under its argument,
    // as the shuffle also relies on. pick(g, 0, 3) thus gives 0 to 3, which fits the four entries
    // of kFirstMeldTargets.
    return low + g.random.below(high - low + 1);
}

std::vector<CardCode> shuffledDeck(GameState& g) {
    // Position 0 of deckArray holds no card, since stock and pile are stored from 1 up to
    // deckSize, so the copy starts at the second element.
    std::vector<CardCode> cards(g.deck.deckArray.begin() + 1, g.deck.deckArray.end());
    // Swaps from the back, with the partner drawn from positions 0 to i, so a card may also stay
    // where it is.
    for (int i = static_cast<int>(cards.size()) - 1; i > 0; --i)
        std::swap(cards[i], cards[g.random.below(i + 1)]);
    return cards;
}

// Hands out the first match in the shuffled pool and erases it, so the same pool entry can't reach
// two places on the table. Returns 0 when no match is left, which callers must test before using
// the code.
CardCode takeCard(std::vector<CardCode>& pool, bool (*wanted)(CardCode, int), int rank) {
    const auto at =
        std::find_if(pool.begin(), pool.end(), [&](CardCode code) { return wanted(code, rank); });
    if (at == pool.end()) return 0;
    const CardCode code = *at;
    pool.erase(at);
    return code;
}

bool ofRank(CardCode code, int rank) {
    return rankOf(code) == rank;
}
// The rank is ignored; the parameter is there so that the function fits the pointer type takeCard
// expects.
bool wildCard(CardCode code, int) {
    return isWild(code);
}

// A legal meld of a random rank for the team, made of cards still in the pool.
void addRandomMeld(GameState& g, std::vector<CardCode>& pool, int team) {
    const int rank = pick(g, 4, kKingRank);
    const int naturals = pick(g, 2, 7);
    std::string entries;
    int taken = 0;
    for (int i = 0; i < naturals; ++i) {
        const CardCode code = takeCard(pool, ofRank, rank);
        if (code == 0) break;
        entries += meldEntryText(code, team);
        ++taken;
    }
    // Wild cards stay fewer than the naturals actually found: two naturals allow one. If no
    // natural was found the limit is -1, and the loop below doesn't run.
    const int wilds = std::min(pick(g, 0, 2), taken - 1);
    // The second condition caps the meld at seven cards: with six naturals one wild card may join,
    // with seven none.
    for (int i = 0; i < wilds && taken + i < 7; ++i) {
        if (const CardCode code = takeCard(pool, wildCard, 0); code != 0)
            entries += meldEntryText(code, team);
    }
    // Two naturals without a wild card end here, for example. Cards already drawn don't go back to
    // the pool, so they are simply absent from this table.
    if (taken < 2 || taken + wilds < 3) return;
    const int meld = createMeld(g, 1000 + 100 * g.meldCount, entries);
    normaliseMeld(g, meld);
    // The meld is created directly instead of being played, so the flag that the team has melded
    // is set by hand.
    g.teams.teamHasMelded[team] = 1;
}

// The rarer rules come up less often: twoNaturalsAlways for one draw in four, exactSevenRidavez
// and mustAskPartner for one in three, drawTwo for one in six.
void randomSettings(GameState& g) {
    Settings& s = g.settings;
    s.pileCountsForFirstMeld = pick(g, 0, 1);
    s.twoNaturalsAlways = pick(g, 0, 3) == 0 ? kTrue : kFalse;
    s.exactSevenRidavez = pick(g, 0, 2) == 0 ? kTrue : kFalse;
    s.drawTwo = pick(g, 0, 5) == 0 ? 1 : 0;
    s.playStyle = pick(g, 0, 2);
    s.mustAskPartner = pick(g, 0, 2) == 0 ? kTrue : kFalse;
    s.ridavezsToGoOut = pick(g, 1, 2);
}

GameState randomTable(int seed) {
    GameState seedGame;
    // The number of players has to be known before makeGame can run, so it is drawn from a
    // throwaway game. Its generator, already advanced, is then copied into the real one, and the
    // whole table follows from the seed.
    seedGame.random.seed(static_cast<std::uint64_t>(seed));
    const int players = 2 + seedGame.random.below(5);
    GameState g = makeGame(players, 11);
    g.random = seedGame.random;
    randomSettings(g);
    std::vector<CardCode> pool = shuffledDeck(g);
    for (int team = 0; team < kTeamCount; ++team) {
        const int melds = pick(g, 0, 3);
        for (int i = 0; i < melds; ++i)
            addRandomMeld(g, pool, team);
        g.teams.firstMeldTarget[team] = kFirstMeldTargets[pick(g, 0, 3)];
        // Runs after the team's melds are laid so that it sees them all, and before teamMeldStatus
        // helps decide whether the pile is frozen.
        teamRidavezStatus(g, team == 0 ? 1 : 2);
    }
    // Removed before dealing, so no hand, pile or stock below contains a red three.
    pool.erase(
        std::remove_if(pool.begin(), pool.end(), [](CardCode code) { return isRedThree(code); }),
        pool.end());
    for (int seat = 1; seat <= players; ++seat) {
        const int cards = pick(g, 1, kMaxHand);
        // Hands are dealt in seat order, and a late seat may get fewer cards than drawn if the
        // pool runs out.
        for (int slot = 1; slot <= cards && !pool.empty(); ++slot) {
            setHandCard(g, seat, slot, pool.back());
            pool.pop_back();
        }
    }
    const int pileCards = std::min<int>(pick(g, 1, kMaxPile), static_cast<int>(pool.size()));
    // The pile fills the far end of deckArray. With a deckSize of 108 and three cards, discardTop
    // is 106 and the cards lie at 106 to 108.
    g.deck.discardTop = g.deck.deckSize - pileCards + 1;
    for (int i = 0; i < pileCards; ++i) {
        g.deck.deckArray[g.deck.discardTop + i] = pool.back();
        pool.pop_back();
    }
    // Hands and pile took cards from the back of the pool, while the stock reads from its front
    // and is capped by what remains. No pool entry is therefore used twice, though these aren't
    // erased.
    const int stock = std::min<int>(pick(g, 0, 40), static_cast<int>(pool.size()));
    for (int i = 1; i <= stock; ++i)
        g.deck.deckArray[i] = pool[static_cast<size_t>(i - 1)];
    g.deck.stockCount = stock;
    g.currentPlayer = pick(g, 1, players - 1);
    const int team = teamOf(g.currentPlayer);
    bool pileHasPrize = false;
    for (int p = g.deck.discardTop; p <= g.deck.deckSize; ++p)
        pileHasPrize =
            pileHasPrize || isWild(g.deck.deckArray[p]) || isRedThree(g.deck.deckArray[p]);
    // The conditional operator binds more loosely than ||, so the pile is frozen if either test
    // holds: a meld status of 0 or a prize card in the pile.
    g.turn.pileFrozen = g.teams.teamMeldStatus[team] == 0 || pileHasPrize ? kTrue : kFalse;
    g.turn.laidCardsThisTurn = pick(g, 0, 1);
    if (pick(g, 0, 5) == 0) g.teams.refusedPlayer[team] = g.currentPlayer == 1 ? 3 : 1;
    return g;
}

// The values a decision may leave changed: goOutPermission and what goOutCheck records when
// it asks or announces, pileNeedsWild, and blackThreeOnPile that the pile decision clears.
std::string decisionDifference(GameState before, const GameState& after) {
    // The permitted fields are copied from after into before, which is a by-value copy, so they
    // compare equal. A change in another field that tableDifference compares still shows, and a
    // newly permitted field must be added here.
    before.turn.goOutPermission = after.turn.goOutPermission;
    before.turn.pileNeedsWild = after.turn.pileNeedsWild;
    before.turn.goOutBarredThisTurn = after.turn.goOutBarredThisTurn;
    before.turn.goOutQuestionSettled = after.turn.goOutQuestionSettled;
    before.turn.partnerGrantedGoOut = after.turn.partnerGrantedGoOut;
    before.turn.goOutRefusalUnsaid = after.turn.goOutRefusalUnsaid;
    before.turn.blackThreeOnPile = after.turn.blackThreeOnPile;
    before.teams.refusedPlayer = after.teams.refusedPlayer;
    before.teams.permissionsGranted = after.teams.permissionsGranted;
    return tableDifference(before, after);
}

template <typename Decision>
void expectTableKept(GameState& g, const char* name, Decision decide) {
    // Only the decision's own effect is compared. The table isn't reset afterwards, so the next
    // decision starts with the permitted values this one left.
    const GameState before = g;
    decide();
    EXPECT_EQ(decisionDifference(before, g), "") << name;
}

TEST(TrialRestore, PileTrialsLeaveTheTableAsTheyFoundIt) {
    HeadlessPort port;
    int taken = 0;
    for (int seed = 1; seed <= kTables; ++seed) {
        SCOPED_TRACE(seed);
        GameState g = randomTable(seed);
        const int player = g.currentPlayer;
        PilePlan plan;
        expectTableKept(g, "pickUpDiscardPile1", [&] {
            if (pickUpDiscardPile1(g, port, player, plan) != 0) ++taken;
        });
        expectTableKept(g, "tryKeepingOneCard", [&] { tryKeepingOneCard(g, port, player, plan); });
        expectTableKept(g, "tryKeepingTwoCards",
                        [&] { tryKeepingTwoCards(g, port, player, plan); });
        expectTableKept(g, "pilePlannerVerdict",
                        [&] { pilePlannerVerdict(g, port, player, plan); });
        expectTableKept(g, "decideTakePile", [&] { decideTakePile(g, port, player, plan); });
        expectTableKept(g, "tryTakeWholePile", [&] {
            // A nonzero answer leaves the pile taken, so the test puts the table back from the
            // snapshot. On zero nothing is restored here, and tryTakeWholePile must have undone
            // its own trial.
            const TrialSnapshot snapshot = takeTrialSnapshot(g, player);
            PilePlan whole;
            whole.upcardPlan = "01";
            if (tryTakeWholePile(g, port, player, whole) != 0) restoreTrialSnapshot(g, snapshot);
        });
    }
    // Guards against an empty success: if the pile were hardly ever taken, the comparisons above
    // would prove little.
    EXPECT_GT(taken, kTables / 20);
}

TEST(TrialRestore, PlanAdjustmentsLeaveTheTableAsTheyFoundIt) {
    HeadlessPort port;
    int plansSeen = 0;
    for (int seed = 1; seed <= kTables; ++seed) {
        SCOPED_TRACE(seed);
        GameState g = randomTable(seed);
        const int player = g.currentPlayer;
        int cardsLeft = 0;
        int discardSlot = 0;
        int discardValue = 0;
        std::string plan;
        // Planning only prepares the input and isn't itself compared; the comparisons begin with
        // holdMeldsBack.
        planMelds(g, port, player, cardsLeft, discardSlot, discardValue, plan);
        if (!plan.empty()) ++plansSeen;
        TurnPlanContext context;
        context.makingFirstMeld = g.teams.teamHasMelded[teamOf(player)] == 0;
        // trimWildTrios, keepCardsInHand and addSpareWilds edit the text in place, so they get a
        // scratch copy that is refilled from the untouched plan in between.
        std::string work = plan;
        expectTableKept(g, "holdMeldsBack", [&] { holdMeldsBack(g, player, plan); });
        expectTableKept(g, "markBlackThreeGoOut", [&] { markBlackThreeGoOut(g, player, plan); });
        expectTableKept(g, "trimWildTrios check", [&] { trimWildTrios(g, player, work, "", 1); });
        expectTableKept(g, "trimWildTrios", [&] { trimWildTrios(g, player, work, "", 0); });
        work = plan;
        expectTableKept(g, "keepCardsInHand",
                        [&] { keepCardsInHand(g, player, work, 0, context); });
        expectTableKept(g, "frozenPileReserve", [&] { frozenPileReserve(g, player, plan); });
        work = plan;
        expectTableKept(g, "addSpareWilds", [&] { addSpareWilds(g, player, work); });
        expectTableKept(g, "redirectWild", [&] {
            const std::vector<PlanPart> parts = parsePlan(work);
            for (size_t i = 0; i < parts.size(); ++i)
                redirectWild(g, player, work, static_cast<int>(i), parts[i].slots.front(), 1);
        });
        expectTableKept(g, "checkForFirstMeldPoints", [&] {
            // A changed copy of the context forces the case of a first meld with the upcard in
            // slot 1 on tables where it wouldn't arise. The shared context stays as it was for the
            // later calls.
            TurnPlanContext taken = context;
            taken.upcardSlot = 1;
            taken.makingFirstMeld = true;
            checkForFirstMeldPoints(g, player, "01020304", plan, taken);
        });
        expectTableKept(g, "check7CardRidavezError", [&] { check7CardRidavezError(g, player); });
        expectTableKept(g, "single melds and lay-offs", [&] {
            mayMeldOneAtATime(g, player);
            // Runs to the capacity of the hand and not to its card count, so empty slots are tried
            // as well.
            for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
                singleMeldPlan(g, player, slot, context);
                layOffDecision(g, port, player, slot, context);
            }
        });
        expectTableKept(g, "adjustMeldPlan",
                        [&] { adjustMeldPlan(g, port, player, plan, context); });
    }
    EXPECT_GT(plansSeen, kTables / 4);
}

}  // namespace
}  // namespace ridavez
