#include "computer/frozen_pile_discard.h"

#include <array>

#include "computer/partnership_state.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr int kOpponentHandMargin = 3;
constexpr int kPartnerHandBase = 9;
constexpr int kOpponentMeldBase = 5;
constexpr int kPlayStyleDivisor = 2;
constexpr int kAlmostRidavez = 6;
constexpr int kNearRidavez = 5;

// The classes of candidates, in the order the first non-empty one is taken.
enum FrozenClass {
    kSixWithWild,      // 6M: safe, joins a six-card opponents' meld holding a wild card
    kFiveNatural,      // 5N
    kFiveWithWild,     // 5M
    kBiggestNatural,   // BN: safe, joins the largest other opponents' meld without wild
    kBiggestWithWild,  // BM
    kNoMeld,           // V: joins no opponents' meld, safe or a wild card
    kWildOnMeld,       // H: a wild card the opponents could use
    kLongMeld,         // L: not safe, joins a meld of seven or more
    kUnsafeNoMeld,     // W
    kFewestWithWild,   // FM: not safe, joins the smallest meld below seven with a wild card
    kFewestNatural,    // FN
    kClassCount
};

struct ClassChoice {
    int slot = 0;
    int meldCards = 0;
};

enum class Keep { first, last, mostCards, fewestCards };

void offer(ClassChoice& choice, Keep keep, int slot, int meldCards) {
    const bool take = choice.slot == 0 || keep == Keep::last ||
                      (keep == Keep::mostCards && meldCards > choice.meldCards) ||
                      (keep == Keep::fewestCards && meldCards < choice.meldCards);
    if (take) choice = {slot, meldCards};
}

bool everyOpponentBelow(const GameState& g, int player, int cards) {
    for (int seat : seatsOfTeam(g, 1 - teamOf(player))) {
        if (handCount(g, seat) >= cards) return false;
    }
    return true;
}

bool partnerHoldsAtLeast(const GameState& g, int player, int cards) {
    for (int seat : seatsOfTeam(g, teamOf(player))) {
        if (handCount(g, seat) >= cards) return true;
    }
    return false;
}

}  // namespace

bool wildsMayGoOnFrozenPile(const GameState& g, int player) {
    const int style = g.settings.playStyle;
    return everyOpponentBelow(g, player, style + kOpponentHandMargin) &&
           partnerHoldsAtLeast(g, player, kPartnerHandBase - style) &&
           largestMeldOf(g, 1 - teamOf(player)) < kOpponentMeldBase + style / kPlayStyleDivisor;
}

int frozenPileDiscard(const GameState& g, int player, const std::vector<DiscardCandidate>& hand) {
    const bool wildsTakePart = wildsMayGoOnFrozenPile(g, player);
    std::array<ClassChoice, kClassCount> classes{};
    for (const DiscardCandidate& c : hand) {
        if (!c.natural && !wildsTakePart) continue;
        const int m = c.opponentMeld;
        if (m == 0) {
            if (c.safe || !c.natural)
                offer(classes[kNoMeld], Keep::first, c.slot, 0);
            else
                offer(classes[kUnsafeNoMeld], Keep::first, c.slot, 0);
            continue;
        }
        if (!c.natural) {
            offer(classes[kWildOnMeld], Keep::last, c.slot, 0);
            continue;
        }
        const int cards = parseMeld(g, m).cardCount;
        const bool meldHasWild = wildCount(g, m) > 0;
        if (c.safe) {
            if (cards == kAlmostRidavez && !meldHasWild) return c.slot;
            if (cards == kAlmostRidavez)
                offer(classes[kSixWithWild], Keep::last, c.slot, cards);
            else if (cards == kNearRidavez)
                offer(classes[meldHasWild ? kFiveWithWild : kFiveNatural], Keep::last, c.slot,
                      cards);
            else
                offer(classes[meldHasWild ? kBiggestWithWild : kBiggestNatural], Keep::mostCards,
                      c.slot, cards);
        } else if (cards >= kRidavezSize) {
            offer(classes[kLongMeld], Keep::last, c.slot, cards);
        } else {
            offer(classes[meldHasWild ? kFewestWithWild : kFewestNatural], Keep::fewestCards,
                  c.slot, cards);
        }
    }
    for (const ClassChoice& choice : classes) {
        if (choice.slot != 0) return choice.slot;
    }
    return 0;
}

}  // namespace ridavez
