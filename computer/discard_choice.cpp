#include "computer/discard_choice.h"

#include <algorithm>
#include <vector>

#include "computer/discard_facts.h"
#include "computer/frozen_pile_discard.h"
#include "computer/hand_evaluation.h"
#include "computer/ordinary_discard.h"
#include "computer/partnership_state.h"
#include "computer/ridavez_shortfall.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// A hand this small throws its black threes: they block the pile and cannot be melded.
constexpr int kBlackThreeHandLimit = 7;
constexpr int kOpponentHandMargin = 3;
constexpr int kBigPartnerHand = 7;
constexpr int kOpponentMeldBase = 5;
constexpr int kPlayStyleDivisor = 2;
// The opponents must have taken the pile more often than this in a row.
constexpr int kPileTakeStreak = 3;
constexpr int kShortfallWorthFreezing = 1;

// Priorities of deadCardForExactSeven, best first.
constexpr int kLoneBesideNatural = 1;
constexpr int kLoneBesideFiveNaturals = 2;
constexpr int kFewBesideMostlyNatural = 3;
constexpr int kNoPriority = 4;
constexpr int kDeadCardsAtMost = 2;
// Natural cards of the seven-card meld that make its rank dead for the hand.
constexpr int kFiveNaturals = 5;
constexpr int kFourNaturals = 4;

bool pileFrozenAgainstPlayer(const GameState& g) {
    return (g.turn.pileFrozen != kFalse || g.settings.twoNaturalsAlways != kFalse) &&
           pileHoldsWildOrRedThree(g) != kFalse;
}

int firstBlackThree(const GameState& g, int player) {
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (isBlackThreeSlot(g, player, slot)) return slot;
    }
    return 0;
}

bool everyOpponentAtMost(const GameState& g, int player, int cards) {
    for (int seat : seatsOfTeam(g, opponentTeamOf(player))) {
        if (handCount(g, seat) > cards) return false;
    }
    return true;
}

bool partnerHoldsMoreThan(const GameState& g, int player, int cards) {
    for (int seat : seatsOfTeam(g, teamOf(player))) {
        if (handCount(g, seat) > cards) return true;
    }
    return false;
}

// The opponents are close to going out while the partnership still holds many cards:
// a wild card on the pile freezes it against them.
bool opponentsCloseToOut(const GameState& g, int player) {
    const int style = g.settings.playStyle;
    return everyOpponentAtMost(g, player, style + kOpponentHandMargin) &&
           partnerHoldsMoreThan(g, player, kBigPartnerHand) &&
           largestMeldOf(g, opponentTeamOf(player)) < kOpponentMeldBase + style / kPlayStyleDivisor;
}

// The opponents keep taking the pile and the partnership is far from its ridavezs.
bool opponentsFeedOnPile(const GameState& g, int player) {
    return pileHoldsWildOrRedThree(g) == kFalse &&
           g.teams.pileTakes[opponentTeamOf(player)] > kPileTakeStreak &&
           cardsShortOfRidavezs(g, player, "") > kShortfallWorthFreezing;
}

bool holdsHarmlessNatural(const std::vector<DiscardCandidate>& hand) {
    for (const DiscardCandidate& c : hand) {
        if (c.natural && c.safe && c.opponentMeld == 0 && !c.setMember) return true;
    }
    return false;
}

int wildToFreezePile(const GameState& g, int player, const std::vector<DiscardCandidate>& hand) {
    // The cheap questions come first; none of them changes anything, so the table's points
    // are read only when a reason to freeze the pile was found.
    // The described hand tells whether there is a wild card at all without a scan.
    if (std::all_of(hand.begin(), hand.end(), [](const DiscardCandidate& c) { return c.natural; }))
        return 0;
    const int wild = nthWildSlot(g, player, 1, kFalse);
    if (wild == 0) return 0;
    const bool reason = opponentsCloseToOut(g, player) ||
                        (!holdsHarmlessNatural(hand) && opponentsFeedOnPile(g, player));
    if (!reason) return 0;
    const int points = partnershipTablePoints(g, player);
    if (points != 0 && points < g.teams.firstMeldTarget[teamOf(player)]) return 0;
    return wild;
}

}  // namespace

int deadCardForExactSeven(const GameState& g, int player) {
    if (g.settings.exactSevenRidavez == kFalse) return 0;
    int best = kNoPriority;
    int bestSlot = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const MeldInfo info = parseMeld(g, meld);
        if (info.cardCount != kRidavezSize || info.meldRank == 0) continue;
        int held = 0;
        int lastSlot = 0;
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            if (g.hands.handRank(slot, player) != info.meldRank) continue;
            ++held;
            lastSlot = slot;
        }
        if (held < 1 || held > kDeadCardsAtMost) continue;
        const int naturals = info.cardCount - wildCount(g, meld);
        if (naturals > kFiveNaturals && held == 1) {
            best = kLoneBesideNatural;
            bestSlot = lastSlot;
        } else if (naturals == kFiveNaturals && held == 1) {
            if (best > kLoneBesideFiveNaturals) {
                best = kLoneBesideFiveNaturals;
                bestSlot = lastSlot;
            }
        } else if (naturals > kFourNaturals && best > kFewBesideMostlyNatural) {
            best = kFewBesideMostlyNatural;
            bestSlot = lastSlot;
        }
    }
    return bestSlot;
}

int chooseDiscard(const GameState& g, int player, RecordFactsCache* facts) {
    const bool frozen = pileFrozenAgainstPlayer(g);
    const std::vector<DiscardCandidate> hand =
        describeHand(g, player, facts, frozen ? WildMelds::found : WildMelds::leftZero);
    // describeHand lists every card of the hand.
    if (hand.empty()) return 0;
    if (frozen) {
        if (const int slot = frozenPileDiscard(g, player, hand); slot != 0) return slot;
    } else if (static_cast<int>(hand.size()) < kBlackThreeHandLimit) {
        if (const int slot = firstBlackThree(g, player); slot != 0) return slot;
    }
    if (const int slot = wildToFreezePile(g, player, hand); slot != 0) return slot;
    if (const int slot = deadCardForExactSeven(g, player); slot != 0) return slot;
    return ordinaryDiscard(g, hand);
}

}  // namespace ridavez
