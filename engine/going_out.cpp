/*
 * Decides whether a seat may empty its hand and carries out the steps around that moment. The
 * turn's state ties the functions together: goOutPermission holds the seat with leave,
 * kPermissionRefused or 0, and the question flags tell whether the partner was asked.
 * askPartnerToGoOut and askComputerPartnerBeforeGoingOut write that state; computerMayGoOut,
 * layOffInsteadOfDiscard and computerDiscardStep read it, so the asking has to come before the
 * last card goes. Slots and melds use 0 for none.
 */
#include "engine/going_out.h"

#include <string>
#include <vector>

#include "computer/discard_choice.h"
#include "computer/going_out.h"
#include "computer/hand_evaluation.h"
#include "computer/partner_permission.h"
#include "computer/plan_text.h"
#include "engine/discarding.h"
#include "engine/expert_going_out.h"
#include "engine/melding.h"
#include "engine/rule_text.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "sound/sound_events.h"
#include "table/control_names.h"
#include "table/knock_button.h"
#include "table/status_labels.h"

namespace ridavez {

namespace {

constexpr int kPartnerlessPlayers = 2;
// A hand of this many cards or fewer is laid off only when the partnership already holds its
// ridavezs.
constexpr int kLayOffFloor = 2;

void showPartnersAnswer(GameState& g, Port& port, bool granted) {
    port.showMessage(joinLines({g.playerNames(1, humansAskedPartner(g)) + " has",
                                granted ? " granted permission" : " REFUSED permission",
                                "   for you to", "      go out now."}));
}

// The human answered the seat's question and needs no word on it.
bool isHumansPartner(const GameState& g, int seat) {
    return !isHuman(g, seat) && humanAnswersForPartnership(g, seat);
}

}  // namespace

// The status is compared with a fixed base plus the setting, so with ridavezsToGoOut at 2 it must
// reach kRidavezStatusBase + 2.
bool hasRidavezsToGoOut(GameState& g, int seat) {
    return teamRidavezStatus(g, seat) >= kRidavezStatusBase + g.settings.ridavezsToGoOut;
}

// The tests run from the firmest to the most conditional: ridavezs, then the game without
// partners, then a refusal, then leave. A two-player game returns before goOutPermission is looked
// at, so a refusal recorded there does not count here.
bool computerMayGoOut(GameState& g, int seat) {
    if (!hasRidavezsToGoOut(g, seat)) return false;
    if (g.playerCount <= kPartnerlessPlayers) return true;
    // refusedPlayer is no guide here: the planner asks the partner in thought too.
    if (g.turn.goOutPermission == kPermissionRefused) return false;
    // Where the partner's leave plays no part, either the rules don't ask for it or the seat must
    // already hold permission.
    if (!partnerGivesLeave(g, seat))
        return g.settings.mustAskPartner == 0 || g.turn.goOutPermission == seat;
    // With the stockpile empty the going-out check lets a seat keep playing without asking;
    // going out still needs the partner's leave: a computer partner's answer, or the human
    // partner's Yes (asked now, before the last card goes, when it was not asked yet).
    if (goOutQuestionPending(g, seat)) return true;
    // Permission in the seat's name is not enough here: the question must also have been settled
    // or the computer partner must have granted it.
    return g.turn.goOutPermission == seat &&
           (g.turn.goOutQuestionSettled == kTrue || g.turn.partnerGrantedGoOut == kTrue);
}

// True means the plan may go ahead, also when there was nothing to ask: cards left in the
// stockpile, no leave needed, a human who answers, or a grant already given. The grant is stored
// in partnerGrantedGoOut, so a second call in the same state doesn't ask again. A refusal makes
// computerMayGoOut false in games with more than two players.
bool askComputerPartnerBeforeGoingOut(GameState& g, int seat) {
    if (g.deck.stockCount != 0 || !partnerGivesLeave(g, seat)) return true;
    if (humanAnswersForPartnership(g, seat) || g.turn.partnerGrantedGoOut == kTrue) return true;
    if (partnerAnswerAtTable(g, seat) == kTrue) {
        g.turn.partnerGrantedGoOut = kTrue;
        return true;
    }
    g.turn.goOutPermission = kPermissionRefused;
    g.turn.goOutRefusalUnsaid = kTrue;
    return false;
}

// One part is dropped before the first test, so the full plan never comes back. With 7 cards in
// hand, a discard and two parts of 3 cards, the full plan would leave 0; without the last part 7 -
// 3 - 1 = 3 cards stay, and that plan is returned.
std::string planKeepingACard(const GameState& g, int seat, const std::string& plan,
                             int discardSlot) {
    if (teamTablePoints(g, seat) < g.teams.firstMeldTarget[teamOf(seat)]) return {};
    std::vector<PlanPart> parts = parsePlan(plan);
    const int discard = discardSlot != 0 ? 1 : 0;
    while (!parts.empty()) {
        parts.pop_back();
        const std::string shorter = composePlan(parts);
        if (handCount(g, seat) - planSlotCount(shorter) - discard > 0) return shorter;
    }
    return {};
}

// The human sits at the seat numbered playerCount. With four players that is seat 4, and the even
// count gives partner 2.
int humansAskedPartner(const GameState& g) {
    return g.playerCount % 2 == 0 ? 2 : 1;
}

void askPartnerToGoOut(GameState& g, Port& port) {
    const int human = g.playerCount;
    // Set before the box opens, so that the refreshed button already shows the question as under
    // way.
    g.turn.mayGoOutThisTurn = kTrue;
    refreshKnockButton(g, port);
    const MessageAnswer ask =
        port.messageBox("Do you want to ask you partner to let you go out now?", "Your choice",
                        MessageButtons::yesNo, MessageIcon::question);
    // A No puts the flag and the permission back, so the human can ask again later in the turn.
    if (ask != MessageAnswer::yes) {
        g.turn.mayGoOutThisTurn = kFalse;
        g.turn.goOutPermission = 0;
        refreshKnockButton(g, port);
        return;
    }
    // The port is pumped through the callback while the partner's answer is worked out, so the
    // window keeps responding.
    const bool granted = partnerAnswerAtTable(g, human, [&port] { port.pump(); }) == kTrue;
    g.turn.goOutQuestionSettled = kTrue;
    if (granted) {
        if (g.settings.soundSet != 0) {
            port.setBusyPointer(true);
            playSoundFor(g, port, SoundEvent::permissionGranted);
            port.setBusyPointer(false);
        }
        showPartnersAnswer(g, port, true);
        g.turn.goOutPermission = human;
        // Granted leave is counted per partnership, apart from the turn's own permission.
        ++g.teams.permissionsGranted[teamOf(human)];
        return;
    }
    showPartnersAnswer(g, port, false);
    // The button is not refreshed on this path, so it stays as it was while the question was open.
    g.turn.goOutPermission = kPermissionRefused;
    g.turn.mayGoOutThisTurn = kFalse;
    // A refusal binds for the rest of the turn whether or not asking was required.
    g.turn.goOutBarredThisTurn = kTrue;
}

// A result of 0 tells the caller to discard. Otherwise the seat needs permission in a game with
// partners, or must be on its last card in a two-player game. An empty stockpile rules out the
// lay-off in both cases.
int layOffInsteadOfDiscard(GameState& g, int seat, int slot) {
    if (!slotHoldsCard(g, seat, slot)) return 0;
    // An Expert seat counts on its partner's leave in thought: only leave really given lets
    // it lay off its cards.
    const bool withPermission = g.turn.goOutPermission == seat &&
                                g.playerCount > kPartnerlessPlayers &&
                                (!expertPlaysSeat(g, seat) || computerMayGoOut(g, seat));
    const bool partnerlessLastCard =
        g.playerCount == kPartnerlessPlayers && handCount(g, seat) == 1;
    if (!withPermission && !partnerlessLastCard) return 0;
    if (g.deck.stockCount == 0) return 0;
    // Without the ridavezs, a hand of 2 cards stops here while a hand of 3 may still lay one off.
    if (handCount(g, seat) <= kLayOffFloor && !hasRidavezsToGoOut(g, seat)) return 0;
    return findMeldForCard(g, seat, slot, teamOf(seat));
}

// False means that no card left the hand. The slot is checked twice: a last card without
// permission is kept when the slot is empty, while in the other cases an empty slot leads to a
// fresh choice.
bool computerDiscardStep(GameState& g, Port& port, int seat, int slot, bool plannerNamedDiscard) {
    const bool holdsPermission = g.turn.goOutPermission == seat;
    if (handCount(g, seat) < 2 && !computerMayGoOut(g, seat)) return false;
    if (handCount(g, seat) < 2 && !holdsPermission) {
        // The planner naming the discard itself stands in for permission where asking is required;
        // without either, the card is kept.
        const bool keepsCard = (g.settings.mustAskPartner != 0 && !plannerNamedDiscard) ||
                               !slotHoldsCard(g, seat, slot) ||
                               g.turn.goOutPermission == kPermissionRefused;
        if (keepsCard) return false;
        setCentreMessage(g, port, g.playerNames(1, seat) + kGoingOutSuffix);
    }
    if (!slotHoldsCard(g, seat, slot)) slot = chooseDiscard(g, seat);
    if (!slotHoldsCard(g, seat, slot)) return false;
    // This comes after the final choice of slot and before the discard, because a false answer
    // must leave the card in the hand.
    if (handCount(g, seat) == 1 && !sayGoingOut(g, port, seat)) return false;
    discardCard(g, port, seat, slot);
    return true;
}

// The first branch that fits decides the wording. A partner whose question the human answered gets
// the plain text, a seat with its computer partner's leave gets "with permission", and without
// either the plain text shows only while the question is unsettled.
void showComputerWentOutMessage(GameState& g, Port& port, int seat) {
    if (handCount(g, seat) != 0 || isHuman(g, seat)) return;
    const std::string name = g.playerNames(1, seat);
    if (partnerGivesLeave(g, seat) && isHumansPartner(g, seat)) {
        port.showMessage(joinLines({name, "   has ", "    gone out"}));
    } else if (partnerGivesLeave(g, seat) && g.turn.goOutPermission == seat) {
        port.showMessage(joinLines({name, "   has ", "    gone out with permission"}));
    } else if (g.turn.goOutQuestionSettled == kFalse) {
        port.showMessage(joinLines({name, "   has ", "    gone out"}));
    }
}

}  // namespace ridavez
