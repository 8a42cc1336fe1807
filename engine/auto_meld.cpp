/*
 * Melds for the human, whose seat number equals playerCount. A request only raises a flag, and
 * only in the human's meld phase; autoMeld does the work. It has the computer's planner propose a
 * plan, passes it through finalAutoMeldPlan, which may ask the partner, cut the plan or give up,
 * and then lays the cards part by part. The plan names hand slots, so it must be judged and
 * carried out while those slots still hold the cards it was made from.
 */
#include "engine/auto_meld.h"

#include "computer/hand_evaluation.h"
#include "computer/meld_planner.h"
#include "computer/plan_text.h"
#include "engine/first_meld_progress.h"
#include "engine/going_out.h"
#include "engine/melding.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "review/auto_meld_plan.h"
#include "table/card_movement.h"
#include "table/control_names.h"
#include "table/knock_button.h"
#include "table/meld_display.h"
#include "table/sprites.h"
#include "table/status_labels.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

// A plan cut short of going out leaves cards in the hand.
constexpr int kCutCardsLeft = 3;
constexpr int kPartnerlessPlayers = 2;

// goOutPermission holds the seat number of the player who has leave, and the human's is
// playerCount.
bool humanHoldsPermission(const GameState& g) {
    return g.turn.goOutPermission == g.playerCount;
}

void inform(Port& port, const std::string& text, const std::string& title) {
    port.messageBox(text, title, MessageButtons::ok, MessageIcon::information);
}

AutoMeldProposal planForHuman(GameState& g, Port& port) {
    AutoMeldProposal p;
    // Planning grants leave in thought; whatever the human was told stays.
    const int permission = g.turn.goOutPermission;
    // The planner also chooses a discard, but both values are dropped here: only the plan and the
    // count of cards left are passed on.
    int discardSlot = 0;
    int discardValue = 0;
    planMeldsWithRestarts(g, port, g.playerCount, p.cardsLeft, discardSlot, discardValue, p.plan);
    g.turn.goOutPermission = permission;
    return p;
}

// The plan would lay every card: the human asks the partner where the rules ask for leave,
// and without leave the plan is cut. False when no cut is left.
bool keepCardsWithoutLeave(GameState& g, Port& port, AutoMeldProposal& p) {
    const bool mustAsk = g.settings.mustAskPartner != 0;
    // The question comes first because its answer may grant the permission tested next. With
    // leave, with at most two players, or where no asking is required, the whole plan stands.
    if (mustAsk && knockButtonAllowed(g)) askPartnerToGoOut(g, port);
    if (humanHoldsPermission(g) || g.playerCount <= kPartnerlessPlayers || !mustAsk) return true;
    const std::optional<std::string> cut = planCutShortOfGoingOut(p.plan);
    if (!cut) {
        inform(port, kAutoMeldTooLateText, kAutoMeldTooLateTitle);
        return false;
    }
    p.plan = *cut;
    // A count other than zero tells finalAutoMeldPlan that the plan was cut, and keeps its second
    // pass from coming back here.
    p.cardsLeft = kCutCardsLeft;
    return true;
}

// The first meld is judged by the points of the cards the plan will really lay: wild cards
// and threes taken out of it, or a plan cut short, stay in the hand.
bool firstMeldWithinReach(GameState& g, Port& port, const std::string& plan) {
    // Points are read from the hand slots, so this must run before any card is laid. With a target
    // of 90, a plan worth 85 is turned down with a message and one worth 90 passes. Only a plan
    // that passes switches firstMeldMode on.
    const int human = g.playerCount;
    const int team = teamOf(human);
    if (g.teams.teamHasMelded[team] != 0) return true;
    const int target = g.teams.firstMeldTarget[team];
    int laidPoints = 0;
    for (int slot : planSlots(plan))
        laidPoints += handCardPoints(g, human, slot);
    if (laidPoints < target) {
        inform(port,
               "I fear that my auto melding may give you less points than you need for your "
               "first meld (" +
                   std::to_string(target) +
                   " points).   You can try melding manually, if you like.",
               kAutoMeldFirstMeldTitle);
        return false;
    }
    g.turn.firstMeldMode = 1;
    return true;
}

// --- Laying -----------------------------------------------------------------------------

// The new meld being filled: its index, its column and the next card's row.
struct NewMeldInProgress {
    // Zero until the first group of this run is started.
    int meld = 0;
    int left = 0;
    int row = 0;
};

void settleMeld(GameState& g, Port& port, int meld) {
    // With no melds on the table the caller passes meldCount, which is 0, and nothing happens.
    if (meld < 1 || meld > g.meldCount) return;
    normaliseMeld(g, meld);
    layoutMeld(g, port, meld, kMeldRestack);
}

// The card leaves the hand as every laid card does: its slot keeps the trace for a take
// back, the computer seats forget they knew of it, and the move is logged.
void layHumanCard(GameState& g, Port& port, int slot, int meld, int left, int top) {
    const int human = g.playerCount;
    // The code and the sprite are read before anything else, because the steps below take the card
    // out of this slot.
    const CardCode code = handCode(g, human, slot);
    const int sprite = cardSpriteIndex(g, code);
    appendToMeld(g, meld, human, slot);
    noteKnownCard(g, human, rankOf(code), suitOf(code), kNoteRemove);
    leaveTrace(g, human, slot);
    g.turn.laidCardsThisTurn = 1;
    logHumanMeldMove(g, sprite, meld, slot, top);
    port.raiseSprite(sprite);
    moveCard(g, port, sprite, left, top, humanMoveSteps(g.settings.cardSpeed));
}

void startNewMeld(GameState& g, Port& port, NewMeldInProgress& m) {
    const int team = teamOf(g.playerCount);
    // The previous meld is put in its final order before a column is chosen for the next one. For
    // the first group of the run, that is the last meld on the table.
    settleMeld(g, port, m.meld != 0 ? m.meld : g.meldCount);
    m.left = newMeldColumn(g, port, team);
    m.meld = createMeld(g, m.left);
    g.teams.teamHasMelded[team] = 1;
    // Keeps the first meld of the turn; later groups do not overwrite it.
    if (g.turn.firstMeldThisTurn == 0) g.turn.firstMeldThisTurn = m.meld;
    m.row = 0;
}

void layIntoNewMeld(GameState& g, Port& port, NewMeldInProgress& m, int slot) {
    const int human = g.playerCount;
    const CardCode code = handCode(g, human, slot);
    layHumanCard(g, port, slot, m.meld, m.left, meldRowTop(g, m.row));
    if (g.settings.mustAskPartner != 0) g.turn.goOutBarredThisTurn = kTrue;
    // One bit for each seat: a human in seat 4 sets bit 4, which is 16.
    g.turn.playersWhoMelded |= 1 << human;
    const int shift = layoutMeld(g, port, m.meld, kMeldOverflowOnly);
    restackMelds(g, port, teamOf(human), code);
    // The layout may have moved the meld to the left, and the next card must follow it. A column
    // at 300 with a shift of 40 puts that card at 260.
    m.left -= shift;
    ++m.row;
}

void layOntoTableMeld(GameState& g, Port& port, int slot) {
    const int human = g.playerCount;
    // The meld is looked up when the card's turn comes, so melds started earlier in the same plan
    // are found too. A card that fits none stays in the hand.
    const int meld = findMeldForCard(g, human, slot, teamOf(human));
    if (meld == 0) return;
    const int left = meldLeftPosition(g.meldRecords[meld]);
    // Rows count from zero, so the card count before this card is added is also its row: onto a
    // meld of four it goes to row 4.
    layHumanCard(g, port, slot, meld, left, meldRowTop(g, parseMeld(g, meld).cardCount));
}

void settleTeamMelds(GameState& g, Port& port) {
    const int team = teamOf(g.playerCount);
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (!meldBelongsTo(g.meldRecords[meld], team)) continue;
        layoutMeld(g, port, meld, kMeldOverflowOnly);
        normaliseMeld(g, meld);
        layoutMeld(g, port, meld, kMeldRestack);
        setMeldToolTips(g, port, meld);
    }
}

void showFirstMeldWindowAtStart(GameState& g, Port& port, const std::string& plan) {
    const int team = teamOf(g.playerCount);
    // Must run before startNewMeld, which sets teamHasMelded and would keep the window from
    // opening. A plan of one character or none holds no card to lay.
    if (g.teams.teamHasMelded[team] != 0 || plan.size() <= 1) return;
    showFirstMeldProgress(g, port);
}

}  // namespace

bool autoMeldAllowedNow(const GameState& g) {
    return g.centreMessage == kMeldOrDiscard && g.turn.humanTurnPhase == kHumanMeldPhase &&
           g.currentPlayer == g.playerCount;
}

void requestAutoMeld(GameState& g, Port& port) {
    if (!autoMeldAllowedNow(g)) {
        port.messageBox(kAutoMeldNotDrawnText, kAutoMeldNotDrawnTitle, MessageButtons::ok,
                        MessageIcon::warning);
        return;
    }
    g.input.autoMeldRequested = true;
}

// No value means that the human has already been told why nothing will be laid; an empty text
// means that there is nothing to meld, and the caller says so. The loop runs at most twice, the
// second time for a plan that was cut.
std::optional<std::string> finalAutoMeldPlan(GameState& g, Port& port, AutoMeldProposal p) {
    for (;;) {
        if (p.plan.empty()) return p.plan;
        if (p.cardsLeft == 0) {
            if (!keepCardsWithoutLeave(g, port, p)) return std::nullopt;
            // A cut plan is judged again from the start.
            if (p.cardsLeft != 0) continue;
        }
        // Wild cards are always left for the human to place, and threes stay too unless the human
        // may go out. The first meld is judged afterwards, on what remains.
        p.plan = planWithoutWildCards(g, p.plan);
        if (!humanHoldsPermission(g)) p.plan = planWithoutThrees(g, p.plan);
        if (p.plan.empty()) return p.plan;
        if (!firstMeldWithinReach(g, port, p.plan)) return std::nullopt;
        return p.plan;
    }
}

void carryOutAutoMeldPlan(GameState& g, Port& port, const std::string& plan) {
    // Set before the knock button is refreshed, so that the refresh already sees that cards are
    // being laid.
    g.turn.laidCardBeforeAsking = kTrue;
    refreshKnockButton(g, port);
    showFirstMeldWindowAtStart(g, port, plan);
    NewMeldInProgress newMeld;
    for (const PlanPart& part : parsePlan(plan)) {
        if (part.mark == kPlanGroupMark) {
            startNewMeld(g, port, newMeld);
            for (int slot : part.slots)
                layIntoNewMeld(g, port, newMeld, slot);
        } else if (part.mark == kPlanAddMark) {
            for (int slot : part.slots)
                layOntoTableMeld(g, port, slot);
        }
        showFirstMeldProgress(g, port);
    }
    // Each part was laid with overflow handling only, so every meld of the partnership is sorted
    // and restacked once at the end, including those that just received single cards.
    settleTeamMelds(g, port);
    teamRidavezStatus(g, g.playerCount);
    redrawTable(g, port, kRedrawHumanHand);
}

void autoMeld(GameState& g, Port& port) {
    port.setBusyPointer(true);
    const AutoMeldProposal proposal = planForHuman(g, port);
    if (std::optional<std::string> plan = finalAutoMeldPlan(g, port, proposal)) {
        // Without permission, planWithLayOffs gets the approved plan to work on; with it, the plan
        // is laid exactly as approved.
        const std::string laid = humanHoldsPermission(g) ? *plan : planWithLayOffs(g, *plan);
        if (laid.empty())
            inform(port, kAutoMeldNothingText, kAutoMeldNothingTitle);
        else
            carryOutAutoMeldPlan(g, port, laid);
    }
    port.setBusyPointer(false);
    // The count is taken after laying, so the reminder appears only if cards are still in the
    // hand. It also follows when no plan was carried out.
    if (humanHoldsPermission(g) && handCount(g, g.playerCount) > 0)
        inform(port, kAutoMeldLeaveRestText, kAutoMeldLeaveRestTitle);
}

}  // namespace ridavez
