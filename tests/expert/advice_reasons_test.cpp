// The reasons the Expert's advice gives, on small made-up tables: why a card is thrown and
// which rank to keep from the next player, and why to take the pile or to draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expert/discard_reason.h"
#include "expert/pile_reason.h"
#include "model/hands.h"
#include "model/table_state.h"
#include "test_game.h"

namespace ridavez::expert {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::makeGame;

constexpr int kPlayers = 4;
// Must equal the player count: table() gives the turn to the last seat and leaves that seat's hand
// out of its filling. After seat 4 the turn passes to seat 1, which is why kNext is 1.
constexpr int kHuman = 4;    // team 1
constexpr int kNext = 1;     // team 0, an opponent
constexpr int kOwnTeam = 1;  // the human's partnership
constexpr int kOtherTeam = 0;

// Pack 1 gives the second copy of a card, for rows that need the same rank and suit twice, such as
// a Queen of Hearts in the hand and another in a meld.
constexpr CardCode c(int rank, int suit, int pack = 0) {
    return makeCode(rank, suit, pack);
}
constexpr CardCode kJoker = kFirstJokerBase;
// Deuce codes step by ten for each suit from their base, so this one is built from the base and
// not through c().
constexpr CardCode kDeuceOfClubs = kWildDeuceBase + kClubs * 10;
constexpr CardCode kBlackThree = c(kThreeRank, kClubs);

// The human's turn; the other seats hold eleven cards and the stockpile is well filled.
GameState table(int players = kPlayers) {
    GameState g = makeGame(players, 11);
    g.currentPlayer = players;
    g.deck.stockCount = 40;
    for (int seat = 1; seat < players; ++seat) {
        // The rank cycles through 10, 11 and 12: slot 1 gets a Jack, slot 2 a Queen, slot 3 a 10.
        // The expected texts never draw on these hands; they name only what a case notes, melds or
        // puts in the pile.
        for (int slot = 1; slot <= 11; ++slot)
            setHandCard(g, seat, slot, c(10 + slot % 3, kSpades, 1));
    }
    g.teams.firstMeldTarget = {50, 50};
    return g;
}

// Lays the pile into the last positions of the deck array, upcard at the lowest index. With a
// deckSize of 108, three cards would start at 108 - 3 + 1 = 106 and fill 106 to 108. Positions
// before discardTop are left as they were.
void setPile(GameState& g, const std::vector<CardCode>& topFirst) {
    g.deck.discardTop = g.deck.deckSize - static_cast<int>(topFirst.size()) + 1;
    int position = g.deck.discardTop;
    for (CardCode code : topFirst)
        g.deck.deckArray[static_cast<size_t>(position++)] = code;
}

// Empties the hand, then fills it slot by slot, so the card at list index i lands in slot i + 1.
// The thrownSlot of each case relies on this order.
void giveCards(GameState& g, int seat, const std::vector<CardCode>& cards) {
    giveHand(g, seat, {});
    for (size_t i = 0; i < cards.size(); ++i)
        setHandCard(g, seat, static_cast<int>(i) + 1, cards[i]);
}

// One table and the exact texts expected for it. thrownSlot counts from 1 in the order of hand,
// pile lists the upcard first, and an empty keep means that no rank is worth holding back.
struct ThrowCase {
    const char* name;
    std::vector<CardCode> hand;
    int thrownSlot;
    std::vector<CardCode> nextTookFromPile;
    std::vector<CardCode> nextSideMeld;
    std::vector<CardCode> pile;
    std::string reason;
    std::string keep;
};

// Expected where a 4 is thrown and nothing noted or melded ties the next player's side to 4s. It
// must stay defined above kThrowCases, which copies it while the file's globals are initialised in
// order.
const std::string kShownNoFours =
    std::string(kNeedsLeastReason) + ", and the next player's side has shown no interest in 4s";

// Neighbouring rows differ in the one fact that changes the text. Two 9s give "your 9s" and a
// single 8 gives "your 8"; throwing the 9 itself leaves nothing to keep. The same meld of Queens
// asks for Queens to be kept when a 4 goes, but not when a deuce freezes the pile. In the last row
// the joker under the 6 has frozen the pile already, so the deuce earns no freezing reason.
const ThrowCase kThrowCases[] = {
    {"a rank the next player took from the pile is kept",
     {c(9, kHearts), c(9, kSpades), c(4, kClubs), c(13, kHearts)},
     3,
     {c(9, kClubs)},
     {},
     {c(6, kHearts), c(7, kDiamonds)},
     kShownNoFours,
     "the next player took a 9 from the pile, so keep your 9s"},
    {"one card of that rank is kept as one",
     {c(8, kHearts), c(4, kClubs)},
     2,
     {c(8, kClubs)},
     {},
     {c(6, kHearts)},
     kShownNoFours,
     "the next player took an 8 from the pile, so keep your 8"},
    {"the rank thrown is no rank to keep",
     {c(9, kHearts), c(4, kClubs)},
     1,
     {c(9, kClubs)},
     {},
     {c(6, kHearts)},
     kNeedsLeastReason,
     ""},
    {"a black three blocks the next player",
     {kBlackThree, c(9, kHearts), c(13, kHearts)},
     1,
     {},
     {},
     {c(6, kHearts)},
     "a black three stops the next player from taking the pile",
     ""},
    {"a meld of the next player's side keeps its rank away from the pile",
     {c(12, kHearts), c(12, kSpades), c(4, kClubs)},
     3,
     {},
     {c(12, kDiamonds), c(12, kClubs), c(12, kHearts, 1)},
     {c(6, kHearts)},
     kShownNoFours,
     "the next player's side has a meld of Queens, so keep your Queens away from the pile"},
    {"a wild card freezes the pile, so the meld no longer takes it",
     {kDeuceOfClubs, c(12, kHearts), c(12, kSpades)},
     1,
     {},
     {c(12, kDiamonds), c(12, kClubs), c(12, kHearts, 1)},
     {c(6, kHearts)},
     "a wild card freezes the pile against the next player",
     ""},
    {"a wild card into a pile frozen already is only the card least needed",
     {kDeuceOfClubs, c(9, kHearts)},
     1,
     {},
     {},
     {c(6, kHearts), kJoker},
     kNeedsLeastReason,
     ""},
};

TEST(DiscardReason, SaysWhyTheCardGoesAndWhatToKeep) {
    for (const ThrowCase& one : kThrowCases) {
        SCOPED_TRACE(one.name);
        GameState g = table();
        giveCards(g, kHuman, one.hand);
        // Only rank and suit are noted, so the pack of the card in the row makes no difference.
        for (const CardCode code : one.nextTookFromPile)
            noteKnownCard(g, kNext, rankOf(code), suitOf(code), kNoteAdd);
        if (!one.nextSideMeld.empty()) addMeld(g, kOtherTeam, one.nextSideMeld);
        setPile(g, one.pile);
        EXPECT_EQ(discardReason(g, kHuman, one.thrownSlot), one.reason);
        EXPECT_EQ(keepReason(g, kHuman, one.thrownSlot), one.keep);
    }
}

// With three players the next seat after the human is the partner: nothing is kept from it.
TEST(DiscardReason, NothingIsKeptFromAPartnerWhoPlaysNext) {
    // Seat 3 is the human here, so kHuman does not apply. At the four-seat table a black three is
    // credited with blocking the next player and a noted 9 makes the 9s worth keeping; here seat 1
    // is the partner, and both reasons must vanish.
    GameState g = table(3);
    giveCards(g, 3, {kBlackThree, c(9, kHearts)});
    noteKnownCard(g, 1, 9, kClubs, kNoteAdd);
    setPile(g, {c(6, kHearts)});
    EXPECT_EQ(discardReason(g, 3, 1), kNeedsLeastReason);
    EXPECT_EQ(keepReason(g, 3, 1), "");
}

// One table and the sentence expected for it. take picks which function is asked; takeable is
// handed to drawReason alone, so it has no effect in rows where take is true.
struct PileCase {
    const char* name;
    std::vector<CardCode> hand;
    std::vector<CardCode> pile;
    std::vector<CardCode> ownMeld;
    bool take;
    bool takeable;
    std::string reason;
};

// Nine natural cards with a single King on top, so the sentence gives a plain count with no
// mention of wild cards. Like kShownNoFours, it has to be initialised before the table that copies
// it.
const std::vector<CardCode> kNinePile = {c(13, kDiamonds), c(6, kHearts),   c(7, kHearts),
                                         c(8, kHearts),    c(9, kHearts),   c(10, kHearts),
                                         c(6, kDiamonds),  c(7, kDiamonds), c(8, kDiamonds)};

// The count in the text includes the upcard: a King over two cards is "3 cards". Rows with a meld
// of 5s show a partnership that has melded, so the lack of a first meld no longer freezes the pile
// and the text turns to what the hand holds. The last row alone pairs take false with takeable
// true: the Kings could take the pile, so the reason has to be a preference for the stockpile, not
// a bar.
const PileCase kPileCases[] = {
    {"a natural pair takes a pile frozen before the first meld",
     {c(13, kHearts), c(13, kSpades), c(5, kClubs)},
     kNinePile,
     {},
     true,
     true,
     "the pile holds 9 cards and your pair of Kings takes it"},
    {"the upcard goes on the partnership's meld",
     {c(13, kHearts), c(5, kClubs)},
     {c(13, kDiamonds), c(6, kHearts), c(7, kDiamonds)},
     {c(13, kClubs), c(13, kSpades, 1), c(13, kHearts, 1)},
     true,
     true,
     "the pile holds 3 cards and its King goes on your side's meld of Kings"},
    {"wild cards in the pile are counted",
     {c(13, kHearts), c(13, kSpades)},
     {c(13, kDiamonds), kJoker, c(7, kDiamonds), kDeuceOfClubs},
     {},
     true,
     true,
     "the pile holds 4 cards, 2 of them wild, and your pair of Kings takes it"},
    {"a black three on top bars the pile",
     {c(13, kHearts), c(13, kSpades)},
     {kBlackThree, c(13, kDiamonds)},
     {},
     false,
     false,
     "a black three on top of the pile bars it"},
    {"a frozen pile asks for a pair",
     {c(13, kHearts), kJoker},
     {c(13, kDiamonds), c(7, kDiamonds)},
     {},
     false,
     false,
     "the pile is frozen, and it takes a pair of Kings from your hand"},
    {"an empty pile", {c(13, kHearts)}, {}, {}, false, false, "the discard pile is empty"},
    {"nothing in the hand melds the upcard",
     {c(12, kHearts), c(4, kClubs)},
     {c(13, kDiamonds), c(7, kDiamonds)},
     {c(5, kClubs), c(5, kSpades), c(5, kHearts)},
     false,
     false,
     "you hold nothing to meld the King on top of the pile with"},
    {"a pile the planner would take, left by the Expert",
     {c(13, kHearts), c(13, kSpades)},
     {c(13, kDiamonds), c(6, kHearts), c(7, kDiamonds)},
     {c(5, kClubs), c(5, kSpades), c(5, kHearts)},
     false,
     true,
     "the pile holds 3 cards, but a card from the stockpile does more for your hand"},
};

TEST(PileReason, SaysWhatTakesThePileOrWhatBarsIt) {
    for (const PileCase& one : kPileCases) {
        SCOPED_TRACE(one.name);
        GameState g = table();
        giveCards(g, kHuman, one.hand);
        if (!one.ownMeld.empty()) addMeld(g, kOwnTeam, one.ownMeld);
        // One past the last position stands for an empty pile, in line with setPile, where a
        // single card sits at deckSize itself.
        if (one.pile.empty())
            g.deck.discardTop = g.deck.deckSize + 1;
        else
            setPile(g, one.pile);
        // The whole sentence is compared, so a change of wording, number or plural in either
        // function shows up here.
        EXPECT_EQ(one.take ? takeReason(g, kHuman) : drawReason(g, kHuman, one.takeable),
                  one.reason);
    }
}

}  // namespace
}  // namespace ridavez::expert
