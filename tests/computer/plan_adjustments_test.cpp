// The adjustments a computer seat applies to its meld plan, one by one and in their order.

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "test_game.h"

namespace ridavez {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::makeGame;

// The pack argument tells second copies of a card apart. Four kings of the first pack come from
// suits 1 to 4, and a fifth is written c(kKing, 1, 1), so no card has to appear twice in one test.
constexpr CardCode c(int rank, int suit, int pack = 0) {
    return makeCode(rank, suit, pack);
}
// Tests that need a second wild card add one to these bases: kJoker + 1 and kDeuce + 1 are further
// cards of the same kind, distinct from the ones a hand or meld already uses.
constexpr CardCode kJoker = kFirstJokerBase;
constexpr CardCode kDeuce = kWildDeuceBase + kClubs * 10;
constexpr int kPlayer = 1;
constexpr int kKing = kKingRank;
constexpr int kQueen = 12;
constexpr int kAce = kAceRank;

// Fills slots 1 to cards with natural spades of the second pack, ranks 4 to 8 in rotation: slot 1
// gets a five, slot 4 an eight, slot 5 a four. Higher slots are left as they were, so a hand that
// is to shrink has to be emptied first, as the KeepCardsInHand tests do for seat 3.
void fillHand(GameState& g, int seat, int cards) {
    for (int slot = 1; slot <= cards; ++slot)
        setHandCard(g, seat, slot, c(4 + slot % 5, kSpades, 1));
}

// Seat 1 to play with a long stockpile; everybody else holds eight cards.
GameState table(int players = 4) {
    GameState g = makeGame(players, 11);
    g.currentPlayer = kPlayer;
    // The deep stockpile keeps the adjustments that react to a short or empty one out of play.
    // Tests of those adjustments overwrite this count, and likewise the target of 50 below. Seat 1
    // gets no cards here; each test deals them.
    g.deck.stockCount = 40;
    g.teams.firstMeldTarget = {50, 50};
    for (int seat = 2; seat <= players; ++seat)
        fillHand(g, seat, 8);
    return g;
}

// Lays a meld directly on the table and returns its number for later comparison with an answer.
// The status call must follow addMeld so that it sees the new cards. It takes a seat, not a team,
// so team 0 is reached through seat 1 and team 1 through seat 2. Its result is ignored; it is
// called for its effect on the game state.
int meldForTeam(GameState& g, int team, std::initializer_list<CardCode> cards) {
    const int meld = addMeld(g, team, cards);
    teamRidavezStatus(g, team == 0 ? 1 : 2);
    return meld;
}

void setPile(GameState& g, std::initializer_list<CardCode> cards) {
    // The pile occupies the end of deckArray, up to and including position deckSize. With a
    // deckSize of 108, three cards would go to positions 106 to 108 and discardTop would be 106.
    // The first card listed therefore lies at discardTop and the later ones are buried beneath it.
    g.deck.discardTop = g.deck.deckSize - static_cast<int>(cards.size()) + 1;
    int position = g.deck.discardTop;
    for (const CardCode code : cards)
        g.deck.deckArray[position++] = code;
}

// Every new meld of the plan is legal: two or more natural cards of one rank, three or
// more cards, at most three wild cards and fewer wild than natural cards.
bool groupsAreLegal(const GameState& g, int player, const std::string& plan) {
    // A plan is text made of parts, each a mark followed by two-digit hand slots: ",010203;04" is
    // a new meld of slots 1 to 3 and a lay-off of slot 4. An empty plan has no parts and passes,
    // so a caller that expects melds must check for them separately.
    for (const PlanPart& part : parsePlan(plan)) {
        // Lay-offs join melds already on the table, so the rules for a new meld do not apply to
        // them.
        if (part.mark != kPlanGroupMark) continue;
        int rank = 0;
        int naturals = 0;
        int wilds = 0;
        for (const int slot : part.slots) {
            const int cardRank = g.hands.handRank(slot, player);
            // Rank 0 marks an empty slot; a plan that names one cannot be carried out.
            if (cardRank == 0) return false;
            if (isWildRank(cardRank)) {
                ++wilds;
                continue;
            }
            // While rank is still 0 no natural card has been seen, so the first one sets the rank
            // and the later ones must match it. Wild cards have left the loop body by then and
            // cannot set it.
            if (rank != 0 && cardRank != rank) return false;
            rank = cardRank;
            ++naturals;
        }
        // Two naturals and one wild card pass. Two and two fail because the wild cards are not
        // outnumbered, and three wild cards need at least four naturals. A group of wild cards
        // alone fails on the first condition.
        if (naturals < 2 || naturals + wilds < 3 || wilds > 3 || wilds >= naturals) return false;
    }
    return true;
}

// --- holdMeldsBack ---------------------------------------------------------------------

struct HoldCase {
    const char* name;
    int players;
    int stock;
    std::string plan;
    int humanCards;
    bool permission;
    // kTrue lets the plan go ahead; kFalse holds its melds back. The first case below is the one
    // that holds back, and each of the others changes one circumstance that is enough to release
    // the plan.
    int expected;
};

TEST(HoldMeldsBack, PartnerlessSeatKeepsMeldsWhileTheHumanIsFarFromGoingOut) {
    // The human (seat 2) has a meld of four eights: three cards short of a ridavez.
    const HoldCase cases[] = {
        {"two three-card melds", 2, 20, ",010203,040506", 5, false, kFalse},
        {"a seven-card group", 2, 20, ",01020304050607", 5, false, kTrue},
        {"short stockpile", 2, 6, ",010203,040506", 5, false, kTrue},
        {"permission to go out", 2, 20, ",010203,040506", 5, true, kTrue},
        {"four players", 4, 20, ",010203,040506", 5, false, kTrue},
    };
    for (const HoldCase& test : cases) {
        SCOPED_TRACE(test.name);
        GameState g = table(test.players);
        g.settings.playStyle = 1;
        g.deck.stockCount = test.stock;
        meldForTeam(g, 1, {c(8, 1), c(8, 2), c(8, 3), c(8, 4)});
        fillHand(g, 2, test.humanCards);
        giveHand(g, kPlayer,
                 {c(5, 1), c(5, 2), c(5, 3), c(6, 1), c(6, 2), c(6, 3), c(6, 4), c(9, 1)});
        // The common hand has no seven cards of one rank, so this case deals seven kings into
        // slots 1 to 7 and keeps a nine in slot 8. The case is recognised by its name, so renaming
        // it in the table means changing this text as well.
        if (std::string(test.name) == "a seven-card group") {
            giveHand(g, kPlayer,
                     {c(kKing, 1), c(kKing, 2), c(kKing, 3), c(kKing, 4), c(kKing, 1, 1),
                      c(kKing, 2, 1), c(kKing, 3, 1), c(9, 1)});
        }
        // Permission is stored as the number of the seat that has it, not as a flag.
        if (test.permission) g.turn.goOutPermission = kPlayer;
        EXPECT_EQ(holdMeldsBack(g, kPlayer, test.plan), test.expected);
    }
}

// Checks how adjustMeldPlan uses the answer of holdMeldsBack. A held-back plan still allows
// lay-offs. Once the team has begun its first meld without reaching the target, the same plan is
// melded whole, and untilFirstMeldComplete tells the caller that this holds just until the target
// is met.
TEST(HoldMeldsBack, HeldBackPlanIsNotMeldedUnlessAFirstMeldIsUnderWay) {
    GameState g = table(2);
    g.deck.stockCount = 20;
    meldForTeam(g, 1, {c(8, 1), c(8, 2), c(8, 3), c(8, 4)});
    fillHand(g, 2, 5);
    giveHand(g, kPlayer, {c(5, 1), c(5, 2), c(5, 3), c(6, 1), c(6, 2), c(6, 3), c(6, 4), c(9, 1)});
    HeadlessPort port;
    AdjustedPlan adjusted = adjustMeldPlan(g, port, kPlayer, ",010203,040506", {});
    EXPECT_EQ(adjusted.action, MeldPlanAction::layOffOnly);

    meldForTeam(g, 0, {c(7, 1), c(7, 2), c(7, 3)});  // 15 of the 50 on the table
    adjusted = adjustMeldPlan(g, port, kPlayer, ",010203,040506", {});
    EXPECT_EQ(adjusted.action, MeldPlanAction::meldWhole);
    EXPECT_TRUE(adjusted.untilFirstMeldComplete);
}

// --- frozenPileReserve -------------------------------------------------------------------

TEST(FrozenPileReserve, KeepsSmallPartsForAPileFrozenByAWildCard) {
    struct Case {
        const char* name;
        // As the case names show, 0 is very conservative, 1 sensible and 2 cowboy. The same lone
        // meld is held back under style 2 and laid under 0 and 1.
        int style;
        bool wildInPile;
        std::string plan;
        // kFalse asks for the cards to be kept for the pile, kTrue lets the plan through.
        int expected;
    };
    const Case cases[] = {
        {"cowboy holds back a lone three-card meld", 2, true, ",010203", kFalse},
        {"very conservative melds it", 0, true, ",010203", kTrue},
        {"sensible melds it", 1, true, ",010203", kTrue},
        {"pile without a wild card", 2, false, ",010203", kTrue},
        {"addition to a small meld", 1, true, ";04", kFalse},
        {"addition to a grown meld", 1, true, ";05", kTrue},
        {"a four-card meld stays", 2, true, ",01020306", kTrue},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameState g = table();
        g.settings.playStyle = test.style;
        g.turn.pileFrozen = kTrue;
        // The wild card is buried in the middle of the pile, so the reserve has to look below the
        // top card. Where the case wants no wild card, a ten takes its place and the pile is the
        // same size.
        setPile(g, {c(9, 1), test.wildInPile ? kJoker : c(10, 2), c(11, 3)});
        meldForTeam(g, 0, {c(kQueen, 1), c(kQueen, 2), c(kQueen, 3)});
        meldForTeam(g, 0, {c(kKing, 1), c(kKing, 2), c(kKing, 3), c(kKing, 4)});
        // Slots 1 to 3 and 6 are fives, slot 4 the fourth queen and slot 5 the fifth king. So
        // ";04" adds to the meld of three, ";05" to the meld of four, and ",01020306" is a new
        // meld of four fives.
        giveHand(g, kPlayer, {c(5, 1), c(5, 2), c(5, 3), c(kQueen, 4), c(kKing, 1, 1), c(5, 4)});
        EXPECT_EQ(frozenPileReserve(g, kPlayer, test.plan), test.expected);
    }
}

TEST(FrozenPileReserve, DecidesBetweenMeldingWholeAndOneMeldAtATime) {
    // The position is the same in both rounds and only the style differs, so the style alone
    // decides the action. Style 2 gets kFalse from frozenPileReserve, which becomes one meld at a
    // time; style 0 melds everything.
    for (const int style : {2, 0}) {
        SCOPED_TRACE(style);
        GameState g = table();
        g.settings.playStyle = style;
        g.turn.pileFrozen = kTrue;
        setPile(g, {c(9, 1), kJoker, c(11, 3)});
        // Five kings count 50 and meet the target, so an unfinished first meld cannot influence
        // the choice.
        meldForTeam(g, 0, {c(kKing, 1), c(kKing, 2), c(kKing, 3), c(kKing, 4), c(kKing, 1, 1)});
        giveHand(g, kPlayer, {c(5, 1), c(5, 2), c(5, 3), c(6, 1), c(7, 2), c(8, 3), c(10, 1)});
        HeadlessPort port;
        const AdjustedPlan adjusted = adjustMeldPlan(g, port, kPlayer, ",010203", {});
        EXPECT_EQ(adjusted.action,
                  style == 2 ? MeldPlanAction::oneMeldAtATime : MeldPlanAction::meldWhole);
    }
}

// --- trimWildTrios -------------------------------------------------------------------------

TEST(TrimWildTrios, DropsThreeCardMeldsWithAWildCardTheFirstMeldDoesNotNeed) {
    struct Case {
        const char* name;
        int target;
        bool melded;
        int stock;
        int checkOnly;
        std::string plan;
        std::string expectedPlan;
        int expected;
    };
    // Slots 1-3 aces (60), 4-5 kings and 6 a joker (70).
    const Case cases[] = {
        {"natural aces alone reach 50", 50, false, 40, 0, ",010203,040506", ",010203", kTrue},
        {"both needed for 120", 120, false, 40, 0, ",010203,040506", ",010203,040506", kTrue},
        {"first meld made: every wild trio goes", 50, true, 40, 0, ",040506", "", kFalse},
        {"empty stockpile", 50, true, 0, 0, ",040506", ",040506", kTrue},
        {"check only", 120, false, 40, 1, ",010203,040506", ",010203,040506", kFalse},
        {"natural melds only", 50, true, 40, 1, ",010203", ",010203", kTrue},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameState g = table();
        g.teams.firstMeldTarget = {test.target, test.target};
        g.deck.stockCount = test.stock;
        // The joker in this meld is worth 50 by itself, so the first meld is complete. It is a
        // different joker from the one in the hand.
        if (test.melded) meldForTeam(g, 0, {c(9, 1), c(9, 2), c(9, 3), c(9, 4), kJoker + 1});
        giveHand(g, kPlayer,
                 {c(kAce, 1), c(kAce, 2), c(kAce, 3), c(kKing, 1), c(kKing, 2), kJoker, c(5, 1),
                  c(6, 2)});
        // trimWildTrios edits the plan in place, so it works on a copy and the case table stays
        // constant.
        std::string plan = test.plan;
        EXPECT_EQ(trimWildTrios(g, kPlayer, plan, "", test.checkOnly), test.expected);
        EXPECT_EQ(plan, test.expectedPlan);
    }
}

// All calls use check-only mode, in which the two kings with a joker would otherwise give kFalse.
// A kTrue therefore shows that the circumstance under test switched the check off. Each
// circumstance is reset before the next is set, so that no answer rests on an earlier one.
TEST(TrimWildTrios, LeavesThePlanAloneWhenGoingOutIsUnderWayOrThePileCardsAreNotHeld) {
    GameState g = table();
    g.teams.firstMeldTarget = {50, 50};
    giveHand(g, kPlayer, {c(kKing, 1), c(kKing, 2), kJoker, c(5, 1), c(6, 2)});
    std::string plan = ",010203";
    g.teams.refusedPlayer[1] = 2;
    EXPECT_EQ(trimWildTrios(g, kPlayer, plan, "", 1), kTrue);
    g.teams.refusedPlayer[1] = 0;
    g.turn.goOutPermission = kPlayer;
    EXPECT_EQ(trimWildTrios(g, kPlayer, plan, "", 1), kTrue);
    g.turn.goOutPermission = 0;
    EXPECT_EQ(trimWildTrios(g, kPlayer, plan, "09", 1), kTrue);  // slot 9 is empty
    EXPECT_EQ(trimWildTrios(g, g.playerCount, plan, "", 1), kTrue);
    EXPECT_EQ(plan, ",010203");
}

// --- addSpareWilds --------------------------------------------------------------------------

TEST(AddSpareWilds, NeverLeavesTwoCardsUnlessGoingOut) {
    struct Case {
        const char* name;
        // An initializer_list does not own its cards. The arrays behind these lists live as long
        // as the cases table that is brace-initialised below; a Case copied out of this scope
        // would point at storage that is gone.
        std::initializer_list<CardCode> hand;
        std::string plan;
        bool permission;
        std::string expected;
    };
    // The partnership's six eights take up to three wild cards.
    const Case cases[] = {
        {"four cards: one wild card", {kDeuce, kJoker, c(5, 1), c(6, 2)}, "", false, ";02"},
        {"three cards: none", {kDeuce, kJoker, c(5, 1)}, "", false, ""},
        {"going out: all", {kDeuce, kJoker}, "", true, ";02;01"},
        {"wild card already planned",
         {kJoker, c(5, 1), c(5, 2), c(5, 3), c(6, 2), c(7, 1)},
         ";01",
         false,
         ";01"},
        {"room for three",
         {kJoker, kDeuce, kJoker + 1, kDeuce + 1, c(5, 1), c(6, 1), c(7, 1)},
         "",
         false,
         ";01;03;02"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameState g = table();
        meldForTeam(g, 0, {c(8, 1), c(8, 2), c(8, 3), c(8, 4), c(8, 1, 1), c(8, 2, 1)});
        giveHand(g, kPlayer, test.hand);
        if (test.permission) g.turn.goOutPermission = kPlayer;
        std::string plan = test.plan;
        addSpareWilds(g, kPlayer, plan);
        EXPECT_EQ(plan, test.expected);
        // With permission the hand may run empty, so the lower limit applies to the other cases
        // alone. The plan's own slots are subtracted because planned cards are still in the hand
        // at this point.
        if (!test.permission) {
            EXPECT_GT(handCount(g, kPlayer) - planSlotCount(plan), 2);
        }
    }
}

// Three eights and a joker can take one more wild card: 2 is still fewer than 3 naturals, while 3
// would not be. The hand of six could spare three wild cards, so it is the meld that sets the
// limit. The joker in slot 1 is used before the deuce.
TEST(AddSpareWilds, RoomEndsWhereWildCardsWouldCrowdTheNaturalCards) {
    GameState g = table();
    meldForTeam(g, 0, {c(8, 1), c(8, 2), c(8, 3), kJoker + 1});  // room for one more
    giveHand(g, kPlayer, {kJoker, kDeuce, c(5, 1), c(6, 1), c(7, 1), c(9, 1)});
    std::string plan;
    addSpareWilds(g, kPlayer, plan);
    EXPECT_EQ(plan, ";01");
}

// --- redirectWild ---------------------------------------------------------------------------

TEST(RedirectWild, SteersAWildCardToTheLargestMeldItCanBringToSeven) {
    GameState g = table();
    const int kings =
        meldForTeam(g, 0, {c(kKing, 1), c(kKing, 2), c(kKing, 3), c(kKing, 4), c(kKing, 1, 1)});
    const int queens = meldForTeam(g, 0, {c(kQueen, 1), c(kQueen, 2), c(kQueen, 3), c(kQueen, 4)});
    giveHand(g, kPlayer, {kJoker, kDeuce, c(kQueen, 1, 1), c(5, 1), c(6, 1)});
    const std::string plan = ";01;02";
    // Two wild cards planned: the kings reach seven with both.
    EXPECT_EQ(redirectWild(g, kPlayer, plan, 0, 1, queens), kings);
    // One wild card left: neither meld reaches seven with it.
    EXPECT_EQ(redirectWild(g, kPlayer, plan, 1, 2, queens), queens);
    // Not a wild card.
    EXPECT_EQ(redirectWild(g, kPlayer, ";03", 0, 3, queens), queens);
    // The ridavezs are made: nothing to steer.
    g.teams.teamMeldStatus[0] = kRidavezStatusBase + 1;
    // The status is set by hand just before this call, since neither meld on the table has seven
    // cards. The first call with the same arguments answered kings, so the status alone makes the
    // difference.
    EXPECT_EQ(redirectWild(g, kPlayer, plan, 0, 1, queens), queens);
}

// --- markBlackThreeGoOut --------------------------------------------------------------------

TEST(MarkBlackThreeGoOut, GrantsPermissionWhenThePlanGoesOutWithThrees) {
    struct Case {
        const char* name;
        std::string plan;
        int earlier;
        int expected;
    };
    const Case cases[] = {
        {"threes in a plan that takes all but one", ",010203;04", 0, kPlayer},
        {"two cards would stay", ",010203", 0, 0},
        {"earlier answer kept", ",010203;04", kPermissionRefused, kPermissionRefused},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameState g = table();
        meldForTeam(g, 0, {c(9, 1), c(9, 2), c(9, 3)});
        giveHand(g, kPlayer, {c(3, 1), c(3, 2), c(3, 1, 1), c(9, 4), c(5, 1)});
        g.turn.goOutPermission = test.earlier;
        markBlackThreeGoOut(g, kPlayer, test.plan);
        EXPECT_EQ(g.turn.goOutPermission, test.expected);
    }
}

// --- keepCardsInHand -----------------------------------------------------------------------

TEST(KeepCardsInHand, TrimsWhileThePartnershipNeedsCardsAndHoldsFew) {
    struct Case {
        const char* name;
        int partnerCards;
        int drawTwo;
        int upcardSlot;
        std::string expectedPlan;
        int expected;
    };
    // Seat 1 holds six cards with a plan of three fives and a king for the four kings; its
    // partner holds one card.
    const Case cases[] = {
        {"new meld trimmed", 1, 0, 0, ";04", kTrue},
        {"partner holds enough", 5, 0, 0, ",010203;04", kTrue},
        {"draw two", 1, 1, 0, ",010203;04", kTrue},
        {"upcard's meld kept, nothing else to trim", 1, 0, 2, "", kFalse},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameState g = table();
        g.settings.playStyle = 1;
        g.settings.drawTwo = test.drawTwo;
        meldForTeam(g, 0, {c(kKing, 1), c(kKing, 2), c(kKing, 3), c(kKing, 4)});
        giveHand(g, kPlayer, {c(5, 1), c(5, 2), c(5, 3), c(kKing, 1, 1), c(9, 2), c(10, 3)});
        // table() gave the partner eight cards, and fillHand would overwrite only the first few of
        // them, so the hand is emptied first.
        giveHand(g, 3, {});
        fillHand(g, 3, test.partnerCards);
        // An upcardSlot of 0 means that no group is protected. With slot 2, the group containing
        // it must stay, which leaves nothing to trim and gives kFalse.
        TurnPlanContext context;
        context.upcardSlot = test.upcardSlot;
        std::string plan = ",010203;04";
        const int answer = keepCardsInHand(g, kPlayer, plan, 0, context);
        EXPECT_EQ(answer, test.expected);
        // After kFalse the plan is not to be used, so its text is not compared.
        if (answer == kTrue) {
            EXPECT_EQ(plan, test.expectedPlan);
        }
    }
}

TEST(KeepCardsInHand, TrimsGroupAfterGroupUntilEnoughCardsStay) {
    // Seat 1 holds nine cards with a plan of three fives, three eights and a king for the
    // three kings: the kings then lack three cards of a ridavez. Trimming the fives keeps
    // five cards, no more than the three short and two to spare; the eights go as well.
    GameState g = table();
    g.settings.playStyle = 1;
    meldForTeam(g, 0, {c(kKing, 1), c(kKing, 2), c(kKing, 3)});
    giveHand(
        g, kPlayer,
        {c(5, 1), c(5, 2), c(5, 3), c(8, 1), c(8, 2), c(8, 3), c(kKing, 1, 1), c(9, 2), c(10, 3)});
    giveHand(g, 3, {});
    // One card is few enough to let the trimming start. The seat's own count then goes from 2 with
    // the whole plan to 5 without the fives and 8 without the eights; the limit of 3 + 2 = 5 has
    // to be exceeded, not just met.
    fillHand(g, 3, 1);
    std::string plan = ",010203,040506;07";
    EXPECT_EQ(keepCardsInHand(g, kPlayer, plan, 0, TurnPlanContext{}), kTrue);
    EXPECT_EQ(plan, ";07");
}

// --- checkForFirstMeldPoints ---------------------------------------------------------------

class FirstMeldRepairTest : public ::testing::Test {
  protected:
    // The pile was taken for the first meld: the upcard's kings (30) are on the table and
    // the target is 90. Slots 4-5 queens, 6 a joker, 7-9 fives, 10 a nine from the pile.
    FirstMeldRepairTest() {
        // With 30 of the 90 points on the table, a plan has to bring at least 60. The queens and
        // the joker make 70 and suffice alone; the fives make 15 and do not.
        g.teams.firstMeldTarget = {90, 90};
        meldForTeam(g, 0, {c(kKing, 1), c(kKing, 2), c(kKing, 3)});
        giveHand(g, kPlayer,
                 {c(10, 1), c(11, 2), c(12, 3, 1), c(kQueen, 1), c(kQueen, 4), kJoker, c(5, 1),
                  c(5, 2), c(5, 3), c(9, 1)});
        // Slots 1 to 3 stand for the three cards already laid. The traces are set after the hand
        // is dealt, and the remaining cards keep slots 4 to 10, the numbers that the plans in
        // these tests use.
        for (int slot = 1; slot <= 3; ++slot)
            leaveTrace(g, kPlayer, slot);
        context.upcardSlot = 1;
        context.buriedSlots = {10};
        context.makingFirstMeld = true;
    }

    // Member initialisers run before the constructor body, so the table is already set up when the
    // constructor changes the target and deals the hand.
    GameState g = table();
    TurnPlanContext context;
};

// The third argument lists the slots available for a rebuild, the fourth is the plan to check.
// Here the fives bring the total to 30 + 15 = 45, short of 90. The rebuilt plan has the queens and
// the joker, 30 + 70 = 100, and leaves the fives in the hand.
TEST_F(FirstMeldRepairTest, ShortPlanIsRebuiltFromThePileCards) {
    const std::string plan = checkForFirstMeldPoints(g, kPlayer, "040506", ",070809", context);
    EXPECT_EQ(plan, ",040506");
    EXPECT_TRUE(groupsAreLegal(g, kPlayer, plan));
}

TEST_F(FirstMeldRepairTest, PlanThatReachesTheTargetStands) {
    EXPECT_EQ(checkForFirstMeldPoints(g, kPlayer, "040506", ",040506,070809", context),
              ",040506,070809");
    // A default context has no pile taken for a first meld, so even a plan worth 15 is returned as
    // it came.
    TurnPlanContext noPile;
    EXPECT_EQ(checkForFirstMeldPoints(g, kPlayer, "040506", ",070809", noPile), ",070809");
}

TEST_F(FirstMeldRepairTest, RebuildKeepsEveryMeldLegal) {
    // Extra cards in any order, a lone nine among them, repeated slots.
    const std::string plan =
        checkForFirstMeldPoints(g, kPlayer, "0610040705080904", ",0708", context);
    // The order of the groups is left open here; the test asks for legal melds, for the lone nine
    // in slot 10 to stay out, and for the 60 points still missing. The point check matters because
    // an empty plan would pass groupsAreLegal.
    EXPECT_TRUE(groupsAreLegal(g, kPlayer, plan)) << plan;
    EXPECT_FALSE(planHoldsSlot(plan, 10));
    EXPECT_GE(planPoints(g, kPlayer, plan), 60);
}

// The three aces would add 60 to the 30 on the table and just reach 90. As they come from the
// buried part of the pile and the setting excludes it, they do not count, and the plan is rebuilt
// from the queens and the joker.
TEST_F(FirstMeldRepairTest, BuriedCardsDoNotMakeTheFirstMeldWhenThePileDoesNotCount) {
    g.settings.pileCountsForFirstMeld = 0;
    giveHand(g, kPlayer,
             {0, 0, 0, c(kQueen, 1), c(kQueen, 4), kJoker, c(5, 1), c(5, 2), c(5, 3), c(kAce, 1),
              c(kAce, 2), c(kAce, 3)});
    context.buriedSlots = {10, 11, 12};
    EXPECT_EQ(checkForFirstMeldPoints(g, kPlayer, "040506", ",101112", context), ",040506");
}

// --- check7CardRidavezError ----------------------------------------------------------------

TEST(Check7CardRidavezError, NamesTheMeldThatWildCardsMustComplete) {
    struct Case {
        const char* name;
        int target;
        int exactSeven;
        int expectedMeld;
    };
    // Four kings on the table (40); three kings (30) and two jokers (100) in hand.
    const Case cases[] = {
        {"naturals fall short, jokers reach it", 120, kTrue, 1},
        {"naturals reach it", 70, kTrue, 0},
        {"rule off", 120, kFalse, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameState g = table();
        g.settings.exactSevenRidavez = test.exactSeven;
        g.teams.firstMeldTarget = {test.target, test.target};
        g.turn.laidCardsThisTurn = 1;
        meldForTeam(g, 0, {c(kKing, 1), c(kKing, 2), c(kKing, 3), c(kKing, 4)});
        giveHand(g, kPlayer,
                 {c(kKing, 1, 1), c(kKing, 2, 1), c(kKing, 3, 1), kJoker, kJoker + 1, c(5, 1)});
        EXPECT_EQ(check7CardRidavezError(g, kPlayer), test.expectedMeld);
    }
}

// --- one meld at a time and single cards ------------------------------------------------

TEST(SingleMelds, OneMeldAtATimeLaysOnlyMeldsThatKeepEnoughCards) {
    GameState g = table();
    meldForTeam(g, 0, {c(kKing, 1), c(kKing, 2), c(kKing, 3), c(kKing, 4)});
    giveHand(g, kPlayer, {c(5, 1), c(5, 2), c(5, 3), c(kKing, 1, 1), c(9, 2), c(10, 3), c(11, 1)});
    EXPECT_TRUE(mayMeldOneAtATime(g, kPlayer));
    EXPECT_EQ(singleMeldPlan(g, kPlayer, 1, {}), ",030201");
    EXPECT_EQ(singleMeldPlan(g, kPlayer, 4, {}), "");  // kings are laid off instead
    EXPECT_EQ(singleMeldPlan(g, kPlayer, 5, {}), "");  // no meld

    giveHand(g, kPlayer, {c(5, 1), c(5, 2), c(5, 3), c(9, 2), c(10, 3)});
    EXPECT_EQ(singleMeldPlan(g, kPlayer, 1, {}), "");  // two cards would stay
    giveHand(g, kPlayer, {c(5, 1), c(5, 2), c(5, 3), c(9, 2)});
    EXPECT_FALSE(mayMeldOneAtATime(g, kPlayer));
}

TEST(SingleMelds, SingleCardsAreLaidOffUnderTheirRules) {
    GameState g = table();
    HeadlessPort port;
    const int kings = meldForTeam(g, 0, {c(kKing, 1), c(kKing, 2), c(kKing, 3), c(kKing, 4)});
    giveHand(g, kPlayer, {c(kKing, 1, 1), kJoker, c(5, 1), c(9, 2), c(10, 3), c(11, 1)});
    LayOffDecision decision = layOffDecision(g, port, kPlayer, 1, {});
    EXPECT_EQ(decision.action, LayOffAction::layOff);
    EXPECT_EQ(decision.meld, kings);
    // A wild card waits for a meld of six cards.
    EXPECT_EQ(layOffDecision(g, port, kPlayer, 2, {}).action, LayOffAction::keep);
    // The hand has not changed since the joker was kept; the new meld of six is what alters the
    // answer, since the joker makes it seven.
    const int sixes =
        meldForTeam(g, 0, {c(6, 1), c(6, 2), c(6, 3), c(6, 4), c(6, 1, 1), c(6, 2, 1)});
    decision = layOffDecision(g, port, kPlayer, 2, {});
    EXPECT_EQ(decision.action, LayOffAction::layOff);
    EXPECT_EQ(decision.meld, sixes);
    // Two cards left without the ridavezs: the card stays.
    giveHand(g, kPlayer, {c(kKing, 1, 1), c(5, 1)});
    EXPECT_EQ(layOffDecision(g, port, kPlayer, 1, {}).action, LayOffAction::keep);
    EXPECT_EQ(layOffDecision(g, port, kPlayer, 2, {}).action, LayOffAction::keep);
}

// --- the order of use ----------------------------------------------------------------------

TEST(AdjustMeldPlan, PlanThatEmptiesTheHandWithoutLeaveIsDropped) {
    GameState g = table();
    HeadlessPort port;
    meldForTeam(g, 0, {c(kKing, 1), c(kKing, 2), c(kKing, 3), c(kKing, 4)});
    giveHand(g, kPlayer, {c(5, 1), c(5, 2), c(5, 3)});
    EXPECT_EQ(adjustMeldPlan(g, port, kPlayer, ",010203", {}).action, MeldPlanAction::dropped);
}

// The control case: the five kings' 50 points meet the target, three cards remain after the plan,
// and the partner still has the eight cards from table(). None of the adjustments has a reason to
// act, so the plan text comes back unchanged.
TEST(AdjustMeldPlan, OrdinaryPlanIsMeldedWhole) {
    GameState g = table();
    HeadlessPort port;
    meldForTeam(g, 0, {c(kKing, 1), c(kKing, 2), c(kKing, 3), c(kKing, 4), c(kKing, 1, 1)});
    giveHand(g, kPlayer, {c(5, 1), c(5, 2), c(5, 3), c(kKing, 2, 1), c(9, 2), c(10, 3), c(11, 1)});
    const AdjustedPlan adjusted = adjustMeldPlan(g, port, kPlayer, ",010203;04", {});
    EXPECT_EQ(adjusted.action, MeldPlanAction::meldWhole);
    EXPECT_EQ(adjusted.plan, ",010203;04");
    EXPECT_FALSE(adjusted.untilFirstMeldComplete);
}

TEST(AdjustMeldPlan, PartnerlessSeatDropsThePartThatWouldStrandItUnlessTheFirstMeldNeedsIt) {
    struct Case {
        const char* name;
        int target;
        bool tableMeld;  // the kings are on the table already
        const char* melded;
    };
    // Melding the whole plan would leave one card after the discard, and no ridavez. The
    // plan and the table's kings make 55, or the plan's own kings and fives 45.
    const Case cases[] = {
        {"first meld reached without the stranding part", 45, true, ",010203"},
        {"first meld under way needs the stranding part", 50, true, ",010203;04"},
        {"first meld of the plan alone needs its last group", 45, false, ",040506,010203"},
        {"first meld of the plan alone reached without its last group", 30, false, ",040506"},
    };
    // With the kings on the table, 30 + 15 reaches 45 without slot 4, so that part goes; a target
    // of 50 needs its 10 points, making 55. Without a table meld, the kings' 30 satisfy a target
    // of 30 and the fives go, while 45 takes both groups. In each case the full plan leaves two
    // cards, one after the discard.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameState g = table(2);
        HeadlessPort port;
        g.deck.stockCount = 4;  // too short to hold melds back
        g.teams.firstMeldTarget = {test.target, test.target};
        std::string plan = ",010203;04";
        if (test.tableMeld) {
            meldForTeam(g, 0, {c(kKing, 1), c(kKing, 2), c(kKing, 3)});
            giveHand(g, kPlayer, {c(5, 1), c(5, 2), c(5, 3), c(kKing, 2, 1), c(9, 2), c(10, 3)});
        } else {
            // The kings now sit in slots 4 to 6 and come first in the plan, so the fives are the
            // last group and the one that may be dropped.
            plan = ",040506,010203";
            giveHand(g, kPlayer,
                     {c(5, 1), c(5, 2), c(5, 3), c(kKing, 1), c(kKing, 2), c(kKing, 3), c(9, 2),
                      c(10, 3)});
        }
        const AdjustedPlan adjusted = adjustMeldPlan(g, port, kPlayer, plan, {});
        EXPECT_EQ(adjusted.action, MeldPlanAction::meldWhole);
        EXPECT_EQ(adjusted.plan, test.melded);
    }
}

}  // namespace
}  // namespace ridavez
