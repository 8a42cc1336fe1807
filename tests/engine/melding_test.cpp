/*
 * Lays cards as the human does, by dropping sprites, and as a computer seat does, from a plan,
 * then compares the hand, the meld records, the play record, the messages and the controls. Many
 * cases turn on the difference between an older meld, which stood before this turn, and one begun
 * in this turn, which may still be unfinished or taken back. Cards go through the engine's own
 * calls after the table has been set up by hand, so the order of set-up and drop matters
 * throughout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/first_meld_progress.h"
#include "engine/human_meld_pick.h"
#include "engine/melding.h"
#include "model/play_record.h"
#include "rules_fixture.h"
#include "table/card_movement.h"
#include "table/control_names.h"
#include "table/meld_display.h"
#include "table/sprites.h"
#include "table/table_activation.h"

namespace ridavez {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::RulesTest;

constexpr CardCode kSevenOfSpades = 710;
constexpr CardCode kSevenOfHearts = 740;
constexpr CardCode kSevenOfClubs = 720;
constexpr CardCode kSevenOfDiamonds = 730;
constexpr CardCode kKingOfSpades = 1310;
constexpr CardCode kKingOfClubs = 1320;
constexpr CardCode kKingOfHearts = 1340;
constexpr CardCode kFourOfSpades = 410;
constexpr CardCode kNineOfClubs = 920;
// Wild cards share rank 17. The jokers use suits 5 and 6, while the deuces keep their own suit and
// end in 5: 1715 is spades and 1745 hearts.
constexpr CardCode kJoker = 1750;
constexpr CardCode kOtherJoker = 1760;
constexpr CardCode kWildDeuce = 1715;
constexpr CardCode kWildDeuceOfHearts = 1745;

class Melding : public testing::HumanMeldTest {
  protected:
    void SetUp() override { layOut(); }
};

// Every card that goes back from a meld says why, in words a new player understands.
struct RefusalCase {
    const char* name;
    std::vector<CardCode> meld;
    // True when the meld dropped on belongs to the other partnership.
    bool theirs;
    bool exactSeven;
    CardCode card;
    const char* firstLine;
};

class RefusedDrop : public testing::HumanMeldTest,
                    public ::testing::WithParamInterface<RefusalCase> {
  protected:
    void SetUp() override { layOut(); }
};

TEST_P(RefusedDrop, GoesBackAndSaysWhy) {
    const RefusalCase& c = GetParam();
    g.settings.exactSevenRidavez = c.exactSeven ? 1 : 0;
    const int other = 1 - team();
    const int owner = c.theirs ? other : team();
    const int target = addMeld(g, owner, c.meld, g.layout.meldArea[owner].left + 600);
    // The human's side gets kings as well. Card 1331 would fit the other side's kings by rank, so
    // ownership alone sends it back.
    if (c.theirs) olderMeld({1311, 1321, 1341});
    // Two more cards stay in the hand, so the rule about a last card cannot be the reason for the
    // refusal.
    giveHand(g, human, {c.card, kFourOfSpades, kNineOfClubs});
    const std::size_t before = meldEntries(g.meldRecords[target]).size();
    EXPECT_FALSE(drop(c.card, leftOf(target)));
    EXPECT_TRUE(wentBack(c.card));
    EXPECT_EQ(meldEntries(g.meldRecords[target]).size(), before);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_TRUE(port.messages()[0].scrolled);
    // Only the words before the first carriage return are compared; the longer explanation after
    // them is left open.
    EXPECT_EQ(port.messages()[0].text.substr(0, port.messages()[0].text.find('\r')), c.firstLine);
}

// The wild card row starts with three wild cards, 1750, 1760 and 1751, so deuce 1715 would be the
// fourth. The last row starts with seven sevens and is refused because exactSeven is on; the other
// rows leave that setting off.
INSTANTIATE_TEST_SUITE_P(
    Melds, RefusedDrop,
    ::testing::Values(RefusalCase{"OtherPartnershipsMeld",
                                  {kKingOfSpades, kKingOfClubs, kKingOfHearts},
                                  true,
                                  false,
                                  1331,
                                  "That meld belongs to"},
                      RefusalCase{"WrongRank",
                                  {kKingOfSpades, kKingOfClubs, kKingOfHearts},
                                  false,
                                  false,
                                  kSevenOfSpades,
                                  "A 7 does not fit"},
                      RefusalCase{"BlackThree",
                                  {kKingOfSpades, kKingOfClubs, kKingOfHearts},
                                  false,
                                  false,
                                  310,
                                  "A black Three cannot join"},
                      RefusalCase{"FourthWildCard",
                                  {kSevenOfSpades, kSevenOfHearts, kJoker, kOtherJoker, 1751},
                                  false,
                                  false,
                                  kWildDeuce,
                                  "A meld may hold at most"},
                      RefusalCase{"EighthCardOfAnExactRidavez",
                                  {kSevenOfSpades, kSevenOfHearts, kSevenOfClubs, kSevenOfDiamonds,
                                   711, 721, 731},
                                  false,
                                  true,
                                  741,
                                  "This Ridavez is complete."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Melding, FourthWildCardBouncesOffAnOlderMeldButStaysOnThisTurnsMeld) {
    const int sevens = olderMeld({kSevenOfSpades, kSevenOfHearts, kJoker, kOtherJoker, 1751});
    giveHand(g, human,
             {kWildDeuce, kKingOfClubs, 1321, kWildDeuceOfHearts, 1725, 1735, kFourOfSpades,
              kNineOfClubs});
    // The older meld already holds three wild cards, so the drop itself refuses another one.
    EXPECT_FALSE(drop(kWildDeuce, leftOf(sevens)));
    EXPECT_TRUE(wentBack(kWildDeuce));

    ASSERT_TRUE(drop(kKingOfClubs, farLeft()));
    const int kings = g.meldCount;
    EXPECT_EQ(g.turn.firstMeldThisTurn, kings);
    // The limit is not applied while this turn's meld is being built: two kings and four wild
    // cards go down, six entries in all. The refused deuce is used again here, which also shows
    // that it is back in the hand.
    for (CardCode card :
         {CardCode{1321}, kWildDeuce, kWildDeuceOfHearts, CardCode{1725}, CardCode{1735}})
        ASSERT_TRUE(drop(card, leftOf(kings))) << card;
    EXPECT_EQ(meldEntries(g.meldRecords[kings]).size(), 6u);
    EXPECT_EQ(meldIsValid(g, kings, false), 0);  // the discard will call it incomplete
}

// A lay that leaves one card the player could not get rid of is told at once.
TEST_F(Melding, ALayLeavingOneStuckCardIsToldAtOnce) {
    struct Case {
        const char* name;
        int mustAsk;
        bool ridavez;
        CardCode last;
        const char* reason;  // empty: no warning
    };
    // The older kings number six, so in the second row card 1332 would be the seventh and finish a
    // ridavez, and no warning is due. In the third row a ridavez exists but leave is missing; in
    // the fourth nothing stands in the way.
    const Case cases[] = {
        {"no ridavez", 0, false, kNineOfClubs, "   have not got the correct"},
        {"last card finishes a ridavez", 0, false, 1332, ""},
        {"ridavez made, no leave asked", 1, true, kNineOfClubs, "   have not got your partner's"},
        {"ridavez made, free to go out", 0, true, kNineOfClubs, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layOut();
        g.settings.mustAskPartner = c.mustAsk;
        if (c.ridavez) olderMeld({1311, 1321, 1331, 1341, 1312, 1322, 1342});
        olderMeld({kKingOfSpades, kKingOfClubs, kKingOfHearts, 1333, 1323, 1343});
        giveHand(g, human, {kSevenOfSpades, kSevenOfHearts, kSevenOfClubs, c.last});
        ASSERT_TRUE(drop(kSevenOfSpades, farLeft()));
        ASSERT_TRUE(drop(kSevenOfHearts, leftOf(g.meldCount)));
        // Two cards remain after the second seven, so it is too early for a warning.
        EXPECT_TRUE(port.messages().empty());
        // The third seven leaves just the case's last card, which is the moment the warning is
        // checked.
        ASSERT_TRUE(drop(kSevenOfClubs, leftOf(g.meldCount)));
        if (std::string(c.reason).empty()) {
            EXPECT_TRUE(port.messages().empty());
            continue;
        }
        ASSERT_EQ(port.messages().size(), 1u);
        EXPECT_NE(port.messages()[0].text.find(c.reason), std::string::npos);
    }
}

TEST_F(Melding, EveryLaidCardIsLoggedAndLeavesItsTrace) {
    olderMeld({kKingOfSpades, kKingOfClubs, kKingOfHearts});
    giveHand(g, human, {kSevenOfSpades, kFourOfSpades});
    // Read before the drop, because afterwards the card is no longer in the hand and its slot
    // cannot be looked up there.
    const int slot = slotOf(kSevenOfSpades);
    ASSERT_TRUE(drop(kSevenOfSpades, farLeft()));
    const int meld = g.meldCount;
    EXPECT_EQ(g.hands.handRank(slot, human), 0);
    EXPECT_EQ(traceSlotOf(g, human, kSevenOfSpades), slot);
    // Entries count from 1. This one names the sprite, the meld it went to, the seat and slot it
    // came from, and its place on the table.
    ASSERT_EQ(g.record.cardsPlayedCounter, 1);
    EXPECT_EQ(g.record.playRecord(kRowSprite, 1), cardSpriteIndex(g, kSevenOfSpades));
    EXPECT_EQ(g.record.playRecord(kRowDestination, 1), placeCode(kPlaceMeld, meld));
    EXPECT_EQ(g.record.playRecord(kRowSource, 1), placeCode(human, slot));
    EXPECT_EQ(g.record.playRecord(kRowX, 1), leftOf(meld));
    EXPECT_EQ(g.turn.laidCardsThisTurn, 1);
    // A bit mask with one bit for each seat, at the position of the seat's number.
    EXPECT_NE(g.turn.playersWhoMelded & (1 << human), 0);
    // Laying a card ends the chance to ask the partner, so the button goes dark.
    EXPECT_FALSE(port.control(kKnockButton).enabled);
}

TEST_F(Melding, FirstMeldPreCheckLetsTheHumanTryWhenThePlannerFindsNoPlan) {
    // The planner gives no plan (999) for a hand that cannot reach the target, and the
    // rule lets such a meld go ahead; the discard's first-meld test catches it later.
    g.teams.firstMeldTarget[team()] = 50;
    giveHand(g, human,
             {kSevenOfSpades, kSevenOfHearts, kSevenOfClubs, kFourOfSpades, kNineOfClubs});
    EXPECT_TRUE(drop(kSevenOfSpades, farLeft()));
    EXPECT_EQ(g.turn.firstMeldMode, 1);
    EXPECT_TRUE(port.messages().empty());
}

TEST_F(Melding, FirstMeldPreCheckLetsAHandThatCanReachTheTargetStart) {
    g.teams.firstMeldTarget[team()] = 50;
    giveHand(g, human,
             {kSevenOfSpades, kSevenOfHearts, kSevenOfClubs, kKingOfSpades, kKingOfClubs,
              kKingOfHearts, kJoker, kFourOfSpades, kNineOfClubs});
    ASSERT_TRUE(drop(kSevenOfSpades, farLeft()));
    EXPECT_EQ(g.turn.firstMeldMode, 1);
    // A single card laid already marks the partnership as having melded, before the target has
    // been reached.
    EXPECT_EQ(g.teams.teamHasMelded[team()], 1);
    EXPECT_TRUE(port.messages().empty());
}

TEST(FirstMeldProgress, PointsWithoutBlanksThenTheTargetWithOne) {
    EXPECT_EQ(firstMeldProgressText(0, 50), "0, the target is  50");
    EXPECT_EQ(firstMeldProgressText(85, 120), "85, the target is  120");
}

TEST_F(Melding, FirstMeldWindowFollowsTheHumansLays) {
    g.settings.showFirstMeldTarget = kFlagOn;
    g.teams.firstMeldTarget[team()] = 50;
    giveHand(g, human,
             {kSevenOfSpades, kSevenOfHearts, kSevenOfClubs, kKingOfSpades, kKingOfClubs,
              kKingOfHearts, kJoker, kFourOfSpades, kNineOfClubs});
    ASSERT_TRUE(drop(kKingOfSpades, farLeft()));
    // A king counts 10 as soon as it lies, though one or two kings are not yet a complete meld;
    // the second brings 20.
    EXPECT_EQ(port.control(kFirstMeldWindow).text, "10, the target is  50");
    EXPECT_TRUE(port.control(kFirstMeldWindow).visible);
    ASSERT_TRUE(drop(kKingOfClubs, leftOf(g.meldCount)));
    EXPECT_EQ(port.control(kFirstMeldWindow).text, "20, the target is  50");
}

TEST_F(Melding, LastCardNeedsTheRidavezsToMeldOut) {
    const int sevens = olderMeld({kSevenOfSpades, kSevenOfHearts, kSevenOfClubs});
    giveHand(g, human, {kSevenOfDiamonds});
    // The whole record is kept as text, so a refused drop that disturbed even one entry would
    // show.
    const std::string before = g.meldRecords[sevens];
    EXPECT_FALSE(drop(kSevenOfDiamonds, leftOf(sevens)));
    EXPECT_EQ(g.meldRecords[sevens], before);
    EXPECT_TRUE(wentBack(kSevenOfDiamonds));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              "This meld will leave you\r\n with no cards, but you\r\n   have not got the "
              "correct\r\n    number of Ridavezs.\r\n\r\n      You must keep a card\r\n       "
              "  in your hand.");
}

TEST_F(Melding, LastCardUnderMustAskNeedsThePartnersPermission) {
    g.settings.mustAskPartner = kTrue;
    // Seven natural kings are a finished ridavez, so the missing permission is the only thing
    // against the last card.
    olderMeld({kKingOfSpades, kKingOfClubs, kKingOfHearts, 1311, 1321, 1331, 1341});
    const int sevens = olderMeld({kSevenOfSpades, kSevenOfHearts, kSevenOfClubs});
    giveHand(g, human, {kSevenOfDiamonds});
    EXPECT_FALSE(drop(kSevenOfDiamonds, leftOf(sevens)));
    EXPECT_EQ(port.messages().at(0).text,
              "You cannot meld out now,\r\n as you have not got\r\n   your partner's "
              "permission.\r\n\r\n         Push the button before you\r\n           meld any "
              "cards in a round.");

    // Clears the refusal, so that the check for no messages at the end sees the second drop alone.
    port.clearMessages();
    // The same drop now goes through and empties the hand; nothing but this flag has changed.
    g.turn.mayGoOutThisTurn = kTrue;
    EXPECT_TRUE(drop(kSevenOfDiamonds, leftOf(sevens)));
    EXPECT_EQ(handCount(g, human), 0);
    EXPECT_TRUE(port.messages().empty());
}

TEST_F(Melding, TakingBackACardOfThisTurnReturnsItToItsSlot) {
    olderMeld({kKingOfSpades, kKingOfClubs, kKingOfHearts});
    giveHand(g, human, {kFourOfSpades, kSevenOfSpades, kNineOfClubs});
    ASSERT_TRUE(drop(kSevenOfSpades, farLeft()));
    const int meld = g.meldCount;
    const int sprite = cardSpriteIndex(g, kSevenOfSpades);
    ASSERT_EQ(playedThisTurn(g, sprite), kTrue);
    int from = 0;
    // The card returns to slot 2, where it came from, and not to the end of the hand. The meld it
    // left is handed back through the pointer.
    EXPECT_EQ(takeBackIntoHand(g, port, sprite, &from), 2);
    EXPECT_EQ(from, meld);
    EXPECT_EQ(handCode(g, human, 2), kSevenOfSpades);
    // Its one-card meld is gone, and with it this turn's first meld.
    EXPECT_EQ(g.meldCount, meld - 1);
    EXPECT_EQ(g.turn.firstMeldThisTurn, 0);
}

// The upcard taken with the pile starts a meld of its own; moved onto the partnership's
// older meld of its rank it must land there, even though the hand's fan is laid out again
// to make room for it on the way, and even when the play record had no room to log the lay.
class MovingALaidCard : public Melding, public ::testing::WithParamInterface<bool> {};

TEST_P(MovingALaidCard, OntoAnotherMeldJoinsIt) {
    const bool recordFull = GetParam();
    const int kings = olderMeld({kKingOfSpades, kKingOfClubs, kKingOfHearts});
    // The card is 1311, another copy of the spade king 1310 that already lies in the older meld.
    giveHand(g, human, {kFourOfSpades, kSevenOfSpades, kNineOfClubs, kKingOfSpades + 1});
    // A counter at capacity leaves no free entry, so the lay cannot be found again through the
    // play record.
    if (recordFull) g.record.cardsPlayedCounter = g.record.capacity();
    ASSERT_TRUE(drop(kKingOfSpades + 1, farLeft()));
    // Sets the fan to the cards now held, so that taking the king back needs one slot more and the
    // hand is laid out afresh on the way.
    g.layout.handFanSlots = handCount(g, human);
    const int sprite = cardSpriteIndex(g, kKingOfSpades + 1);
    // Puts the sprite over the older kings, as dragging would, and the pick handler then decides
    // from that position.
    port.moveSprite(sprite, leftOf(kings), g.layout.meldArea[team()].top + 300);
    EXPECT_EQ(handleMeldPick(g, port, sprite), MoveResult::goOn);
    // The older meld was the last one before the drop, so an equal count shows that the one-card
    // meld has gone.
    EXPECT_EQ(g.meldCount, kings);
    EXPECT_EQ(meldEntries(g.meldRecords[kings]).size(), 4u);
    // Slot 0 means the king is not in the hand: it passed through and did not stay there.
    EXPECT_EQ(slotOf(kKingOfSpades + 1), 0);
}

INSTANTIATE_TEST_SUITE_P(PlayRecord, MovingALaidCard, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Full" : "WithRoom"; });

// Laying the upcard taken with the pile is an obligation, not a choice: moving it from its
// own meld onto an older meld of its rank leaves the knock button as it was; any other
// card laid first asks the partner's question away.
struct KnockAfterMoveCase {
    const char* name;
    bool takenWithThePile;
    bool knockStaysEnabled;
};

class KnockAfterMovingALaidCard : public Melding,
                                  public ::testing::WithParamInterface<KnockAfterMoveCase> {};

TEST_P(KnockAfterMovingALaidCard, OnlyTheTakenUpcardKeepsTheKnockButton) {
    const KnockAfterMoveCase& c = GetParam();
    const CardCode king = kKingOfSpades + 1;
    const int kings = olderMeld({kKingOfSpades, kKingOfClubs, kKingOfHearts});
    giveHand(g, human, {kFourOfSpades, kSevenOfSpades, kNineOfClubs, king});
    g.currentPlayer = human;
    g.input.tableLocked = kFalse;
    port.enableControl(kKnockButton, true);
    // The upcard's sprite and code have to be noted before the lay, as the move can tell an
    // obligatory card from a free one only by these marks.
    if (c.takenWithThePile) {
        g.turn.pickedUpUpcard = cardSpriteIndex(g, king);
        g.turn.upcardTakenCode = king;
        layHumanCardAsNewMeld(g, port, slotOf(king));
    } else {
        ASSERT_TRUE(drop(king, farLeft()));
        // The drop has just switched the button off. It is switched on again so that both cases
        // start alike and only the move is measured.
        port.enableControl(kKnockButton, true);
    }
    ASSERT_TRUE(port.control(kKnockButton).enabled);
    const int sprite = cardSpriteIndex(g, king);
    port.moveSprite(sprite, leftOf(kings), g.layout.meldArea[team()].top + 300);
    EXPECT_EQ(handleMeldPick(g, port, sprite), MoveResult::goOn);
    EXPECT_EQ(meldEntries(g.meldRecords[kings]).size(), 4u);
    EXPECT_EQ(port.control(kKnockButton).enabled, c.knockStaysEnabled);
    // A message box closing activates the table again; that must not bring the button back.
    onTableActivated(g, port);
    EXPECT_EQ(port.control(kKnockButton).enabled, c.knockStaysEnabled);
}

INSTANTIATE_TEST_SUITE_P(Cards, KnockAfterMovingALaidCard,
                         ::testing::Values(KnockAfterMoveCase{"TakenUpcard", true, true},
                                           KnockAfterMoveCase{"HandCard", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Melding, ComputerMeldsItsPlanGroupByGroup) {
    const int seat = 1;
    addMeld(g, teamOf(seat), {kKingOfSpades, kKingOfClubs, kKingOfHearts},
            g.layout.meldArea[teamOf(seat)].left + 600);
    giveHand(g, seat, {kSevenOfSpades, kSevenOfHearts, kSevenOfClubs, 1331, kFourOfSpades});
    // In the plan the comma opens a new meld from slots 01, 02 and 03, the three sevens. The
    // semicolon brings slot 04, the king, which joins the kings already down. The four in slot 05
    // is not named and stays.
    computerMeldPlan(g, port, seat, ",010203;04");
    ASSERT_EQ(g.meldCount, 2);
    EXPECT_EQ(meldEntries(g.meldRecords[2]).size(), 3u);
    EXPECT_EQ(meldEntries(g.meldRecords[1]).size(), 4u);
    EXPECT_EQ(handCount(g, seat), 1);
    EXPECT_EQ(g.record.cardsPlayedCounter, 4);
    // Cards are logged in the plan's order, so the fourth entry is the king laid on meld 1.
    EXPECT_EQ(g.record.playRecord(kRowDestination, 4), placeCode(kPlaceMeld, 1));
    EXPECT_NE(g.turn.playersWhoMelded & (1 << seat), 0);
    EXPECT_EQ(g.turn.goOutBarredThisTurn, kFalse);
}

// The seat's partner, and the seat itself later in the turn, decide on the status: a card
// laid off that finishes a ridavez counts at once.
TEST_F(Melding, AComputerCardThatFinishesARidavezCountsAtOnce) {
    const int seat = 1;
    const int sevens = addMeld(
        g, teamOf(seat),
        {kSevenOfSpades, kSevenOfHearts, kSevenOfClubs, kSevenOfDiamonds, kJoker, kOtherJoker},
        g.layout.meldArea[teamOf(seat)].left + 600);
    // The melds were set by hand, so the status is brought up to date first. Six cards are one
    // short of a ridavez, which gives 1.
    teamRidavezStatus(g, seat);
    ASSERT_EQ(g.teams.teamMeldStatus[teamOf(seat)], 1);
    giveHand(g, seat, {kWildDeuce, kFourOfSpades, kNineOfClubs});
    // Lays slot 1, the wild deuce, as the seventh card. The status has to change within this call,
    // since nothing recomputes it before the check.
    computerLayCard(g, port, seat, 1, sevens);
    EXPECT_EQ(g.teams.teamMeldStatus[teamOf(seat)], kRidavezStatusBase + 1);
}

TEST_F(Melding, ComputerStopsOnceItsFirstMeldIsComplete) {
    const int seat = 1;
    g.teams.firstMeldTarget[teamOf(seat)] = 50;
    const int kings = addMeld(g, teamOf(seat), {kKingOfSpades, kKingOfClubs, kKingOfHearts, kJoker},
                              g.layout.meldArea[teamOf(seat)].left + 600);
    // Three kings at 10 and a joker at 50 make 80, already beyond the target of 50.
    ASSERT_EQ(meldPointsForTeam(g, kings, seat), 80);
    g.settings.mustAskPartner = kTrue;
    giveHand(g, seat, {kSevenOfSpades, kSevenOfHearts, kSevenOfClubs, kFourOfSpades});
    // The plan names three sevens that would make a valid meld, so it is the points already laid
    // that stop it and not the cards.
    computerMeldPlan(g, port, seat, ",010203", true);
    EXPECT_EQ(g.meldCount, 1);  // 80 points are not short of 50: nothing more is melded
    EXPECT_EQ(handCount(g, seat), 4);
}

TEST_F(Melding, AComputerCardTakenBackFromItsMeldFliesHomeAndIsLogged) {
    const int seat = 1;
    const int fives =
        addMeld(g, teamOf(seat), {510, 520, 530, 540}, g.layout.meldArea[teamOf(seat)].left + 600);
    // Puts the sprites in their rows first, because the end of the test compares where they stand
    // once the meld has closed up.
    layoutMeld(g, port, fives, kMeldPlace);
    // A joker is the seat's only card, so another has to come back from a meld to serve as the
    // discard.
    giveHand(g, seat, {kJoker});
    const int logged = g.record.cardsPlayedCounter;
    EXPECT_EQ(computerReclaimForDiscard(g, port, seat), fives);
    ASSERT_EQ(handCount(g, seat), 2);
    // The card lands in slot 2, behind the joker. Only its rank is checked, as any of the four
    // fives would do.
    const CardCode taken = handCode(g, seat, 2);
    EXPECT_EQ(rankOf(taken), 5);
    const int sprite = cardSpriteIndex(g, taken);
    ASSERT_EQ(g.record.cardsPlayedCounter, logged + 1);
    const int entry = g.record.cardsPlayedCounter;
    EXPECT_EQ(g.record.playRecord(kRowSprite, entry), sprite);
    EXPECT_EQ(g.record.playRecord(kRowDestination, entry), placeCode(seat, 2));
    EXPECT_EQ(g.record.playRecord(kRowSource, entry), placeCode(kPlaceMeld, fives));
    // The card went to the seat's hand and is no longer drawn on the meld, which closed up.
    EXPECT_FALSE(port.sprite(sprite).visible);
    EXPECT_EQ(port.sprite(sprite).left, handPoint(g, seat).left);
    // Three of the four fives remain, and they must stand in rows 0 to 2 without a gap, whichever
    // one was taken.
    const std::vector<MeldEntry> left = meldEntries(g.meldRecords[fives]);
    ASSERT_EQ(left.size(), 3u);
    for (size_t row = 0; row < left.size(); ++row)
        EXPECT_EQ(port.sprite(cardSpriteIndex(g, left[row].ownCode())).top,
                  meldRowTop(g, static_cast<int>(row)));
}

}  // namespace
}  // namespace ridavez
