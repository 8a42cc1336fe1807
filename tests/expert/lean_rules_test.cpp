// The rollout engine keeps its own copy of the rules; these tests hold it to the real
// table's by playing the same seeds through the whole game (every seat played as a computer
// seat plays, with random rule options) and comparing, move by move and hand by hand, what
// both can say exactly: whether each meld is legal (and stays legal with a card more or
// less), whether the seat on turn may take the pile and whether it is frozen for it, and
// the points of every finished hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/game_loop.h"
#include "engine/pile_taking.h"
#include "engine/scoring.h"
#include "expert/lean_from_game.h"
#include "expert/rollout.h"
#include "human_pilot.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/pile_facts.h"
#include "model/table_state.h"
#include "sim_observer.h"
#include "test_game.h"

namespace ridavez::expert {
namespace {

namespace fs = std::filesystem;
using sim::HumanPilot;
using sim::SimObserver;
using sim::SimOptions;

struct Mismatches {
    int melds = 0;
    int meldsCompared = 0;
    int pileRules = 0;
    int pileCompared = 0;
    int scores = 0;
    int handsCompared = 0;
    std::string first;

    void note(int& counter, const std::string& what) {
        if (counter++ == 0 && first.empty()) first = what;
    }
};

// A meld with one card more or less, as the lean rules count it and as a record.
struct MeldChange {
    int naturals;
    int wilds;
};

class ComparingObserver : public SimObserver {
  public:
    ComparingObserver(const SimOptions& options, HumanPilot& pilot, Port& port, Mismatches& out)
        : SimObserver(options, pilot, port), out_(out) {}

    void turnStarted(GameState& g) override {
        SimObserver::turnStarted(g);
        comparePileRules(g);
    }
    void afterMove(GameState& g) override {
        SimObserver::afterMove(g);
        compareMelds(g);
    }
    void turnEnded(GameState& g) override {
        SimObserver::turnEnded(g);
        lastTurn_ = leanTableOf(g);
        totalsBefore_ = {g.scoreTable(1, 0), g.scoreTable(1, 1)};
    }
    void handScored(GameState& g, int team0, int team1) override {
        SimObserver::handScored(g, team0, team1);
        if (!lastTurn_) return;
        ++out_.handsCompared;
        const LeanScore lean = scoreLeanHand(*lastTurn_);
        const int gained0 = team0 - totalsBefore_[0];
        const int gained1 = team1 - totalsBefore_[1];
        if (lean.points[0] != gained0 || lean.points[1] != gained1) {
            out_.note(out_.scores,
                      "hand scored " + std::to_string(gained0) + "/" + std::to_string(gained1) +
                          " by the table, " + std::to_string(lean.points[0]) + "/" +
                          std::to_string(lean.points[1]) + " by the lean rules:\n" + g.handReport);
        }
    }

  private:
    void comparePileRules(GameState& g) {
        const int seat = g.currentPlayer;
        GameState trial = g;
        HeadlessPort quiet;
        computePileFrozen(trial, seat);
        const LeanTable lean = leanTableOf(trial);
        ++out_.pileCompared;
        const bool frozen = trial.turn.pileFrozen == kTrue;
        if (frozen != lean.pileFrozenFor(teamOf(seat)))
            out_.note(out_.pileRules, "frozen pile differs for seat " + std::to_string(seat));
        if (trial.deck.discardEmpty()) return;
        // The hard rules as a computer seat meets them (the human's planner test aside).
        const bool seatIsHuman = isHuman(trial, seat);
        trial.humanSeatPlaysAsComputer = true;
        const bool table = tryTakeDiscardPile(trial, quiet, seat);
        (void)seatIsHuman;
        if (table != pileTakeAllowed(lean, seat))
            out_.note(out_.pileRules,
                      "taking the pile: the table says " + std::string(table ? "yes" : "no") +
                          " for seat " + std::to_string(seat) + ", upcard " +
                          std::to_string(trial.deck.deckArray[trial.deck.discardTop]));
    }

    void compareMelds(const GameState& g) {
        const LeanRules rules = leanRulesOf(g);
        const int held = handCount(g, g.currentPlayer);
        for (int meld = 1; meld <= g.meldCount; ++meld) {
            const std::string& record = g.meldRecords[static_cast<size_t>(meld)];
            if (cardCountOf(record) == 0) continue;
            const LeanTable lean = leanTableWithoutHands(g);
            const LeanMeld& m = lean.melds[static_cast<size_t>(leanIndexOf(g, meld))];
            for (const MeldChange change : {MeldChange{0, 0}, MeldChange{1, 0}, MeldChange{0, 1},
                                            MeldChange{-1, 0}, MeldChange{0, -1}}) {
                const std::string changed = changedRecord(record, m, change);
                if (changed.empty()) continue;
                ++out_.meldsCompared;
                const bool table = recordIsValid(g, changed, false) == 1;
                const bool leanSays = meldLegal(rules, m.rank, m.naturals + change.naturals,
                                                m.wilds + change.wilds, held);
                if (table != leanSays)
                    out_.note(out_.melds, "meld " + changed + ": table " + std::to_string(table) +
                                              ", lean " + std::to_string(leanSays));
            }
        }
    }

    static int leanIndexOf(const GameState& g, int meld) {
        int index = 0;
        for (int m = 1; m < meld; ++m)
            index += cardCountOf(g.meldRecords[static_cast<size_t>(m)]) > 0 ? 1 : 0;
        return index;
    }

    // The record with a natural card of its rank or a joker added, or its first natural or
    // wild card taken out; "" when there is no such card to take.
    static std::string changedRecord(const std::string& record, const LeanMeld& m,
                                     MeldChange change) {
        std::vector<MeldEntry> entries = meldEntries(record);
        const int team = entries.front().team;
        if (change.naturals > 0) entries.push_back({makeCode(m.rank, kSpades, 1), team, 0});
        if (change.wilds > 0) entries.push_back({kSecondJokerBase + 1, team, 0});
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            const bool wild = it->isWildCard();
            if ((change.naturals < 0 && !wild) || (change.wilds < 0 && wild)) {
                entries.erase(it);
                return normalisedRecord(composeMeldRecord(entries, meldLeftPosition(record)));
            }
        }
        if (change.naturals < 0 || change.wilds < 0) return {};
        return normalisedRecord(composeMeldRecord(entries, meldLeftPosition(record)));
    }

    Mismatches& out_;
    std::optional<LeanTable> lastTurn_;
    std::array<int, 2> totalsBefore_{};
};

Mismatches playCompared(std::uint64_t seed, int hands) {
    SimOptions options;
    options.hands = hands;
    options.seed = seed;
    options.tournament = true;
    options.randomOptions = true;
    GameState g;
    HeadlessPort port;
    HumanPilot pilot(g, port, sim::PilotKind::computer, seed);
    Mismatches found;
    ComparingObserver observer(options, pilot, port, found);
    port.setOnPump([&] { pilot.onPump(); });
    observer.hearPort(port, g);
    const fs::path folder = fs::temp_directory_path() / ("ridavez-lean-" + std::to_string(seed));
    fs::remove_all(folder);
    StartUpOptions startUp;
    startUp.seed = seed;
    startUp.userDataRoot = folder.string();
    runProgram(g, port, startUp, &observer);
    fs::remove_all(folder);
    EXPECT_EQ(observer.totals().violations, 0) << observer.totals().firstViolation;
    return found;
}

TEST(LeanRules, AgreeWithTheTableOverWholeGames) {
    for (const std::uint64_t seed : {3ULL, 17ULL, 41ULL}) {
        const Mismatches found = playCompared(seed, 40);
        EXPECT_GT(found.handsCompared, 20);
        EXPECT_GT(found.meldsCompared, 100);
        EXPECT_EQ(found.scores, 0) << found.first;
        EXPECT_EQ(found.melds, 0) << found.first;
        EXPECT_EQ(found.pileRules, 0) << found.first;
    }
}

// A meld whose cards all went back to a hand leaves an empty record; the melds counted at
// the start of the turn must still be read onto the melds they name, or a seat adding to
// its partner's meld would be scored as going out concealed.
TEST(LeanRules, TheTurnsMeldCountsNameTheirMeldsPastAnEmptyRecord) {
    GameState g = testing::makeGame(4);
    const int emptied = testing::addMeld(g, 0, {410, 420, 430});
    const int partners = testing::addMeld(g, 1, {710, 720, 730, 740});
    g.meldRecords[static_cast<size_t>(emptied)].clear();
    const int human = g.playerCount;
    g.currentPlayer = human;
    g.meldTurns[static_cast<size_t>(human)] = 1;
    g.turn.meldSnapshot = ",0" + std::to_string(partners) + ";03";
    const PartnershipScore real = scorePartnership(g, teamOf(human));
    ASSERT_EQ(real.goingOutBonus, 100);
    LeanTable lean = leanTableOf(g);
    lean.lastPlayer = human;
    EXPECT_EQ(scoreLeanHand(lean).points[static_cast<size_t>(teamOf(human))], real.score);
}

// The rollout engine plays every hand to its end within the turn limit, keeps every card
// (nothing made or lost), and lays only legal melds.
TEST(LeanRules, RolloutsPlayLegalHandsToTheirEnd) {
    Settings settings;
    for (const int players : {2, 3, 4, 6}) {
        settings.playerCount = players;
        std::vector<Kind> cards;
        for (const CardCode code : deckCards(settings))
            cards.push_back(static_cast<Kind>(kindOf(code)));
        LeanRandom random(static_cast<std::uint64_t>(players));
        for (int hand = 0; hand < 200; ++hand) {
            LeanTable t;
            t.rules.players = players;
            t.firstMeldTarget = {50, 90};
            dealLeanHand(t, cards, settings.cardsDealt, 1 + hand % players, random);
            playLeanHand(t);
            int total = t.stockCount + t.pileCount + t.redThrees[0] + t.redThrees[1];
            for (int seat = 1; seat <= players; ++seat)
                total += t.hands[static_cast<size_t>(seat)].cards;
            for (int m = 0; m < t.meldCount; ++m) {
                const LeanMeld& meld = t.melds[static_cast<size_t>(m)];
                total += meld.cards();
                EXPECT_TRUE(meldLegal(t.rules, meld.rank, meld.naturals, meld.wilds, 0))
                    << "rank " << int(meld.rank) << " " << int(meld.naturals) << "+"
                    << int(meld.wilds);
            }
            EXPECT_EQ(total, static_cast<int>(cards.size()));
            EXPECT_TRUE(t.ended);
            if (t.hands[static_cast<size_t>(t.lastPlayer)].cards == 0) {
                EXPECT_TRUE(mayGoOut(t, t.lastPlayer));
            }
        }
    }
}

}  // namespace
}  // namespace ridavez::expert
