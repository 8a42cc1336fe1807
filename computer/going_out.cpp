#include "computer/going_out.h"

#include <algorithm>
#include <array>
#include <vector>

#include "computer/hand_evaluation.h"
#include "computer/partner_permission.h"
#include "computer/partnership_state.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "sound/sound_events.h"

namespace ridavez {

namespace {

constexpr int kTwoPlayers = 2;
constexpr int kThreePlayers = 3;
// A table meld needs more natural cards than this to grow into a ridavez.
constexpr int kNaturalsForRidavez = 3;
constexpr const char* kLineBreak = "\r\n";

// A meld's size: its cards and how many of them are natural.
struct MeldShape {
    int cards = 0;
    int naturals = 0;
};

// The plan as the check reads it, against the hand it was made from.
struct PlanView {
    std::vector<int> slots;
    // Each new-meld group as it will stand on the table.
    std::vector<MeldShape> groups;
    int naturals = 0;
    int wilds = 0;
    // The wild cards the new-meld groups hold; the plan's other wild cards go onto table
    // melds, where they can finish a ridavez.
    int groupWilds = 0;
    int points = 0;
    // The slots of a hand the plan holds, looked up for every card of the hand.
    std::array<bool, kMaxHandCapacity + 1> inPlan{};

    void add(int slot) {
        slots.push_back(slot);
        if (inHandRange(slot)) inPlan[static_cast<size_t>(slot)] = true;
    }
    bool holds(int slot) const {
        if (inHandRange(slot)) return inPlan[static_cast<size_t>(slot)];
        return std::find(slots.begin(), slots.end(), slot) != slots.end();
    }
    static bool inHandRange(int slot) { return slot >= 0 && slot <= kMaxHandCapacity; }
};

PlanView viewPlan(const GameState& g, int player, const std::string& plan) {
    PlanView view;
    for (const PlanPart& part : parsePlan(plan)) {
        const bool group = part.mark == kPlanGroupMark;
        MeldShape shape{static_cast<int>(part.slots.size()), 0};
        for (int slot : part.slots) {
            view.add(slot);
            if (!slotHoldsCard(g, player, slot)) continue;
            if (isWildRank(g.hands.handRank(slot, player))) {
                ++view.wilds;
                if (group) ++view.groupWilds;
            } else {
                ++view.naturals;
                if (group) ++shape.naturals;
            }
            view.points += handCardPoints(g, player, slot);
        }
        if (group) view.groups.push_back(shape);
    }
    return view;
}

// The wild cards a meld of this shape can still take: three in all, and under the
// exact-seven rule no more than bring it to seven.
int wildRoomOf(const GameState& g, const MeldShape& meld) {
    int room = kMaxWildsInMeld - (meld.cards - meld.naturals);
    if (g.settings.exactSevenRidavez != kFalse) room = std::min(room, kRidavezSize - meld.cards);
    return std::max(0, room);
}

// The room for wild cards the partnership's melds keep once the plan is laid: its new
// groups bring room of their own, and its wild cards for table melds use some up. The
// wild cards the plan does not lay must fit in it.
int roomAfterPlan(const GameState& g, int player, const PlanView& plan, RecordFactsCache* facts) {
    int room = wildRoom(g, player, facts) - (plan.wilds - plan.groupWilds);
    for (const MeldShape& group : plan.groups)
        room += wildRoomOf(g, group);
    return std::max(0, room);
}

struct HandView {
    int cards = 0;
    int naturals = 0;
    int wilds = 0;
    int wildsOutsidePlan = 0;
    // The natural cards outside the plan: their count, and how many of each rank.
    int naturalsOutsidePlan = 0;
    std::array<int, kWildRank + 1> outsidePlanByRank{};
    std::vector<int> outsidePlanOddRanks;  // ranks beyond the wild rank, one per card
};

HandView viewHand(const GameState& g, int player, const PlanView& plan) {
    HandView hand;
    // Read down the seat's column: the hand's cards are counted twice for every plan.
    const int* ranks = g.hands.handRank.columnData(player);
    const size_t stride = g.hands.handRank.rowStride();
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        // Every slot of the loop is in the hand: an empty one is all slotHoldsCard asks.
        const int rank = ranks[static_cast<size_t>(slot) * stride];
        if (rank == 0) continue;
        ++hand.cards;
        if (isWildRank(rank)) {
            ++hand.wilds;
            if (!plan.holds(slot)) ++hand.wildsOutsidePlan;
            continue;
        }
        ++hand.naturals;
        if (plan.holds(slot)) continue;
        ++hand.naturalsOutsidePlan;
        if (rank > 0 && rank <= kWildRank) {
            ++hand.outsidePlanByRank[static_cast<size_t>(rank)];
        } else {
            hand.outsidePlanOddRanks.push_back(rank);
        }
    }
    return hand;
}

// The natural cards outside the plan that no partnership meld takes, by rank (ranks
// beyond the wild rank one card at a time), in the order they are asked about.
struct RankQuestion {
    int rank = 0;
    int cards = 0;
};

RankQuestion questionAt(const HandView& hand, size_t index) {
    if (index <= static_cast<size_t>(kWildRank))
        return {static_cast<int>(index), hand.outsidePlanByRank[index]};
    return {hand.outsidePlanOddRanks[index - kWildRank - 1], 1};
}

// The questions from `next` on, with the records read once for all of them.
int unplaceableFrom(const GameState& g, int team, const HandView& hand, RecordFactsCache* facts,
                    int enough, size_t next, int unplaceable) {
    NaturalMelds naturalMelds(g, facts);
    const size_t questions = kWildRank + 1 + hand.outsidePlanOddRanks.size();
    for (size_t i = next; i < questions && unplaceable <= enough; ++i) {
        const RankQuestion q = questionAt(hand, i);
        if (q.cards != 0 && naturalMelds.meldFor(q.rank, team) == 0) unplaceable += q.cards;
    }
    return unplaceable;
}

// The natural cards outside the plan that no partnership meld takes, counted until they
// exceed `enough`: past that the count is not needed. Usually the first rank asked about
// settles it, so that one is asked of the records directly.
int unplaceableNaturals(const GameState& g, int player, const HandView& hand,
                        RecordFactsCache* facts, int enough) {
    if (hand.naturalsOutsidePlan == 0) return 0;
    const int team = teamOf(player);
    const size_t questions = kWildRank + 1 + hand.outsidePlanOddRanks.size();
    size_t first = 0;
    while (first < questions && questionAt(hand, first).cards == 0)
        ++first;
    if (first == questions || enough < 0) return 0;
    const RankQuestion q = questionAt(hand, first);
    const int unplaceable = findMeldForNatural(g, q.rank, team, facts) == 0 ? q.cards : 0;
    size_t next = first + 1;
    while (next < questions && questionAt(hand, next).cards == 0)
        ++next;
    if (unplaceable > enough || next == questions) return unplaceable;
    return unplaceableFrom(g, team, hand, facts, enough, next, unplaceable);
}

struct TwoLargest {
    int largest = 0;
    int second = 0;

    void offer(int size) {
        if (size > largest) {
            second = largest;
            largest = size;
        } else if (size > second) {
            second = size;
        }
    }
};

// A meld grows into a ridavez that counts only with more than three natural cards; then
// the wild cards that fill it to seven also stay within a meld's limit of three.
void offerGrowing(TwoLargest& growing, const MeldShape& meld) {
    if (meld.naturals > kNaturalsForRidavez) growing.offer(meld.cards);
}

// A partnership meld as it would stand with the hand's cards of its rank added.
struct ExtendedMeld {
    MeldShape shape;
    bool completes = false;
};

ExtendedMeld extendMeld(const GameState& g, int player, int meld, const PlanView& plan,
                        int& points) {
    const MeldInfo info = parseMeld(g, meld);
    ExtendedMeld extended{{info.cardCount, info.cardCount - wildCount(g, meld)}, false};
    if (info.meldRank != 0 && !isWildRank(info.meldRank)) {
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            if (g.hands.handRank(slot, player) != info.meldRank) continue;
            ++extended.shape.cards;
            ++extended.shape.naturals;
            // The plan's own cards were counted with the plan already.
            if (!plan.holds(slot)) points += handCardPoints(g, player, slot);
        }
    }
    extended.completes = info.cardCount < kRidavezSize && extended.shape.cards >= kRidavezSize;
    return extended;
}

// Step 10: the partnership holds its ridavezs, or can make them with the plan's new
// melds, its table melds and the hand's wild cards. Adds the hand's cards of the table
// melds' ranks to points.
bool ridavezsWithinReach(const GameState& g, int player, const PlanView& plan, const HandView& hand,
                         int& points) {
    std::vector<ExtendedMeld> melds;
    int completed = 0;
    for (int meld : meldsOfTeam(g, teamOf(player))) {
        melds.push_back(extendMeld(g, player, meld, plan, points));
        if (melds.back().completes) ++completed;
    }
    const int held = ridavezCount(g, player) + completed;
    if (held >= g.settings.ridavezsToGoOut) return true;

    int needed = g.settings.ridavezsToGoOut - held;
    TwoLargest growing;
    for (const MeldShape& group : plan.groups) {
        if (group.cards < kRidavezSize) {
            offerGrowing(growing, group);
            continue;
        }
        if (group.naturals <= kNaturalsForRidavez) continue;
        if (needed < 2) return true;
        // The group of seven is used up as a ridavez; the smaller groups already offered
        // are still there to grow into the next one.
        --needed;
    }
    for (const ExtendedMeld& m : melds) {
        if (m.shape.cards < kRidavezSize) offerGrowing(growing, m.shape);
    }
    // The new groups' wild cards are in their sizes already; every other wild card of the
    // hand, whether the plan lays it on a table meld or keeps it, can still finish one.
    int free = hand.wilds - plan.groupWilds;
    if (growing.largest + free < kRidavezSize || growing.largest <= kNaturalsForRidavez)
        return false;
    if (needed == 1) return true;
    free -= kRidavezSize - growing.largest;
    return growing.second + free >= kRidavezSize;
}

// Step 11: the hand's wild cards outside the plan, put in thought on the first meld that
// can still take a wild card, may bring the points up to the first-meld target.
int pointsWithSpareWilds(const GameState& g, int player, const PlanView& plan, int points) {
    const std::vector<int> melds = meldsOfTeam(g, teamOf(player));
    std::vector<int> wilds;
    for (int meld : melds)
        wilds.push_back(wildCount(g, meld));
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (!isWildRank(g.hands.handRank(slot, player)) || plan.holds(slot)) continue;
        for (size_t i = 0; i < melds.size(); ++i) {
            if (wilds[i] >= kMaxWildsInMeld) continue;
            ++wilds[i];
            points += handCardPoints(g, player, slot);
            break;
        }
    }
    return points;
}

int refuse(GameState& g, int player) {
    if (g.settings.mustAskPartner != kFalse) g.turn.goOutBarredThisTurn = kTrue;
    g.turn.goOutPermission = kPermissionRefused;
    g.teams.refusedPlayer[teamOf(player)] = player;
    return kNotNow;
}

int grant(GameState& g, int player) {
    g.turn.goOutPermission = player;
    return kGoesOut;
}

std::string lines(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += kLineBreak;
        text += part;
    }
    return text;
}

bool nothingShownYet(const GameState& g) {
    return g.turn.goOutQuestionSettled == kFalse;
}

void settle(GameState& g) {
    g.turn.goOutQuestionSettled = kTrue;
}

bool isHumansPartnership(const GameState& g, int player) {
    return humanAnswersForPartnership(g, player);
}

// Step 12 for a computer seat, decided without a word: the partner's answer (known, or
// asked of partnerAnswer) where the seat has a computer partner to ask. A question to the
// human partner is put only when the seat goes out (sayGoingOut); until then the check
// counts on a Yes, and after a No the turn is barred or refused before this step.
bool partnerLets(GameState& g, int player, int readyAnswer) {
    if (isHumansPartnership(g, player) || g.playerCount <= kThreePlayers) return true;
    // The engine asks an Expert seat's partner once the seat has decided to go out.
    if (readyAnswer == kAskPartner && expertPlaysSeat(g, player)) return true;
    const int answer = readyAnswer == kAskPartner ? partnerAnswer(g, player) : readyAnswer;
    if (answer != kTrue) {
        g.turn.goOutRefusalUnsaid = g.settings.mustAskPartner != kFalse ? kTrue : kFalse;
        return false;
    }
    g.turn.partnerGrantedGoOut = kTrue;
    return true;
}

// A partner's leave counts once, when the seat goes out with it. Only leave a partner must
// give can go unused; a seat's own decision costs nothing.
void countPermission(GameState& g, int player) {
    if (partnerGivesLeave(g, player)) ++g.teams.permissionsGranted[teamOf(player)];
}

}  // namespace

bool humanAnswersForPartnership(const GameState& g, int player) {
    if (g.humanSeatPlaysAsComputer && g.settings.mustAskPartner != kFalse &&
        g.playerCount > kThreePlayers)
        return false;
    return teamOf(player) == teamOf(g.playerCount);
}

bool goOutQuestionPending(const GameState& g, int player) {
    return !playsByHand(g, player) && isHumansPartnership(g, player) &&
           g.playerCount > kTwoPlayers && g.settings.mustAskPartner != kFalse && nothingShownYet(g);
}

bool sayGoingOut(GameState& g, Port& port, int player) {
    if (playsByHand(g, player)) return true;
    // Said once this turn. The human's No binds for the rest of it, even where a later
    // check hands the seat leave again (the empty stockpile's shortcut comes before the bar).
    if (!nothingShownYet(g)) return g.turn.humanPartnerSaidNo != kTrue;
    const std::string& name = g.playerNames(1, player);
    const bool mustAsk = g.settings.mustAskPartner != kFalse;
    if (isHumansPartnership(g, player)) {
        if (!goOutQuestionPending(g, player)) return true;
        const MessageAnswer answer =
            port.messageBox("May I go out now?", name + " - I would like to now...",
                            MessageButtons::yesNo, MessageIcon::information);
        settle(g);
        if (answer != MessageAnswer::yes) {
            refuse(g, player);
            g.turn.humanPartnerSaidNo = kTrue;
            return false;
        }
        grant(g, player);
        countPermission(g, player);
        return true;
    }
    if (g.playerCount <= kThreePlayers) {
        port.messageBox(name + " has decided to go out.", "What a champion", MessageButtons::ok,
                        MessageIcon::information);
        settle(g);
        return true;
    }
    // An Expert seat's partner is asked by the engine only, once the seat has decided to go
    // out: a last card that would leave by any other road stays for a later turn.
    if (mustAsk && expertPlaysSeat(g, player) && g.turn.partnerGrantedGoOut == kFalse) return false;
    // Without a partner's answer this turn (the stockpile ran out, or leave the seat took
    // itself) nobody was asked: the word after the hand says it went out.
    if (g.turn.partnerGrantedGoOut == kFalse) return true;
    playSoundFor(g, port, SoundEvent::permissionGranted);
    port.showMessage(mustAsk ? lines({name + " has asked", " and received", "     permission to",
                                      "       go out."})
                             : lines({name + " has ", " decided to ", "       go out."}));
    settle(g);
    countPermission(g, player);
    return true;
}

void sayGoingOutRefused(GameState& g, Port& port, int player) {
    if (g.turn.goOutRefusalUnsaid == kFalse || !nothingShownYet(g)) return;
    g.turn.goOutRefusalUnsaid = kFalse;
    port.showMessage(lines({g.playerNames(1, player) + " has asked", " and been REFUSED",
                            "    permission to", "      go out."}));
    settle(g);
}

int goOutCheck(GameState& g, Port&, int player, const std::string& plan, int mode, int readyAnswer,
               RecordFactsCache* facts) {
    const int team = teamOf(player);
    if (g.turn.goOutPermission == player) return kGoesOut;
    const PlanView planView = viewPlan(g, player, plan);
    if (g.deck.stockCount == 0) {
        const int cards = handCount(g, player);
        if (cards > 1 && cards != static_cast<int>(planView.slots.size())) return grant(g, player);
    }
    if (g.turn.goOutBarredThisTurn != kFalse) return kNotNow;

    HandView hand = viewHand(g, player, planView);
    // Too many natural cards left in the hand: the natural cards outside the plan that no
    // meld takes, and the wild cards the melds have no room for. Both only add, so once
    // the first are too many the rest is not measured.
    const int allowed = 1 - mode;
    const int others = hand.naturals - planView.naturals - hand.naturalsOutsidePlan;
    const int unplaceable = unplaceableNaturals(g, player, hand, facts, allowed - others);
    if (others + unplaceable > allowed) return kCannotGoOut;
    const int placeable = hand.naturalsOutsidePlan - unplaceable;
    int naturals = hand.naturals;
    // The room is never below zero, so a hand without spare wild cards need not measure it.
    const int spareWilds = hand.wildsOutsidePlan;
    const int room = spareWilds > 0 ? roomAfterPlan(g, player, planView, facts) : 0;
    if (room < spareWilds) naturals += spareWilds - room;
    if (naturals - planView.naturals - placeable > allowed) return kCannotGoOut;
    // The plan's new groups are melds on the table by the time the seat goes out.
    if (g.meldCount == 0 && planView.groups.empty()) return kCannotGoOut;

    if (playsByHand(g, player) && g.turn.mayGoOutThisTurn != kFalse &&
        g.playerCount > kTwoPlayers) {
        const int left = static_cast<int>(planView.slots.size()) + hand.wildsOutsidePlan;
        if ((hand.cards != left && mode == kModeMeldAll) ||
            (hand.cards - left > 1 && mode == kModeKeepDiscard)) {
            g.turn.goOutPermission = kPermissionRefused;
            return kCannotGoOut;
        }
    }

    // The table's points are read only now: most checks end above without them.
    const int target = g.teams.firstMeldTarget[team];
    int points = partnershipTablePoints(g, player);
    if (points < target) points += planView.points;
    if (!ridavezsWithinReach(g, player, planView, hand, points)) return kNotNow;
    if (points < target && pointsWithSpareWilds(g, player, planView, points) < target)
        return kNotNow;

    if (!playsByHand(g, player) && !partnerLets(g, player, readyAnswer)) return refuse(g, player);
    return grant(g, player);
}

}  // namespace ridavez
