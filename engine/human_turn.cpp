#include "engine/human_turn.h"

#include "engine/discarding.h"
#include "engine/drawing.h"
#include "engine/drop_zones.h"
#include "engine/game_loop.h"
#include "engine/going_out.h"
#include "engine/hands.h"
#include "engine/melding.h"
#include "engine/pile_taking.h"
#include "engine/play_record.h"
#include "engine/polling.h"
#include "engine/port.h"
#include "engine/rule_text.h"
#include "engine/table_state.h"
#include "table/card_movement.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/sprites.h"
#include "table/status_labels.h"

namespace ridavez {

namespace {

constexpr int kKnockMinPlayers = 3;

enum class MoveResult { goOn, turnOver, handEnds };

void notifyMove(GameState& g, GameObserver* observer) {
    if (observer != nullptr) observer->afterMove(g);
}

// Polls until the human picks a card; the knock button is served while waiting.
int waitForPick(GameState& g, Port& port) {
    while (g.input.pickedCard == 0) {
        if (g.input.knockRequested) {
            g.input.knockRequested = false;
            askPartnerToGoOut(g, port);
        }
        pollOnce(g, port);
    }
    g.input.engineBusy = 1;
    return g.input.pickedCard;
}

void finishPick(GameState& g) {
    g.input.pickedCard = 0;
    g.input.engineBusy = 0;
}

int upcardSprite(const GameState& g) {
    if (g.deck.discardEmpty()) return 0;
    return cardSpriteIndex(g, g.deck.deckArray[g.deck.discardTop]);
}

void beginTurn(GameState& g, Port& port) {
    TurnState& t = g.turn;
    t.firstMeldThisTurn = 0;
    t.pickedUpUpcard = 0;
    t.firstMeldMode = 0;
    g.input.tableLocked = kFalse;
    port.enableControl(kKnockButton, g.playerCount >= kKnockMinPlayers);
    port.setBusyPointer(false);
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
        if (g.deck.stockCount == 0) return false;
        drawFromStockpile(g, port, g.playerCount);
        return true;
    }
    if (sprite == upcardSprite(g)) {
        if (!pileFitsHand(g, g.playerCount)) {
            returnPickedCard(g, port, sprite);
            port.showMessage(joinLines({"Your hand cannot hold", "  the whole Discard Pile.",
                                        "    Please draw from", "      the Stockpile."}));
            return false;
        }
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
        drawn = handleDrawPick(g, port, sprite);
        finishPick(g);
    }
}

// The meld the human laid this card on in this turn, by the play record's latest entry.
int meldOfPlayedCard(const GameState& g, int sprite) {
    const PlayRecord& r = g.record;
    for (int entry = r.cardsPlayedCounter; entry >= 1; --entry) {
        const int destination = r.playRecord(kRowDestination, entry);
        if (r.playRecord(kRowSprite, entry) == sprite && placeKind(destination) == kPlaceMeld) {
            return placeIndex(destination);
        }
    }
    return 0;
}

// A card the human laid on a meld this turn, dropped below the meld areas: back to the hand.
void takeBackToHand(GameState& g, Port& port, int sprite) {
    const int human = g.playerCount;
    const int meld = meldOfPlayedCard(g, sprite);
    const int slot = takeBackIntoHand(g, port, sprite);
    if (slot == 0) {
        returnPickedCard(g, port, sprite);
        return;
    }
    const Point home = handPosition(g, port, slot, 0);
    moveCard(g, port, sprite, home.left, home.top, humanMoveSteps(g.settings.cardSpeed));
    logMove(g, sprite, human, slot, kPlaceMeld, meld, g.input.pickedCardLeft,
            g.input.pickedCardTop);
    sortHand(g, port);
}

MoveResult afterHumanMove(GameState& g, Port& port) {
    if (handCount(g, g.playerCount) == 0) {
        return humanMeldOutChecks(g, port) ? MoveResult::turnOver : MoveResult::goOn;
    }
    if (g.turn.lastStockRedThree == kTrue && humanMeldingAfterLastRedThreeDone(g, port)) {
        return MoveResult::handEnds;
    }
    return MoveResult::goOn;
}

MoveResult dropHandCard(GameState& g, Port& port, int sprite, int slot, DropZone zone) {
    switch (zone) {
        case DropZone::meldBand:
            humanDropOnMeldBand(g, port, slot);
            return afterHumanMove(g, port);
        case DropZone::discardZone:
            return humanDiscard(g, port, slot) ? MoveResult::turnOver : MoveResult::goOn;
        case DropZone::elsewhere:
            returnPickedCard(g, port, sprite);
            return MoveResult::goOn;
    }
    return MoveResult::goOn;
}

MoveResult dropMeldedCard(GameState& g, Port& port, int sprite, DropZone zone) {
    if (zone == DropZone::elsewhere) {
        takeBackToHand(g, port, sprite);
        return MoveResult::goOn;
    }
    const int slot = takeBackIntoHand(g, port, sprite);
    if (slot == 0) {
        returnPickedCard(g, port, sprite);
        return MoveResult::goOn;
    }
    g.input.pickedCardLeft = handPosition(g, port, slot, 0).left;
    g.input.pickedCardTop = handPosition(g, port, slot, 0).top;
    return dropHandCard(g, port, sprite, slot, zone);
}

MoveResult handleMeldPick(GameState& g, Port& port, int sprite) {
    const DropZone zone = meldPhaseDropZone(g, port.spriteLeft(sprite), port.spriteTop(sprite));
    if (const int slot = humanSlotOfSprite(g, sprite); slot != 0) {
        return dropHandCard(g, port, sprite, slot, zone);
    }
    if (sprite != stockpileSprite(g) && playedThisTurn(g, sprite) == kTrue) {
        return dropMeldedCard(g, port, sprite, zone);
    }
    if (sprite != stockpileSprite(g)) returnPickedCard(g, port, sprite);
    return MoveResult::goOn;
}

TurnOutcome meldPhase(GameState& g, Port& port, GameObserver* observer) {
    g.turn.humanTurnPhase = kHumanMeldPhase;
    setCentreMessage(g, port, kMeldOrDiscard);
    for (;;) {
        const int sprite = waitForPick(g, port);
        const MoveResult result = handleMeldPick(g, port, sprite);
        finishPick(g);
        notifyMove(g, observer);
        if (result == MoveResult::handEnds) return TurnOutcome::handEnds;
        if (result == MoveResult::turnOver) return TurnOutcome::next;
    }
}

TurnOutcome runHumanTurn(GameState& g, Port& port, GameObserver* observer) {
    const int human = g.playerCount;
    beginTurn(g, port);
    if (g.deck.stockCount == 0 && humanEmptyStockpileEndsHand(g, port))
        return TurnOutcome::handEnds;
    computePileFrozen(g, human);
    replaceRedThreesAtTurnStart(g, port, human);
    if (lastRedThreeEndsTurnNow(g)) return TurnOutcome::handEnds;
    drawPhase(g, port);
    notifyMove(g, observer);
    if (lastRedThreeEndsTurnNow(g)) return TurnOutcome::handEnds;
    return meldPhase(g, port, observer);
}

}  // namespace

int humanSlotOfSprite(const GameState& g, int sprite) {
    const int human = g.playerCount;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, human, slot) &&
            cardSpriteIndex(g, handCode(g, human, slot)) == sprite) {
            return slot;
        }
    }
    return 0;
}

TurnOutcome playHumanTurn(GameState& g, Port& port, GameObserver* observer) {
    const TurnOutcome outcome = runHumanTurn(g, port, observer);
    g.turn.humanTurnPhase = kHumanNotWaiting;
    return outcome;
}

}  // namespace ridavez
