/*
 * Follows a simulated run through the game's callbacks, sets each hand's options and gathers
 * problems and totals. At a hand's start it fixes the settings and notes the scores; each turn and
 * move is then passed to the checkers, which keep their own state between calls. Their findings,
 * mostly strings that are empty when all is well, end in violation(), which counts them and
 * describes the first. The scores noted at the start are needed again when the hand is scored. The
 * run is ended by a quit request that the game itself acts on.
 */
#include "sim_observer.h"

#include <algorithm>
#include <sstream>

#include "human_pilot.h"
#include "human_wait_check.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_invariants.h"
#include "model/table_state.h"
#include "persistence/settings_file.h"

namespace ridavez::sim {

namespace {

// The message in turnEnded spells this number out, so the two must change together.
constexpr int kMaxTurnsPerHand = 1000;
constexpr int kMaxPicksPerTurn = 2000;
// The hand is saved at one of its first turns; most hands last longer.
constexpr int kSaveTurnRange = 24;
// Mixed into the run's seed with the hand's number for a tournament's deals.
constexpr std::uint64_t kDealSeedMix = 0x9e3779b97f4a7c15ULL;

// The two "This gives N points for this hand." figures of a hand report, in team order.
std::vector<int> reportedScores(const std::string& report) {
    // atoi stops at the first character after the figure, so "This gives 250 points" yields 250.
    // The list is as long as the marker is frequent; the caller must check its size.
    std::vector<int> scores;
    const std::string marker = "This gives ";
    for (size_t at = report.find(marker); at != std::string::npos;
         at = report.find(marker, at + 1)) {
        scores.push_back(std::atoi(report.c_str() + at + marker.size()));
    }
    return scores;
}

std::string illegalMeld(const GameState& g) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (meldIsValid(g, meld, false) != 1) return "illegal meld " + g.meldRecords[meld];
    }
    return {};
}

std::string describeTable(const GameState& g) {
    std::ostringstream text;
    text << "stockCount " << g.deck.stockCount << ", discardTop " << g.deck.discardTop
         << ", current player " << g.currentPlayer << "\n";
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        text << "  seat " << seat << ":";
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            if (slotHoldsCard(g, seat, slot)) text << " " << handCode(g, seat, slot);
        }
        text << "\n";
    }
    for (int meld = 1; meld <= g.meldCount; ++meld)
        text << "  meld " << meld << ": " << g.meldRecords[meld] << "\n";
    text << "  red threes laid: " << g.teams.redThreeCount[0] << ", " << g.teams.redThreeCount[1];
    return text.str();
}

// A violation's first line with every number as "#", so repeats of one fault count together.
std::string violationKind(const std::string& what) {
    // A run of digits adds one "#", because the next digit finds "#" already at the end: "seat 12:
    // 305" becomes "seat #: #". Only the first line counts, which keeps the hand report out of the
    // kind.
    std::string kind;
    for (const char c : what.substr(0, what.find('\n'))) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit)
            kind += c;
        else if (kind.empty() || kind.back() != '#')
            kind += '#';
    }
    return kind;
}

// FNV-1a over the numbers of the dealt table.
constexpr std::uint64_t kPrintPrime = 0x100000001b3ULL;
// The step through unsigned keeps a negative number from being widened with its sign: -1 is mixed
// in as 0xffffffff.
void mixInto(std::uint64_t& print, int value) {
    print = (print ^ static_cast<std::uint64_t>(static_cast<unsigned>(value))) * kPrintPrime;
}

// Goes on from the print passed in, so one number covers the deals of all hands so far and depends
// on their order. An empty slot is mixed in as 0, which makes a card's slot count as well as its
// code.
std::uint64_t dealFingerprint(const GameState& g, std::uint64_t print) {
    for (int position = 1; position <= g.deck.deckSize; ++position)
        mixInto(print, g.deck.deckArray[position]);
    mixInto(print, g.deck.stockCount);
    mixInto(print, g.deck.discardTop);
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot)
            mixInto(print, slotHoldsCard(g, seat, slot) ? handCode(g, seat, slot) : 0);
    }
    return print;
}

}  // namespace

// Options and checks draw from separate generators, so choosing a turn to save does not shift the
// options drawn later. The callbacks hold this object's address: it must stay in place for as long
// as the pilot may call them.
SimObserver::SimObserver(const SimOptions& options, HumanPilot& pilot, Port& port)
    : options_(options),
      pilot_(pilot),
      port_(port),
      optionRandom_(options.seed ^ 0x0b71005ULL),
      checkRandom_(options.seed ^ 0x5a7e0ULL) {
    pilot_.setOnGiveUp(
        [this](GameState& g) { violation(g, "the human could not finish its turn"); });
    pilot_.setOnWait([this](GameState& g) { report(g, humanWaitProblem(g)); });
}

void SimObserver::applyRandomOptions(GameState& g) {
    Settings& s = g.settings;
    // Both scores at zero are taken as the start of a game; only then may the number of players
    // and the cards dealt change. The other options are drawn anew for every hand.
    const bool newGame = g.scoreTable(1, 0) == 0 && g.scoreTable(1, 1) == 0;
    if (newGame) {
        s.playerCount = 2 + optionRandom_.below(5);
        s.cardsDealt = 2 + optionRandom_.below(19);
        // The program restarts for a new number of players and draws a dealer among
        // them; a run that changes it in place keeps the dealer a seat of the new table.
        g.dealer = std::min(g.dealer, s.playerCount);
    }
    s.acesWild = optionRandom_.below(2);
    s.drawTwo = optionRandom_.below(2);
    // Drawn even when a tournament replaces it below, so the options after it take the same draws
    // either way.
    s.mustAskPartner = -optionRandom_.below(2);
    // A tournament asks leave only where the run says so, as every seat then asks a
    // computer partner: its games stay comparable with those of earlier runs.
    if (options_.tournament) {
        const auto mustAsk = options_.overrides.find("--must-ask");
        s.mustAskPartner = mustAsk != options_.overrides.end() ? mustAsk->second : kFalse;
    }
    s.twoNaturalsAlways = -optionRandom_.below(2);
    s.exactSevenRidavez = -optionRandom_.below(2);
    s.red3LastCardMeldOut = -optionRandom_.below(2);
    s.ridavezsToGoOut = 1 + optionRandom_.below(2);
    s.playStyle = optionRandom_.below(3);
    s.pileCountsForFirstMeld = optionRandom_.below(2);
}

void SimObserver::beforeHand(GameState& g) {
    // Copied once, before overrides and random options touch the settings; gameWon writes this
    // copy to the set-up file, which keeps the run's options out of it.
    if (!handsBegun_) fileSettings_ = g.settings;
    handsBegun_ = true;
    applyOverrides(options_.overrides, g.settings);
    if (options_.expertEverywhere) g.expert.playEverySeat(true);
    if (options_.expertBudgetMs > 0) g.expert.budgetMs = options_.expertBudgetMs;
    // Comes after the overrides, so a drawn option replaces an override of the same option.
    if (options_.randomOptions) applyRandomOptions(g);
    // The deal is drawn from the generator at the hand's start: seeded by the hand's number
    // alone, the two runs of a tournament deal alike whatever the players drew in between.
    if (options_.tournament)
        g.random.seed(options_.seed ^
                      (kDealSeedMix * static_cast<std::uint64_t>(totals_.hands + 1)));
    scoresBefore_[0] = g.scoreTable(1, 0);
    scoresBefore_[1] = g.scoreTable(1, 1);
    // turnsThisHand_ counts turns ended, turnOfHand_ turns started, and the latter moves only when
    // saved hands are checked.
    turnsThisHand_ = 0;
    turnOfHand_ = 0;
    // A hand that ends before this turn is not saved at all.
    saveTurn_ = 1 + checkRandom_.below(kSaveTurnRange);
    rules_.handBegins(g);
    if (options_.mistakes) mistakes_.handBegins(g);
}

void SimObserver::turnStarted(GameState& g) {
    if (options_.saveLoadCheck) checkSavedHand(g);
    totals_.tournament = options_.tournament;
    // The count grows only when a turn ends, so it is still 0 at the hand's first turn, when the
    // table lies as dealt.
    if (options_.tournament && turnsThisHand_ == 0)
        totals_.dealPrint = dealFingerprint(g, totals_.dealPrint);
    // Started after the saved-hand check and the fingerprint, so that their cost is not counted as
    // the turn's time.
    turnStarted_ = std::chrono::steady_clock::now();
    applyStyleOfSeatOnTurn(g);
    rules_.turnBegins(g);
    report(g, computerChecks_.turnStarted(g));
    pileTakeChecks_.turnStarted(g);
    goingOutPlans_.turnStarted(g);
    if (options_.mistakes) mistakes_.turnStarted(g);
}

// Every decision of the turn is the seat on turn's own, so its seat's or its partnership's
// style holds.
void SimObserver::applyStyleOfSeatOnTurn(GameState& g) {
    const int seat = g.currentPlayer;
    // A seat's own style goes before its partnership's. With neither, the settings stay as they
    // are.
    std::optional<int> style;
    if (seat >= 1 && seat <= static_cast<int>(options_.seatStyles.size()))
        style = options_.seatStyles[static_cast<size_t>(seat - 1)];
    else if (options_.styles)
        style = (*options_.styles)[teamOf(seat)];
    if (!style || seat < 1 || seat > kMaxSeats) return;
    // The expert is a mark on the seat, not a play style, so the settings get the fallback style
    // instead. The mark is also written when false, which clears an earlier one.
    const bool expert = *style == kExpertStyle;
    g.settings.playStyle = expert ? kExpertFallbackStyle : *style;
    g.expert.seats[static_cast<size_t>(seat)] = expert;
}

void SimObserver::report(GameState& g, const std::string& problem) {
    if (!problem.empty()) violation(g, problem);
}

void SimObserver::hearPort(HeadlessPort& port, GameState& g,
                           std::function<void(const ShownMessage&)> shown,
                           std::function<void(const ShownMessage&)> asked) {
    // The caller hears of the box before the pilot answers, the rule watch after, since it needs
    // the answer. Both callbacks refer to this object and to g, which must outlive the port's use
    // of them.
    port.setDefaultAnswer([this, &g, asked](const ShownMessage& box) {
        if (asked) asked(box);
        const MessageAnswer answer = pilot_.answer(box.title, box.buttons);
        rules_.boxAnswered(g, box, answer);
        return answer;
    });
    port.setOnShown([this, &g, shown](const ShownMessage& message) {
        rules_.messageShown(g, message);
        computerChecks_.messageShown(g, message);
        if (shown) shown(message);
    });
}

void SimObserver::checkSavedHand(GameState& g) {
    // The first turn of each hand replaces the table kept from the hand before. When saveTurn_ is
    // 1, the same call records the table and goes on to check it.
    if (++turnOfHand_ == 1) dealt_.emplace(g);
    if (turnOfHand_ != saveTurn_ || !dealt_) return;
    ++totals_.savedHandsReloaded;
    StartUpOptions program;
    program.appFolder = g.appFolder.string();
    program.userDataRoot = options_.dataRoot;
    const std::string problem = checkSavedHandReloads(g, port_, *dealt_, program);
    if (!problem.empty()) violation(g, problem);
}

void SimObserver::turnEnded(GameState& g) {
    ++totals_.turns;
    // The human seat's turns are timed only in a tournament, where the computer plays that seat
    // too.
    if (!isHuman(g, g.currentPlayer) || options_.tournament) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - turnStarted_;
        totals_.turnSeconds.push_back(spent.count());
    }
    // The 1001st turn is the first to be reported, and each turn after it counts as a further
    // violation.
    if (++turnsThisHand_ > kMaxTurnsPerHand) violation(g, "the hand ran past 1000 turns");
    const std::string problem = illegalMeld(g);
    if (!problem.empty())
        violation(g, "after the turn of seat " + std::to_string(g.currentPlayer) + ": " + problem);
    report(g, computerChecks_.turnEnded(g));
    report(g, pileTakeChecks_.turnEnded(g));
    report(g, goingOutPlans_.turnEnded(g));
    // Gives the rule watch the final table as a last move before turnEnds judges the turn.
    afterMove(g);
    if (options_.mistakes) {
        mistakes_.turnEnded(g);
        totals_.mistakes = mistakes_.totals();
    }
    const std::string broken = rules_.turnEnds(g);
    if (!broken.empty()) violation(g, broken);
}

void SimObserver::afterMove(GameState& g) {
    const std::string problem = checkTable(g);
    if (!problem.empty()) violation(g, problem);
    rules_.moveMade(g);
    if (pilot_.picksThisTurn() > kMaxPicksPerTurn) violation(g, "the human's turn is stuck");
    report(g, computerChecks_.afterMove(g));
    pileTakeChecks_.afterMove(g);
    if (options_.mistakes) mistakes_.afterMove(g);
}

void SimObserver::expertHeldBack(GameState&) {
    goingOutPlans_.expertHeldBack();
}

void SimObserver::expertPlayedOn(GameState&) {
    goingOutPlans_.expertPlayedOn();
}

void SimObserver::goingOutPlanned(GameState& g, const std::string& plan, int discardSlot) {
    goingOutPlans_.planMade(g, plan, discardSlot);
}

void SimObserver::handScored(GameState& g, int scoreTeam0, int scoreTeam1) {
    ++totals_.hands;
    // The score table holds running totals, so the hand's gain is the difference: 300 before and
    // 450 after gives 150.
    const int gained[2] = {scoreTeam0 - scoresBefore_[0], scoreTeam1 - scoresBefore_[1]};
    totals_.points[0] += gained[0];
    totals_.points[1] += gained[1];
    const std::vector<int> reported = reportedScores(g.handReport);
    // The size is tested first because the two figures are read by index.
    if (reported.size() != 2 || reported[0] != gained[0] || reported[1] != gained[1]) {
        violation(g, "the scores added do not match the hand report:\n" + g.handReport);
    }
    const std::string broken = rules_.handScored(g, gained[0], gained[1]);
    if (!broken.empty()) violation(g, broken);
    // With a number of games set, the count of hands is ignored and gameWon ends the run.
    if (options_.games == 0 && totals_.hands >= options_.hands) {
        // The game ends at its next poll, once the end-of-hand box is closed.
        g.input.quitRequested = true;
    }
}

void SimObserver::gameWon(GameState& g, int team) {
    ++totals_.games;
    ++totals_.gamesWon[team];
    // Only the games won are carried over into the copy that is saved.
    fileSettings_.gamesWon = g.settings.gamesWon;
    saveFile(fileSettings_, setupFilePath(g), false, port_);
    if (options_.games > 0 && totals_.games >= options_.games) g.input.quitRequested = true;
}

bool SimObserver::computerPlaysHumanSeat(const GameState&) const {
    return options_.tournament;
}

void SimObserver::violation(GameState& g, const std::string& what) {
    ++totals_.violations;
    // Every violation is counted by kind, but only the first is described and may end the run;
    // with keepGoing the later ones just add to the counts.
    ++totals_.violationKinds[violationKind(what)];
    if (totals_.violations > 1) return;
    std::ostringstream text;
    text << "violation: " << what << "\n  seed " << options_.seed << ", hand " << totals_.hands + 1
         << "\n"
         << describeTable(g);
    totals_.firstViolation = text.str();
    if (!options_.keepGoing) g.input.quitRequested = true;
}

}  // namespace ridavez::sim
