// Going out: the check before a seat goes out, the questions and announcements it makes
// once per turn, the partner's answer and the small measures it rests on.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "computer/going_out.h"
#include "computer/going_out_shortcuts.h"
#include "computer/partner_permission.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "table_difference.h"
#include "test_game.h"

namespace ridavez {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::makeGame;
using testing::tableDifference;

// The pack number tells two cards of the same face apart, so c(13, 1) and c(13, 1, 1) are two
// kings of one suit that can lie in the same meld.
constexpr CardCode c(int rank, int suit, int pack = 0) {
    return makeCode(rank, suit, pack);
}
// Jokers and deuces get their codes from the wild-card bases and not from c(). The second joker
// used below is kJoker + 1, and a deuce's code moves on by ten for each suit.
constexpr CardCode kJoker = kFirstJokerBase;
constexpr CardCode kDeuce = kWildDeuceBase + kClubs * 10;
constexpr CardCode kSpadeDeuce = kWildDeuceBase + kSpades * 10;
constexpr CardCode kHeartDeuce = kWildDeuceBase + kHearts * 10;

// Seats 1 and 3 against 2 and 4 (the human); everybody holds eleven cards, the
// stockpile is well filled.
GameState fourPlayers() {
    GameState g = makeGame(4, 11);
    // Forty cards keep the stockpile rules out of play. An empty stockpile lets a hand go out by a
    // shortcut, and one below two rounds, fewer than eight cards for four players, makes the
    // partner agree. Tests that want either rule set their own count.
    g.deck.stockCount = 40;
    for (int seat = 1; seat <= 4; ++seat) {
        // The ranks run 5, 6, 7, 8, 4 and round again, all spades of the second pack. This filler
        // holds no king, queen or wild card, so it cannot be laid off on the kings and queens that
        // the tests put on the table.
        for (int slot = 1; slot <= 11; ++slot)
            setHandCard(g, seat, slot, c(4 + slot % 5, kSpades, 1));
    }
    // There is one target for each team, indexed from zero: entry 0 is for seats 1 and 3, entry 1
    // for seats 2 and 4. A team whose melds stay below its target gets kNotNow from the check, as
    // a case further down shows by raising entry 0 to 120.
    g.teams.firstMeldTarget = {50, 50};
    return g;
}

// Gives a team a finished ridavez of seven natural kings. The team is counted from zero but
// teamRidavezStatus takes a seat, so team 0 is passed on as seat 1 and team 1 as seat 2. The call
// comes after addMeld because the status has to be worked out with the new meld on the table.
void sevenKings(GameState& g, int team) {
    addMeld(g, team,
            {c(13, 1), c(13, 2), c(13, 3), c(13, 4), c(13, 1, 1), c(13, 2, 1), c(13, 3, 1)});
    teamRidavezStatus(g, team == 0 ? 1 : 2);
}

// Six natural queens are one card short of a ridavez. A single queen or wild card in a partner's
// hand therefore decides whether that partner still has a reason to refuse.
void sixQueens(GameState& g, int team) {
    addMeld(g, team, {c(12, 1), c(12, 2), c(12, 3), c(12, 4), c(12, 1, 1), c(12, 2, 1)});
    teamRidavezStatus(g, team == 0 ? 1 : 2);
}

// Joins the parts with CR LF between them and none at either end, so {"a", "b"} becomes "a\r\nb".
// A separator goes in only once the text holds something.
std::string lines(std::initializer_list<const char*> parts) {
    std::string text;
    for (const char* part : parts)
        text += (text.empty() ? "" : "\r\n") + std::string(part);
    return text;
}

// With two players there is no partner to ask, so the seat decides alone. goOutCheck may be called
// many times while planning and must show nothing. sayGoingOut does the announcing, and calling it
// again in the same turn must give the same answer without a second message.
TEST(GoOutCheck, TwoPlayersAnnounceWhatAChampionOnceWhenGoingOut) {
    GameState g = makeGame(2, 11);
    g.deck.stockCount = 40;
    g.teams.firstMeldTarget = {50, 50};
    sevenKings(g, 0);
    giveHand(g, 1, {c(5, kDiamonds)});
    HeadlessPort port;

    // The check itself decides in silence, however often the planners ask it.
    EXPECT_EQ(goOutCheck(g, port, 1, "", kModeKeepDiscard, kAskPartner), kGoesOut);
    // Clearing the permission makes the second check reach its answer afresh, without one left
    // over from the first.
    g.turn.goOutPermission = 0;
    EXPECT_EQ(goOutCheck(g, port, 1, "", kModeKeepDiscard, kAskPartner), kGoesOut);
    EXPECT_TRUE(port.messages().empty());

    EXPECT_TRUE(sayGoingOut(g, port, 1));
    EXPECT_TRUE(sayGoingOut(g, port, 1));
    // This is an ASSERT because the next lines read messages()[0], which must not be touched if
    // the list is empty.
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, "Bilbo has decided to go out.");
    EXPECT_EQ(port.messages()[0].title, "What a champion");
    EXPECT_EQ(port.messages()[0].icon, MessageIcon::information);
    // The permission holds the number of the seat that may go out, not a plain true. It is 1 here
    // and 2 when seat 2 is given leave in a later test.
    EXPECT_EQ(g.turn.goOutPermission, 1);
    EXPECT_EQ(g.turn.goOutQuestionSettled, kTrue);
    // Nobody gave leave: nothing to count.
    EXPECT_EQ(g.teams.permissionsGranted[0], 0);
}

// Seat 3 holds the queen that turns the six queens into seven, so under the rule to ask it would
// rather play on. The refusal is found silently by goOutCheck and shown by sayGoingOutRefused,
// which speaks once however often it is called.
TEST(GoOutCheck, PartnerWhoCanStillMakeARidavezRefuses) {
    GameState g = fourPlayers();
    g.settings.mustAskPartner = kTrue;
    sevenKings(g, 0);
    sixQueens(g, 0);
    giveHand(g, 1, {c(5, kDiamonds)});
    giveHand(g, 3, {c(12, kHearts, 1), c(6, kClubs)});
    HeadlessPort port;

    EXPECT_EQ(goOutCheck(g, port, 1, "", kModeKeepDiscard, kAskPartner), kNotNow);
    EXPECT_EQ(goOutCheck(g, port, 1, "", kModeKeepDiscard, kAskPartner), kNotNow);
    EXPECT_TRUE(port.messages().empty());
    sayGoingOutRefused(g, port, 1);
    sayGoingOutRefused(g, port, 1);

    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_TRUE(port.messages()[0].scrolled);
    EXPECT_EQ(port.messages()[0].text, lines({"Bilbo has asked", " and been REFUSED",
                                              "    permission to", "      go out."}));
    // A refusal leaves three marks: the permission value, the bar for the rest of the turn, and
    // the team's refusedPlayer. The last one names the seat that asked, 1, and not the partner who
    // refused.
    EXPECT_EQ(g.turn.goOutPermission, kPermissionRefused);
    EXPECT_EQ(g.turn.goOutBarredThisTurn, kTrue);
    EXPECT_EQ(g.teams.refusedPlayer[0], 1);
    EXPECT_EQ(g.teams.permissionsGranted[0], 0);
    // The partner's lay-off was only thought through.
    EXPECT_EQ(handCode(g, 3, 1), c(12, kHearts, 1));
    // Meld 2 is the queens, laid after the kings. It must still hold six cards, because the
    // partner tries the seventh queen in thought only.
    EXPECT_EQ(parseMeld(g, 2).cardCount, 6);
}

// Here seat 3 holds only a six, which helps neither meld, so nothing speaks against leave. The
// check returns kGoesOut without message, sound or count. All three follow only in sayGoingOut, so
// a going out that is planned and then dropped costs nothing.
TEST(GoOutCheck, PartnersLeaveIsAnnouncedAndCountedWhenTheSeatGoesOut) {
    GameState g = fourPlayers();
    g.settings.mustAskPartner = kTrue;
    sevenKings(g, 0);
    sixQueens(g, 0);
    giveHand(g, 1, {c(5, kDiamonds)});
    giveHand(g, 3, {c(6, kClubs)});
    HeadlessPort port;

    EXPECT_EQ(goOutCheck(g, port, 1, "", kModeKeepDiscard, kAskPartner), kGoesOut);
    EXPECT_TRUE(port.messages().empty());
    EXPECT_TRUE(port.sounds().empty());
    EXPECT_EQ(g.teams.permissionsGranted[0], 0);

    EXPECT_TRUE(sayGoingOut(g, port, 1));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              lines({"Bilbo has asked", " and received", "     permission to", "       go out."}));
    EXPECT_FALSE(port.sounds().empty());
    EXPECT_EQ(g.turn.goOutPermission, 1);
    EXPECT_EQ(g.teams.permissionsGranted[0], 1);
}

// The rule to ask stays off in this test, since goOutNowAttractive gives kFalse when it is on.
// Because the going out is attractive, the partner's possible seventh queen does not stop it, and
// the text says the seat decided instead of saying that it received permission.
TEST(GoOutCheck, AttractiveGoingOutIsGrantedAndAnnouncedAsDecided) {
    GameState g = fourPlayers();
    sevenKings(g, 0);
    sixQueens(g, 0);
    giveHand(g, 1, {c(5, kDiamonds)});
    // The partner could still make a ridavez, but the opponents hold 22 cards and he one.
    giveHand(g, 3, {c(12, kHearts, 1)});
    HeadlessPort port;

    EXPECT_EQ(goOutNowAttractive(g, 1), kTrue);
    EXPECT_EQ(goOutCheck(g, port, 1, "", kModeKeepDiscard, kAskPartner), kGoesOut);
    EXPECT_TRUE(sayGoingOut(g, port, 1));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, lines({"Bilbo has ", " decided to ", "       go out."}));
}

// Seat 2 plays with the human in seat 4, so the leave has to come from a real question. Both
// answers run through the same steps: the check assumes a Yes, the first sayGoingOut asks, and a
// second call repeats the settled answer without asking again.
TEST(GoOutCheck, HumansPartnerIsAskedOnceWhenGoingOut) {
    for (const MessageAnswer answer : {MessageAnswer::yes, MessageAnswer::no}) {
        SCOPED_TRACE(answer == MessageAnswer::yes ? "yes" : "no");
        GameState g = fourPlayers();
        g.settings.mustAskPartner = kTrue;
        sevenKings(g, 1);
        giveHand(g, 2, {c(5, kDiamonds)});
        HeadlessPort port;
        // Only one answer is queued because only one question may be shown. The second sayGoingOut
        // has to use the stored result.
        port.queueAnswer(answer);

        // The check counts on a Yes; the question waits for the going out itself.
        EXPECT_EQ(goOutCheck(g, port, 2, "", kModeKeepDiscard, kAskPartner), kGoesOut);
        EXPECT_TRUE(port.messages().empty());
        // The question is still pending after a check that returned kGoesOut, so a caller cannot
        // take that result as final for the human's partner until sayGoingOut has returned true.
        EXPECT_TRUE(goOutQuestionPending(g, 2));

        const bool yes = answer == MessageAnswer::yes;
        EXPECT_EQ(sayGoingOut(g, port, 2), yes);
        EXPECT_FALSE(goOutQuestionPending(g, 2));
        EXPECT_EQ(sayGoingOut(g, port, 2), yes);
        ASSERT_EQ(port.messages().size(), 1u);
        EXPECT_EQ(port.messages()[0].text, "May I go out now?");
        EXPECT_EQ(port.messages()[0].title, "Gandalf - I would like to now...");
        EXPECT_EQ(port.messages()[0].buttons, MessageButtons::yesNo);
        EXPECT_EQ(g.turn.goOutQuestionSettled, kTrue);
        if (yes) {
            EXPECT_EQ(g.turn.goOutPermission, 2);
            EXPECT_EQ(g.teams.permissionsGranted[1], 1);
        } else {
            EXPECT_EQ(g.turn.goOutPermission, kPermissionRefused);
            EXPECT_EQ(g.turn.goOutBarredThisTurn, kTrue);
            EXPECT_EQ(g.teams.refusedPlayer[1], 2);
            EXPECT_EQ(goOutCheck(g, port, 2, "", kModeKeepDiscard, kAskPartner), kNotNow);
            // The empty stockpile's shortcut hands the seat leave again; the No still binds.
            g.deck.stockCount = 0;
            // The hand grows to two cards because the empty stockpile's shortcut is for hands of
            // two or more. The check then says kGoesOut despite the No, and it is sayGoingOut that
            // holds the seat back, without a second question.
            giveHand(g, 2, {c(5, kDiamonds), c(6, kDiamonds)});
            EXPECT_EQ(goOutCheck(g, port, 2, "", kModeKeepDiscard, kAskPartner), kGoesOut);
            EXPECT_FALSE(sayGoingOut(g, port, 2));
            EXPECT_EQ(port.messages().size(), 1u);
        }
    }
}

// A going out the seat decided alone (two players, a seat without a partner, or no
// need to ask) is no leave granted, so it can never cost the unused-permission penalty.
TEST(GoOutCheck, CountsOnlyLeaveAPartnerGave) {
    // One row for each mix of players, rule and asking seat. The last member is the count expected
    // in permissionsGranted once the seat has gone out.
    struct Case {
        int players;
        int mustAsk;
        int seat;
        int granted;
    };
    // The count is 1 only where the rule to ask is on and the seat has a partner. With three
    // players seat 2 sits alone, so {3, kTrue, 2, 0} counts nothing, while seat 1 with the same
    // settings counts one.
    const Case cases[] = {
        {2, kTrue, 1, 0}, {3, kTrue, 2, 0}, {4, kFalse, 1, 0}, {4, kFalse, 2, 0}, {4, kTrue, 1, 1},
        {4, kTrue, 2, 1}, {3, kTrue, 1, 1}, {6, kTrue, 3, 1},  {6, kFalse, 3, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << k.players << " players, mustAsk " << k.mustAsk << ", seat " << k.seat);
        GameState g = makeGame(k.players, 11);
        g.deck.stockCount = 40;
        g.teams.firstMeldTarget = {50, 50};
        g.settings.mustAskPartner = k.mustAsk;
        for (int seat = 1; seat <= k.players; ++seat) {
            for (int slot = 1; slot <= 11; ++slot)
                setHandCard(g, seat, slot, c(4 + slot % 5, kSpades, 1));
        }
        // The ridavez goes to the team of the seat that asks. On a fixed team, half of these seats
        // would have no ridavez to go out with.
        sevenKings(g, teamOf(k.seat));
        giveHand(g, k.seat, {c(5, kDiamonds)});
        HeadlessPort port;
        // A default answer serves the rows where the partner is the human as well as those where
        // no question is shown. A queued answer would be left over in the latter.
        port.setDefaultAnswer([](const ShownMessage&) { return MessageAnswer::yes; });

        EXPECT_EQ(goOutCheck(g, port, k.seat, "", kModeKeepDiscard, kAskPartner), kGoesOut);
        // Leave is counted when the seat goes out with it, not when it is thought of.
        EXPECT_EQ(g.teams.permissionsGranted[teamOf(k.seat)], 0);
        EXPECT_TRUE(sayGoingOut(g, port, k.seat));
        EXPECT_EQ(g.teams.permissionsGranted[teamOf(k.seat)], k.granted);
    }
}

// A case for goOutCheck. The plan lists hand slots in two digits each: a comma opens a new meld
// and a semicolon lays a card off. So ",010203;04" melds slots 1 to 3 as a group and lays off slot
// 4. The mode says whether a card must remain for the discard or the whole hand must be melded.
struct CheckCase {
    std::string name;
    std::function<void(GameState&)> setUp;
    int player;
    std::string plan;
    int mode;
    int expected;
};

// Each row changes one condition of going out, and the rows are best read in pairs. A lone five
// with seven kings on the table goes out when it may be discarded, but cannot when everything must
// be melded.
TEST(GoOutCheck, Results) {
    const std::vector<CheckCase> cases{
        {"two natural cards that fit nowhere, keeping a discard",
         [](GameState& g) {
             // Neither the five nor the nine fits the kings. One of them can be the discard, but
             // the other stays in the hand, so the seat cannot go out.
             sevenKings(g, 0);
             giveHand(g, 1, {c(5, kDiamonds), c(9, kHearts)});
         },
         1, "", kModeKeepDiscard, kCannotGoOut},
        {"one card that fits nowhere, melding everything",
         [](GameState& g) {
             sevenKings(g, 0);
             giveHand(g, 1, {c(5, kDiamonds)});
         },
         1, "", kModeMeldAll, kCannotGoOut},
        {"a card that fits a meld and one to discard",
         [](GameState& g) {
             // The king joins the kings on the table and the nine becomes the discard, which
             // leaves the hand empty even though no plan was given.
             sevenKings(g, 0);
             giveHand(g, 1, {c(13, kHearts, 1), c(9, kHearts)});
         },
         1, "", kModeKeepDiscard, kGoesOut},
        {"a plan taking the other cards",
         [](GameState& g) {
             // The plan takes slots 1 to 3, the sixes, and leaves the nine in slot 4 for the
             // discard.
             sevenKings(g, 0);
             giveHand(g, 1, {c(6, 1), c(6, 2), c(6, 3), c(9, kHearts)});
         },
         1, ",010203", kModeKeepDiscard, kGoesOut},
        {"a plan naming slots the hand does not have",
         [](GameState& g) {
             // The hand has one card, while the plan names slots 99, 0, 2 and 3. Such slots must
             // take nothing from the count, so the result is the same as with an empty plan.
             sevenKings(g, 0);
             giveHand(g, 1, {c(5, kDiamonds)});
         },
         1, ";99,000203", kModeKeepDiscard, kGoesOut},
        {"no meld on the table", [](GameState& g) { giveHand(g, 1, {c(5, kDiamonds)}); }, 1, "",
         kModeKeepDiscard, kCannotGoOut},
        {"a meld of four kings is no ridavez within reach",
         [](GameState& g) {
             // Four kings need three more cards for a ridavez, and the five is no help. The hand
             // itself would empty by the discard, so the answer is kNotNow and not kCannotGoOut.
             addMeld(g, 0, {c(13, 1), c(13, 2), c(13, 3), c(13, 4)});
             teamRidavezStatus(g, 1);
             giveHand(g, 1, {c(5, kDiamonds)});
         },
         1, "", kModeKeepDiscard, kNotNow},
        {"three wild cards bring four kings to a ridavez and the first meld",
         [](GameState& g) {
             // Four kings and three wild cards make seven, and the five is left to discard. The
             // wild cards count although the plan is empty.
             addMeld(g, 0, {c(13, 1), c(13, 2), c(13, 3), c(13, 4)});
             teamRidavezStatus(g, 1);
             giveHand(g, 1, {kJoker, kJoker + 1, kDeuce, c(5, kDiamonds)});
         },
         1, "", kModeKeepDiscard, kGoesOut},
        {"a plan's new group of seven is the ridavez",
         [](GameState& g) {
             // The three kings on the table do not reach seven. The ridavez is the plan's own
             // group in slots 1 to 7, so new groups have to be counted before the team is judged.
             addMeld(g, 0, {c(13, 1), c(13, 2), c(13, 3)});
             teamRidavezStatus(g, 1);
             giveHand(g, 1,
                      {c(6, 1), c(6, 2), c(6, 3), c(6, 4), c(6, 1, 1), c(6, 2, 1), c(6, 3, 1),
                       c(9, kHearts)});
         },
         1, ",01020304050607", kModeKeepDiscard, kGoesOut},
        {"a ridavez group after a larger growing group leaves that group in reach",
         [](GameState& g) {
             // Two ridavezs are needed. The plan lays six fives from slots 1 to 6, seven sixes
             // from slots 7 to 13, and the joker from slot 14. The sixes are one ridavez, and the
             // joker must still be counted towards the fives, 6 + 1 = 7, for the second. The nine
             // is the discard.
             g.settings.ridavezsToGoOut = 2;
             addMeld(g, 0, {c(13, 1), c(13, 2), c(13, 3)});
             teamRidavezStatus(g, 1);
             giveHand(
                 g, 1,
                 {c(5, 1), c(5, 2), c(5, 3), c(5, 4), c(5, 1, 1), c(5, 2, 1), c(6, 1), c(6, 2),
                  c(6, 3), c(6, 4), c(6, 1, 1), c(6, 2, 1), c(6, 3, 1), kJoker, c(9, kHearts)});
         },
         1, ",010203040506,07080910111213;14", kModeKeepDiscard, kGoesOut},
        {"first-meld points short",
         [](GameState& g) {
             // Seven fives are a ridavez, so only the raised first-meld target stands in the way
             // here.
             g.teams.firstMeldTarget[0] = 120;
             addMeld(g, 0,
                     {c(5, 1), c(5, 2), c(5, 3), c(5, 4), c(5, 1, 1), c(5, 2, 1), c(5, 3, 1)});
             teamRidavezStatus(g, 1);
             giveHand(g, 1, {c(9, kHearts)});
         },
         1, "", kModeKeepDiscard, kNotNow},
        {"an empty stockpile lets any hand of two or more go",
         [](GameState& g) {
             // The team has no meld at all and three cards that do not belong together. Without
             // the empty stockpile, even a single card on an empty table gives kCannotGoOut, as a
             // case above shows.
             g.deck.stockCount = 0;
             giveHand(g, 1, {c(5, kDiamonds), c(9, kHearts), c(10, kHearts)});
         },
         1, "", kModeKeepDiscard, kGoesOut},
        {"the human granted leave who would keep two cards",
         [](GameState& g) {
             // Leave for the turn does not by itself make going out possible. The five and the
             // nine both have a meld of their rank on the table, yet with an empty plan the answer
             // is still kCannotGoOut.
             g.turn.mayGoOutThisTurn = kTrue;
             sevenKings(g, 1);
             addMeld(g, 1, {c(5, 1), c(5, 2), c(5, 3)});
             addMeld(g, 1, {c(9, 1), c(9, 2), c(9, 3)});
             giveHand(g, 4, {c(5, kDiamonds, 1), c(9, kHearts, 1), kJoker});
         },
         4, "", kModeKeepDiscard, kCannotGoOut},
        {"a refusal earlier this turn",
         [](GameState& g) {
             // The table and hand are those that go out elsewhere. The bar alone turns the answer
             // into kNotNow.
             sevenKings(g, 0);
             giveHand(g, 1, {c(5, kDiamonds)});
             g.turn.goOutBarredThisTurn = kTrue;
         },
         1, "", kModeKeepDiscard, kNotNow},
    };
    for (const CheckCase& k : cases) {
        SCOPED_TRACE(k.name);
        GameState g = fourPlayers();
        // The set-up runs on a fresh game for each case, after the common hands and targets are in
        // place, so it may replace any of them and nothing passes to the next case.
        k.setUp(g);
        HeadlessPort port;
        EXPECT_EQ(goOutCheck(g, port, k.player, k.plan, k.mode, kAskPartner), k.expected);
    }
}

// The engine asks with the plan still in the hand; the planner asked with the plan's
// cards already on the table. Both must come to the same answer, so the plan's wild cards
// count where the plan lays them, within the limits of a meld.
TEST(GoOutCheck, CountsThePlansCardsWhereThePlanLaysThem) {
    // The queen matches no meld or planned group in these cases, so it serves as the discard and
    // the results turn on where the wild cards can go.
    const CardCode q = c(12, kDiamonds);
    const std::vector<CheckCase> cases{
        {"two wild cards of the plan finish five fours, the third goes on the tens",
         [q](GameState& g) {
             // The fours have five cards, so two wild cards bring them to seven. The tens already
             // hold one wild card and take the third as their second, which keeps both melds
             // within three.
             addMeld(g, 0, {c(4, 4), c(4, 3), c(4, 2), c(4, 2, 1), c(4, 1)});
             addMeld(g, 0, {kDeuce, c(10, 3), c(10, 1)});
             giveHand(g, 1, {c(8, 1), c(8, 3), c(8, 2), kSpadeDeuce, kHeartDeuce, kJoker, q});
         },
         1, ",010203;04;05;06", kModeKeepDiscard, kGoesOut},
        {"a plan's new groups bring room for the wild cards it lays on them",
         [q](GameState& g) {
             // Under exactly seven the kings are full and have no room for a wild card. The new
             // group of three sixes and a joker has four cards, so the deuce from slot 5 goes
             // there as the fifth.
             g.settings.exactSevenRidavez = kTrue;
             sevenKings(g, 0);
             giveHand(g, 1, {c(6, 1), c(6, 2), c(6, 3), kJoker, kDeuce, q});
         },
         1, ",01020304;05", kModeKeepDiscard, kGoesOut},
        {"a plan that lays the first melds on an empty table, a ridavez among them",
         [q](GameState& g) {
             // Nothing lies on the table, so the ridavez and the first-meld points must both come
             // from the plan: seven sixes in slots 1 to 7 and three fives in slots 8 to 10.
             giveHand(g, 1,
                      {c(6, 1), c(6, 2), c(6, 3), c(6, 4), c(6, 1, 1), c(6, 2, 1), c(6, 3, 1),
                       c(5, 1), c(5, 2), c(5, 3), q});
         },
         1, ",01020304050607,080910", kModeKeepDiscard, kGoesOut},
        {"three naturals and a wild card cannot take three more wild cards",
         [q](GameState& g) {
             // The fives already hold one wild card and may take two more, which makes six cards.
             // Counting all three deuces would give seven, but with four wild cards, so no ridavez
             // is in reach.
             addMeld(g, 0, {kJoker + 1, c(5, 1), c(5, 2), c(5, 3)});
             giveHand(g, 1, {kSpadeDeuce, kHeartDeuce, kDeuce, q});
         },
         1, ";01;02;03", kModeKeepDiscard, kNotNow},
        {"nor can a new group of three naturals and a wild card",
         [q](GameState& g) {
             // The sixes with their joker may take two more wild cards and stop at six. The one
             // left over brings the three kings only to four.
             addMeld(g, 0, {c(13, 1), c(13, 2), c(13, 3)});
             giveHand(g, 1,
                      {c(6, 1), c(6, 2), c(6, 3), kJoker, kDeuce, kSpadeDeuce, kHeartDeuce, q});
         },
         1, ",01020304;05;06;07", kModeKeepDiscard, kNotNow},
        {"wild cards kept with no room left for them stay in the hand",
         [q](GameState& g) {
             // The joker and the deuce have nowhere to go because the kings are at exactly seven.
             // After the queen is discarded two cards remain.
             g.settings.exactSevenRidavez = kTrue;
             sevenKings(g, 0);
             giveHand(g, 1, {kJoker, kDeuce, q});
         },
         1, "", kModeKeepDiscard, kCannotGoOut},
    };
    for (const CheckCase& k : cases) {
        SCOPED_TRACE(k.name);
        GameState g = makeGame(2, 11);
        g.deck.stockCount = 40;
        g.teams.firstMeldTarget = {50, 50};
        k.setUp(g);
        // Some set-ups lay melds with addMeld alone, so the team's status is worked out once more
        // for all cases before the check reads it.
        teamRidavezStatus(g, 1);
        HeadlessPort port;
        EXPECT_EQ(goOutCheck(g, port, k.player, k.plan, k.mode, kAskPartner), k.expected);
    }
}

// The check thinks through lay-offs for the asking seat and for its partner, both of whom hold a
// queen for the six queens. None of that may remain on the table or in a hand afterwards.
TEST(GoOutCheck, LeavesHandAndMeldsAlone) {
    GameState g = fourPlayers();
    sevenKings(g, 0);
    sixQueens(g, 0);
    giveHand(g, 1, {c(12, kHearts, 1), kJoker, c(9, kHearts)});
    giveHand(g, 3, {c(12, kDiamonds, 1)});
    HeadlessPort port;
    GameState before = g;
    goOutCheck(g, port, 1, ";01", kModeKeepDiscard, kAskPartner);
    // The turn's notes, the leave and refusal records and the random state may change in a check.
    // They are copied into the old state so that the comparison covers the rest; a new field that
    // the check writes would have to be added here.
    before.turn = g.turn;
    before.teams.permissionsGranted = g.teams.permissionsGranted;
    before.teams.refusedPlayer = g.teams.refusedPlayer;
    before.random = g.random;
    EXPECT_EQ(tableDifference(before, g), "");
}

// Each seat holds a queen that would complete the six queens, so a partner who is asked has a
// reason to refuse. Only the lack of a partner or a low stockpile can then bring kTrue: 7 cards
// are fewer than two rounds of four, which take 8.
TEST(PartnerAnswer, GrantsWithoutAPartnerOrWhenTheHandIsNearlyOver) {
    struct Case {
        std::string name;
        int players;
        int asker;
        int stock;
        int expected;
    };
    const std::vector<Case> cases{
        {"two players", 2, 1, 40, kTrue},
        {"three players, the partnerless seat", 3, 2, 40, kTrue},
        {"four players, partner can add", 4, 1, 40, kFalse},
        {"four players, stockpile below two rounds", 4, 1, 7, kTrue},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameState g = makeGame(k.players, 11);
        g.deck.stockCount = k.stock;
        g.teams.firstMeldTarget = {50, 50};
        sevenKings(g, teamOf(k.asker));
        sixQueens(g, teamOf(k.asker));
        for (int seat = 1; seat <= k.players; ++seat)
            giveHand(g, seat, {c(12, kHearts, 1), c(6, kClubs)});
        EXPECT_EQ(partnerAnswer(g, k.asker), k.expected);
    }
}

// The refusal is noted for the asking seat under either setting, but it bars the turn only if the
// partner must be asked.
TEST(PartnerAnswer, RefusalBarsTheTurnOnlyWhenThePartnerMustBeAsked) {
    for (const int mustAsk : {kTrue, kFalse}) {
        GameState g = fourPlayers();
        g.settings.mustAskPartner = mustAsk;
        sevenKings(g, 0);
        sixQueens(g, 0);
        // Five cards are one too many for goOutNowAttractive, which accepts four, so a going out
        // that looks attractive cannot interfere when the rule is off.
        giveHand(g, 3, {c(12, kHearts, 1), c(6, 2), c(7, 2), c(8, 2), c(9, 2)});
        EXPECT_EQ(partnerAnswer(g, 1), kFalse);
        EXPECT_EQ(g.teams.refusedPlayer[0], 1);
        EXPECT_EQ(g.turn.goOutBarredThisTurn, mustAsk);
    }
}

// The first two cases set the limit on the partner's hand, four cards against five, while both
// opponents keep their eleven.
TEST(GoOutNowAttractive, WeighsTheOpponentsMeldsAndCards) {
    struct Case {
        std::string name;
        std::function<void(GameState&)> setUp;
        int expected;
    };
    // One card each for the partner and both opponents: the partner's hand is small enough, but
    // there is little to catch in the opponents' hands.
    const auto fewCards = [](GameState& g) {
        giveHand(g, 3, {c(6, kClubs)});
        giveHand(g, 2, {c(6, kHearts)});
        giveHand(g, 4, {c(6, kDiamonds)});
    };
    const std::vector<Case> cases{
        {"opponents hold eleven cards, partner four",
         [](GameState& g) {
             giveHand(g, 3, {c(6, 1), c(7, 1), c(8, 1), c(9, 1)});
         },
         kTrue},
        {"partner holds five",
         [](GameState& g) {
             giveHand(g, 3, {c(6, 1), c(7, 1), c(8, 1), c(9, 1), c(10, 1)});
         },
         kFalse},
        {"opponents hold few cards", fewCards, kFalse},
        {"opponents hold few cards but a six-card meld",
         [&](GameState& g) {
             // The hands are as small as in the case before. The opponents' six queens, one card
             // from a ridavez, are what makes going out attractive.
             fewCards(g);
             sixQueens(g, 1);
         },
         kTrue},
        {"the rule to ask the partner is on",
         [](GameState& g) {
             g.settings.mustAskPartner = kTrue;
             giveHand(g, 3, {c(6, 1)});
         },
         kFalse},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameState g = fourPlayers();
        k.setUp(g);
        EXPECT_EQ(goOutNowAttractive(g, 1), k.expected);
    }
    GameState g = fourPlayers();
    EXPECT_EQ(goOutNowAttractive(g, 4), kFalse) << "never for the human";
}

// The last member is the lay-off in plan form that the function writes to its output argument. It
// is filled in even when the result is kFalse: a fifth queen is still noted as ";01" though it
// makes no ridavez.
TEST(CanAddMakesRidavez, LaysOffInThoughtOnly) {
    struct Case {
        std::string name;
        std::function<void(GameState&)> melds;
        std::vector<CardCode> hand;
        int expected;
        std::string laidOff;
    };
    const std::vector<Case> cases{
        {"a queen makes six queens seven",
         [](GameState& g) { sixQueens(g, 0); },
         {c(12, kHearts, 1), c(5, kDiamonds)},
         kTrue,
         ";01"},
        {"a queen and a joker make five queens seven",
         [](GameState& g) {
             // Five queens need both cards: the queen from slot 1 makes six and the joker from
             // slot 2 makes seven.
             addMeld(g, 0, {c(12, 1), c(12, 2), c(12, 3), c(12, 4), c(12, 1, 1)});
         },
         {c(12, kHearts, 1), kJoker},
         kTrue,
         ";01;02"},
        {"four queens and one more are no ridavez",
         [](GameState& g) {
             addMeld(g, 0, {c(12, 1), c(12, 2), c(12, 3), c(12, 4)});
         },
         {c(12, kHearts, 1)},
         kFalse,
         ";01"},
        {"nothing to lay off on", [](GameState&) {}, {c(12, kHearts, 1)}, kFalse, ""},
        // The nines hold their three wild cards: the joker goes past them to the kings.
        {"a joker skips a meld that holds three wild cards",
         [](GameState& g) {
             addMeld(g, 0, {c(9, 1), c(9, 2), c(9, 3), kDeuce, kSpadeDeuce, kHeartDeuce});
             addMeld(g, 0, {c(13, 1), c(13, 2), c(13, 3), c(13, 4), c(13, 1, 1), c(13, 2, 1)});
         },
         {kJoker, c(5, kDiamonds)},
         kTrue,
         ";01"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameState g = fourPlayers();
        k.melds(g);
        // Clearing the ranks empties all hands of the filler cards, so only the cards of the case
        // can be laid off.
        g.hands.handRank.fill(0);
        for (size_t i = 0; i < k.hand.size(); ++i)
            setHandCard(g, 1, static_cast<int>(i) + 1, k.hand[i]);
        const GameState before = g;
        std::string laidOff;
        EXPECT_EQ(canAddMakesRidavez(g, 1, laidOff), k.expected);
        EXPECT_EQ(laidOff, k.laidOff);
        EXPECT_EQ(tableDifference(before, g), "");
    }
}

// Seat 3 asks and its partner, seat 1, holds a joker. The nines already have three wild cards and
// the kings are seven, so the joker counts for the six queens. If the search stopped at the nines,
// the partner would wrongly seem to have nothing to add.
TEST(PartnerAnswer, APartnerWhoseJokerCompletesTheKingsRefuses) {
    GameState g = fourPlayers();
    g.settings.mustAskPartner = kTrue;
    sevenKings(g, 0);
    addMeld(g, 0, {c(9, 1), c(9, 2), c(9, 3), kDeuce, kSpadeDeuce, kHeartDeuce});
    addMeld(g, 0, {c(12, 1), c(12, 2), c(12, 3), c(12, 4), c(12, 1, 1), c(12, 2, 1)});
    teamRidavezStatus(g, 1);
    g.hands.handRank.fill(0);
    setHandCard(g, 1, 1, kJoker);
    setHandCard(g, 1, 2, c(5, kDiamonds));
    setHandCard(g, 3, 1, c(6, kDiamonds));
    setHandCard(g, 3, 2, c(8, kDiamonds));
    EXPECT_EQ(partnerAnswer(g, 3), kFalse);
    EXPECT_EQ(g.teams.refusedPlayer[0], 3);
}

// wildRoom takes a seat and adds up the room in its team's melds. The queens hold one joker and
// can take two more wild cards, and the nines can take three. Under exactly seven, the six queens
// have room for one card only, while the nines keep three because their four free places are more
// than the limit. Seat 2 sees only the eights.
TEST(WildRoom, ThreePerMeldAndTheRoomBelowSevenUnderExactSeven) {
    GameState g = fourPlayers();
    addMeld(g, 0, {c(12, 1), c(12, 2), c(12, 3), c(12, 4), c(12, 1, 1), kJoker});
    addMeld(g, 0, {c(9, 1), c(9, 2), c(9, 3)});
    addMeld(g, 1, {c(8, 1), c(8, 2), c(8, 3)});
    EXPECT_EQ(wildRoom(g, 1), 2 + 3);
    g.settings.exactSevenRidavez = kTrue;
    EXPECT_EQ(wildRoom(g, 1), 1 + 3);
    EXPECT_EQ(wildRoom(g, 2), 3);
}

// The three black threes leave the hand as one meld and the joker stays behind as the last card.
// The slots they came from are returned in order, and traceSlotOf still gives slot 2 for the three
// of clubs after it has been melded.
TEST(MeldBlackThreesToGoOut, ThreesAndWildCardsOnlyGoOut) {
    GameState g = fourPlayers();
    sevenKings(g, 0);
    giveHand(g, 1, {c(3, kSpades), c(3, kClubs), c(3, kSpades, 1), kJoker});
    HeadlessPort port;
    std::vector<int> slots;
    EXPECT_EQ(meldBlackThreesToGoOut(g, port, 1, slots, kTrue), kTrue);
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(handCount(g, 1), 1);
    EXPECT_EQ(traceSlotOf(g, 1, c(3, kClubs)), 2);
    EXPECT_EQ(g.turn.goOutPermission, 1);
}

// Each case lacks one condition, and the function must then return no slots and leave the table as
// it was. This matters because callers go on planning with the same hand after a kFalse.
TEST(MeldBlackThreesToGoOut, OtherwiseTheHandStaysAsFound) {
    struct Case {
        std::string name;
        std::vector<CardCode> hand;
        bool ridavez;
    };
    const std::vector<Case> cases{
        {"another natural card", {c(3, 1), c(3, 2), c(3, 1, 1), c(5, kDiamonds)}, true},
        {"only two threes", {c(3, 1), c(3, 2), kJoker}, true},
        {"no ridavez yet", {c(3, 1), c(3, 2), c(3, 1, 1), kJoker}, false},
        {"two cards", {c(3, 1), c(3, 2)}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameState g = fourPlayers();
        if (k.ridavez) sevenKings(g, 0);
        g.hands.handRank.fill(0);
        for (size_t i = 0; i < k.hand.size(); ++i)
            setHandCard(g, 1, static_cast<int>(i) + 1, k.hand[i]);
        HeadlessPort port;
        const GameState before = g;
        std::vector<int> slots;
        EXPECT_EQ(meldBlackThreesToGoOut(g, port, 1, slots, kTrue), kFalse);
        EXPECT_TRUE(slots.empty());
        EXPECT_EQ(tableDifference(before, g), "");
    }
}

// With the rule to ask on, the partner's refusal comes to light within the call. The count must be
// back at four and the second three back in slot 2, since plans name cards by slot.
TEST(MeldBlackThreesToGoOut, ARefusalPutsTheThreesBack) {
    GameState g = fourPlayers();
    g.settings.mustAskPartner = kTrue;
    sevenKings(g, 0);
    giveHand(g, 1, {c(3, 1), c(3, 2), c(3, 1, 1), kJoker});
    HeadlessPort port;
    std::vector<int> slots;
    EXPECT_EQ(meldBlackThreesToGoOut(g, port, 1, slots, kFalse), kFalse);
    EXPECT_EQ(handCount(g, 1), 4);
    EXPECT_EQ(handCode(g, 1, 2), c(3, 2));
}

// The first case meets all the conditions, and each of the others breaks one of them. An empty
// string means that there is no plan.
TEST(GoOutWithThreeCards, MeldsAThreeCardHandWhole) {
    struct Case {
        std::string name;
        std::function<void(GameState&)> setUp;
        bool plan;
    };
    const std::vector<Case> cases{
        {"three sixes, ridavez made: a new meld of all three", [](GameState&) {}, true},
        {"no ridavez yet", [](GameState& g) { g.teams.teamMeldStatus[0] = kMeldedNoRidavez; },
         false},
        {"four cards", [](GameState& g) { setHandCard(g, 1, 4, c(9, kHearts)); }, false},
        {"permission refused this turn under the rule to ask",
         [](GameState& g) {
             g.settings.mustAskPartner = kTrue;
             g.turn.goOutPermission = kPermissionRefused;
         },
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameState g = fourPlayers();
        // goOutWithThreeCards takes no seat as an argument, so the seat to play has to be set in
        // the game.
        g.currentPlayer = 1;
        sevenKings(g, 0);
        giveHand(g, 1, {c(6, 1), c(6, 2), c(6, 3)});
        giveHand(g, 3, {c(9, kClubs)});
        // The set-up comes last so that it can add a fourth card to the hand or overwrite the meld
        // status that sevenKings has just worked out.
        k.setUp(g);
        HeadlessPort port;
        const std::string plan = goOutWithThreeCards(g, port);
        EXPECT_EQ(plan, k.plan ? ",030201" : "");  // highest card code first
    }
}

}  // namespace
}  // namespace ridavez
