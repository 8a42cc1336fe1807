/*
 * Checks who may get rid of a last card, how a partner's leave is asked for, and what the table is
 * told afterwards. The tests place hands, piles and melds straight into the state, call one engine
 * function, and read the result from the state and the headless port. They share the turn's
 * permission field, which holds 0 for no answer, the asking seat's number for leave given, or
 * kPermissionRefused. It has to be set after layOut and before the call under test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/discarding.h"
#include "engine/going_out.h"
#include "model/play_record.h"
#include "rules_fixture.h"
#include "table/control_names.h"

namespace ridavez {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::RulesTest;

// A code is rank, suit and copy written together: 410 is rank 4, suit 1, copy 0, and 1342 is rank
// 13, suit 4, copy 2.
constexpr CardCode kFourOfSpades = 410;
constexpr CardCode kNineOfClubs = 920;
constexpr CardCode kJoker = 1750;

class GoingOut : public RulesTest {
  protected:
    void SetUp() override { layOut(); }
    // Seven natural kings make one ridavez, with no wild card that a rule on wild cards could
    // catch on.
    void ridavezFor(int team) { addMeld(g, team, {1311, 1321, 1331, 1341, 1312, 1322, 1332}); }
};

TEST_F(GoingOut, AComputerDiscardTravelsAndIsLoggedAndForgotten) {
    giveHand(g, 1, {kFourOfSpades, kJoker});
    // Known cards are kept as rank and suit without the copy, so 1750 is noted as 175. The note
    // sits in row 1 although the joker lies in hand cell 2: the two are not numbered alike.
    g.hands.knownCards(1, 1) = 175;  // the joker was seen entering the hand
    setPiles({kNineOfClubs}, {kNineOfClubs});
    discardCard(g, port, 1, 2);
    EXPECT_EQ(g.deck.deckArray[g.deck.discardTop], kJoker);
    // Once the joker lies on the pile it must no longer count as known in the hand.
    EXPECT_EQ(g.hands.knownCards(1, 1), 0);
    EXPECT_EQ(traceSlotOf(g, 1, kJoker), 2);
    // Entries of the play record count from 1, and the source names both the seat and the cell the
    // card left.
    EXPECT_EQ(g.record.playRecord(kRowSource, 1), placeCode(1, 2));
    EXPECT_EQ(port.control(controlName(kScoreLabel, kFrozenNotice)).text,
              "Pile Frozen to Both Teams");
}

// A seat's last card leaves its hand only when going out is allowed: the partnership's
// ridavezs, and leave where the partner must be asked. Otherwise the seat keeps it.
TEST_F(GoingOut, AComputerDiscardsItsLastCardOnlyWhenItMayGoOut) {
    struct Case {
        const char* name;
        int players;
        int mustAsk;
        bool ridavez;
        // 0 for no leave, 1 for leave held by seat 1 itself, which is the seat that plays here, or
        // the refusal mark.
        int permission;
        // Stored as the settled question. Leave counts only together with it where the partner
        // must be asked.
        bool partnerAsked;
        bool plannerNamedDiscard;
        bool goesOut;
    };
    // Permission 1 lets the seat out in the sixth row, where the question is settled, but not in
    // the ninth, where it is not. With two players there is no partner to ask, so mustAsk changes
    // nothing. In the last row a refusal holds the card back even though asking was not required.
    const Case cases[] = {
        {"three jacks but no ridavez", 4, kFalse, false, 0, false, true, false},
        {"six players, three jacks but no ridavez", 6, kFalse, false, 0, false, true, false},
        {"leave held but no ridavez", 4, kTrue, false, 1, true, true, false},
        {"no ridavez with two players", 2, kTrue, false, 0, false, true, false},
        {"the ridavez without need to ask", 4, kFalse, true, 0, false, true, true},
        {"the ridavez and the partner's leave", 4, kTrue, true, 1, true, true, true},
        {"the ridavez but no leave where it must be asked", 4, kTrue, true, 0, false, true, false},
        {"the ridavez, no leave and no discard named", 4, kTrue, true, 0, false, false, false},
        {"leave the seat gave itself, the partner never asked", 4, kTrue, true, 1, false, true,
         false},
        {"the ridavez with two players", 2, kTrue, true, 0, false, true, true},
        {"the ridavez after a refusal", 4, kFalse, true, kPermissionRefused, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each row keeps the melds and answers of the row before out of this one.
        layOut(c.players, 3);
        g.settings.mustAskPartner = c.mustAsk;
        g.turn.goOutPermission = c.permission;
        g.turn.goOutQuestionSettled = c.partnerAsked ? kTrue : kFalse;
        if (c.ridavez) ridavezFor(0);
        // The partnership has melded in each row, so a refusal cannot come from having no meld on
        // the table.
        addMeld(g, 0, {1141, 1111, 1121});
        giveHand(g, 1, {kFourOfSpades});
        setPiles({kNineOfClubs}, {kNineOfClubs});
        EXPECT_EQ(computerDiscardStep(g, port, 1, 1, c.plannerNamedDiscard), c.goesOut);
        // The count shows that the card really left or stayed, whatever the return value says.
        EXPECT_EQ(handCount(g, 1), c.goesOut ? 0 : 1);
    }
}

TEST_F(GoingOut, ARefusedComputerKeepsItsLastCard) {
    giveHand(g, 1, {kFourOfSpades});
    setPiles({kNineOfClubs}, {kNineOfClubs});
    g.turn.goOutPermission = kPermissionRefused;
    EXPECT_FALSE(computerDiscardStep(g, port, 1, 1, true));
}

TEST_F(GoingOut, WithPermissionACardIsLaidOffRatherThanDiscarded) {
    ridavezFor(0);
    const int kings = g.meldCount;
    // King 1342 fits the kings of the ridavez and is not yet among them; the other two cards fit
    // no meld.
    giveHand(g, 1, {1342, kFourOfSpades, kNineOfClubs});
    setPiles({kNineOfClubs}, {kNineOfClubs});
    EXPECT_EQ(layOffInsteadOfDiscard(g, 1, 1), 0);  // no permission held
    g.turn.goOutPermission = 1;
    // The result is the number of the meld to lay off on, while 0 means that there is none and the
    // discard goes ahead.
    EXPECT_EQ(layOffInsteadOfDiscard(g, 1, 1), kings);
    // Permission is still held, so the empty stockpile alone turns the answer back to 0.
    setPiles({}, {kNineOfClubs});
    EXPECT_EQ(layOffInsteadOfDiscard(g, 1, 1), 0);  // not with an empty stockpile
}

// The word to the table after a computer seat went out says what happened: "with
// permission" only for leave a computer partner gave; the human's own partners, who asked
// the human, and seats that announced their decision already get no second word.
TEST_F(GoingOut, MessagesAfterAComputerWentOut) {
    struct Case {
        int players;
        int mustAsk;
        int seat;
        int permission;
        int settled;
        const char* text;  // nullptr: no message
    };
    constexpr const char* kGoneOut = "   has \r\n    gone out";
    constexpr const char* kWithPermission = "   has \r\n    gone out with permission";
    // With four players seat 2 is the human's partner and gets the plain words, while seat 1 has a
    // computer partner and went out with permission. Seat 2 of three and seat 1 of two have no
    // partner, and nothing is shown. Where asking is not required, a settled question silences the
    // message too.
    const Case cases[] = {
        {4, kTrue, 2, 2, kTrue, kGoneOut},        {3, kTrue, 1, 1, kTrue, kGoneOut},
        {5, kTrue, 3, 3, kTrue, kGoneOut},        {6, kTrue, 4, 4, kTrue, kGoneOut},
        {4, kTrue, 1, 1, kTrue, kWithPermission}, {5, kTrue, 2, 2, kTrue, kWithPermission},
        {6, kTrue, 5, 5, kTrue, kWithPermission}, {3, kTrue, 2, 2, kTrue, nullptr},
        {2, kTrue, 1, 1, kTrue, nullptr},         {4, kFalse, 1, 0, kFalse, kGoneOut},
        {4, kFalse, 1, 1, kTrue, nullptr},        {6, kFalse, 3, 0, kFalse, kGoneOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.players << " players, seat " << c.seat);
        layOut(c.players);
        g.settings.mustAskPartner = c.mustAsk;
        g.turn.goOutPermission = c.permission;
        g.turn.goOutQuestionSettled = c.settled;
        // The message is shown after the last card has gone, so the hand is empty.
        giveHand(g, c.seat, {});
        showComputerWentOutMessage(g, port, c.seat);
        if (c.text == nullptr) {
            EXPECT_TRUE(port.messages().empty());
        } else {
            ASSERT_EQ(port.messages().size(), 1u);
            EXPECT_EQ(port.messages()[0].text, g.playerNames(1, c.seat) + "\r\n" + c.text);
        }
    }
}

TEST_F(GoingOut, DecliningToAskEnablesTheKnockButtonAgain) {
    g.currentPlayer = g.playerCount;
    g.input.tableLocked = kFalse;
    port.queueAnswer(MessageAnswer::no);
    askPartnerToGoOut(g, port);
    EXPECT_EQ(port.messages().at(0).text, "Do you want to ask you partner to let you go out now?");
    EXPECT_EQ(port.messages().at(0).title, "Your choice");
    // Declining is not a refusal: the permission stays at 0 and the button comes back, so the
    // human can still ask later.
    EXPECT_EQ(g.turn.mayGoOutThisTurn, kFalse);
    EXPECT_EQ(g.turn.goOutPermission, 0);
    EXPECT_TRUE(port.control(kKnockButton).enabled);
}

// With six players seats 2 and 4 are the human's partners and 2 is asked; with five they are 1 and
// 3, and 1 is asked.
TEST_F(GoingOut, TheHumanAsksTheLowestPartner) {
    EXPECT_EQ(humansAskedPartner(g), 2);
    layOut(3);
    EXPECT_EQ(humansAskedPartner(g), 1);
    layOut(6);
    EXPECT_EQ(humansAskedPartner(g), 2);
    layOut(5);
    EXPECT_EQ(humansAskedPartner(g), 1);
}

TEST_F(GoingOut, AnAnswerToTheKnockIsAnnouncedAndRecorded) {
    // This is the human's yes to being asked whether to ask. The partner's own answer arrives as
    // the second message.
    port.queueAnswer(MessageAnswer::yes);
    askPartnerToGoOut(g, port);
    ASSERT_EQ(port.messages().size(), 2u);
    const std::string& answer = port.messages()[1].text;
    EXPECT_TRUE(port.messages()[1].scrolled);
    EXPECT_EQ(g.turn.goOutQuestionSettled, kTrue);
    // The setup does not fix the partner's answer, so both are accepted, and the message, the
    // permission and the turn's flag must then agree with one another.
    if (g.turn.goOutPermission == human) {
        EXPECT_EQ(answer,
                  "Gandalf has\r\n granted permission\r\n   for you to\r\n      go out now.");
        EXPECT_EQ(g.teams.permissionsGranted[teamOf(human)], 1);
        EXPECT_EQ(g.turn.mayGoOutThisTurn, kTrue);
    } else {
        EXPECT_EQ(answer,
                  "Gandalf has\r\n REFUSED permission\r\n   for you to\r\n      go out now.");
        EXPECT_EQ(g.turn.goOutPermission, kPermissionRefused);
        EXPECT_EQ(g.turn.mayGoOutThisTurn, kFalse);
        EXPECT_FALSE(port.control(kKnockButton).enabled);
    }
}

// The human asks its partner, a seat the Expert plays: the Expert answers by its own
// judgement. Near the winning score, the opponents as close with a ridavez of jacks, going
// out wins the game and it grants; far from it, holding the rich pile it took (two queens
// for the queens, two jokers and five aces, seen by all), it refuses, and the refusal
// leaves the table as any partner's No does.
TEST_F(GoingOut, TheHumansExpertPartnerAnswersByItsOwnJudgement) {
    for (const bool winsTheGame : {true, false}) {
        SCOPED_TRACE(winsTheGame ? "going out wins the game" : "far from the winning score");
        layOut();
        const int team = teamOf(human);
        const int partner = humansAskedPartner(g);
        g.currentPlayer = human;
        g.settings.mustAskPartner = kTrue;
        // Marks the seats of the human's partnership, the human's own included, as played by the
        // Expert and clears the others.
        for (int seat = 1; seat <= g.playerCount; ++seat)
            g.expert.seats[static_cast<size_t>(seat)] = teamOf(seat) == team;
        g.expert.budgetMs = 5;
        g.teams.firstMeldTarget = {50, 50};
        // Sixty cards keep the stockpile far from its end, so that a hand about to run out does
        // not sway the decision.
        setPiles(std::vector<CardCode>(60, 951), {441});
        ridavezFor(team);
        addMeld(g, team, {1211, 1241, 1221});
        giveHand(g, human, {1231, 1232, 541});
        std::vector<CardCode> partnerHand = {1242, 1222, 1750, 1760, 111, 141, 121, 131, 112};
        if (winsTheGame) {
            partnerHand = {611, 721, 831, 941};
            addMeld(g, 1 - team, {1111, 1121, 1131, 1141, 1112, 1122, 1132});
            // Both partnerships stand 100 points short of the winning score.
            g.scoreTable(1, team) = g.scoreTable(1, 1 - team) = g.settings.winningScore - 100;
        }
        giveHand(g, partner, {});
        for (size_t k = 0; k < partnerHand.size(); ++k) {
            const int cell = static_cast<int>(k) + 1;
            const CardCode code = partnerHand[k];
            setHandCard(g, partner, cell, code);
            // Marks the card as seen by all in the same cell as in the hand: 1242 becomes 12 * 10
            // + 4 = 124.
            if (!winsTheGame) g.hands.knownCards(cell, partner) = rankOf(code) * 10 + suitOf(code);
        }
        giveHand(g, 1, {611, 621, 631, 641});
        giveHand(g, 3, {711, 721, 731, 741});
        // The melds were put down directly, so the partnership's ridavez status is worked out
        // before a decision rests on it.
        teamRidavezStatus(g, human);
        // Kept to show that the count of decisions rises, which ties the answer to the Expert and
        // not to the ordinary rule for partners.
        const std::uint64_t decisions = g.expert.decisions;
        port.queueAnswer(MessageAnswer::yes);
        askPartnerToGoOut(g, port);
        EXPECT_GT(g.expert.decisions, decisions) << "the Expert answered";
        if (winsTheGame) {
            EXPECT_EQ(g.turn.goOutPermission, human);
            EXPECT_EQ(g.teams.refusedPlayer[static_cast<size_t>(team)], 0);
        } else {
            EXPECT_EQ(g.turn.goOutPermission, kPermissionRefused);
            EXPECT_EQ(g.teams.refusedPlayer[static_cast<size_t>(team)], human);
            EXPECT_EQ(g.turn.goOutBarredThisTurn, kTrue);
            ASSERT_EQ(port.messages().size(), 2u);
            EXPECT_NE(port.messages()[1].text.find("REFUSED"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace ridavez
