#include "human_pilot.h"

#include <algorithm>
#include <vector>

#include "computer/discard_choice.h"
#include "computer/hand_evaluation.h"
#include "computer/partner_permission.h"
#include "engine/auto_meld.h"
#include "engine/drop_zones.h"
#include "engine/expert_going_out.h"
#include "engine/human_turn.h"
#include "engine/melding.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/play_record.h"
#include "model/table_state.h"
#include "table/control_names.h"
#include "table/layout_geometry.h"
#include "table/sprites.h"

namespace ridavez::sim {

namespace {

// Random moves the monkey makes in one meld phase before it plays properly.
constexpr int kMonkeyMovesPerTurn = 12;
// Entries of the play record the monkey leaves free at the start of a turn, besides one
// per card in the hand: a card laid on a meld can be taken back only while the record
// still logs moves, and the monkey's proper play needs that.
constexpr int kRecordKeptFree = 2 * kMonkeyMovesPerTurn;
constexpr double kMonkeyWrongDrawChance = 0.3;
constexpr double kMonkeyUpcardChance = 0.1;
// Picks in one turn after which the pilot gives the hand up, as a person stuck with a hand
// it cannot finish would choose "Abort This Hand". Proper play never comes near it.
constexpr int kPicksBeforeGivingUp = 300;
// The tries of a turn, in the order refused discards bring them; after the last the
// first comes again.
constexpr int kTryWithPlanner = 0;
constexpr int kTryWithPilePlan = 1;
// Every card that fits a meld of the partnership is laid off, down to the last: melding
// out may be the only way to end the turn, and the rules refuse it when it is not.
constexpr int kTryLayingOff = 2;
// The taken upcard comes back to the hand as well, and the pilot only discards: when going
// out is barred and a hand this short is stuck with the upcard, the rules let it stay.
constexpr int kTryWithUpcardBack = 3;
// The upcard keeps a meld of its own and takes the natural pair (and the wild card) the take
// obliges; under the exact-seven rule an older meld of its rank is filled to seven beside
// it. A plan that lays the upcard and one natural onto a meld of five leaves the pair
// nowhere to go.
constexpr int kTryUpcardMeldApart = 4;
constexpr int kTries = 5;
// Unless the human may go out, a card stays for the discard and one more after it.
constexpr int kCardsKeptInHand = 2;
// The upcard and two natural cards of its rank, when taking the pile needs a pair.
constexpr int kPairAndUpcard = 3;
constexpr int kNaturalsInMeld = 2;

bool isTitle(const std::string& title, const char* text) {
    return title == text;
}

// The title of a computer partner's "May I go out now?" ends so.
const std::string kQuestionTitleEnd = " - I would like to now...";

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

int slotOfCode(const GameState& g, CardCode code) {
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, g.playerCount, slot) && handCode(g, g.playerCount, slot) == code)
            return slot;
    }
    return 0;
}

int firstHandSlot(const GameState& g) {
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, g.playerCount, slot)) return slot;
    }
    return 0;
}

// The meld whose record holds the card, 0 when none does.
int meldHoldingCode(const GameState& g, CardCode code) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        for (const MeldEntry& entry : meldEntries(g.meldRecords[meld])) {
            if (entry.ownCode() == code) return meld;
        }
    }
    return 0;
}

// The partnership's melds of that natural rank other than `except`, in table order.
std::vector<int> teamMeldsOfRank(const GameState& g, int rank, int except) {
    const int team = teamOf(g.playerCount);
    std::vector<int> melds;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        if (meld != except && meldBelongsTo(record, team) && naturalRankOf(record) == rank)
            melds.push_back(meld);
    }
    return melds;
}

// A meld of that rank the partnership started this turn that is not yet complete (the
// discard would recall it), 0 when there is none.
int shortMeldOfThisTurn(const GameState& g, int rank) {
    if (g.turn.firstMeldThisTurn == 0) return 0;
    for (int meld : teamMeldsOfRank(g, rank, 0)) {
        if (meld >= g.turn.firstMeldThisTurn && meldIsValid(g, meld, false) != 1) return meld;
    }
    return 0;
}

enum ColumnReach { kWholeColumnStep, kHalfColumnStep };
// Places tried across a crowded meld area, per card width.
constexpr int kFineSteps = 8;

// No meld's column is within reach of a card laid at `left`: a whole column step (and at
// least a card's width), or half a step, which is how near the rules look for a drop's meld.
bool clearOfMeldColumns(const GameState& g, int left, ColumnReach reach) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        const int spacing = g.layout.meldColumnSpacing[meldBelongsTo(record, 0) ? 0 : 1];
        const int distance =
            reach == kWholeColumnStep ? std::max(spacing, g.layout.cardWidth) : spacing / 2;
        if (std::abs(meldLeftPosition(record) - left) <= distance) return false;
    }
    return true;
}

int naturalsIn(const GameState& g, int meld) {
    return static_cast<int>(meldEntries(g.meldRecords[meld]).size()) - wildCount(g, meld);
}

}  // namespace

HumanPilot::HumanPilot(GameState& g, HeadlessPort& port, PilotKind kind, std::uint64_t seed)
    : g_(g), port_(port), kind_(kind), random_(seed ^ 0x5eed5eedULL) {}

MessageAnswer HumanPilot::answer(const std::string& title, MessageButtons buttons) {
    const bool yesNo = buttons == MessageButtons::yesNo || buttons == MessageButtons::yesNoCancel;
    if (kind_ == PilotKind::monkey && yesNo && randomMovesLeft_ > 0) {
        return random_.below(2) == 0 ? MessageAnswer::yes : MessageAnswer::no;
    }
    // Asked by its computer partner, the computer pilot answers as a computer partner would.
    if (kind_ == PilotKind::computer && yesNo && endsWith(title, kQuestionTitleEnd)) {
        GameState copy = g_;
        return partnerAnswerAtTable(copy, copy.currentPlayer) == kTrue ? MessageAnswer::yes
                                                                       : MessageAnswer::no;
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
    if (waiting && !waitedLastPoll_ && onWait_) onWait_(g_);
    waitedLastPoll_ = waiting;
    if (waiting && picksThisTurn_ >= kPicksBeforeGivingUp) {
        giveUp();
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
    const bool drawBegins = phase == kHumanDrawPhase && turnSeen_ != kHumanDrawPhase;
    // A red three drawn as the last stockpile card at the turn's start, under meld-out,
    // leaves the human no draw: the turn begins in the meld phase.
    const bool meldBegins =
        phase == kHumanMeldPhase && turnSeen_ != kHumanDrawPhase && turnSeen_ != kHumanMeldPhase;
    if (drawBegins || meldBegins) {
        picksThisTurn_ = 0;
        askedThisTurn_ = false;
        tries_ = kTryWithPlanner;
        discardPending_ = false;
        pilePlan_.clear();
        upcardTried_ = false;
        autoMeldChosen_ = false;
        makingFirstMeld_ = g_.teams.teamHasMelded[teamOf(g_.playerCount)] == 0;
        startTry();
        randomMovesLeft_ = kind_ == PilotKind::monkey ? monkeyMovesThisTurn() : 0;
    }
    turnSeen_ = phase;
}

// Random moves, each logged at most twice, as far as the play record has room for them.
int HumanPilot::monkeyMovesThisTurn() const {
    const PlayRecord& r = g_.record;
    const int free =
        r.capacity() - r.cardsPlayedCounter - kRecordKeptFree - handCount(g_, g_.playerCount);
    return std::clamp(free / 2, 0, kMonkeyMovesPerTurn);
}

// A try plays the turn again from the hand as it was after the draw.
void HumanPilot::startTry() {
    takingBack_ = true;
    pilePlanned_ = false;
    meldsPlanned_ = false;
    plan_.clear();
    planAt_ = 0;
    lastMeldDrop_ = Drop{};
    refusedDrops_.clear();
    takeBackTried_.clear();
    meldOutTested_ = false;
}

// The card of the last meld drop is still in the hand: the rules sent it back.
void HumanPilot::noteRefusedDrop() {
    if (lastMeldDrop_.meld < 0) return;
    if (slotOfCode(g_, lastMeldDrop_.code) != 0)
        refusedDrops_.insert({lastMeldDrop_.code, lastMeldDrop_.meld});
    lastMeldDrop_ = Drop{};
}

bool HumanPilot::refused(CardCode code, int meld) const {
    return refusedDrops_.count({code, meld}) != 0;
}

void HumanPilot::giveUp() {
    ++handsGivenUp_;
    picksThisTurn_ = 0;
    if (onGiveUp_) onGiveUp_(g_);
    g_.input.dealAgainRequested = kTrue;
}

void HumanPilot::pick(const Drop& drop) {
    HumanInput& in = g_.input;
    in.pickedCardLeft = port_.spriteLeft(drop.sprite);
    in.pickedCardTop = port_.spriteTop(drop.sprite);
    port_.raiseSprite(drop.sprite);
    port_.moveSprite(drop.sprite, drop.left, drop.top);
    in.pickedCard = drop.sprite;
    ++picksThisTurn_;
    lastMeldDrop_ = drop;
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
    if (kind_ == PilotKind::computer && upcard != 0 && !upcardTried_) {
        // A take the rules refuse brings the draw phase back: then the stockpile.
        upcardTried_ = true;
        if (computerTakesPile(g_)) sprite = upcard;
    }
    if (sprite == 0) sprite = upcard;
    if (sprite == 0) return;
    if (sprite == upcard) pilePlan_ = humanPilePlan(g_);
    pick(Drop{sprite, port_.spriteLeft(sprite), port_.spriteTop(sprite)});
}

void HumanPilot::meldPhaseMove() {
    if (discardPending_) {
        // Still this turn's meld phase: the discard was refused. Next, a plainer try.
        discardPending_ = false;
        tries_ = (tries_ + 1) % kTries;
        startTry();
    }
    noteRefusedDrop();
    if (randomMovesLeft_ > 0) {
        --randomMovesLeft_;
        const Drop drop = randomDrop();
        if (drop.sprite != 0) {
            pick(drop);
            return;
        }
    }
    if (askPartner() || chooseAutoMeld()) return;
    Drop drop;
    if (properMove(drop)) {
        pick(drop);
        return;
    }
    if (g_.turn.lastStockRedThree == kTrue && !meldOutTested_) {
        // After a red three as the last stockpile card the hand ends once nothing more can
        // be melded, which the rules test after a card is dropped on the meld band; when
        // they still see melds the pilot cannot make, a discard ends it.
        meldOutTested_ = true;
        const Drop probe = refusedMeldDrop();
        if (probe.sprite != 0) {
            pick(probe);
            return;
        }
    }
    if (topUpFirstMeld(drop)) {
        pick(drop);
        return;
    }
    drop = discardDrop();
    discardPending_ = true;
    if (drop.sprite != 0) pick(drop);
}

// Once a turn, right after the draw: the popup's "Auto Meld Cards" lays what it will, and
// the pilot keeps those cards and plans no melds of its own in this try.
bool HumanPilot::chooseAutoMeld() {
    if (kind_ != PilotKind::autoMeld || autoMeldChosen_) return false;
    autoMeldChosen_ = true;
    takingBack_ = false;
    meldsPlanned_ = true;
    requestAutoMeld(g_, port_);
    return true;
}

// The next move of a try, false when only the discard is left.
bool HumanPilot::properMove(Drop& drop) {
    if (takingBack_ && takeBackMove(drop)) return true;
    takingBack_ = false;
    if (tries_ == kTryWithUpcardBack) return false;
    if (layUpcardMove(drop)) return true;
    if (tries_ != kTryUpcardMeldApart && mergeShortMeld(drop)) return true;
    if (!pilePlanned_) {
        pilePlanned_ = true;
        if (tookPile() && tries_ <= kTryWithPilePlan) {
            plan_ = pilePlan_;
            planAt_ = 0;
            keepCardsInHand(g_, plan_, cardsToKeep());
        }
    }
    if (nextPlannedDrop(drop) || obligationMove(drop)) return true;
    if (tries_ == kTryUpcardMeldApart && fillTwinToSeven(drop)) return true;
    // A card laid once the play record is full can never be taken back; optional melds
    // wait while the record could not log taking the whole hand back.
    const PlayRecord& record = g_.record;
    const int room = record.capacity() - record.cardsPlayedCounter;
    if (room < kRecordKeptFree + 2 * handCount(g_, g_.playerCount)) meldsPlanned_ = true;
    if (!meldsPlanned_) {
        meldsPlanned_ = true;
        // With the stockpile empty the planner can loop without end over a hand it may
        // not meld out; the human then melds only what the pile obliges.
        const bool meldingOut = g_.turn.lastStockRedThree == kTrue;
        if (tries_ == kTryWithPlanner && (g_.deck.stockCount > 0 || meldingOut)) {
            plan_ = kind_ == PilotKind::computer ? computerTurnPlan(g_, turnContext())
                                                 : humanMeldPlan(g_);
            planAt_ = 0;
            keepCardsInHand(g_, plan_, cardsToKeep());
        }
    }
    if (nextPlannedDrop(drop)) return true;
    if (kind_ == PilotKind::computer && tries_ == kTryWithPlanner && computerLayOffMove(drop))
        return true;
    return tries_ == kTryLayingOff && layOffMove(drop);
}

TurnPlanContext HumanPilot::turnContext() const {
    TurnPlanContext context;
    if (tookPile()) context.upcardSlot = slotOfCode(g_, g_.turn.upcardTakenCode);
    context.makingFirstMeld = makingFirstMeld_;
    return context;
}

// A single card the computer seats' lay-off rules would lay off, while the hand keeps
// what the rules for the human's going out need.
bool HumanPilot::computerLayOffMove(Drop& drop) {
    const int human = g_.playerCount;
    if (handCount(g_, human) <= cardsToKeep()) return false;
    const TurnPlanContext context = turnContext();
    for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g_, human, slot)) continue;
        const CardCode code = handCode(g_, human, slot);
        const int meld = computerLayOffMeld(g_, slot, context);
        if (meld == 0 || refused(code, meld) || (isWild(code) && !meldTakesWild(meld))) continue;
        drop = dropOnMeldBand(code, meld);
        return true;
    }
    return false;
}

bool HumanPilot::layOffMove(Drop& drop) {
    const int human = g_.playerCount;
    for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g_, human, slot)) continue;
        const CardCode code = handCode(g_, human, slot);
        const int meld = findMeldForCard(g_, human, slot, teamOf(human));
        if (meld == 0 || refused(code, meld) || (isWild(code) && !meldTakesWild(meld))) continue;
        drop = dropOnMeldBand(code, meld);
        return true;
    }
    return false;
}

// Asking first keeps the chance to go out; a card melded before asking loses it.
bool HumanPilot::askPartner() {
    const bool ask = !askedThisTurn_ && g_.playerCount >= 3 && g_.settings.mustAskPartner != 0 &&
                     port_.control(kKnockButton).enabled;
    if (!ask) return false;
    askedThisTurn_ = true;
    g_.input.knockRequested = true;
    return true;
}

// Going out is allowed this turn: the partnership's ridavezs are made and, where the
// rules ask for it, the partner said yes.
bool HumanPilot::mayGoOut() {
    GameState& g = g_;
    const int needed = kRidavezStatusBase + g.settings.ridavezsToGoOut;
    if (teamRidavezStatus(g, g.playerCount) < needed) return false;
    return g.playerCount < 3 || g.turn.mayGoOutThisTurn == kTrue ||
           (g.settings.mustAskPartner == 0 && g.turn.goOutBarredThisTurn != kTrue);
}

int HumanPilot::cardsToKeep() {
    return mayGoOut() ? 0 : kCardsKeptInHand;
}

bool HumanPilot::tookPile() const {
    return g_.turn.pickedUpUpcard != 0;
}

// A first meld this turn still short of the target takes the hand's wild cards, one at a
// time, onto this turn's melds that can hold another: the plans lay naturals only, and a
// pile taken for a first meld may need the wild cards to reach its target.
bool HumanPilot::topUpFirstMeld(Drop& drop) {
    const int human = g_.playerCount;
    const int team = teamOf(human);
    const int first = g_.turn.firstMeldThisTurn;
    if (!makingFirstMeld_ || first == 0 || handCount(g_, human) <= cardsToKeep() + 1) return false;
    const int points = teamTablePoints(g_, human);
    if (points <= 0 || points >= g_.teams.firstMeldTarget[team]) return false;
    for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g_, human, slot) || !isWild(handCode(g_, human, slot))) continue;
        const CardCode code = handCode(g_, human, slot);
        for (int meld = first; meld <= g_.meldCount; ++meld) {
            if (!meldBelongsTo(g_.meldRecords[meld], team) || refused(code, meld)) continue;
            const int wilds = wildCount(g_, meld);
            if (!meldTakesWild(meld) || naturalsIn(g_, meld) <= wilds + 1) continue;
            drop = dropOnMeldBand(code, meld);
            return true;
        }
    }
    return false;
}

// A card laid this turn goes back to the hand; the upcard taken with the pile stays but in
// the last try.
bool HumanPilot::takeBackMove(Drop& drop) {
    const bool upcardStays = tookPile() && tries_ != kTryWithUpcardBack;
    const CardCode upcard = upcardStays ? g_.turn.upcardTakenCode : 0;
    for (int meld = g_.meldCount; meld >= 1; --meld) {
        for (const MeldEntry& entry : meldEntries(g_.meldRecords[meld])) {
            const int sprite = cardSpriteIndex(g_, entry.ownCode());
            if (entry.ownCode() == upcard || !humanLaidThisTurn(g_, sprite)) continue;
            // A card the rules kept on the table is not asked for again in this try.
            if (!takeBackTried_.insert(sprite).second) continue;
            drop = dropBelowMelds(sprite);
            return true;
        }
    }
    return false;
}

// The upcard taken with the pile is back in the hand: it goes onto its rank's meld, or
// starts a meld again.
bool HumanPilot::layUpcardMove(Drop& drop) {
    if (!tookPile()) return false;
    const CardCode upcard = g_.turn.upcardTakenCode;
    if (slotOfCode(g_, upcard) == 0) return false;
    std::vector<int> melds;
    if (!isWild(upcard) && tries_ != kTryUpcardMeldApart)
        melds = teamMeldsOfRank(g_, rankOf(upcard), 0);
    melds.push_back(0);
    for (int meld : melds) {
        if (refused(upcard, meld)) continue;
        drop = dropOnMeldBand(upcard, meld);
        return true;
    }
    return false;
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
        const CardCode code = entries.front().ownCode();
        for (int other : teamMeldsOfRank(g_, rank, meld)) {
            if (refused(code, other)) continue;
            drop = dropOnMeldBand(code, other);
            return true;
        }
    }
    return false;
}

// What taking the pile obliges, when the plan left it undone: a wild card in the upcard's
// meld, and two natural cards of its rank melded beside it.
bool HumanPilot::obligationMove(Drop& drop) {
    if (!tookPile() || handCount(g_, g_.playerCount) <= cardsToKeep()) return false;
    const CardCode upcard = g_.turn.upcardTakenCode;
    const int meld = meldHoldingCode(g_, upcard);
    if (meld == 0) return false;
    const bool madeThisTurn = g_.turn.firstMeldThisTurn != 0 && meld >= g_.turn.firstMeldThisTurn;
    const int rank = rankOf(upcard);
    // A meld of this turn is recalled whole at the discard unless it is complete.
    const int shortMeld =
        madeThisTurn && meldIsValid(g_, meld, false) != 1 ? meld : shortMeldOfThisTurn(g_, rank);
    const bool wildForPair = g_.turn.pileNeedsWild != 0 && madeThisTurn && wildCount(g_, meld) == 0;
    const bool wildOwed =
        wildForPair || (shortMeld != 0 && naturalsOfRank(g_, g_.playerCount, rank) == 0 &&
                        naturalsIn(g_, shortMeld) >= kNaturalsInMeld);
    const int pairMelded = g_.turn.pileRankCount - naturalsOfRank(g_, g_.playerCount, rank);
    const bool pairOwed =
        (g_.turn.pileRankCount > 0 && pairMelded < kPairAndUpcard) || shortMeld != 0;
    // A natural card the upcard's meld refuses (a full seven under the exact-seven rule)
    // goes onto another meld of the rank, or starts one.
    std::vector<int> naturalTargets = teamMeldsOfRank(g_, rank, meld);
    naturalTargets.insert(naturalTargets.begin(), meld);
    naturalTargets.push_back(0);
    const int wildTarget = wildForPair ? meld : shortMeld;
    for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g_, g_.playerCount, slot)) continue;
        const CardCode code = handCode(g_, g_.playerCount, slot);
        const bool wild = isWild(code);
        if (!(wild ? wildOwed : pairOwed && rankOf(code) == rank)) continue;
        for (int target : wild ? std::vector<int>{wildTarget} : naturalTargets) {
            if (refused(code, target) || !meldTakesCard(target, wild)) continue;
            drop = dropOnMeldBand(code, target);
            return true;
        }
    }
    return false;
}

// Under the exact-seven rule two melds of a rank may lie side by side only while one of
// them is a ridavez of seven: a meld of this turn beside an older one of its rank fills
// the older one to seven, with wild cards first (the natural ones are the pair's).
bool HumanPilot::fillTwinToSeven(Drop& drop) {
    const int human = g_.playerCount;
    const int first = g_.turn.firstMeldThisTurn;
    if (g_.settings.exactSevenRidavez == 0 || first == 0) return false;
    if (handCount(g_, human) <= cardsToKeep()) return false;
    const int team = teamOf(human);
    for (int meld = first; meld <= g_.meldCount; ++meld) {
        const std::string& record = g_.meldRecords[meld];
        const int rank = naturalRankOf(record);
        if (!meldBelongsTo(record, team) || rank == 0 || meldCardCount(meld) == kRidavezSize)
            continue;
        for (int older : teamMeldsOfRank(g_, rank, meld)) {
            if (older >= first || meldCardCount(older) == kRidavezSize) continue;
            if (layOntoTwin(drop, older, rank)) return true;
        }
    }
    return false;
}

bool HumanPilot::layOntoTwin(Drop& drop, int meld, int rank) {
    const int human = g_.playerCount;
    for (const bool wildPass : {true, false}) {
        if (wildPass && wildCount(g_, meld) >= kMaxWildsInMeld) continue;
        for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
            if (!slotHoldsCard(g_, human, slot)) continue;
            const CardCode code = handCode(g_, human, slot);
            const bool fits = wildPass ? isWild(code) : !isWild(code) && rankOf(code) == rank;
            if (!fits || refused(code, meld)) continue;
            drop = dropOnMeldBand(code, meld);
            return true;
        }
    }
    return false;
}

int HumanPilot::meldCardCount(int meld) const {
    return static_cast<int>(meldEntries(g_.meldRecords[meld]).size());
}

// The meld that holds a card of this plan group already, 0 when none does yet.
int HumanPilot::meldOfGroup(int group) const {
    for (const PlannedCard& card : plan_) {
        if (card.group != group) continue;
        if (const int meld = meldHoldingCode(g_, card.code); meld != 0) return meld;
    }
    return 0;
}

// The plan's next card still in the hand: onto its group's meld (a new one when the group
// has none yet), or onto the table meld the rules pick for it.
bool HumanPilot::nextPlannedDrop(Drop& drop) {
    const int human = g_.playerCount;
    while (planAt_ < plan_.size()) {
        const PlannedCard card = plan_[planAt_++];
        const int slot = slotOfCode(g_, card.code);
        if (slot == 0) continue;
        int meld = 0;
        if (card.group != 0) {
            meld = meldOfGroup(card.group);
        } else {
            meld = findMeldForCard(g_, human, slot, teamOf(human));
            // The pile trial lays its wild cards on the first meld with room for one.
            if (isWild(card.code) && (meld == 0 || !meldTakesWild(meld)))
                meld = meldWithRoomForWild();
            if (meld == 0) continue;
        }
        if (meld != 0 && isWild(card.code) && !meldTakesWild(meld)) continue;
        if (refused(card.code, meld)) continue;
        drop = dropOnMeldBand(card.code, meld);
        return true;
    }
    return false;
}

// A meld of this turn may hold too many wild cards until the discard, which then sends
// the whole meld back, the upcard taken with the pile among its cards.
bool HumanPilot::meldTakesWild(int meld) const {
    return meldTakesCard(meld, true);
}

// A new meld (0) takes any card.
bool HumanPilot::meldTakesCard(int meld, bool wild) const {
    if (meld < 1 || meld > g_.meldCount) return true;
    if (wild && wildCount(g_, meld) >= kMaxWildsInMeld) return false;
    return g_.settings.exactSevenRidavez == 0 || meldCardCount(meld) < kRidavezSize;
}

int HumanPilot::meldWithRoomForWild() const {
    const int team = teamOf(g_.playerCount);
    for (int meld = 1; meld <= g_.meldCount; ++meld) {
        if (meldBelongsTo(g_.meldRecords[meld], team) && meldTakesWild(meld)) return meld;
    }
    return 0;
}

HumanPilot::Drop HumanPilot::dropOnMeldBand(CardCode code, int meld) {
    const int sprite = cardSpriteIndex(g_, code);
    const int team = teamOf(g_.playerCount);
    const Rect area = g_.layout.meldArea[team];
    if (meld >= 1 && meld <= g_.meldCount) {
        return Drop{sprite, meldLeftPosition(g_.meldRecords[meld]), area.top, meld, code};
    }
    // A new meld: a place in the team's area well away from every meld's column; on a
    // crowded area, any place the rules read as no meld's column, with the card hanging
    // over the area's right edge if need be, as a player drops it beside the last column.
    const int step = std::max(g_.layout.cardWidth, 1);
    for (int left = area.left; left + step <= area.left + area.width; left += step / 2) {
        if (clearOfMeldColumns(g_, left, kWholeColumnStep))
            return Drop{sprite, left, area.top, 0, code};
    }
    const int fineStep = std::max(step / kFineSteps, 1);
    for (int left = area.left; left <= area.left + area.width - step / 2; left += fineStep) {
        if (clearOfMeldColumns(g_, left, kHalfColumnStep))
            return Drop{sprite, left, area.top, 0, code};
    }
    return Drop{sprite, area.left + area.width - step, area.top, 0, code};
}

// A drop into the meld band that the rules send back without laying the card: a hand
// card onto the other partnership's meld, or a natural card onto a legal meld of another
// rank. No drop (sprite 0) when the table offers neither.
HumanPilot::Drop HumanPilot::refusedMeldDrop() {
    const int human = g_.playerCount;
    const int team = teamOf(human);
    for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g_, human, slot)) continue;
        const CardCode code = handCode(g_, human, slot);
        for (int meld = 1; meld <= g_.meldCount; ++meld) {
            const std::string& record = g_.meldRecords[meld];
            const bool otherRank = !isWild(code) && naturalRankOf(record) != rankOf(code) &&
                                   meldIsValid(g_, meld, false) == 1;
            if (meldBelongsTo(record, team) && !otherRank) continue;
            return Drop{cardSpriteIndex(g_, code), meldLeftPosition(record),
                        g_.layout.meldArea[team].top};
        }
    }
    return {};
}

// Outside the meld band and the discard zone: a card laid this turn comes back to the hand.
HumanPilot::Drop HumanPilot::dropBelowMelds(int sprite) {
    const int left = g_.layout.screenWidth / 2;
    const int step = std::max(g_.layout.cardHeight / 2, 1);
    for (int top = g_.layout.screenHeight - g_.layout.cardHeight; top >= 0; top -= step) {
        if (meldPhaseDropZone(g_, left, top) == DropZone::elsewhere) return Drop{sprite, left, top};
    }
    return Drop{sprite, left, g_.layout.screenHeight};
}

HumanPilot::Drop HumanPilot::discardDrop() {
    int slot = chooseDiscard(g_, g_.playerCount);
    if (!slotHoldsCard(g_, g_.playerCount, slot)) slot = firstHandSlot(g_);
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
