/*
 * Lays cards from a hand onto the table's melds and takes them back: for the human one card at a
 * time, for a computer seat from a whole plan. A human lay first passes its refusals, then the
 * sprite flies, the move is logged and afterHumanLaidCard brings hand, notes and display into
 * step. Melds are text records numbered from 1, so removing one shifts the numbers above it, and
 * the play record and firstMeldThisTurn must follow. The ridavez status is worked out again
 * whenever a change to a meld could alter who may go out. The human is the seat whose number
 * equals playerCount.
 */
#include "engine/melding.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "computer/going_out.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_planner.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "engine/drop_zones.h"
#include "engine/first_meld_progress.h"
#include "engine/meld_refusals.h"
#include "engine/rule_text.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/play_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "sound/sound_events.h"
#include "table/card_movement.h"
#include "table/control_names.h"
#include "table/drop_aim.h"
#include "table/hand_display.h"
#include "table/knock_button.h"
#include "table/meld_display.h"
#include "table/sprites.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

// With a meld of this kind the rank decides which naturals fit. addToExistingMeld lets any card
// onto a meld of another kind, while meldTakingCard passes such a meld over.
constexpr int kLegalMeldKind = 1;

int humanSteps(const GameState& g) {
    return humanMoveSteps(g.settings.cardSpeed);
}

int spriteOfSlot(const GameState& g, int seat, int slot) {
    return cardSpriteIndex(g, handCode(g, seat, slot));
}

void showGoingOutWithoutRidavezs(GameState& g, Port& port) {
    playSoundFor(g, port, SoundEvent::goingOutRefused);
    port.showMessage(joinLines({"This meld will leave you", " with no cards, but you",
                                "   have not got the correct", "    number of Ridavezs.", "",
                                "      You must keep a card", "         in your hand."}));
}

void showMeldOutWithoutPermission(Port& port) {
    port.showMessage(joinLines(
        {"You cannot meld out now,", " as you have not got", "   your partner's permission.", "",
         "         Push the button before you", "           meld any cards in a round."}));
}

// The last card in the hand could complete a ridavez of the partnership when laid.
bool lastCardMakesRidavez(const GameState& g, CardCode last) {
    const int team = teamOf(g.playerCount);
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (!meldBelongsTo(g.meldRecords[meld], team)) continue;
        const MeldInfo info = parseMeld(g, meld);
        // Only a meld exactly one card short counts: a shorter one stays unfinished with this
        // card, and a full one is a ridavez already.
        if (info.cardCount != kRidavezSize - 1) continue;
        // A wild card needs room under the wild limit, whatever the meld's rank; a natural must
        // match the rank.
        if (isWild(last) ? wildCount(g, meld) < kMaxWildsInMeld : rankOf(last) == info.meldRank)
            return true;
    }
    return false;
}

// Gives the card in the first occupied slot, which is the last card only because the caller has
// found a hand count of 1. An empty hand gives 0.
CardCode lastHandCard(const GameState& g) {
    const int human = g.playerCount;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, human, slot)) return handCode(g, human, slot);
    }
    return 0;
}

// A lay that leaves one card the player could neither discard nor meld out is told at
// once, while taking a card back is still easy, and not only when the discard fails.
void warnOfLastCardTrap(GameState& g, Port& port) {
    const int human = g.playerCount;
    if (handCount(g, human) != 1) return;
    // The status counts upwards from kRidavezStatusBase, so the required number is shifted by the
    // same base: where two ridavezs are needed, the status must reach the base plus 2.
    const bool ridavezs =
        teamRidavezStatus(g, human) >= g.settings.ridavezsToGoOut + kRidavezStatusBase;
    // Permission counts only where the settings ask for it and more than two play; otherwise the
    // partner has no say.
    const bool leave =
        g.settings.mustAskPartner == 0 || g.playerCount <= 2 || g.turn.mayGoOutThisTurn == kTrue;
    if ((ridavezs || lastCardMakesRidavez(g, lastHandCard(g))) && leave) return;
    // When both the ridavezs and the permission are missing, the message names the ridavezs.
    const std::string why =
        !ridavezs ? "   have not got the correct" : "   have not got your partner's";
    const std::string what =
        !ridavezs ? "    number of Ridavezs to go out." : "    permission to go out.";
    port.showMessage(
        joinLines({"This meld leaves you", " with only one card, but you", why, what, "",
                   "      You could not discard it:", "         take a card back from",
                   "         this turn's melds now."}));
}

// What every card the human lays on the table does besides moving.
void afterHumanLaidCard(GameState& g, Port& port, int slot, int meld, bool takenUpcard) {
    const int human = g.playerCount;
    // Read first, because leaveTrace below turns the slot from a held card into a trace.
    const CardCode code = handCode(g, human, slot);
    showFirstMeldProgress(g, port);
    noteKnownCard(g, human, rankOf(code), suitOf(code), kNoteRemove);
    g.turn.laidCardsThisTurn = 1;
    // One bit for each seat: seat 4 sets the bit worth 16 and leaves the other seats' bits alone.
    g.turn.playersWhoMelded |= 1 << human;
    leaveTrace(g, human, slot);
    layoutMeld(g, port, meld, kMeldPlace);
    if (!takenUpcard) g.turn.laidCardBeforeAsking = kTrue;
    refreshKnockButton(g, port);
    redrawTable(g, port, kRedrawHumanHand);
    // Comes last because it looks at the hand count, which must no longer include the card just
    // laid.
    warnOfLastCardTrap(g, port);
}

// The upcard taken with the pile may be laid, and moved again, without asking the partner
// first: taking the pile obliges the human to meld it.
bool isTakenUpcard(const GameState& g, CardCode code) {
    // Both tests are needed: upcardTakenCode keeps its value when forgiveUnmeldedUpcard ends the
    // obligation, and only pickedUpUpcard goes back to 0.
    return g.turn.pickedUpUpcard != 0 && code == g.turn.upcardTakenCode;
}

// Tries the card on the meld's record before the hand or the log is touched, so a refusal has only
// the record to put back and the sprite to send home. Gives true when the card was laid.
bool addToExistingMeld(GameState& g, Port& port, int slot, int meld) {
    const int human = g.playerCount;
    const CardCode code = handCode(g, human, slot);
    const int sprite = cardSpriteIndex(g, code);
    const MeldInfo info = parseMeld(g, meld);
    const bool fits = isWild(code) || info.kind != kLegalMeldKind || rankOf(code) == info.meldRank;
    if (!fits) {
        returnPickedCard(g, port, sprite);
        tellRefusal(port, wrongRankText(code, info.meldRank));
        return false;
    }
    // The whole text is kept, since appending and normalising may both rewrite it and taking one
    // entry out again might not give the same record.
    const std::string saved = g.meldRecords[meld];
    appendToMeld(g, meld, human, slot);
    // Melds from firstMeldThisTurn upwards were started in this turn and may stay unfinished for
    // now; older ones must be legal after each card. With firstMeldThisTurn at 3, meld 2 is tested
    // here and meld 3 is not. At 0 no meld was started this turn, so each one is tested.
    const bool earlierMeld = g.turn.firstMeldThisTurn == 0 || meld < g.turn.firstMeldThisTurn;
    if (earlierMeld) {
        normaliseMeld(g, meld);
        if (meldIsValid(g, meld, false) == 0) {
            // The text is made while the record still holds the offending card; after the restore
            // there would be nothing wrong to describe.
            const std::string why = earlierMeldBrokenText(g, meld);
            g.meldRecords[meld] = saved;
            returnPickedCard(g, port, sprite);
            tellRefusal(port, why);
            return false;
        }
    }
    // The hand still counts the card being laid, so 1 means this is the last one. The test follows
    // the append so that a ridavez completed by this very card counts towards going out.
    if (handCount(g, human) == 1 && !humanMayMeldOut(g, port)) {
        g.meldRecords[meld] = saved;
        // humanMayMeldOut worked out the status with the card on the meld, so it is worked out
        // again from the restored record.
        teamRidavezStatus(g, human);
        returnPickedCard(g, port, sprite);
        return false;
    }
    // info was read before the append, so its card count is the new card's row, counted from 0: on
    // a meld of three cards it lands in row 3.
    const int top = meldRowTop(g, info.cardCount);
    moveCard(g, port, sprite, meldLeftPosition(g.meldRecords[meld]), top, humanSteps(g));
    normaliseMeld(g, meld);
    logHumanMeldMove(g, sprite, meld, slot, top);
    afterHumanLaidCard(g, port, slot, meld, isTakenUpcard(g, code));
    return true;
}

// Makes no tests of its own. humanLayOnMeld runs the refusals before coming here, and
// layHumanCardAsNewMeld comes without them.
void layAsNewMeld(GameState& g, Port& port, int slot, bool takenUpcard) {
    const int human = g.playerCount;
    const int team = teamOf(human);
    const CardCode code = handCode(g, human, slot);
    const int sprite = cardSpriteIndex(g, code);
    const int left = newMeldColumn(g, port, team);
    const int meld = createMeld(g, left, meldEntryText(code, team));
    g.teams.teamHasMelded[team] = 1;
    // Keeps the lowest number of the turn's new melds; other code takes each meld from this number
    // up as started this turn.
    if (g.turn.firstMeldThisTurn == 0) g.turn.firstMeldThisTurn = meld;
    const int top = meldRowTop(g, 0);
    moveCard(g, port, sprite, left, top, humanSteps(g));
    logHumanMeldMove(g, sprite, meld, slot, top);
    afterHumanLaidCard(g, port, slot, meld, takenUpcard);
}

// Meld numbers in the play record after meld `deleted` went away.
void renumberRecordAbove(GameState& g, int deleted) {
    PlayRecord& r = g.record;
    for (int entry = 1; entry <= r.cardsPlayedCounter; ++entry) {
        // Both ends of a move can name a meld: the destination when a card was laid, the source
        // when one was taken back.
        for (int row : {kRowDestination, kRowSource}) {
            const int place = r.playRecord(row, entry);
            // A place packs a kind and an index, so taking off one index factor lowers the meld
            // number by one and leaves the kind as it is. With meld 3 deleted, 4 becomes 3 and 2
            // stays.
            if (placeKind(place) == kPlaceMeld && placeIndex(place) > deleted)
                r.playRecord(row, entry) = place - kPlaceIndexFactor;
        }
    }
}

// The meld holding the card whose sprite this is; its code through `code`.
int meldHoldingSprite(const GameState& g, int sprite, CardCode* code) {
    // `code` is written only when the sprite is found, so the caller must look at the returned
    // meld before using it.
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        for (const MeldEntry& entry : meldEntries(g.meldRecords[meld])) {
            if (cardSpriteIndex(g, entry.ownCode()) == sprite) {
                *code = entry.ownCode();
                return meld;
            }
        }
    }
    return 0;
}

// Adds up the wild cards the plan leaves in the hand. Naturals outside the plan are left out,
// because humanFirstMeldPreCheck treats only the wild cards as still free to be melded.
int wildPointsOutsidePlan(const GameState& g, int seat, const std::string& plan) {
    int points = 0;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g, seat, slot) || !isWild(handCode(g, seat, slot))) continue;
        if (!planHoldsSlot(plan, slot)) points += handCardPoints(g, seat, slot);
    }
    return points;
}

// Under the exact-size setting a full ridavez can take no more cards, so a second meld of its rank
// is allowed: a full meld beside one of 3 cards is exempt, while 4 beside 3 is tested. Without
// that setting each pair is tested.
bool sameRankTestApplies(const GameState& g, int meldA, int meldB) {
    if (g.settings.exactSevenRidavez == 0) return true;
    const auto size = [&](int meld) {
        return static_cast<int>(meldEntries(g.meldRecords[meld]).size());
    };
    return size(meldA) != kRidavezSize && size(meldB) != kRidavezSize;
}

// Gives false, as refuseSameRank does, so that humanMeldsWellFormed can return the refusal
// directly.
bool refuseAllWild(GameState& g, Port& port) {
    playSoundFor(g, port, SoundEvent::badMelds);
    port.showMessage(joinLines({"I'm sorry, but you cannot have", "   a meld of just Wild Cards",
                                "", "           Please fix this meld."}));
    return false;
}

bool refuseSameRank(GameState& g, Port& port, int rank) {
    playSoundFor(g, port, SoundEvent::badMelds);
    port.showMessage(joinLines(
        {"The rules that I play by", " say that you cannot have", "   two melds of the same",
         "     value " + rankName(rank) + " (although speaking",
         "      personally, I am not sure why", "      you would ever want to do this).", "",
         "           Please fix these melds."}));
    return false;
}

// --- A computer seat's plan -------------------------------------------------------------

bool stillShortOfFirstMeld(const GameState& g, int seat) {
    // No points at all does not count as short, since then no first meld has been begun that could
    // be finished. With a target of 90, 50 points are short, while 0 and 90 are not.
    const int points = teamTablePoints(g, seat);
    return points > 0 && points < g.teams.firstMeldTarget[teamOf(seat)];
}

void settleMeld(GameState& g, Port& port, int meld) {
    // Number 0 is allowed and does nothing: computerMeldPlan starts with it, before any meld has
    // been filled.
    if (meld < 1 || meld > g.meldCount) return;
    normaliseMeld(g, meld);
    layoutMeld(g, port, meld, kMeldPlace);
}

}  // namespace

void logHumanMeldMove(GameState& g, int sprite, int meld, int slot, int top) {
    // Tested before logMove, because afterwards a counter at its limit could also mean that this
    // card took the last free entry.
    if (g.record.cardsPlayedCounter >= g.record.capacity())
        g.turn.unloggedHumanLays.push_back(sprite);
    logMove(g, sprite, kPlaceMeld, meld, g.playerCount, slot, meldLeftPosition(g.meldRecords[meld]),
            top);
}

int teamTablePoints(const GameState& g, int seat) {
    int points = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld)
        points += meldPointsForTeam(g, meld, seat);
    return points;
}

// Relies on g.input still holding the place where this card was picked up. It moves sprites only,
// so a caller that has changed a meld record must restore it itself.
void returnPickedCard(GameState& g, Port& port, int sprite) {
    moveCard(g, port, sprite, g.input.pickedCardLeft, g.input.pickedCardTop, humanSteps(g));
    // The press raised the card over its neighbours; back in the fan it must lie under
    // the card to its right again, or it hides that card's index corner.
    restackHand(g, port, 0);
}

// Judges what the whole hand can reach, not the card being laid; `slot` serves only to send the
// refused card back.
bool humanFirstMeldPreCheck(GameState& g, Port& port, int slot) {
    const int human = g.playerCount;
    const int target = g.teams.firstMeldTarget[teamOf(human)];
    int cardsLeft = 0;
    int discardSlot = 0;
    int discardValue = 0;
    std::string plan;
    const int score =
        planMeldsWithRestarts(g, port, human, cardsLeft, discardSlot, discardValue, plan);
    // No score, no discard and an empty plan together mean the planner found nothing to judge by,
    // and the lay is then allowed.
    bool allowed = score == kNoPlanScore && discardSlot == 0 && plan.empty();
    if (!allowed) {
        // The score stands for the points the plan leaves in the hand, and wild cards outside the
        // plan are taken off because they could still be added to a meld. With 120 points in hand,
        // a score of 40 that includes a wild card of 20, and a discard of 5, the reach is 120 - 20
        // - 5 = 95, enough for a target of 90.
        const int kept = score - wildPointsOutsidePlan(g, human, plan);
        allowed = handPoints(g, human) - kept - discardValue >= target;
    }
    if (allowed) {
        // Only an unset mode is changed, so the 2 that humanPlannerAllows sets for a pile taken
        // towards the first meld is kept.
        if (g.turn.firstMeldMode == 0) g.turn.firstMeldMode = 1;
        return true;
    }
    returnPickedCard(g, port, spriteOfSlot(g, human, slot));
    playSoundFor(g, port, SoundEvent::firstMeldTooSmall);
    port.showMessage(
        joinLines({"You need " + optionalDigits(target) + " points", " to make the first meld.",
                   "    I can tell that you", "      cannot do this."}));
    return false;
}

bool humanMayMeldOut(GameState& g, Port& port) {
    const int human = g.playerCount;
    // Worked out afresh from the meld records, so a card that addToExistingMeld has appended on
    // trial is already counted.
    if (teamRidavezStatus(g, human) < g.settings.ridavezsToGoOut + kRidavezStatusBase) {
        showGoingOutWithoutRidavezs(g, port);
        return false;
    }
    // Permission given for this turn is enough by itself. Without the asking rule the way is open
    // unless this turn was barred, and with two players neither the rule nor the bar matters.
    const bool free = g.turn.mayGoOutThisTurn == kTrue ||
                      (g.settings.mustAskPartner == 0 && g.turn.goOutBarredThisTurn != kTrue) ||
                      g.playerCount <= 2;
    if (!free) {
        showMeldOutWithoutPermission(port);
        return false;
    }
    return true;
}

bool humanDropOnMeldBand(GameState& g, Port& port, int slot) {
    // Tested before the sprite is looked up, because an empty slot has no card to find a sprite
    // for.
    if (!slotHoldsCard(g, g.playerCount, slot)) return false;
    const int sprite = spriteOfSlot(g, g.playerCount, slot);
    return humanLayOnMeld(g, port, slot, meldAtDropPoint(g, dropColumnLeft(g, port, sprite)));
}

bool humanLayOnMeld(GameState& g, Port& port, int slot, int meld) {
    const int human = g.playerCount;
    const int team = teamOf(human);
    if (!slotHoldsCard(g, human, slot)) return false;
    const int sprite = spriteOfSlot(g, human, slot);
    // The test for 0 comes first, as 0 stands for a new meld and has no record to read.
    if (meld != 0 && !meldBelongsTo(g.meldRecords[meld], team)) {
        returnPickedCard(g, port, sprite);
        tellRefusal(port, otherPartnershipMeldText());
        return false;
    }
    // Runs only for the first card of a first meld: layAsNewMeld sets both fields, so the cards
    // that follow in the turn are not checked again.
    if (g.teams.teamHasMelded[team] == 0 && g.turn.firstMeldThisTurn == 0 &&
        !humanFirstMeldPreCheck(g, port, slot))
        return false;
    if (meld != 0) return addToExistingMeld(g, port, slot, meld);
    // Only a new meld is tested here, and before it exists, since a single card cannot complete a
    // ridavez. For an existing meld addToExistingMeld makes this test after its append.
    if (handCount(g, human) == 1 && !humanMayMeldOut(g, port)) {
        returnPickedCard(g, port, sprite);
        return false;
    }
    layAsNewMeld(g, port, slot, isTakenUpcard(g, handCode(g, human, slot)));
    return true;
}

void layHumanCardAsNewMeld(GameState& g, Port& port, int slot) {
    // The true marks the card as the taken upcard, so laying it does not set laidCardBeforeAsking.
    layAsNewMeld(g, port, slot, true);
}

namespace {

// A meld of the partnership the card can join and stay legal, or 0.
int meldTakingCard(GameState& g, int slot) {
    // Finds the meld by trial: the card is appended to each candidate's record, the result is
    // judged and the record is put back. The hand and the sprites are not touched.
    const int human = g.playerCount;
    const CardCode code = handCode(g, human, slot);
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (!meldBelongsTo(g.meldRecords[meld], teamOf(human))) continue;
        const MeldInfo info = parseMeld(g, meld);
        if (info.kind != kLegalMeldKind || info.meldRank != rankOf(code)) continue;
        const std::string saved = g.meldRecords[meld];
        appendToMeld(g, meld, human, slot);
        normaliseMeld(g, meld);
        const bool legal = meldIsValid(g, meld, false) != 0;
        // Restored whether the trial passed or failed, because addToExistingMeld appends the card
        // itself and it would otherwise stand in the meld twice.
        g.meldRecords[meld] = saved;
        if (legal) return meld;
    }
    return 0;
}

}  // namespace

void layTakenUpcard(GameState& g, Port& port, int slot) {
    // No fitting meld and a refusal by addToExistingMeld both lead on to the new meld below.
    if (const int meld = meldTakingCard(g, slot);
        meld != 0 && addToExistingMeld(g, port, slot, meld))
        return;
    layHumanCardAsNewMeld(g, port, slot);
}

bool humanLaidThisTurn(const GameState& g, int sprite) {
    return playedThisTurn(g, sprite) == kTrue ||
           std::ranges::find(g.turn.unloggedHumanLays, sprite) != g.turn.unloggedHumanLays.end();
}

int takeBackIntoHand(GameState& g, Port& port, int sprite, int* fromMeld) {
    const int human = g.playerCount;
    CardCode code = 0;
    const int meld = meldHoldingSprite(g, sprite, &code);
    if (fromMeld != nullptr) *fromMeld = meld;
    if (meld == 0) return 0;
    // The slot with the card's trace is preferred, so the card returns to where it came from; any
    // empty slot will do otherwise. Both are looked for before the meld is touched, so a result of
    // 0 leaves the card on the table.
    int slot = traceSlotOf(g, human, code);
    if (slot == 0) slot = firstEmptySlot(g, human);
    if (slot == 0) return 0;
    // If the sprite stayed in this list, humanLaidThisTurn would go on reporting a card that is
    // back in the hand.
    std::erase(g.turn.unloggedHumanLays, sprite);
    // True means the meld itself is gone and the melds above it have moved down by one.
    if (removeFromMeld(g, meld, code)) {
        renumberRecordAbove(g, meld);
        // With melds 3 and 4 started this turn, deleting 3 turns 4 into 3 and the field still
        // fits. With 3 alone, its number is now past the end, so no meld of this turn is left.
        if (g.turn.firstMeldThisTurn > g.meldCount) g.turn.firstMeldThisTurn = 0;
    } else {
        settleMeld(g, port, meld);
    }
    setHandCard(g, human, slot, code);
    clearMeldToolTip(g, port, code);
    showFirstMeldProgress(g, port);
    giveDisplayPosition(g, slot);
    // The meld may have been a ridavez until this card left it.
    teamRidavezStatus(g, human);
    return slot;
}

bool humanMeldsWellFormed(GameState& g, Port& port) {
    const int team = teamOf(g.playerCount);
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (!meldBelongsTo(g.meldRecords[meld], team)) continue;
        // As many wild cards as cards means there is no natural in the meld.
        if (wildCount(g, meld) >= parseMeld(g, meld).cardCount) return refuseAllWild(g, port);
        const int rank = naturalRankOf(g.meldRecords[meld]);
        if (rank == 0) continue;
        // Starting after `meld` compares each pair once and no meld with itself.
        for (int other = meld + 1; other <= g.meldCount; ++other) {
            if (!meldBelongsTo(g.meldRecords[other], team)) continue;
            if (naturalRankOf(g.meldRecords[other]) != rank) continue;
            if (sameRankTestApplies(g, meld, other)) return refuseSameRank(g, port, rank);
        }
    }
    return true;
}

// The meld exists without cards until computerLayCard fills it, and the partnership counts as
// having melded from here on.
int computerStartMeld(GameState& g, Port& port, int seat) {
    const int team = teamOf(seat);
    const int meld = createMeld(g, newMeldColumn(g, port, team));
    g.teams.teamHasMelded[team] = 1;
    return meld;
}

void computerLayCard(GameState& g, Port& port, int seat, int slot, int meld) {
    // A slot without a card or a meld number out of range is passed over silently.
    if (!slotHoldsCard(g, seat, slot) || meld < 1 || meld > g.meldCount) return;
    // The last card: the seat goes out by melding, and says so (or, refused, keeps it).
    if (handCount(g, seat) == 1 && !sayGoingOut(g, port, seat)) return;
    const CardCode code = handCode(g, seat, slot);
    const int sprite = cardSpriteIndex(g, code);
    // Counted before the append, so the number is the new card's row: the first card of a meld
    // goes to row 0.
    const int cardsBefore = static_cast<int>(meldEntries(g.meldRecords[meld]).size());
    appendToMeld(g, meld, seat, slot);
    // The card may finish a ridavez: every later decision of the turn counts it.
    teamRidavezStatus(g, seat);
    const int left = meldLeftPosition(g.meldRecords[meld]);
    const int top = meldRowTop(g, cardsBefore);
    // The sprite is put at the seat's hand and made visible before it flies, since
    // computerReclaimForDiscard, for one, leaves a computer seat's card hidden.
    const Point from = handPoint(g, seat);
    port.moveSprite(sprite, from.left, from.top);
    port.showSprite(sprite, true);
    moveCard(g, port, sprite, left, top, computerMoveSteps(g.settings.cardSpeed));
    leaveTrace(g, seat, slot);
    noteKnownCard(g, seat, rankOf(code), suitOf(code), kNoteRemove);
    g.turn.laidCardsThisTurn = 1;
    g.turn.playersWhoMelded |= 1 << seat;
    if (g.settings.mustAskPartner != 0) g.turn.goOutBarredThisTurn = kTrue;
    logMove(g, sprite, kPlaceMeld, meld, seat, slot, left, top);
    redrawTable(g, port, kRedrawBacks, seat);
}

int computerReclaimForDiscard(GameState& g, Port& port, int seat) {
    ReclaimedCard card;
    const int meld = reclaimForDiscard(g, seat, &card);
    // No card was taken back, so nothing moves, but the caller still gets the meld for its wild
    // card.
    if (card.code == 0) return meld;
    const int sprite = cardSpriteIndex(g, card.code);
    clearMeldToolTip(g, port, card.code);
    const Point to = handPoint(g, seat);
    moveCard(g, port, sprite, to.left, to.top, kComputerTakeBackSteps);
    // Hidden only after the flight: the seat's hand is drawn as backs by the redraw below.
    port.showSprite(sprite, false);
    noteKnownCard(g, seat, rankOf(card.code), suitOf(card.code), kNoteAdd);
    logMove(g, sprite, seat, card.slot, kPlaceMeld, card.fromMeld, 0, 0);
    teamRidavezStatus(g, seat);
    settleMeld(g, port, card.fromMeld);
    redrawTable(g, port, kRedrawBacks, seat);
    return meld;
}

void computerMeldPlan(GameState& g, Port& port, int seat, const std::string& plan,
                      bool finishFirstMeldOnly) {
    const int team = teamOf(seat);
    const std::vector<PlanPart> parts = parsePlan(plan);
    // The meld that took the latest card. computerLayCard leaves it unsettled, so it is settled
    // when the next section begins, and once more after the loop for the last section.
    int filled = 0;
    for (int part = 0; part < static_cast<int>(parts.size()); ++part) {
        const PlanPart& section = parts[part];
        if (section.mark == kPlanSwapMark) continue;
        settleMeld(g, port, filled);
        // Asked between sections only, so a group once begun is laid to its end even if the target
        // is reached on the way.
        if (finishFirstMeldOnly && !stillShortOfFirstMeld(g, seat)) return;
        if (section.mark == kPlanGroupMark) {
            filled = computerStartMeld(g, port, seat);
            for (int slot : section.slots)
                computerLayCard(g, port, seat, slot, filled);
            continue;
        }
        for (int slot : section.slots) {
            if (!slotHoldsCard(g, seat, slot)) continue;
            int meld = findMeldForCard(g, seat, slot, team);
            if (isWild(handCode(g, seat, slot))) {
                // A wild card has up to three chances: the meld found for it, the one redirectWild
                // puts in its place, and, if that gives 0, the meld for unplaced wild cards.
                meld = redirectWild(g, seat, plan, part, slot, meld);
                if (meld == 0) meld = meldForUnplacedWild(g, seat);
            }
            // The card stays in the hand when no meld takes it.
            if (meld == 0) continue;
            computerLayCard(g, port, seat, slot, meld);
            filled = meld;
        }
    }
    settleMeld(g, port, filled);
}

}  // namespace ridavez
