/*
 * Runs a guided hand from a script file on the caller's game state: it reads the script, swaps in
 * fixed rules, deals the arranged cards and alternates the human's turns, watched by a coach, with
 * turns played from the script. After the last turn the hand is scored and its report stays up
 * until dismissed. Started from the menu, it works on the live state after copying it, and the
 * copy is moved back however the hand ends. Leaving midway travels as an exception through the
 * turn loop.
 */
#include "engine/lesson.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/discarding.h"
#include "engine/drawing.h"
#include "engine/game_loop.h"
#include "engine/human_turn.h"
#include "engine/lesson_coach.h"
#include "engine/lesson_report.h"
#include "engine/lesson_script.h"
#include "engine/pile_counters.h"
#include "engine/polling.h"
#include "engine/scoring.h"
#include "engine/turn_cycle.h"
#include "model/hands.h"
#include "model/port.h"
#include "model/table_state.h"
#include "persistence/saved_hand.h"
#include "shell/main_menu_commands.h"
#include "table/hand_display.h"
#include "table/meld_display.h"
#include "table/red_threes.h"
#include "table/seat_backs.h"
#include "table/status_labels.h"
#include "table/table_activation.h"
#include "table/table_redraw.h"
#include "table/window_layout.h"

namespace ridavez {

namespace {

constexpr char kUnreadableTitle[] = "Nobody's Perfect";
constexpr char kUnreadableText[] =
    "I'm sorry, but I cannot find the lesson's cards.   The game itself is all there.";
constexpr char kLessonDoneMessage[] = "Well played, mate!  That is a whole hand.";

std::optional<LessonScript> readLessonScript(const GameState& g, Port& port) {
    std::ifstream in(lessonScriptPath(g), std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    LessonScriptResult result = parseLessonScript(text.str());
    if (!in || !result.script) {
        port.messageBox(kUnreadableText, kUnreadableTitle, MessageButtons::ok,
                        MessageIcon::warning);
        return std::nullopt;
    }
    return std::move(result.script);
}

// The player's look and pace, the lesson's rules: four players, deuces and jokers wild,
// one ridavez to go out, and the partner asked first.
Settings lessonSettings(const Settings& players) {
    Settings s = players;
    // The defaults are built in a second object so that just three of them are taken over; what is
    // not set here, such as the card speed, stays the player's.
    Settings rules;
    applyDefaultSettings(rules);
    s.deckCount = rules.deckCount;
    s.playerCount = kLessonPlayers;
    s.cardsDealt = kLessonCardsDealt;
    s.jokersInUse = 1;
    s.acesWild = 0;
    s.ridavezsToGoOut = 1;
    s.winningScore = rules.winningScore;
    s.pileCountsForFirstMeld = rules.pileCountsForFirstMeld;
    s.drawTwo = 0;
    s.red3LastCardMeldOut = 0;
    s.mustAskPartner = kFlagTrue;
    s.twoNaturalsAlways = 0;
    s.exactSevenRidavez = 0;
    s.showFirstMeldTarget = 0;
    s.showScoreCardAfterHand = 0;
    s.showAllCardsAfterHand = 0;
    return s;
}

SavedHand lessonHand(const GameState& g, const LessonScript& script, const LessonDeal& deal) {
    SavedHand hand;
    hand.dealer = script.dealer;
    hand.hands.resize(g.hands.handCapacity, kLessonPlayers);
    for (int seat = 1; seat <= kLessonPlayers; ++seat) {
        int slot = 1;
        for (const CardCode code : deal.hands[static_cast<size_t>(seat)])
            hand.hands(slot++, seat) = code;
    }
    hand.deck = deal.deck;
    hand.stockCount = deal.stockCount;
    hand.scores.resize(kScoreRows, kTeamCount - 1);
    return hand;
}

// A named card is taken wherever it lies; failing that, the first occupied slot serves, so a
// script that does not fit the hand still yields a discard. Gives 0 when neither is found.
int slotOfNamedCard(const GameState& g, int seat, const CardName& name) {
    int first = 0;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        const CardCode code = handCode(g, seat, slot);
        if (cardMatches(code, name)) return slot;
        if (first == 0 && code != 0) first = slot;
    }
    return first;
}

// A scripted seat plays the script's moves; a seat whose script has run out draws and
// throws its first card, so a lesson cut short still ends.
TurnOutcome playScriptedTurn(GameState& g, Port& port, const ScriptedTurn* turn) {
    const int seat = g.currentPlayer;
    port.setBusyPointer(true);
    replaceRedThreesAtTurnStart(g, port, seat);
    static const ScriptedTurn fallback{
        0, {{ScriptedMoveKind::draw, {}}, {ScriptedMoveKind::discard, {}}}};
    for (const ScriptedMove& move : (turn != nullptr ? *turn : fallback).moves) {
        if (move.kind == ScriptedMoveKind::draw) {
            // The hand ends as soon as a card is needed from an empty stockpile; the moves left in
            // this turn, its discard included, are not played.
            if (g.deck.stockCount == 0) return TurnOutcome::handEnds;
            drawFromStockpile(g, port, seat);
            waitSinceTurnStart(g, port, 0.5 * g.settings.displayDelay);
        } else {
            discardCard(g, port, seat, slotOfNamedCard(g, seat, move.card));
        }
    }
    return TurnOutcome::next;
}

// Hands the script's turns out to the seats: each seat has its own cursor into the one shared
// list. With turns for seats 1, 2, 1, seat 1 gets index 0 and then, past seat 2's, index 2; a
// third call gives nullptr, which playScriptedTurn answers with its fallback. The list is held by
// reference and must outlive this object.
class SeatScript {
  public:
    explicit SeatScript(const std::vector<ScriptedTurn>& turns) : turns_(turns) {}
    const ScriptedTurn* next(int seat) {
        size_t& at = nextOfSeat_[static_cast<size_t>(seat)];
        while (at < turns_.size() && turns_[at].seat != seat)
            ++at;
        if (at >= turns_.size()) return nullptr;
        return &turns_[at++];
    }

  private:
    const std::vector<ScriptedTurn>& turns_;
    std::array<size_t, kLessonPlayers + 1> nextOfSeat_{};
};

// The coach looks on only while the lesson's human turns run, whatever way they end.
class CoachOnDuty {
  public:
    explicit CoachOnDuty(HumanTurnCoach& coach) { setHumanTurnCoach(&coach); }
    ~CoachOnDuty() { setHumanTurnCoach(nullptr); }
    CoachOnDuty(const CoachOnDuty&) = delete;
    CoachOnDuty& operator=(const CoachOnDuty&) = delete;
};

void prepareLessonTable(GameState& g, Port& port) {
    g.gameState = GameStateCode::newGame;
    setUpNewGame(g);
    for (int team = 0; team < kTeamCount; ++team) {
        for (int row = 0; row <= kScoreRows; ++row)
            g.scoreTable(row, team) = 0;
    }
    layOutWindow(g, port);
    newbackcolor(g, port);
    onTableActivated(g, port);
    g.gameState = GameStateCode::play;
}

void playTurns(GameState& g, Port& port, LessonCoach& coach, const LessonScript& script,
               GameObserver* observer) {
    SeatScript seats(script.seatTurns);
    for (;;) {
        startTurn(g, port);
        if (observer != nullptr) observer->turnStarted(g);
        TurnOutcome outcome;
        if (isHuman(g, g.currentPlayer)) {
            outcome = playHumanTurn(g, port, observer);
            coach.turnEnded(port);
        } else {
            outcome = playScriptedTurn(g, port, seats.next(g.currentPlayer));
        }
        // endTurn may itself end the hand, so its outcome replaces next. When the turn already
        // ended the hand it is skipped, but the observer still hears turnEnded before the loop
        // returns.
        if (outcome == TurnOutcome::next) outcome = endTurn(g, port);
        if (observer != nullptr) observer->turnEnded(g);
        if (outcome == TurnOutcome::handEnds) return;
    }
}

void showExplainedScore(GameState& g, Port& port, GameObserver* observer) {
    g.input.tableLocked = kTrue;
    scoreHand(g);
    if (observer != nullptr) observer->handScored(g, g.scoreTable(1, 0), g.scoreTable(1, 1));
    setCentreMessage(g, port, kLessonDoneMessage);
    port.setBusyPointer(false);
    g.gameState = GameStateCode::endOfHandBox;
    // Cleared before the box is shown, so a dismissal left from an earlier hand cannot close this
    // one at once; the polling below gives the new one a chance to arrive.
    g.input.endOfHandDismissed = false;
    port.showEndOfHand(g.wellDoneText, explainHandReport(g.handReport));
    while (!g.input.endOfHandDismissed)
        pollOnce(g, port);
    g.input.endOfHandDismissed = false;
    g.gameState = GameStateCode::play;
}

// The kept game's table laid out and drawn again from its state, as it was left.
void bringBackTable(GameState& g, Port& port) {
    layOutWindow(g, port);
    newbackcolor(g, port);
    redrawTable(g, port, kRedrawMelds);
    sortHand(g, port);
    redrawTable(g, port, kRedrawAll);
    // The human sits in the last seat, numbered playerCount, so the loop stops short of it and
    // draws just the other hands' backs.
    for (int player = 1; player < g.playerCount; ++player)
        redrawTable(g, port, kRedrawBacks, player);
    hideRidavezSigns(g, port);
    showAllRidavezSigns(g, port);
    showRedThrees(g, port);
    setScoreHeader(g, port);
    setCentreMessage(g, port, g.centreMessage);
    updateFrozenNotice(g, port);
    updatePileCounters(g, port);
}

}  // namespace

std::filesystem::path lessonScriptPath(const GameState& g) {
    return g.appFolder / kLessonFolder / kLessonFileName;
}

LessonEnding playLesson(GameState& g, Port& port, GameObserver* observer) {
    // Read before g is touched, so a missing or unreadable script leaves the caller's settings and
    // scores as they were.
    const std::optional<LessonScript> script = readLessonScript(g, port);
    if (!script) return LessonEnding::unavailable;
    g.settings = lessonSettings(g.settings);
    g.historyFile.clear();
    g.handToLoad.reset();
    g.input.lessonRunning = true;
    g.input.mainMenuRequested = kFalse;
    g.input.dealAgainRequested = kFalse;
    g.input.loadGameRequested = kFalse;
    assignSeatNames(g);
    prepareLessonTable(g, port);
    // Arranged at this point because the deal is worked out under the lesson's settings, which
    // g.settings now holds. If it fails, g already belongs to the lesson; playLessonFromMenu
    // undoes that.
    const std::optional<LessonDeal> deal = arrangeLessonDeal(*script, g.settings);
    if (!deal) {
        port.messageBox(kUnreadableText, kUnreadableTitle, MessageButtons::ok,
                        MessageIcon::warning);
        return LessonEnding::unavailable;
    }
    LessonCoach coach(script->steps);
    try {
        const SavedHand hand = lessonHand(g, *script, *deal);
        startNewHand(g, port, &hand);
        // Installed for the try block only: the coach is taken off when the block is left, by an
        // exception too, and before coach itself is destroyed, so no dangling pointer stays behind
        // for the next human turn.
        CoachOnDuty onDuty(coach);
        playTurns(g, port, coach, *script, observer);
        showExplainedScore(g, port, observer);
    } catch (const LessonLeft&) {
        return LessonEnding::left;
    } catch (const HandAbandoned&) {
        return LessonEnding::left;
    }
    return LessonEnding::finished;
}

void playLessonFromMenu(GameState& g, Port& port, bool continuing) {
    GameState kept = g;
    port.setBusyPointer(true);
    port.closeMainMenu(false);
    port.showTableWindow(true);
    // Must run once, since it moves kept away: either the catch block or the normal path calls it.
    // The clearing redraw comes before the move because it has to work on the lesson's table, not
    // on the one coming back.
    const auto restore = [&] {
        port.showControl(kLessonPointer, false);
        port.showControl(kLessonOutline, false);
        port.showTableWindow(false);
        if (g.playerCount > 0) redrawTable(g, port, kRedrawClear);
        g = std::move(kept);
        if (continuing) bringBackTable(g, port);
    };
    try {
        playLesson(g, port);
    } catch (...) {
        // An exception that playLesson does not turn into an ending still brings the kept game
        // back before it goes on to the caller.
        restore();
        throw;
    }
    restore();
    port.setBusyPointer(false);
    port.showMainMenu(continuing ? kContinueGameCaption : kStartGameCaption);
}

}  // namespace ridavez
