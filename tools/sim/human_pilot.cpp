#include "human_pilot.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "computer/discard_choice.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_planner.h"
#include "computer/plan_text.h"
#include "engine/hands.h"
#include "engine/headless_port.h"
#include "engine/human_turn.h"
#include "engine/meld_record.h"
#include "engine/play_record.h"
#include "engine/table_state.h"
#include "table/layout_geometry.h"
#include "table/sprites.h"

namespace ridavez::sim {

namespace {

// Random moves the monkey makes in one meld phase before it plays properly.
constexpr int kMonkeyMovesPerTurn = 12;
constexpr double kMonkeyWrongDrawChance = 0.3;
constexpr double kMonkeyUpcardChance = 0.1;
// Picks in one turn after which the pilot gives the hand up, as a person stuck with a hand
// it cannot finish would choose "Abort This Hand".
constexpr int kPicksBeforeGivingUp = 300;

bool isTitle(const std::string& title, const char* text) {
    return title == text;
}

}  // namespace

HumanPilot::HumanPilot(GameState& g, HeadlessPort& port, PilotKind kind, std::uint64_t seed)
    : g_(g), port_(port), kind_(kind), random_(seed ^ 0x5eed5eedULL) {}

MessageAnswer HumanPilot::answer(const std::string& title, MessageButtons buttons) {
    const bool yesNo = buttons == MessageButtons::yesNo || buttons == MessageButtons::yesNoCancel;
    if (kind_ == PilotKind::monkey && yesNo) {
        return random_.below(2) == 0 ? MessageAnswer::yes : MessageAnswer::no;
    }
    // A granted permission left unused costs points, but trying again could loop forever.
    if (isTitle(title, "Try again or you lose 100 points, mate")) return MessageAnswer::no;
    return yesNo ? MessageAnswer::yes : MessageAnswer::ok;
}

void HumanPilot::onPump() {
    if (busy_) return;
    busy_ = true;
    if (g_.gameState == GameStateCode::endOfHandBox) g_.input.endOfHandDismissed = true;
    startTurnIfNew();
    const HumanInput& in = g_.input;
    const bool waiting = g_.turn.humanTurnPhase != kHumanNotWaiting && in.pickedCard == 0 &&
                         in.tableLocked == kFalse && in.engineBusy == 0;
    if (waiting && picksThisTurn_ >= kPicksBeforeGivingUp) {
        g_.input.dealAgainRequested = kTrue;
        ++handsGivenUp_;
        picksThisTurn_ = 0;
    } else if (waiting) {
        if (g_.turn.humanTurnPhase == kHumanDrawPhase)
            drawPhaseMove();
        else
            meldPhaseMove();
    }
    busy_ = false;
}

void HumanPilot::startTurnIfNew() {
    const int phase = g_.turn.humanTurnPhase;
    if (phase == kHumanDrawPhase && turnSeen_ != kHumanDrawPhase) {
        picksThisTurn_ = 0;
        askedThisTurn_ = false;
        planned_ = false;
        plannedSlots_.clear();
        randomMovesLeft_ = kind_ == PilotKind::monkey ? kMonkeyMovesPerTurn : 0;
    }
    turnSeen_ = phase;
}

void HumanPilot::pick(const Drop& drop) {
    HumanInput& in = g_.input;
    in.pickedCardLeft = port_.spriteLeft(drop.sprite);
    in.pickedCardTop = port_.spriteTop(drop.sprite);
    port_.raiseSprite(drop.sprite);
    port_.moveSprite(drop.sprite, drop.left, drop.top);
    in.pickedCard = drop.sprite;
    ++picksThisTurn_;
}

void HumanPilot::drawPhaseMove() {
    const int stock = stockpileSprite(g_);
    int sprite = g_.deck.stockCount > 0 ? stock : 0;
    const int upcard =
        g_.deck.discardEmpty() ? 0 : cardSpriteIndex(g_, g_.deck.deckArray[g_.deck.discardTop]);
    if (kind_ == PilotKind::monkey) {
        const double roll = random_.next();
        if (roll < kMonkeyWrongDrawChance)
            sprite = randomDrop().sprite;
        else if (roll < kMonkeyWrongDrawChance + kMonkeyUpcardChance && upcard != 0)
            sprite = upcard;
    }
    if (sprite == 0) sprite = upcard;
    if (sprite == 0) return;
    pick(Drop{sprite, port_.spriteLeft(sprite), port_.spriteTop(sprite)});
}

void HumanPilot::meldPhaseMove() {
    if (randomMovesLeft_ > 0) {
        --randomMovesLeft_;
        const Drop drop = randomDrop();
        if (drop.sprite != 0) {
            pick(drop);
            return;
        }
    }
    // Asking first keeps the chance to go out; a card melded before asking loses it.
    if (!askedThisTurn_ && g_.playerCount >= 3 && g_.settings.mustAskPartner != 0 &&
        g_.turn.laidCardsThisTurn == 0) {
        askedThisTurn_ = true;
        g_.input.knockRequested = true;
        return;
    }
    Drop drop;
    if (recallBrokenMeld(drop) || mergeShortMeld(drop)) {
        pick(drop);
        return;
    }
    if (!planned_) planMelds();
    if (!nextPlannedDrop(drop)) {
        drop = discardDrop();
        // A refused discard (an unmet obligation) sends the pilot back to planning.
        planned_ = false;
    }
    if (drop.sprite != 0) pick(drop);
}

// Going out is allowed this turn: the partnership's ridavezs are made and, where the
// rules ask for it, the partner said yes.
bool HumanPilot::mayGoOut() {
    GameState& g = g_;
    const int needed = kRidavezStatusBase + g.settings.ridavezsToGoOut;
    if (teamRidavezStatus(g, g.playerCount) < needed) return false;
    return g.playerCount < 3 || g.settings.mustAskPartner == 0 || g.turn.mayGoOutThisTurn == kTrue;
}

// A plan that would leave fewer than two cards loses its last cards unless the human may
// go out: one card is kept for the discard and one more stays in the hand.
void HumanPilot::keepCardsUnlessGoingOut() {
    if (mayGoOut()) return;
    int planned = 0;
    for (int entry : plannedSlots_)
        planned += entry != 0 ? 1 : 0;
    while (!plannedSlots_.empty() && handCount(g_, g_.playerCount) - planned < 2) {
        if (plannedSlots_.back() != 0) --planned;
        plannedSlots_.pop_back();
    }
}

void HumanPilot::planMelds() {
    planned_ = true;
    plannedSlots_.clear();
    // The planner runs on a copy, so that thinking for the human changes nothing real.
    GameState copy = g_;
    HeadlessPort scratch;
    int cardsLeft = 0;
    int discardSlot = 0;
    int discardValue = 0;
    std::string plan;
    planMeldsWithRestarts(copy, scratch, copy.playerCount, cardsLeft, discardSlot, discardValue,
                          plan);
    for (const PlanPart& part : parsePlan(plan)) {
        if (part.mark == kPlanSwapMark) continue;
        if (part.mark == kPlanGroupMark) plannedSlots_.push_back(0);
        for (int slot : part.slots)
            plannedSlots_.push_back(part.mark == kPlanGroupMark ? slot : -slot);
    }
}

// A meld started this turn that is too short, beside a longer meld of its rank (the upcard
// taken with the pile starts a meld of its own): its cards join the longer meld.
bool HumanPilot::mergeShortMeld(Drop& drop) {
    const int team = teamOf(g_.playerCount);
    const int first = std::max(g_.turn.firstMeldThisTurn, 1);
    for (int meld = first; g_.turn.firstMeldThisTurn != 0 && meld <= g_.meldCount; ++meld) {
        const std::string& record = g_.meldRecords[meld];
        const std::vector<MeldEntry> entries = meldEntries(record);
        const int rank = naturalRankOf(record);
        if (entries.size() >= 3 || rank == 0 || !meldBelongsTo(record, team)) continue;
        for (int other = 1; other <= g_.meldCount; ++other) {
            if (other == meld || !meldBelongsTo(g_.meldRecords[other], team)) continue;
            if (naturalRankOf(g_.meldRecords[other]) != rank) continue;
            drop = dropOnMeldBand(cardSpriteIndex(g_, entries.front().ownCode()), other);
            return true;
        }
    }
    return false;
}

// A meld made this turn that no rule lets stand (wild cards alone, too few naturals, a
// second meld of a rank) loses its cards back to the hand one by one.
bool HumanPilot::recallBrokenMeld(Drop& drop) {
    const int team = teamOf(g_.playerCount);
    if (g_.turn.firstMeldThisTurn == 0) return false;
    for (int meld = g_.turn.firstMeldThisTurn; meld <= g_.meldCount; ++meld) {
        const std::string& record = g_.meldRecords[meld];
        if (!meldBelongsTo(record, team)) continue;
        const std::vector<MeldEntry> entries = meldEntries(record);
        const int rank = naturalRankOf(record);
        bool broken = rank == 0;
        for (int other = 1; other < meld && !broken; ++other) {
            broken = meldBelongsTo(g_.meldRecords[other], team) &&
                     naturalRankOf(g_.meldRecords[other]) == rank;
        }
        if (!broken && entries.size() >= 3 && meldIsValid(g_, meld, false) == 1) continue;
        if (!broken && entries.size() < 3) continue;  // still growing
        for (const MeldEntry& entry : entries) {
            const int sprite = cardSpriteIndex(g_, entry.ownCode());
            if (playedThisTurn(g_, sprite) != kTrue) continue;
            drop = Drop{sprite, g_.layout.screenWidth / 2,
                        g_.layout.screenHeight - g_.layout.cardHeight};
            return true;
        }
    }
    return false;
}

// Positive slots belong to the current new group (0 starts one); negative slots are
// additions to melds already on the table.
bool HumanPilot::nextPlannedDrop(Drop& drop) {
    const int human = g_.playerCount;
    while (!plannedSlots_.empty()) {
        const int entry = plannedSlots_.front();
        plannedSlots_.pop_front();
        if (entry == 0) {
            newMeldFor_ = 0;
            continue;
        }
        const int slot = std::abs(entry);
        if (!slotHoldsCard(g_, human, slot)) continue;
        const int sprite = cardSpriteIndex(g_, handCode(g_, human, slot));
        int meld = 0;
        if (entry < 0)
            meld = findMeldForCard(g_, human, slot, teamOf(human));
        else
            meld = newMeldFor_;
        drop = dropOnMeldBand(sprite, meld);
        if (entry > 0 && newMeldFor_ == 0) newMeldFor_ = g_.meldCount + 1;
        return true;
    }
    return false;
}

HumanPilot::Drop HumanPilot::dropOnMeldBand(int sprite, int meld) {
    const int team = teamOf(g_.playerCount);
    const Rect area = g_.layout.meldArea[team];
    if (meld >= 1 && meld <= g_.meldCount) {
        return Drop{sprite, meldLeftPosition(g_.meldRecords[meld]), area.top};
    }
    // A new meld: a place in the team's area away from every meld's column.
    const int step = std::max(g_.layout.cardWidth, 1);
    for (int left = area.left; left + step <= area.left + area.width; left += step / 2) {
        bool clear = true;
        for (int m = 1; m <= g_.meldCount && clear; ++m) {
            const int owner = meldBelongsTo(g_.meldRecords[m], 0) ? 0 : 1;
            const int reach = std::max(g_.layout.meldColumnSpacing[owner], step);
            clear = std::abs(meldLeftPosition(g_.meldRecords[m]) - left) > reach;
        }
        if (clear) return Drop{sprite, left, area.top};
    }
    return Drop{sprite, area.left + area.width - step, area.top};
}

HumanPilot::Drop HumanPilot::discardDrop() {
    const int slot = chooseDiscard(g_, g_.playerCount);
    if (slot == 0) return {};
    const int sprite = cardSpriteIndex(g_, handCode(g_, g_.playerCount, slot));
    return Drop{sprite, g_.layout.discardPile.left, g_.layout.discardPile.top};
}

HumanPilot::Drop HumanPilot::randomDrop() {
    const int human = g_.playerCount;
    std::vector<int> sprites;
    for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g_, human, slot))
            sprites.push_back(cardSpriteIndex(g_, handCode(g_, human, slot)));
    }
    for (int meld = 1; meld <= g_.meldCount; ++meld) {
        for (const MeldEntry& entry : meldEntries(g_.meldRecords[meld])) {
            sprites.push_back(cardSpriteIndex(g_, entry.ownCode()));
        }
    }
    if (sprites.empty()) return {};
    const int sprite =
        sprites[static_cast<size_t>(random_.below(static_cast<int>(sprites.size())))];
    return Drop{sprite, random_.below(g_.layout.screenWidth),
                random_.below(g_.layout.screenHeight)};
}

}  // namespace ridavez::sim
