// The discard a computer seat chooses: black threes, the frozen pile's classes, a wild
// card to freeze the pile, the dead card under exact-seven ridavezs, and the ordinary
// passes with their filters and what the next player refused.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "computer/discard_choice.h"
#include "computer/recently_refused.h"
#include "computer/ridavez_shortfall.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/play_record.h"
#include "model/table_state.h"
#include "random_table.h"
#include "test_game.h"

namespace ridavez {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::makeGame;
using testing::spriteOf;

constexpr int kPlayer = 1;  // a computer seat of team 0
constexpr int kNext = 2;    // the next player, an opponent
constexpr int kPartner = 3;
constexpr int kOpponentTeam = 1;
constexpr int kOwnTeam = 0;

// Meld lists below give suits as numbers 1 to 4. The pack tells twins apart: c(8, 1) and c(8, 1,
// 1) are the same face from two packs.
constexpr CardCode c(int rank, int suit, int pack = 0) {
    return makeCode(rank, suit, pack);
}
constexpr CardCode kJoker = kFirstJokerBase;
constexpr CardCode kDeuceOfClubs = kWildDeuceBase + kClubs * 10;
constexpr CardCode kBlackThree = c(3, kClubs);

// Four players; the opponents and the partner hold eleven cards, so nobody is close to
// going out; the stockpile is well filled and the discard pile empty.
GameState table() {
    GameState g = makeGame(4, 11);
    g.currentPlayer = kPlayer;
    g.deck.stockCount = 40;
    // Every seat but the player's gets cards, so a case starts with an empty hand to fill. The
    // ranks cycle 11, 12, 10 in spades and the three hands repeat the same codes: they give hand
    // sizes, not a real deal.
    for (int seat : {kNext, kPartner, 4}) {
        for (int slot = 1; slot <= 11; ++slot)
            setHandCard(g, seat, slot, c(10 + slot % 3, kSpades, 1));
    }
    for (int team : {0, 1})
        g.teams.firstMeldTarget[team] = 50;
    return g;
}

// The pile fills the last places of deckArray with its top card at the lowest index. With a deck
// of 108, three cards give a discardTop of 106 and fill 106, 107 and 108; no cards would give 109,
// past the end.
void setPile(GameState& g, std::initializer_list<CardCode> topFirst) {
    g.deck.discardTop = g.deck.deckSize - static_cast<int>(topFirst.size()) + 1;
    int position = g.deck.discardTop;
    for (CardCode code : topFirst)
        g.deck.deckArray[position++] = code;
}

// Sets the flag and also buries a joker under a seven, because the flag alone leaves the choice
// ordinary, as a case below shows.
void freezeWithJoker(GameState& g) {
    g.turn.pileFrozen = kTrue;
    setPile(g, {c(7, kHearts), kJoker, c(8, kDiamonds)});
}

// Only rank and suit are passed on, so c(8, 4) listed twice is noted as two eights of the same
// suit.
void nextKnownToHold(GameState& g, std::initializer_list<CardCode> cards) {
    for (CardCode code : cards)
        noteKnownCard(g, kNext, rankOf(code), suitOf(code), kNoteAdd);
}

void handCards(GameState& g, int seat, int count) {
    // table() has already dealt eleven cards, so every slot is emptied by setting its rank to 0
    // first; otherwise a count of 4 would leave the cards in slots 5 to 11.
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot)
        g.hands.handRank(slot, seat) = 0;
    for (int slot = 1; slot <= count; ++slot)
        setHandCard(g, seat, slot, c(4 + slot % 9, kHearts, 1));
}

// Records a move of the card from the next player's slot 4 to the pile. It logs the current
// discardTop, so setPile has to come first.
void nextDiscards(GameState& g, CardCode code) {
    logMove(g, spriteOf(g, code), kPlaceDiscardPile, g.deck.discardTop, kNext, 4, 0, 0);
}

// Two moves in this order make a refusal: the player lays the card on the pile, then the next
// player takes from the stockpile. The drawn card's sprite is deckSize + 2, which rankOfSprite
// reads as rank 0.
void nextDrawsAfter(GameState& g, CardCode declined) {
    logMove(g, spriteOf(g, declined), kPlaceDiscardPile, g.deck.discardTop, kPlayer, 2, 0, 0);
    logMove(g, g.deck.deckSize + 2, kNext, 5, kPlaceStockpile, 0, 0, 0);
}

struct DiscardCase {
    std::string name;
    std::function<void(GameState&)> setUp;
    // Counts from 1 in the order giveHand lists the cards; 0 means no discard.
    int expectedSlot;
};

void runCases(const std::vector<DiscardCase>& cases) {
    for (const DiscardCase& k : cases) {
        SCOPED_TRACE(k.name);
        GameState g = table();
        k.setUp(g);
        EXPECT_EQ(chooseDiscard(g, kPlayer), k.expectedSlot);
    }
}

TEST(ChooseDiscard, EmptyHandNamesNoSlot) {
    GameState g = table();
    EXPECT_EQ(chooseDiscard(g, kPlayer), 0);
}

TEST(ChooseDiscard, BlackThreesAndTheFrozenPile) {
    // Six different ranks with the black three in slot 3, so a result of 1 means the five went
    // instead.
    const auto sixWithThree = [](GameState& g) {
        giveHand(g, kPlayer,
                 {c(5, kDiamonds), c(9, kHearts), kBlackThree, c(10, kHearts), c(6, kDiamonds),
                  c(13, kSpades)});
    };
    runCases({
        {"a black three goes with six cards left", sixWithThree, 3},
        {"with seven cards the lowest lone card goes instead",
         [](GameState& g) {
             giveHand(g, kPlayer,
                      {c(5, kDiamonds), c(9, kHearts), kBlackThree, c(10, kHearts), c(6, kDiamonds),
                       c(13, kSpades), c(11, kSpades)});
         },
         1},
        {"a pile frozen by a joker takes the first safe card that helps no opponent",
         [&](GameState& g) {
             sixWithThree(g);
             freezeWithJoker(g);
         },
         1},
        {"a pile frozen only by its flag, without a wild card or red three, is ordinary",
         [&](GameState& g) {
             sixWithThree(g);
             // The flag is set but the pile holds only a seven and an eight, so the three goes as
             // it would from an unfrozen pile.
             g.turn.pileFrozen = kTrue;
             setPile(g, {c(7, kHearts), c(8, kDiamonds)});
         },
         3},
        {"two naturals always: a red three in the pile freezes it",
         [&](GameState& g) {
             sixWithThree(g);
             g.settings.twoNaturalsAlways = kTrue;
             setPile(g, {c(7, kHearts), c(3, kHearts)});
         },
         1},
        {"frozen: a safe card for the opponents' natural six-card meld goes at once",
         [](GameState& g) {
             freezeWithJoker(g);
             addMeld(g, kOpponentTeam,
                     {c(8, 1), c(8, 2), c(8, 3), c(8, 4), c(8, 1, 1), c(8, 2, 1)});
             // No known cards are noted for the next player, so the eight counts as safe; it fits
             // the opponents' meld and beats the five and the nine.
             giveHand(g, kPlayer, {c(5, kDiamonds), c(8, kHearts, 1), c(9, kHearts)});
         },
         2},
        {"frozen: of two such cards the first goes",
         [](GameState& g) {
             freezeWithJoker(g);
             addMeld(g, kOpponentTeam,
                     {c(8, 1), c(8, 2), c(8, 3), c(8, 4), c(8, 1, 1), c(8, 2, 1)});
             giveHand(g, kPlayer, {c(5, kDiamonds), c(8, kHearts, 1), c(8, kDiamonds, 1)});
         },
         2},
        {"frozen: a safe card for the opponents' mixed six-card meld, the last of them",
         [](GameState& g) {
             freezeWithJoker(g);
             // Five naturals and a joker make this six-card meld mixed. The hand is the one from
             // the case before, yet here the last eight wins, not the first.
             addMeld(g, kOpponentTeam,
                     {c(8, 1), c(8, 2), c(8, 3), c(8, 4), c(8, 1, 1), kJoker + 1});
             giveHand(g, kPlayer, {c(5, kDiamonds), c(8, kHearts, 1), c(8, kDiamonds, 1)});
         },
         3},
        {"frozen: a safe card for a five-card meld beats a card that helps nobody",
         [](GameState& g) {
             freezeWithJoker(g);
             addMeld(g, kOpponentTeam, {c(8, 1), c(8, 2), c(8, 3), c(8, 4), c(8, 1, 1)});
             giveHand(g, kPlayer, {c(5, kDiamonds), c(8, kHearts, 1), c(9, kHearts)});
         },
         2},
        {"frozen: of the safe cards for mixed melds of other sizes, the largest meld's",
         [](GameState& g) {
             freezeWithJoker(g);
             // The melds have four and eight cards, so the nine in slot 2 goes although the eight
             // comes first.
             addMeld(g, kOpponentTeam, {c(8, 1), c(8, 2), c(8, 3), kJoker + 1});
             addMeld(g, kOpponentTeam,
                     {c(9, 1), c(9, 2), c(9, 3), c(9, 4), c(9, 1, 1), c(9, 2, 1), c(9, 3, 1),
                      kDeuceOfClubs + 1});
             giveHand(g, kPlayer, {c(8, kHearts, 1), c(9, kHearts, 1), c(5, kDiamonds)});
         },
         2},
        {"frozen, nothing safe: a card for a meld of seven beats one that helps nobody",
         [](GameState& g) {
             freezeWithJoker(g);
             addMeld(g, kOpponentTeam,
                     {c(8, 1), c(8, 2), c(8, 3), c(8, 4), c(8, 1, 1), c(8, 2, 1), c(8, 3, 1)});
             giveHand(g, kPlayer, {c(5, kDiamonds), c(8, kHearts, 1)});
             // Two fives and two eights are noted, so neither card in the hand is safe and the
             // meld's length decides.
             nextKnownToHold(g, {c(5, 1), c(5, 2), c(8, 4), c(8, 4)});
         },
         2},
        {"frozen, nothing safe and no long meld: the card that helps nobody",
         [](GameState& g) {
             freezeWithJoker(g);
             addMeld(g, kOpponentTeam, {c(8, 1), c(8, 2), c(8, 3)});
             // The hand is in the reverse order of the case before, so slot 2 is now the five:
             // with only three eights melded, the eight stays.
             giveHand(g, kPlayer, {c(8, kHearts, 1), c(5, kDiamonds)});
             nextKnownToHold(g, {c(5, 1), c(5, 2), c(8, 4), c(8, 4)});
         },
         2},
        {"frozen: a wild card stays out while the opponents hold many cards",
         [](GameState& g) {
             freezeWithJoker(g);
             giveHand(g, kPlayer, {kJoker + 1, c(5, kDiamonds)});
             nextKnownToHold(g, {c(5, 1), c(5, 2)});
         },
         2},
        {"frozen: a wild card takes part when the opponents are nearly out",
         [](GameState& g) {
             freezeWithJoker(g);
             // Same hand and known cards as the case before; cutting the opponents to two cards
             // each and the partner to nine makes the joker in slot 1 the choice.
             handCards(g, kNext, 2);
             handCards(g, 4, 2);
             handCards(g, kPartner, 9);
             giveHand(g, kPlayer, {kJoker + 1, c(5, kDiamonds)});
             nextKnownToHold(g, {c(5, 1), c(5, 2)});
         },
         1},
    });
}

TEST(ChooseDiscard, WildCardToFreezeThePile) {
    // Slot 3 holds the deuce and slot 5 the six, the lowest natural card. Answers in this test are
    // one of the two: 3 for freezing the pile, 5 for keeping the wild cards.
    const auto hand = [](GameState& g) {
        giveHand(g, kPlayer,
                 {kJoker, c(9, kHearts), kDeuceOfClubs, c(10, kHearts), c(6, kDiamonds)});
    };
    runCases({
        {"opponents nearly out, partner with many cards: the deuce before the joker",
         [&](GameState& g) {
             hand(g);
             handCards(g, kNext, 4);
             handCards(g, 4, 3);
             handCards(g, kPartner, 8);
         },
         3},
        {"an opponent with more than play style + 3 cards keeps the wild card",
         [&](GameState& g) {
             hand(g);
             // One card more than in the case above. Four passes and five does not, which is the
             // limit of play style + 3 at a play style of 1.
             handCards(g, kNext, 5);
             handCards(g, 4, 3);
             handCards(g, kPartner, 8);
         },
         5},
        {"a first meld begun but short keeps the wild card",
         [&](GameState& g) {
             hand(g);
             handCards(g, kNext, 2);
             handCards(g, 4, 2);
             handCards(g, kPartner, 8);
             // The hand sizes alone would allow the wild card; three fours on the table under a
             // target of 50 are what hold it back.
             addMeld(g, kOwnTeam, {c(4, 1), c(4, 2), c(4, 3)});
         },
         5},
        {"opponents feeding on the pile, nothing harmless to give: a wild card",
         [&](GameState& g) {
             hand(g);
             // The opponents keep eleven cards here, so the pile takes are what brings the wild
             // card out. Nines, tens and sixes are each noted twice, which leaves no safe natural
             // card in the hand.
             g.teams.pileTakes[kOpponentTeam] = 4;
             nextKnownToHold(g, {c(9, 1), c(9, 2), c(10, 1), c(10, 2), c(6, 1), c(6, 2)});
         },
         3},
        {"opponents feeding on the pile, a safe lone card to give: that card",
         [&](GameState& g) {
             hand(g);
             g.teams.pileTakes[kOpponentTeam] = 4;
             nextKnownToHold(g, {c(9, 1), c(9, 2), c(10, 1), c(10, 2)});
         },
         5},
        {"opponents took the pile only three times in a row",
         [&](GameState& g) {
             hand(g);
             g.teams.pileTakes[kOpponentTeam] = 3;
             nextKnownToHold(g, {c(9, 1), c(9, 2), c(10, 1), c(10, 2), c(6, 1), c(6, 2)});
         },
         5},
    });
}

TEST(ChooseDiscard, DeadCardUnderExactSeven) {
    const auto queens = [](GameState& g) {
        addMeld(g, kOwnTeam,
                {c(12, 1), c(12, 2), c(12, 3), c(12, 4), c(12, 1, 1), c(12, 2, 1), c(12, 3, 1)});
        giveHand(g, kPlayer, {c(4, kDiamonds), c(5, kClubs), c(12, kHearts, 1), c(6, kDiamonds)});
    };
    runCases({
        {"a single queen beside a natural seven of queens goes first",
         [&](GameState& g) {
             g.settings.exactSevenRidavez = kTrue;
             queens(g);
         },
         3},
        {"without exact sevens the queen joins the meld and a low card goes",
         [&](GameState& g) { queens(g); }, 1},
        {"a lone card beside six naturals beats one beside five",
         [](GameState& g) {
             g.settings.exactSevenRidavez = kTrue;
             // Both melds hold seven cards, but the nines have five naturals with two wild cards
             // and the jacks six with one. The jack in slot 3 therefore goes before the nine.
             addMeld(g, kOpponentTeam,
                     {c(9, 1), c(9, 2), c(9, 3), c(9, 4), c(9, 1, 1), kJoker, kDeuceOfClubs});
             addMeld(
                 g, kOwnTeam,
                 {c(11, 1), c(11, 2), c(11, 3), c(11, 4), c(11, 1, 1), c(11, 2, 1), kJoker + 1});
             giveHand(g, kPlayer, {c(4, kDiamonds), c(9, kHearts, 1), c(11, kHearts, 1)});
         },
         3},
        {"two cards beside a meld of five naturals: the last of them",
         [](GameState& g) {
             g.settings.exactSevenRidavez = kTrue;
             addMeld(g, kOpponentTeam,
                     {c(9, 1), c(9, 2), c(9, 3), c(9, 4), c(9, 1, 1), kJoker, kDeuceOfClubs});
             giveHand(g, kPlayer, {c(4, kDiamonds), c(9, kHearts, 1), c(9, kDiamonds, 1)});
         },
         3},
    });
}

TEST(ChooseDiscard, OrdinaryPasses) {
    // Each rank in the hand lies in the pile twice and neither belongs to a meld, so without a
    // refusal the four in slot 1 goes. Later cases add logged moves to this setup to see whether
    // the choice shifts to the nine.
    const auto pairsOnPile = [](GameState& g) {
        setPile(g, {c(4, 1), c(9, 1), c(4, 2), c(9, 2)});
        giveHand(g, kPlayer, {c(4, kHearts), c(9, kHearts)});
    };
    runCases({
        {"the lowest lone card",
         [](GameState& g) {
             giveHand(g, kPlayer, {c(9, kHearts), c(13, kSpades), c(5, kDiamonds)});
         },
         3},
        {"filter B: not a card the next player holds two of",
         [](GameState& g) {
             giveHand(g, kPlayer, {c(5, kDiamonds), c(9, kHearts)});
             nextKnownToHold(g, {c(5, 1), c(5, 2)});
         },
         2},
        {"filter A: the cards of a natural set stay",
         [](GameState& g) {
             giveHand(g, kPlayer, {c(6, 1), c(6, 2), c(6, 3), c(13, kSpades)});
         },
         4},
        {"a card that fits a meld stays",
         [](GameState& g) {
             addMeld(g, kOwnTeam, {c(5, 1), c(5, 2), c(5, 3)});
             giveHand(g, kPlayer, {c(5, kDiamonds, 1), c(13, kSpades)});
         },
         2},
        {"pairs in the pile everywhere: the lower card", [&](GameState& g) { pairsOnPile(g); }, 1},
        {"a rank the next player just discarded is preferred over a lower card",
         [&](GameState& g) {
             pairsOnPile(g);
             nextDiscards(g, c(9, kDiamonds, 1));
         },
         2},
        {"a refused pair beside a wild card goes before a lower lone card",
         [](GameState& g) {
             setPile(g, {c(4, 1), c(9, 1), c(4, 2), c(9, 2)});
             // The nines are a pair with a joker beside them, yet the refused rank outweighs that
             // and the first nine, slot 2, goes before the four.
             giveHand(g, kPlayer, {c(4, kHearts), c(9, kHearts), c(9, kClubs, 1), kJoker});
             nextDiscards(g, c(9, kDiamonds, 1));
         },
         2},
        {"a rank the next player let lie and drew instead is preferred",
         [&](GameState& g) {
             pairsOnPile(g);
             nextDrawsAfter(g, c(9, kDiamonds, 1));
         },
         2},
        {"a refusal older than the next player's last moves is forgotten",
         [&](GameState& g) {
             pairsOnPile(g);
             nextDiscards(g, c(9, kDiamonds, 1));
             // Three rounds log nine moves after the refused nine. Their kings and fives are not
             // in the hand, so they favour neither card and the lower four wins again.
             for (int round = 0; round < 3; ++round) {
                 nextDrawsAfter(g, c(13, kSpades));
                 nextDiscards(g, c(5, kHearts));
             }
         },
         1},
        {"only wild cards and cards that fit melds: the lowest natural card",
         [](GameState& g) {
             addMeld(g, kOwnTeam, {c(5, 1), c(5, 2), c(5, 3)});
             addMeld(g, kOwnTeam, {c(13, 1), c(13, 2), c(13, 3)});
             // The king and the five both fit melds of the team and the joker is wild, so no card
             // is free to go and the lowest natural, slot 3, is the fallback.
             giveHand(g, kPlayer, {kJoker, c(13, kHearts), c(5, kDiamonds, 1)});
         },
         3},
        {"only wild cards: the first of them",
         [](GameState& g) {
             giveHand(g, kPlayer, {kJoker, kDeuceOfClubs});
         },
         1},
    });
}

TEST(RecentlyRefused, ReadsSpritesOfEveryKindOfCard) {
    GameState g = table();
    for (CardCode code : {c(1, kSpades), c(13, kHearts, 1), c(7, kDiamonds, 1)})
        EXPECT_EQ(rankOfSprite(g, spriteOf(g, code)), rankOf(code)) << code;
    EXPECT_EQ(rankOfSprite(g, spriteOf(g, kJoker + 1)), kWildRank);
    EXPECT_EQ(rankOfSprite(g, spriteOf(g, kDeuceOfClubs)), kWildRank);
    EXPECT_EQ(rankOfSprite(g, g.deck.deckSize + 2), 0);
}

TEST(RecentlyRefused, DrawTwoLooksPastBothDraws) {
    GameState g = table();
    g.settings.drawTwo = 1;
    // The seven is followed by two draws in the log, so a look past only the latest draw would
    // miss it.
    logMove(g, spriteOf(g, c(7, kHearts)), kPlaceDiscardPile, g.deck.discardTop, kPlayer, 2, 0, 0);
    logMove(g, g.deck.deckSize + 2, kNext, 5, kPlaceStockpile, 0, 0, 0);
    logMove(g, g.deck.deckSize + 2, kNext, 6, kPlaceStockpile, 0, 0, 0);
    EXPECT_TRUE(recentlyRefused(g, kPlayer, 7));
    EXPECT_FALSE(recentlyRefused(g, kPlayer, 8));
}

struct ShortfallCase {
    std::string name;
    std::function<void(GameState&)> setUp;
    // Slots are written with two digits: ";01" adds the card in slot 1 to a meld on the table,
    // ",040506" lays slots 4 to 6 as a new group.
    std::string plan;
    int expected;
};

TEST(CardsShortOfRidavezs, CountsWhatThePlanAndTheTableLack) {
    // teamRidavezStatus runs after the meld is added so that it covers it. A case with another
    // meld has to add that one before calling fiveKings.
    const auto fiveKings = [](GameState& g) {
        addMeld(g, kOwnTeam, {c(13, 1), c(13, 2), c(13, 3), c(13, 4), c(13, 1, 1)});
        teamRidavezStatus(g, kPlayer);
    };
    // Slots 1 and 2 are kings, slot 3 the joker and slots 4 to 6 sixes. There is no slot 7, so a
    // plan of ";99;00;07" adds nothing and the full 7 stays short.
    const auto hand = [](GameState& g) {
        giveHand(g, kPlayer, {c(13, 2, 1), c(13, 3, 1), kJoker, c(6, 1), c(6, 2), c(6, 3)});
    };
    const std::vector<ShortfallCase> cases{
        {"nothing on the table", [&](GameState& g) { hand(g); }, "", 7},
        {"slots the hand does not have count for nothing", [&](GameState& g) { hand(g); },
         ";99;00;07", 7},
        {"a meld of five",
         [&](GameState& g) {
             fiveKings(g);
             hand(g);
         },
         "", 2},
        {"the plan completes the meld",
         [&](GameState& g) {
             fiveKings(g);
             hand(g);
         },
         ";01;02", 0},
        {"a wild card added by the plan counts",
         [&](GameState& g) {
             fiveKings(g);
             hand(g);
         },
         ";01;03", 0},
        {"a new group of seven is the ridavez",
         [](GameState& g) {
             giveHand(g, kPlayer,
                      {c(6, 1), c(6, 2), c(6, 3), c(6, 4), c(6, 1, 1), c(6, 2, 1), c(6, 3, 1)});
         },
         ",01020304050607", 0},
        {"a new group is a growing meld", [&](GameState& g) { hand(g); }, ",040506", 4},
        {"permission held",
         [&](GameState& g) {
             hand(g);
             g.turn.goOutPermission = kPlayer;
         },
         "", 0},
        {"two ridavezs needed",
         [&](GameState& g) {
             // Two of seven make 14; the five kings and the three sixes of the plan come off,
             // leaving 6.
             g.settings.ridavezsToGoOut = 2;
             fiveKings(g);
             hand(g);
         },
         ",040506", 14 - 5 - 3},
        {"two needed, one held",
         [&](GameState& g) {
             g.settings.ridavezsToGoOut = 2;
             // The seven eights settle one of the two, so only the 2 cards the kings lack are
             // counted.
             addMeld(g, kOwnTeam,
                     {c(8, 1), c(8, 2), c(8, 3), c(8, 4), c(8, 1, 1), c(8, 2, 1), c(8, 3, 1)});
             fiveKings(g);
             hand(g);
         },
         "", 2},
    };
    for (const ShortfallCase& k : cases) {
        SCOPED_TRACE(k.name);
        GameState g = table();
        k.setUp(g);
        EXPECT_EQ(cardsShortOfRidavezs(g, kPlayer, k.plan), k.expected);
    }
}

}  // namespace
}  // namespace ridavez
