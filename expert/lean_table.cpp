/*
 * Holds the rules and the scoring of the compact table. Cards are reduced to kinds, so questions
 * about hands, pile and melds become counts and short scans over the filled part of each array.
 * The pile rules build on one another: whether the pile is frozen decides whether a natural pair
 * is needed, and the exact-seven test applies only where that pair is. Nothing here changes a
 * table; the functions answer questions about the one they are given.
 */
#include "expert/lean_table.h"

namespace ridavez::expert {

namespace {

constexpr int kFourRedThrees = 4;
constexpr int kAllRedThreesValue = 800;
constexpr int kMixedRidavezBonus = 300;
constexpr int kNaturalRidavezBonus = 500;
constexpr int kGoingOutBonus = 100;
constexpr int kConcealedBonus = 200;
constexpr int kPermissionCost = 100;
constexpr int kNaturalPair = 2;
constexpr int kExactSevenShortFrom = 5;
// Cards to finish a meld of five or six to seven and to make a new one of the upcard.
constexpr int kExactSevenNeed = 10;

// Indexed by kind, so the order must follow the kind numbers: 0 red three, 1 and 2 ace and natural
// deuce, 3 to 7 low cards, 8 to 13 high cards, 14 wild card, 15 joker.
constexpr std::array<int, kKindCount> kPoints = {
    kRedThreePoints, kAceOrDeucePoints, kAceOrDeucePoints, kLowCardPoints,
    kLowCardPoints,  kLowCardPoints,    kLowCardPoints,    kLowCardPoints,
    kHighCardPoints, kHighCardPoints,   kHighCardPoints,   kHighCardPoints,
    kHighCardPoints, kHighCardPoints,   kWildDeucePoints,  kJokerPoints};

int pileCountOf(const LeanTable& t, int kind) {
    int n = 0;
    for (int i = 0; i < t.pileCount; ++i)
        n += t.pile[static_cast<size_t>(i)] == kind ? 1 : 0;
    return n;
}

}  // namespace

int kindOf(CardCode code) {
    // Wild cards are sorted out first, so a wild deuce does not become a natural 2. Red threes
    // must also go before rankOf, which would put them with the black threes.
    if (isWild(code)) return isJoker(code) ? kJokerKind : kWildKind;
    if (isRedThree(code)) return kRedThreeKind;
    return rankOf(code);
}

int kindPoints(int kind) {
    return kPoints[static_cast<size_t>(kind)];
}

int LeanHand::points() const {
    int sum = 0;
    for (int kind = 0; kind < kKindCount; ++kind)
        sum += of(kind) * kindPoints(kind);
    return sum;
}

int LeanTable::teamMelds(int team) const {
    int n = 0;
    for (int m = 0; m < meldCount; ++m)
        n += melds[static_cast<size_t>(m)].team == team ? 1 : 0;
    return n;
}

int LeanTable::ridavezsCounted(int team) const {
    int n = 0;
    for (int m = 0; m < meldCount; ++m) {
        const LeanMeld& meld = melds[static_cast<size_t>(m)];
        // Size alone is not enough: 4 naturals with 3 wild cards count, while 3 naturals do not,
        // whatever is added to them.
        if (meld.team == team && meld.isRidavez() && meld.naturals > kRidavezNaturalsAbove) ++n;
    }
    return n;
}

int LeanTable::meldPoints(int team) const {
    int sum = 0;
    for (int m = 0; m < meldCount; ++m) {
        const LeanMeld& meld = melds[static_cast<size_t>(m)];
        if (meld.team == team) sum += meld.points;
    }
    return sum;
}

int LeanTable::openMeldOf(int team, int rank) const {
    for (int m = 0; m < meldCount; ++m) {
        const LeanMeld& meld = melds[static_cast<size_t>(m)];
        if (meld.team != team || meld.rank != rank) continue;
        // Under the exact-seven rule a full meld takes no more cards, so the search goes on to
        // another meld of the same rank.
        if (rules.exactSeven && meld.cards() >= kLeanRidavezSize) continue;
        return m;
    }
    return -1;
}

bool LeanTable::pileHoldsWildOrRedThree() const {
    for (int i = 0; i < pileCount; ++i) {
        const int kind = pile[static_cast<size_t>(i)];
        if (isWildKind(kind) || kind == kRedThreeKind) return true;
    }
    return false;
}

bool LeanTable::pileFrozenFor(int team) const {
    // For a partnership without a meld every pile is frozen. Later a wild card or red three
    // anywhere in the pile freezes it, not just one on top.
    return !teamHasMelded(team) || pileHoldsWildOrRedThree();
}

bool meldLegal(const LeanRules& rules, int rank, int naturals, int wilds, int cardsLeftInHand) {
    if (rank == kBlackThreeKind) {
        // Black threes may be melded only when at most one card stays in hand, which can then be
        // the closing discard.
        if (cardsLeftInHand > 1) return false;
    } else if (!isMeldRank(rank)) {
        return false;
    }
    const int cards = naturals + wilds;
    if (rules.exactSeven && cards > kLeanRidavezSize) return false;
    // Two naturals and one wild card are the least that passes with a wild card; a fourth wild
    // card is refused however many naturals there are.
    return naturals >= kNaturalPair && cards >= kLeanMinMeld && wilds <= kLeanMaxWilds;
}

bool exactSevenAllowsTake(const LeanTable& t, int seat) {
    const int team = leanTeamOf(seat);
    // The test matters only when the upcard must be matched by a natural pair; otherwise it always
    // allows the take.
    if (!t.rules.exactSeven || !(t.pileFrozenFor(team) || t.rules.twoNaturalsAlways)) return true;
    const int rank = t.upcard();
    const LeanHand& hand = t.hands[static_cast<size_t>(seat)];
    for (int m = 0; m < t.meldCount; ++m) {
        const LeanMeld& meld = t.melds[static_cast<size_t>(m)];
        if (meld.team != team || meld.rank != rank) continue;
        if (meld.cards() == kLeanRidavezSize) return false;
        if (meld.cards() >= kExactSevenShortFrom && meld.cards() < kLeanRidavezSize) {
            // The upcard is part of the pile and so is counted. A meld of 5 needs 5 cards: 2 to
            // complete it and 3 for a new meld. A meld of 6 needs 4: 1 and 3.
            const int have = hand.of(rank) + pileCountOf(t, rank) + hand.wilds() +
                             pileCountOf(t, kWildKind) + pileCountOf(t, kJokerKind);
            return have >= kExactSevenNeed - meld.cards();
        }
    }
    return true;
}

bool pileTakeAllowed(const LeanTable& t, int seat) {
    if (t.pileCount == 0) return false;
    const int upcard = t.upcard();
    // A wild card on top freezes the pile, and no hand holds natural cards of its rank.
    if (upcard == kBlackThreeKind || isWildKind(upcard)) return false;
    const int team = leanTeamOf(seat);
    const LeanHand& hand = t.hands[static_cast<size_t>(seat)];
    if ((t.pileFrozenFor(team) || t.rules.twoNaturalsAlways) && hand.of(upcard) < kNaturalPair)
        return false;
    return exactSevenAllowsTake(t, seat);
}

bool mayGoOut(const LeanTable& t, int seat) {
    return t.ridavezsCounted(leanTeamOf(seat)) >= t.rules.ridavezsToGoOut;
}

LeanScore scoreLeanHand(const LeanTable& t) {
    LeanScore score;
    const int player = t.lastPlayer;
    // Going out is read from the empty hand of the seat that ended the hand; lastPlayer 0 means no
    // such seat.
    const bool wentOut = player > 0 && t.hands[static_cast<size_t>(player)].cards == 0;
    for (int team = 0; team < kLeanTeams; ++team) {
        const int meldPts = t.meldPoints(team);
        int handPts = 0;
        // Partners sit two apart: team 0 has seats 1, 3, 5 and team 1 has seats 2, 4, 6, up to the
        // number of players.
        for (int seat = team + 1; seat <= t.rules.players; seat += kLeanTeams)
            handPts += t.hands[static_cast<size_t>(seat)].points();
        int points = meldPts - handPts;
        const int n = t.redThrees[static_cast<size_t>(team)];
        // All four red threes are worth a fixed 800 rather than four times the single value. The
        // amount is subtracted when the partnership has no meld points.
        const int value = n == kFourRedThrees ? kAllRedThreesValue : n * kRedThreePoints;
        points += meldPts != 0 ? value : -value;
        for (int m = 0; m < t.meldCount; ++m) {
            const LeanMeld& meld = t.melds[static_cast<size_t>(m)];
            if (meld.team != team || !meld.isRidavez()) continue;
            points += meld.wilds > 0 ? kMixedRidavezBonus : kNaturalRidavezBonus;
        }
        if (player > 0 && leanTeamOf(player) == team) {
            if (wentOut) {
                // Concealed means the seat laid cards in just one turn and every meld listed in
                // the snapshot still has its listed size. Entries of -1 are not compared.
                bool standing = t.meldTurns[static_cast<size_t>(player)] == 1;
                for (int m = 0; m < t.meldCount && standing; ++m) {
                    const int listed = t.snapshot[static_cast<size_t>(m)];
                    if (listed >= 0 && listed != t.melds[static_cast<size_t>(m)].cards())
                        standing = false;
                }
                points += standing ? kConcealedBonus : kGoingOutBonus;
            }
            int granted = t.permissionsGranted[static_cast<size_t>(team)];
            // The first permission is free: 3 granted cost 200, and 1 costs nothing. Only the
            // partnership of the last player pays.
            if (granted > 0) --granted;
            if (granted > 0) points -= kPermissionCost * granted;
        }
        score.points[static_cast<size_t>(team)] = points;
    }
    return score;
}

}  // namespace ridavez::expert
