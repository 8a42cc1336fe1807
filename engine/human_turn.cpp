#include "engine/human_turn.h"

#include <optional>

#include "engine/auto_meld.h"
#include "engine/drawing.h"
#include "engine/game_loop.h"
#include "engine/going_out.h"
#include "engine/human_meld_pick.h"
#include "engine/human_turn_coach.h"
#include "engine/keyboard_meld.h"
#include "engine/melding.h"
#include "engine/pile_taking.h"
#include "engine/polling.h"
#include "engine/resume_game.h"
#include "engine/rule_text.h"
#include "engine/take_back.h"
#include "model/hands.h"
#include "model/pile_facts.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/control_names.h"
#include "table/knock_button.h"
#include "table/sprites.h"
#include "table/status_labels.h"

namespace ridavez {

namespace {

HumanTurnCoach* activeCoach = nullptr;

void notifyMove(GameState& g, GameObserver* observer) {
    if (observer != nullptr) observer->afterMove(g);
}

// What waitForPick gives when a command (Auto Meld, the keys' M) laid cards instead of a
// pick, and when it served one that leaves the turn where it was (Undo).
constexpr int kAutoMeldLaidCards = -1;
constexpr int kServedWithoutPick = -2;

// Auto Meld runs between picks, so no card is in the human's hand mid-move meanwhile.
bool serveAutoMeld(GameState& g, Port& port) {
    if (!g.input.autoMeldRequested) return false;
    g.input.autoMeldRequested = false;
    if (!autoMeldAllowedNow(g)) return false;
    if (activeCoach != nullptr && !activeCoach->allowAutoMeld(g, port)) return false;
    g.input.engineBusy = 1;
    autoMeld(g, port);
    return true;
}

// Between picks the turn is whole: leaving now goes on at this wait next time.
void keepWait(const GameState& g) {
    keepGame(g, g.turn.humanTurnPhase == kHumanDrawPhase ? ResumePoint::humanDraw
                                                         : ResumePoint::humanMeld);
}

void finishPick(GameState& g) {
    g.input.pickedCard = 0;
    g.input.heldByPointer = false;
    g.input.engineBusy = 0;
}

void serveKnock(GameState& g, Port& port) {
    g.input.knockRequested = false;
    if (activeCoach != nullptr && !activeCoach->allowKnock(g, port)) return;
    askPartnerToGoOut(g, port);
    keepWait(g);
    if (activeCoach != nullptr) activeCoach->waitingForMove(g, port);
}

// The keys' M (meld) and Undo; a coach sends them back as it does Auto Meld, since they
// move cards without the step's pick. Gives what waitForPick gives, nothing when none
// was asked for.
std::optional<int> serveKeyCommands(GameState& g, Port& port) {
    const bool asked = g.input.keyMeldRequested || g.input.undoRequested;
    if (asked && activeCoach != nullptr && !activeCoach->allowAutoMeld(g, port)) {
        g.input.keyMeldRequested = false;
        g.input.undoRequested = false;
        return std::nullopt;
    }
    if (g.input.keyMeldRequested)
        return serveKeyboardMeld(g, port) ? kAutoMeldLaidCards : kServedWithoutPick;
    if (g.input.undoRequested) {
        serveUndo(g, port);
        return kServedWithoutPick;
    }
    return std::nullopt;
}

// Polls until the human picks a card; the knock button and Auto Meld are served while
// waiting. A coach may refuse the pick, and the wait goes on.
int waitForPick(GameState& g, Port& port) {
    if (g.input.pickedCard == 0) keepWait(g);
    for (;;) {
        if (activeCoach != nullptr) activeCoach->waitingForMove(g, port);
        while (g.input.pickedCard == 0) {
            if (g.input.knockRequested) serveKnock(g, port);
            if (serveAutoMeld(g, port)) return kAutoMeldLaidCards;
            if (const std::optional<int> served = serveKeyCommands(g, port)) return *served;
            pollOnce(g, port);
        }
        g.input.engineBusy = 1;
        if (activeCoach == nullptr || activeCoach->allowPick(g, port, g.input.pickedCard))
            return g.input.pickedCard;
        finishPick(g);
    }
}

int upcardSprite(const GameState& g) {
    // 0 cannot match a pick, because waitForPick does not return while pickedCard is 0.
    if (g.deck.discardEmpty()) return 0;
    return cardSpriteIndex(g, g.deck.deckArray[g.deck.discardTop]);
}

// The table is the human's: cards can be picked, the knock button used.
void openTableToHuman(GameState& g, Port& port) {
    g.input.autoMeldRequested = false;
    g.input.keyMeldRequested = false;
    g.input.tableLocked = kFalse;
    refreshKnockButton(g, port);
    port.setBusyPointer(false);
}

void beginTurn(GameState& g, Port& port) {
    TurnState& t = g.turn;
    t.firstMeldThisTurn = 0;
    t.pickedUpUpcard = 0;
    t.unloggedHumanLays.clear();
    t.firstMeldMode = 0;
    openTableToHuman(g, port);
    port.showControl(kFirstMeldWindow, false);
    const int team = teamOf(g.playerCount);
    std::string prompt = kPickACard;
    if (g.settings.showFirstMeldTarget == kFlagOn && g.teams.teamHasMelded[team] == 0) {
        prompt += " (" + std::to_string(g.teams.firstMeldTarget[team]) + " points for first meld)";
    }
    setCentreMessage(g, port, prompt);
}

bool lastRedThreeEndsTurnNow(const GameState& g) {
    return g.turn.lastStockRedThree == kTrue && !lastRedThreeLetsSeatMeld(g);
}

// Gives true once the human has drawn or taken the pile.
bool handleDrawPick(GameState& g, Port& port, int sprite) {
    if (sprite == stockpileSprite(g)) {
        // A pick on an empty stockpile changes nothing and the draw phase goes on.
        if (g.deck.stockCount == 0) return false;
        drawFromStockpile(g, port, g.playerCount);
        return true;
    }
    if (sprite == upcardSprite(g)) {
        // The pile is taken whole, so its size is checked before any card moves.
        if (!pileFitsHand(g, g.playerCount)) {
            returnPickedCard(g, port, sprite);
            port.showMessage(joinLines({"Your hand cannot hold", "  the whole Discard Pile.",
                                        "    Please draw from", "      the Stockpile."}));
            return false;
        }
        // This can give false as well, and then the human still has to draw.
        return humanPickUpDiscardPile(g, port);
    }
    refuseDrawPhasePick(g, port, sprite);
    return false;
}

void drawPhase(GameState& g, Port& port) {
    g.turn.humanTurnPhase = kHumanDrawPhase;
    bool drawn = false;
    while (!drawn) {
        const int sprite = waitForPick(g, port);
        drawn = sprite > 0 && handleDrawPick(g, port, sprite);
        finishPick(g);
    }
}

TurnOutcome meldPhase(GameState& g, Port& port, GameObserver* observer, bool resumed) {
    g.turn.humanTurnPhase = kHumanMeldPhase;
    // A kept turn keeps what the centre line said at its wait.
    if (!resumed) setCentreMessage(g, port, kMeldOrDiscard);
    for (;;) {
        const int sprite = waitForPick(g, port);
        if (sprite == kServedWithoutPick) {
            finishPick(g);
            notifyMove(g, observer);
            continue;
        }
        const MoveResult result = sprite == kAutoMeldLaidCards ? afterHumanLaidCards(g, port)
                                                               : handleMeldPick(g, port, sprite);
        finishPick(g);
        notifyMove(g, observer);
        if (result == MoveResult::handEnds) return TurnOutcome::handEnds;
        if (result == MoveResult::turnOver) return TurnOutcome::next;
    }
}

TurnOutcome runHumanTurn(GameState& g, Port& port, GameObserver* observer) {
    const int human = g.playerCount;
    beginTurn(g, port);
    computePileFrozen(g, human);
    replaceRedThreesAtTurnStart(g, port, human);
    if (lastRedThreeEndsTurnNow(g)) return TurnOutcome::handEnds;
    // A replacement that was the last card, a red three, leaves the human to meld out
    // with no draw of its own.
    if (g.turn.lastStockRedThree != kTrue) {
        // Play stops when a stockpile card is needed, and the red-three replacements may
        // have taken the last one.
        if (g.deck.stockCount == 0 && humanEmptyStockpileEndsHand(g, port))
            return TurnOutcome::handEnds;
        drawPhase(g, port);
        notifyMove(g, observer);
        if (lastRedThreeEndsTurnNow(g)) return TurnOutcome::handEnds;
    }
    return meldPhase(g, port, observer, false);
}

// A turn kept at one of its waits goes on from there; what came before in it is done.
TurnOutcome resumeHumanTurn(GameState& g, Port& port, GameObserver* observer,
                            HumanTurnEntry entry) {
    openTableToHuman(g, port);
    if (entry == HumanTurnEntry::drawWait) {
        drawPhase(g, port);
        notifyMove(g, observer);
        if (lastRedThreeEndsTurnNow(g)) return TurnOutcome::handEnds;
        return meldPhase(g, port, observer, false);
    }
    return meldPhase(g, port, observer, true);
}

}  // namespace

void setHumanTurnCoach(HumanTurnCoach* coach) {
    activeCoach = coach;
}

HumanTurnCoach* humanTurnCoach() {
    return activeCoach;
}

int humanSlotOfSprite(const GameState& g, int sprite) {
    const int human = g.playerCount;
    // Slots count from 1 and may have gaps, so the search covers the full capacity rather than
    // stopping at the first empty slot.
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, human, slot) &&
            cardSpriteIndex(g, handCode(g, human, slot)) == sprite) {
            return slot;
        }
    }
    return 0;
}

TurnOutcome playHumanTurn(GameState& g, Port& port, GameObserver* observer, HumanTurnEntry entry) {
    const TurnOutcome outcome = entry == HumanTurnEntry::start
                                    ? runHumanTurn(g, port, observer)
                                    : resumeHumanTurn(g, port, observer, entry);
    g.turn.humanTurnPhase = kHumanNotWaiting;
    return outcome;
}

}  // namespace ridavez
