#include <gtest/gtest.h>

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

constexpr CardCode kFourOfSpades = 410;
constexpr CardCode kNineOfClubs = 920;
constexpr CardCode kJoker = 1750;

class GoingOut : public RulesTest {
  protected:
    void SetUp() override { layOut(); }
    void ridavezFor(int team) { addMeld(g, team, {1311, 1321, 1331, 1341, 1312, 1322, 1332}); }
};

TEST_F(GoingOut, AComputerDiscardTravelsAndIsLoggedAndForgotten) {
    giveHand(g, 1, {kFourOfSpades, kJoker});
    g.hands.knownCards(1, 1) = 175;  // the joker was seen entering the hand
    setPiles({kNineOfClubs}, {kNineOfClubs});
    discardCard(g, port, 1, 2);
    EXPECT_EQ(g.deck.deckArray[g.deck.discardTop], kJoker);
    EXPECT_EQ(g.hands.knownCards(1, 1), 0);
    EXPECT_EQ(traceSlotOf(g, 1, kJoker), 2);
    EXPECT_EQ(g.record.playRecord(kRowSource, 1), placeCode(1, 2));
    EXPECT_EQ(port.control(controlName(kScoreLabel, kFrozenNotice)).text,
              "Pile Frozen to Both Teams");
}

TEST_F(GoingOut, AComputerKeepsItsLastCardWithoutPermissionUnderMustAsk) {
    g.settings.mustAskPartner = kTrue;
    giveHand(g, 1, {kFourOfSpades});
    setPiles({kNineOfClubs}, {kNineOfClubs});
    EXPECT_FALSE(computerDiscardStep(g, port, 1, 1, false));
    EXPECT_EQ(handCount(g, 1), 1);

    g.settings.mustAskPartner = 0;
    EXPECT_TRUE(computerDiscardStep(g, port, 1, 1, true));
    EXPECT_EQ(handCount(g, 1), 0);
    EXPECT_EQ(port.control(controlName(kMessageLabel, kCentreMessage)).text, "Bilbo is going out");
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
    giveHand(g, 1, {1342, kFourOfSpades, kNineOfClubs});
    setPiles({kNineOfClubs}, {kNineOfClubs});
    EXPECT_EQ(layOffInsteadOfDiscard(g, 1, 1), 0);  // no permission held
    g.turn.goOutPermission = 1;
    EXPECT_EQ(layOffInsteadOfDiscard(g, 1, 1), kings);
    setPiles({}, {kNineOfClubs});
    EXPECT_EQ(layOffInsteadOfDiscard(g, 1, 1), 0);  // not with an empty stockpile
}

TEST_F(GoingOut, MessagesAfterAComputerWentOut) {
    struct Case {
        int mustAsk;
        int seat;
        int permission;
        int settled;
        const char* text;  // nullptr: no message
    };
    const Case cases[] = {
        {kTrue, 2, 2, kTrue, "Gandalf\r\n   has \r\n    gone out"},
        {kTrue, 1, 0, kTrue, "Bilbo\r\n   has \r\n    gone out with permission"},
        {0, 1, 0, kFalse, "Bilbo\r\n   has \r\n    gone out"},
        {0, 1, 1, kTrue, nullptr},
    };
    for (const Case& c : cases) {
        layOut();
        g.settings.mustAskPartner = c.mustAsk;
        g.turn.goOutPermission = c.permission;
        g.turn.goOutQuestionSettled = c.settled;
        giveHand(g, c.seat, {});
        showComputerWentOutMessage(g, port, c.seat);
        if (c.text == nullptr) {
            EXPECT_TRUE(port.messages().empty()) << c.seat;
        } else {
            ASSERT_EQ(port.messages().size(), 1u) << c.seat;
            EXPECT_EQ(port.messages()[0].text, c.text);
        }
    }
}

TEST_F(GoingOut, DecliningToAskEnablesTheKnockButtonAgain) {
    port.queueAnswer(MessageAnswer::no);
    askPartnerToGoOut(g, port);
    EXPECT_EQ(port.messages().at(0).text, "Do you want to ask you partner to let you go out now?");
    EXPECT_EQ(port.messages().at(0).title, "Your choice");
    EXPECT_EQ(g.turn.mayGoOutThisTurn, kFalse);
    EXPECT_EQ(g.turn.goOutPermission, 0);
    EXPECT_TRUE(port.control(kKnockButton).enabled);
}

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
    port.queueAnswer(MessageAnswer::yes);
    askPartnerToGoOut(g, port);
    ASSERT_EQ(port.messages().size(), 2u);
    const std::string& answer = port.messages()[1].text;
    EXPECT_TRUE(port.messages()[1].scrolled);
    EXPECT_EQ(g.turn.goOutQuestionSettled, kTrue);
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

}  // namespace
}  // namespace ridavez
