// The Expert decides from what the seat may know: two tables that differ only in cards the
// seat cannot see give the same decisions, and thinking draws nothing from the game's own
// generator.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/ask_expert.h"
#include "engine/expert_advice_text.h"
#include "engine/expert_lay_choice.h"
#include "engine/game_loop.h"
#include "expert/expert_going_out.h"
#include "expert/expert_player.h"
#include "expert/lean_from_game.h"
#include "human_pilot.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "review/meld_hint_text.h"
#include "sim_observer.h"
#include "test_game.h"

namespace ridavez::expert {
namespace {

namespace fs = std::filesystem;

// Plays a tournament game and keeps a copy of the table at the start of the given turn.
class TableTaker : public sim::SimObserver {
  public:
    TableTaker(const sim::SimOptions& options, sim::HumanPilot& pilot, Port& port, int turn,
               bool humanSeat)
        : SimObserver(options, pilot, port), turn_(turn), humanSeat_(humanSeat) {}
    void turnStarted(GameState& g) override {
        SimObserver::turnStarted(g);
        if (++turns_ >= turn_ && !taken && (!humanSeat_ || isHuman(g, g.currentPlayer))) {
            taken = g;
            g.input.quitRequested = true;
        }
    }
    std::optional<GameState> taken;

  private:
    int turn_;
    bool humanSeat_;
    int turns_ = 0;
};

GameState tableAtTurn(std::uint64_t seed, int turn, int players, bool humanSeat = false) {
    sim::SimOptions options;
    options.seed = seed;
    options.hands = 5;
    options.tournament = true;
    options.overrides["--players"] = players;
    GameState g;
    HeadlessPort port;
    sim::HumanPilot pilot(g, port, sim::PilotKind::computer, seed);
    TableTaker taker(options, pilot, port, turn, humanSeat);
    port.setOnPump([&] { pilot.onPump(); });
    taker.hearPort(port, g);
    const fs::path folder = fs::temp_directory_path() / ("ridavez-view-" + std::to_string(seed));
    fs::remove_all(folder);
    StartUpOptions startUp;
    startUp.seed = seed;
    startUp.userDataRoot = folder.string();
    runProgram(g, port, startUp, &taker);
    fs::remove_all(folder);
    EXPECT_TRUE(taker.taken.has_value());
    return taker.taken ? *taker.taken : g;
}

bool knownToAll(const GameState& g, int seat, CardCode code) {
    for (int cell = 1; cell <= g.hands.knownCards.rows(); ++cell) {
        if (g.hands.knownCards(cell, seat) == rankOf(code) * 10 + suitOf(code)) return true;
    }
    return false;
}

// Swaps every card the next seat holds unseen with a stockpile card of another kind.
GameState withHiddenCardsMoved(const GameState& g, int seat) {
    GameState other = g;
    const int next = nextSeat(seat, g.playerCount);
    int position = 1;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g, next, slot)) continue;
        const CardCode held = handCode(g, next, slot);
        if (knownToAll(g, next, held) || isRedThree(held)) continue;
        while (position <= other.deck.stockCount &&
               (kindOf(other.deck.deckArray[static_cast<size_t>(position)]) == kindOf(held) ||
                isRedThree(other.deck.deckArray[static_cast<size_t>(position)])))
            ++position;
        if (position > other.deck.stockCount) break;
        setHandCard(other, next, slot, other.deck.deckArray[static_cast<size_t>(position)]);
        other.deck.deckArray[static_cast<size_t>(position)] = held;
        ++position;
    }
    return other;
}

TEST(ExpertView, CardsTheSeatCannotSeeDoNotChangeItsDecisions) {
    int compared = 0;
    for (const int players : {2, 4}) {
        for (const int turn : {6, 15, 24}) {
            GameState g = tableAtTurn(static_cast<std::uint64_t>(31 + turn), turn, players);
            const int seat = g.currentPlayer;
            GameState moved = withHiddenCardsMoved(g, seat);
            ASSERT_NE(g.hands.handRank, moved.hands.handRank);
            const SeatView a = seatViewOf(g, seat);
            const SeatView b = seatViewOf(moved, seat);
            EXPECT_EQ(a.hidden, b.hidden);
            EXPECT_EQ(a.hiddenInHand, b.hiddenInHand);
            g.expert.budgetMs = moved.expert.budgetMs = 5;
            EXPECT_EQ(expertTakesPile(g, seat), expertTakesPile(moved, seat));
            int first = 0;
            for (int slot = 1; slot <= g.hands.handCapacity && first == 0; ++slot)
                if (slotHoldsCard(g, seat, slot)) first = slot;
            EXPECT_EQ(expertDiscardSlot(g, seat, first), expertDiscardSlot(moved, seat, first));
            EXPECT_EQ(expertChosenPlan(g, seat), expertChosenPlan(moved, seat));
            EXPECT_EQ(expertLayPlan(g, seat, "", 0), expertLayPlan(moved, seat, "", 0));
            // Going out, here by throwing one card, against keeping every card.
            TurnPlan out;
            out.discardKind = kindOf(handCode(g, seat, first));
            EXPECT_EQ(expertGoesOutNow(g, seat, out, TurnPlan{}),
                      expertGoesOutNow(moved, seat, out, TurnPlan{}));
            if (players > 2) {
                // The partner answering sees neither the asker's hand nor the next seat's.
                const int partner = nextSeat(nextSeat(seat, players), players);
                const int seatBefore = seat == 1 ? players : seat - 1;
                GameState askerMoved = withHiddenCardsMoved(moved, seatBefore);
                ASSERT_NE(askerMoved.hands.handRank, moved.hands.handRank);
                EXPECT_EQ(expertGrantsGoingOut(g, partner, seat),
                          expertGrantsGoingOut(askerMoved, partner, seat));
            }
            ++compared;
        }
    }
    EXPECT_EQ(compared, 6);
}

TEST(ExpertView, ThinkingLeavesTheGamesGeneratorAlone) {
    GameState g = tableAtTurn(5, 9, 4);
    const Random before = g.random;
    g.expert.budgetMs = 5;
    expertTakesPile(g, g.currentPlayer);
    int first = 0;
    for (int slot = 1; slot <= g.hands.handCapacity && first == 0; ++slot)
        if (slotHoldsCard(g, g.currentPlayer, slot)) first = slot;
    expertDiscardSlot(g, g.currentPlayer, first);
    EXPECT_EQ(g.random, before);
    EXPECT_GE(g.expert.decisionSeconds.size(), 1U);
}

// Asks the Expert and checks that the game is exactly as it was: the hands, the piles, the
// melds, the turn, the generator and the Expert's own counter. Gives the box's text.
std::string askedLeavingAllAsItWas(GameState& g) {
    const GameState before = g;
    HeadlessPort port;
    askTheExpert(g, port);
    EXPECT_EQ(g.hands, before.hands);
    EXPECT_EQ(g.deck, before.deck);
    EXPECT_EQ(g.meldRecords, before.meldRecords);
    EXPECT_EQ(g.meldCount, before.meldCount);
    EXPECT_EQ(g.turn, before.turn);
    EXPECT_EQ(g.teams, before.teams);
    EXPECT_EQ(g.random, before.random);
    EXPECT_EQ(g.expert.decisions, before.expert.decisions);
    EXPECT_EQ(port.messages().size(), 1U);
    if (port.messages().empty()) return {};
    EXPECT_EQ(port.messages()[0].title, kAskExpertTitle);
    return port.messages()[0].text;
}

// "Ask the Expert" on the human's move: advice in a box, before the draw and after it, and
// the table exactly as it was, whatever the cards the human cannot see; outside the human's
// move, a word that it must wait. The tables reach the melds laid, the melds held back and
// a hand with nothing to meld.
TEST(AskTheExpert, AdvisesTheHumansMoveAndChangesNothing) {
    struct Table {
        std::uint64_t seed;
        int turn;
        int players;
    };
    for (const Table table : {Table{12, 10, 4}, Table{1, 7, 4}, Table{3, 9, 2}}) {
        GameState g = tableAtTurn(table.seed, table.turn, table.players, true);
        ASSERT_TRUE(isHuman(g, g.currentPlayer));
        g.expert.budgetMs = 5;
        for (const int phase : {kHumanDrawPhase, kHumanMeldPhase}) {
            g.turn.humanTurnPhase = phase;
            const std::string advice = askedLeavingAllAsItWas(g);
            GameState moved = withHiddenCardsMoved(g, g.currentPlayer);
            EXPECT_EQ(askedLeavingAllAsItWas(moved), advice) << "cards the human cannot see";
            EXPECT_EQ(advice.rfind(std::string(kExpertSaysLine) + "\n\n", 0), 0U) << advice;
            if (phase == kHumanDrawPhase) {
                EXPECT_TRUE(advice.find("Draw from the Stockpile") != std::string::npos ||
                            advice.find("Take the Discard Pile") != std::string::npos)
                    << advice;
            } else {
                EXPECT_NE(advice.find("Discard the "), std::string::npos) << advice;
            }
        }
    }
    GameState g = tableAtTurn(12, 10, 4, true);
    g.turn.humanTurnPhase = kHumanNotWaiting;
    HeadlessPort port;
    askTheExpert(g, port);
    ASSERT_EQ(port.messages().size(), 1U);
    EXPECT_EQ(port.messages()[0].text, kAskExpertNotNowText);
}

constexpr CardCode card(int rank, int suit, int pack = 0) {
    return makeCode(rank, suit, pack);
}

// The human (seat 4, the partnership of seats 2 and 4) on turn, before the first meld of
// either side; the other seats hold eleven cards and the stockpile is well filled.
GameState madeUpTable(const std::vector<CardCode>& hand, const std::vector<CardCode>& pile) {
    GameState g = testing::makeGame(4, 11);
    g.deck.stockCount = 40;
    for (int seat = 1; seat < 4; ++seat) {
        for (int slot = 1; slot <= 11; ++slot)
            setHandCard(g, seat, slot, card(10 + slot % 3, kSpades, 1));
    }
    testing::giveHand(g, 4, {});
    for (size_t i = 0; i < hand.size(); ++i)
        setHandCard(g, 4, static_cast<int>(i) + 1, hand[i]);
    g.deck.discardTop = g.deck.deckSize - static_cast<int>(pile.size()) + 1;
    for (size_t i = 0; i < pile.size(); ++i)
        g.deck.deckArray[static_cast<size_t>(g.deck.discardTop) + i] = pile[i];
    g.teams.firstMeldTarget = {50, 50};
    g.currentPlayer = 4;
    g.turn.humanTurnPhase = kHumanMeldPhase;
    g.expert.budgetMs = 5;
    return g;
}

const std::vector<CardCode> kThreeAces = {card(1, kHearts), card(1, kSpades), card(1, kDiamonds)};

std::vector<CardCode> withAces(std::vector<CardCode> cards) {
    cards.insert(cards.begin(), kThreeAces.begin(), kThreeAces.end());
    return cards;
}

// A ridavez of 5s for the human's partnership, so the human may go out.
void giveRidavez(GameState& g) {
    std::vector<CardCode> fives;
    for (int k = 0; k < 7; ++k)
        fives.push_back(card(5, 1 + k % 4, k / 4));
    testing::addMeld(g, teamOf(4), fives);
    teamRidavezStatus(g, 4);
}

TEST(AskTheExpert, ThePileItsSizeAndWhatTakesIt) {
    GameState g = madeUpTable(withAces({card(13, kHearts), card(13, kSpades), card(6, kClubs)}),
                              {card(13, kDiamonds), card(6, kHearts), card(7, kHearts),
                               card(8, kHearts), card(9, kHearts), card(10, kHearts),
                               card(6, kDiamonds), card(7, kDiamonds), card(8, kDiamonds)});
    g.turn.humanTurnPhase = kHumanDrawPhase;
    EXPECT_EQ(askedLeavingAllAsItWas(g),
              std::string(kExpertSaysLine) +
                  "\n\nTake the Discard Pile: the pile holds 9 cards and your pair of Kings "
                  "takes it.");
}

TEST(AskTheExpert, TheMeldsTheDiscardAndTheRankToKeep) {
    GameState g = madeUpTable(withAces({card(9, kHearts), card(9, kSpades), card(4, kClubs)}),
                              {card(6, kHearts), card(7, kDiamonds)});
    noteKnownCard(g, 1, 9, kClubs, kNoteAdd);
    const std::string advice = askedLeavingAllAsItWas(g);
    EXPECT_NE(advice.find("\n\nI suggest you make a meld from:\nAce of "), std::string::npos)
        << advice;
    EXPECT_NE(advice.find("\n\nDiscard the 4 of Clubs: it is the card your hand needs least"),
              std::string::npos)
        << advice;
    EXPECT_NE(advice.find("\nThe next player took a 9 from the pile, so keep your 9s."),
              std::string::npos)
        << advice;
}

// Where the Expert chooses what to lay, the box gives its choice: a King that makes the
// partnership's ridavez goes on the table even when no plan of new melds is made.
TEST(AskTheExpert, TheCardThatMakesARidavezIsLaidOff) {
    GameState g = madeUpTable({card(13, kDiamonds, 1), card(4, kClubs), card(7, kClubs),
                               card(9, kDiamonds), card(11, kHearts)},
                              {card(6, kHearts)});
    std::vector<CardCode> kings;
    for (int k = 0; k < 6; ++k)
        kings.push_back(card(13, 1 + k % 4, k / 4));
    testing::addMeld(g, teamOf(4), kings);
    const std::string advice = askedLeavingAllAsItWas(g);
    EXPECT_NE(advice.find("King of Diamonds"), std::string::npos) << advice;
    EXPECT_EQ(advice.find(kNoSuggestionText), std::string::npos) << advice;
}

TEST(AskTheExpert, GoingOutAndAskingThePartner) {
    const std::string lastCard =
        "\n\nDiscard the 4 of Clubs: it is your last card, and it takes you out.";
    struct Case {
        int mustAsk;
        int laidBeforeAsking;
        std::string says;
    };
    const Case cases[] = {
        {kTrue, kFalse,
         "You can go out this turn, but ask your partner first with the \"May I go out\" "
         "button, before you lay a card." +
             lastCard},
        {kFalse, kFalse, "You can go out this turn, without asking your partner." + lastCard},
        {kTrue, kTrue,
         "You may not go out this turn, so hold these melds back and keep your cards.\n\n"
         "Discard the "},
    };
    for (const Case& one : cases) {
        GameState g = madeUpTable(
            {card(12, kHearts), card(12, kSpades), card(12, kDiamonds), card(4, kClubs)},
            {card(6, kHearts)});
        giveRidavez(g);
        g.settings.mustAskPartner = one.mustAsk;
        g.turn.laidCardBeforeAsking = one.laidBeforeAsking;
        const std::string advice = askedLeavingAllAsItWas(g);
        EXPECT_NE(advice.find(one.says), std::string::npos) << advice;
    }
}

// Laying two queens and throwing the five takes the human out. Near the winning score, with
// the opponents a ridavez ahead, the Expert goes out; far from it, with the partner holding a
// rich pile it took, it keeps a card and plays on.
TEST(AskTheExpert, GoingOutNowOrPlayingOn) {
    struct Case {
        int ours;
        int theirs;
        bool richPartner;
        std::string says;
    };
    const Case cases[] = {
        {4700, 4750, false, "You can go out this turn, without asking your partner."},
        {0, 0, true, "You could go out this turn, but keep a card and play on"},
    };
    for (const Case& one : cases) {
        GameState g =
            madeUpTable({card(12, kDiamonds), card(12, kDiamonds, 1), card(5, kHearts)}, {});
        std::vector<CardCode> kings;
        for (int k = 0; k < 7; ++k)
            kings.push_back(card(13, 1 + k % 4, k / 4));
        testing::addMeld(g, teamOf(4), kings);
        testing::addMeld(g, teamOf(4), {card(12, kSpades), card(12, kHearts), card(12, kClubs)});
        teamRidavezStatus(g, 4);
        g.meldTurns[4] = 2;
        g.scoreTable(1, teamOf(4)) = one.ours;
        g.scoreTable(1, 1 - teamOf(4)) = one.theirs;
        if (one.richPartner) {
            const std::vector<CardCode> taken = {card(12, kHearts, 1), card(12, kClubs, 1),
                                                 card(kWildRank, 5),   card(kWildRank, 6),
                                                 card(1, kSpades),     card(1, kHearts),
                                                 card(1, kClubs),      card(13, kHearts, 1),
                                                 card(1, kDiamonds),   card(1, kDiamonds, 1)};
            for (size_t k = 0; k < taken.size(); ++k) {
                const int cell = static_cast<int>(k) + 1;
                setHandCard(g, 2, cell, taken[k]);
                g.hands.knownCards(cell, 2) = rankOf(taken[k]) * 10 + suitOf(taken[k]);
            }
            g.deck.stockCount = 60;
        } else {
            std::vector<CardCode> jacks;
            for (int k = 0; k < 7; ++k)
                jacks.push_back(card(11, 1 + k % 4, k / 4));
            testing::addMeld(g, 1 - teamOf(4), jacks);
        }
        const std::string advice = askedLeavingAllAsItWas(g);
        EXPECT_NE(advice.find(one.says), std::string::npos) << advice;
    }
}

}  // namespace
}  // namespace ridavez::expert
