/*
 * Moves a LeanTable on by one move, one turn or a whole hand, changing it in place. playLeanTurn
 * runs beginLeanTurn, then a pile take or a draw, then finishLeanTurn, which melds, discards and
 * calls endLeanTurn to pass the turn or end the hand. The move functions check no rules
 * themselves, so callers must first ask upcardMeldable, mayGoOut and the like. Hands are counts
 * per kind, and laying a card means removing it from the hand and raising a meld's counts and
 * points. The flags laidThisTurn and lastStockRedThree carry news from one step to the later ones.
 */
#include "expert/rollout.h"

#include <algorithm>

namespace ridavez::expert {

namespace {

// Natural cards the hand must hold to take a frozen pile, and the size of a pair that firstMeld
// fills up with a wild card.
constexpr int kNaturalPair = 2;
// The policy keeps this many cards while its partnership cannot go out: one to throw and
// one to hold.
constexpr int kCardsKept = 2;
// A pile this size is worth taking whenever the rules let the seat take it.
constexpr int kPileWorthTaking = 2;
// A meld this close to a ridavez gets the policy's spare wild cards.
constexpr int kWildsFromSize = 5;
// Discard weights: a lower weight is thrown first.
constexpr int kPerCardHeld = 30;
constexpr int kFeedsOpponentMeld = 80;
constexpr int kFitsOwnMeld = 120;
constexpr int kWildWeight = 1000;
constexpr int kBlackThreeWeight = -100;

LeanHand& handOf(LeanTable& t, int seat) {
    return t.hands[static_cast<size_t>(seat)];
}
const LeanHand& handOf(const LeanTable& t, int seat) {
    return t.hands[static_cast<size_t>(seat)];
}

void noteLaid(LeanTable& t) {
    t.laidThisTurn = true;
}

// The jokers are the last wild cards the policy lays: they count most in a hand that
// goes out, and most on the table for a first meld, where it lays them first.
int takeWild(LeanHand& hand, bool jokerFirst) {
    const int first = jokerFirst ? kJokerKind : kWildKind;
    const int second = jokerFirst ? kWildKind : kJokerKind;
    const int kind = hand.of(first) > 0 ? first : second;
    hand.remove(kind);
    return kind;
}

// The answer can change while cards are being laid, so the loops ask again before each card
// instead of keeping the first result.
int cardsAfterKeeping(const LeanTable& t, int seat) {
    return mayGoOut(t, seat) ? 0 : kCardsKept;
}

// The points a first meld would reach with the hand as it is: natural triples, then pairs
// with a wild card, then more wild cards on those melds. Lays them when lay is set and the
// target is reached with a card left in the hand.
bool firstMeld(LeanTable& t, int seat, bool lay) {
    const int team = leanTeamOf(seat);
    const int target = t.firstMeldTarget[static_cast<size_t>(team)];
    // All planning is done on this copy, so a call without lay leaves the table as it was, and a
    // failed attempt costs nothing.
    LeanHand hand = handOf(t, seat);
    const int before = t.meldPoints(team);
    int points = before;
    std::array<int, kKindCount> naturals{};
    std::array<int, kKindCount> jokers{};
    std::array<int, kKindCount> wild20{};
    auto addWild = [&](int rank) {
        const int wild = takeWild(hand, true);
        (wild == kJokerKind ? jokers : wild20)[static_cast<size_t>(rank)]++;
        points += kindPoints(wild);
    };
    for (int rank = kAceRank; rank <= kKingRank; ++rank) {
        const int n = hand.of(rank);
        // A rank the partnership already has open is skipped, since this plans new melds only. All
        // naturals of the rank go in, so a fourth or fifth card is not left behind.
        if (!isMeldRank(rank) || n < kLeanMinMeld || t.openMeldOf(team, rank) >= 0) continue;
        naturals[static_cast<size_t>(rank)] = n;
        for (int k = 0; k < n; ++k)
            hand.remove(rank);
        points += n * kindPoints(rank);
    }
    // Pairs come after the triples and use up one wild card each, lowest rank first. This pass
    // does not stop at the target, unlike the next one.
    for (int rank = kAceRank; rank <= kKingRank; ++rank) {
        if (!isMeldRank(rank) || hand.of(rank) != kNaturalPair || hand.wilds() == 0 ||
            t.openMeldOf(team, rank) >= 0)
            continue;
        naturals[static_cast<size_t>(rank)] = kNaturalPair;
        hand.remove(rank);
        hand.remove(rank);
        points += kNaturalPair * kindPoints(rank);
        addWild(rank);
    }
    for (int rank = kAceRank; rank <= kKingRank && points < target; ++rank) {
        const size_t r = static_cast<size_t>(rank);
        // Wild cards may equal but not outnumber the naturals, and stay within kLeanMaxWilds. For
        // a target of 70 and three naturals worth 10 each, the meld stands at 30; one joker adds
        // 50, and at 80 the loop stops.
        while (naturals[r] > 0 && hand.wilds() > 0 && jokers[r] + wild20[r] < kLeanMaxWilds &&
               jokers[r] + wild20[r] < naturals[r] && points < target)
            addWild(rank);
    }
    // The points must have grown, so a target already met by earlier melds does not count as a new
    // first meld. The card left over keeps the seat from emptying its hand here.
    const bool reached = points >= target && points > before && hand.cards >= 1;
    if (!reached || !lay) return reached;
    for (int rank = kAceRank; rank <= kKingRank; ++rank) {
        const size_t r = static_cast<size_t>(rank);
        if (naturals[r] == 0) continue;
        // The plan is now repeated on the real hand, with the exact split of jokers and deuces.
        // layNewMeld would not do, as it takes the deuces first and the points would differ from
        // the plan.
        LeanHand& real = handOf(t, seat);
        for (int k = 0; k < jokers[r]; ++k)
            real.remove(kJokerKind);
        for (int k = 0; k < wild20[r]; ++k)
            real.remove(kWildKind);
        for (int k = 0; k < naturals[r]; ++k)
            real.remove(rank);
        LeanMeld meld;
        meld.team = static_cast<std::int8_t>(team);
        meld.rank = static_cast<std::int8_t>(rank);
        meld.naturals = static_cast<std::int8_t>(naturals[r]);
        meld.wilds = static_cast<std::int8_t>(jokers[r] + wild20[r]);
        meld.points =
            static_cast<std::int16_t>(naturals[r] * kindPoints(rank) + jokers[r] * kJokerPoints +
                                      wild20[r] * kWildDeucePoints);
        t.melds[static_cast<size_t>(t.meldCount++)] = meld;
    }
    noteLaid(t);
    return true;
}

void layNaturals(LeanTable& t, int seat) {
    const int team = leanTeamOf(seat);
    LeanHand& hand = handOf(t, seat);
    for (int rank = kAceRank; rank <= kKingRank; ++rank) {
        if (!isMeldRank(rank)) continue;
        const int open = t.openMeldOf(team, rank);
        if (open >= 0) {
            // Cards go one at a time because each one changes the hand's size, and may change
            // whether the seat can go out.
            while (hand.of(rank) > 0 && hand.cards > cardsAfterKeeping(t, seat)) {
                if (t.rules.exactSeven &&
                    t.melds[static_cast<size_t>(open)].cards() >= kLeanRidavezSize)
                    break;
                layOnMeld(t, seat, open, rank);
            }
        } else if (hand.of(rank) >= kLeanMinMeld &&
                   hand.cards - hand.of(rank) >= cardsAfterKeeping(t, seat)) {
            layNewMeld(t, seat, rank, hand.of(rank), 0);
        }
    }
}

// Spare wild cards go onto the partnership's melds that are close to a ridavez.
void layWilds(LeanTable& t, int seat) {
    const int team = leanTeamOf(seat);
    LeanHand& hand = handOf(t, seat);
    for (int m = 0; m < t.meldCount && hand.wilds() > 0; ++m) {
        LeanMeld& meld = t.melds[static_cast<size_t>(m)];
        // Each wild card laid changes the meld's size and the hand, so all limits are tested
        // again. A meld stops taking them once it is a ridavez, and the next one gets its chance.
        while (meld.team == team && meld.cards() >= kWildsFromSize && !meld.isRidavez() &&
               meld.wilds < kLeanMaxWilds && hand.wilds() > 0 &&
               hand.cards > cardsAfterKeeping(t, seat)) {
            layOnMeld(t, seat, m, hand.of(kWildKind) > 0 ? kWildKind : kJokerKind);
        }
    }
}

// Going out: what the partnership's melds can take, and black threes as a meld of their own
// when they are all that is left.
void layEverything(LeanTable& t, int seat) {
    const int team = leanTeamOf(seat);
    LeanHand& hand = handOf(t, seat);
    // The limit of one card leaves something to discard after the wild cards are gone. Unlike
    // layWilds, this takes melds of any size.
    for (int m = 0; m < t.meldCount && hand.wilds() > 0 && hand.cards > 1; ++m) {
        LeanMeld& meld = t.melds[static_cast<size_t>(m)];
        while (meld.team == team && meld.wilds < kLeanMaxWilds && hand.wilds() > 0 &&
               hand.cards > 1 && (!t.rules.exactSeven || meld.cards() < kLeanRidavezSize)) {
            layOnMeld(t, seat, m, hand.of(kWildKind) > 0 ? kWildKind : kJokerKind);
        }
    }
    // This comes after the wild cards are laid, because the hand must hold nothing but black
    // threes. The meld then empties the hand, which endLeanTurn reads as going out.
    if (hand.cards >= kLeanMinMeld && hand.of(kBlackThreeKind) == hand.cards - 0 &&
        meldLegal(t.rules, kBlackThreeKind, hand.cards, 0, 0)) {
        layNewMeld(t, seat, kBlackThreeKind, hand.cards, 0);
    }
}

void pushPile(LeanTable& t, int kind) {
    // The last entry is the upcard, so cards must be pushed in the order they are thrown.
    t.pile[static_cast<size_t>(t.pileCount++)] = static_cast<Kind>(kind);
}

int discardWeight(const LeanTable& t, int seat, int kind) {
    // A black three goes before any other card, and wild cards go last, with the cheaper one
    // thrown before the joker.
    if (kind == kBlackThreeKind) return kBlackThreeWeight;
    if (isWildKind(kind)) return kWildWeight + kindPoints(kind);
    const int team = leanTeamOf(seat);
    const int next = leanNextSeat(seat, t.rules.players);
    // Cards held in numbers are kept, and among equals the dearer card goes first. A single card
    // worth 10 weighs 30 - 10 = 20 and a pair of them 50; an open meld of the partnership lifts
    // the single to 140.
    int weight = handOf(t, seat).of(kind) * kPerCardHeld - kindPoints(kind);
    if (t.openMeldOf(team, kind) >= 0) weight += kFitsOwnMeld;
    // A card the next seat could meld is held back only while the pile is not frozen for that
    // side, since otherwise the open meld does not let them take it.
    if (t.openMeldOf(leanTeamOf(next), kind) >= 0 && !t.pileFrozenFor(leanTeamOf(next)))
        weight += kFeedsOpponentMeld;
    return weight;
}

}  // namespace

void beginLeanTurn(LeanTable& t) {
    const int seat = t.current;
    const int team = leanTeamOf(seat);
    t.laidThisTurn = false;
    // The sizes are noted again each turn until the seat has completed a turn in which it laid
    // cards; after that the snapshot stays. Melds of the other side are marked -1.
    if (t.meldTurns[static_cast<size_t>(seat)] == 0) {
        for (int m = 0; m < t.meldCount; ++m) {
            const LeanMeld& meld = t.melds[static_cast<size_t>(m)];
            t.snapshot[static_cast<size_t>(m)] =
                static_cast<std::int8_t>(meld.team == team ? meld.cards() : -1);
        }
        // Clears the places past the last meld, so nothing from an earlier hand or turn is read
        // there.
        for (int m = t.meldCount; m < kLeanMaxMelds; ++m)
            t.snapshot[static_cast<size_t>(m)] = -1;
    }
    LeanHand& hand = handOf(t, seat);
    // The number is taken before the red threes leave the hand. It does not grow during the draws,
    // because drawLeanCard replaces any further red three by itself.
    int owed = hand.of(kRedThreeKind);
    while (hand.of(kRedThreeKind) > 0) {
        hand.remove(kRedThreeKind);
        ++t.redThrees[static_cast<size_t>(team)];
    }
    // Stops early when the stockpile runs dry, leaving the hand short by the cards not replaced.
    while (owed-- > 0 && !t.lastStockRedThree && drawLeanCard(t, seat)) {
    }
}

bool drawLeanCard(LeanTable& t, int seat) {
    if (t.stockCount == 0) return false;
    // The stockpile is drawn from its end.
    const int kind = t.stock[static_cast<size_t>(--t.stockCount)];
    if (kind != kRedThreeKind) {
        handOf(t, seat).add(kind);
        return true;
    }
    ++t.redThrees[static_cast<size_t>(leanTeamOf(seat))];
    // A red three is followed by another draw, so one call may use several cards but adds at most
    // one to the hand.
    if (t.stockCount > 0) return drawLeanCard(t, seat);
    // No card is left to replace this red three. True is still returned, since a card was drawn,
    // so callers must look at the flag to learn that the hand got nothing.
    t.lastStockRedThree = true;
    return true;
}

bool upcardMeldable(const LeanTable& t, int seat) {
    const int rank = t.upcard();
    if (!isMeldRank(rank)) return false;
    const int team = leanTeamOf(seat);
    const LeanHand& hand = handOf(t, seat);
    // With a frozen pile an open meld or a wild card does not help: two naturals must come from
    // the hand.
    if (t.pileFrozenFor(team) || t.rules.twoNaturalsAlways) return hand.of(rank) >= kNaturalPair;
    if (t.openMeldOf(team, rank) >= 0) return true;
    return hand.of(rank) >= kNaturalPair || (hand.of(rank) == 1 && hand.wilds() > 0);
}

void layNewMeld(LeanTable& t, int seat, int rank, int naturals, int wildCards) {
    LeanHand& hand = handOf(t, seat);
    LeanMeld meld;
    meld.team = static_cast<std::int8_t>(leanTeamOf(seat));
    meld.rank = static_cast<std::int8_t>(rank);
    meld.naturals = static_cast<std::int8_t>(naturals);
    meld.wilds = static_cast<std::int8_t>(wildCards);
    int points = naturals * kindPoints(rank);
    // Only the counts are moved: the caller must have checked that the hand holds these cards and
    // that the meld is legal.
    for (int k = 0; k < naturals; ++k)
        hand.remove(rank);
    for (int k = 0; k < wildCards; ++k)
        points += kindPoints(takeWild(hand, false));
    meld.points = static_cast<std::int16_t>(points);
    t.melds[static_cast<size_t>(t.meldCount++)] = meld;
    noteLaid(t);
}

void layOnMeld(LeanTable& t, int seat, int meld, int kind) {
    LeanMeld& m = t.melds[static_cast<size_t>(meld)];
    handOf(t, seat).remove(kind);
    if (isWildKind(kind))
        ++m.wilds;
    else
        ++m.naturals;
    m.points = static_cast<std::int16_t>(m.points + kindPoints(kind));
    noteLaid(t);
}

void takeLeanPile(LeanTable& t, int seat) {
    const int team = leanTeamOf(seat);
    const int rank = t.upcard();
    // Both this and the upcard are read before the pile is emptied below.
    const bool pairNeeded = t.pileFrozenFor(team) || t.rules.twoNaturalsAlways;
    LeanHand& hand = handOf(t, seat);
    // The upcard stays out of the hand: it goes straight to its meld.
    for (int i = 0; i < t.pileCount - 1; ++i) {
        const int kind = t.pile[static_cast<size_t>(i)];
        if (kind == kRedThreeKind)
            ++t.redThrees[static_cast<size_t>(team)];
        else
            hand.add(kind);
    }
    t.pileCount = 0;
    // The upcard passes through the hand for a moment because layOnMeld and layNewMeld take their
    // cards from there.
    hand.add(rank);
    const int open = t.openMeldOf(team, rank);
    if (open >= 0 && !pairNeeded) {
        layOnMeld(t, seat, open, rank);
    } else if (open >= 0) {
        // Runs three times: once for the upcard and twice for the pair that the frozen pile asks
        // for.
        for (int k = 0; k <= kNaturalPair; ++k)
            layOnMeld(t, seat, open, rank);
    } else if (hand.of(rank) >= kLeanMinMeld) {
        layNewMeld(t, seat, rank, kLeanMinMeld, 0);
    } else {
        // Fewer than three of the rank, so one natural from the hand, the upcard and one wild card
        // make the meld. upcardMeldable has made sure of the wild card.
        layNewMeld(t, seat, rank, kNaturalPair, 1);
    }
}

void discardLean(LeanTable& t, int seat, int kind) {
    handOf(t, seat).remove(kind);
    pushPile(t, kind);
}

void endLeanTurn(LeanTable& t) {
    const int seat = t.current;
    // beginLeanTurn reads this count, so it must rise only at the end of a turn with cards laid.
    if (t.laidThisTurn) ++t.meldTurns[static_cast<size_t>(seat)];
    if (t.lastStockRedThree || handOf(t, seat).cards == 0) {
        // The turn is not passed on, so current still names the seat that ended the hand.
        t.ended = true;
        t.lastPlayer = seat;
        return;
    }
    t.current = leanNextSeat(seat, t.rules.players);
}

bool policyTakesPile(const LeanTable& t, int seat) {
    if (!pileTakeAllowed(t, seat) || !upcardMeldable(t, seat)) return false;
    // A single card that fits no open meld is left lying while there is a stockpile to draw from;
    // with an empty stockpile it is taken.
    if (t.pileCount < kPileWorthTaking && t.stockCount > 0 &&
        t.openMeldOf(leanTeamOf(seat), t.upcard()) < 0)
        return false;
    if (t.teamHasMelded(leanTeamOf(seat))) return true;
    // Before the first meld the take is tried on a copy. It passes if the upcard's meld reaches
    // the target alone, or if firstMeld reaches it with the cards gained.
    LeanTable trial = t;
    takeLeanPile(trial, seat);
    return firstMeld(trial, seat, false) ||
           trial.meldPoints(leanTeamOf(seat)) >=
               trial.firstMeldTarget[static_cast<size_t>(leanTeamOf(seat))];
}

void policyMelds(LeanTable& t, int seat, bool makingFirstMeld) {
    const int team = leanTeamOf(seat);
    if (makingFirstMeld) {
        // A take has already laid the upcard's meld, so the seat goes on even when firstMeld adds
        // nothing. Without a take, missing the target means nothing is laid.
        const bool tookPile = t.teamHasMelded(team);
        if (!firstMeld(t, seat, true) && !tookPile) return;
    }
    if (!t.teamHasMelded(team)) return;
    layNaturals(t, seat);
    layWilds(t, seat);
    // The wild cards may just have made going out possible. The second pass of layNaturals then
    // lays what the first one held back to keep two cards.
    if (mayGoOut(t, seat)) {
        layNaturals(t, seat);
        layEverything(t, seat);
    }
}

int policyDiscard(const LeanTable& t, int seat) {
    const LeanHand& hand = handOf(t, seat);
    int best = -1;
    int bestWeight = 0;
    for (int kind = 1; kind < kKindCount; ++kind) {
        if (hand.of(kind) == 0) continue;
        const int weight = discardWeight(t, seat, kind);
        // The strict comparison lets the lowest kind win on equal weights, so the choice is the
        // same each time.
        if (best < 0 || weight < bestWeight) {
            best = kind;
            bestWeight = weight;
        }
    }
    return best;
}

void finishLeanTurn(LeanTable& t, bool makingFirstMeld) {
    const int seat = t.current;
    // Under this rule the red three ends the hand at once, with no melds and no discard. Otherwise
    // the seat may still meld, but the discard below is skipped.
    if (t.lastStockRedThree && !t.rules.red3LastCardMeldOut) {
        endLeanTurn(t);
        return;
    }
    policyMelds(t, seat, makingFirstMeld);
    const LeanHand& hand = handOf(t, seat);
    // The last card is thrown only by a seat whose partnership may go out.
    if (!t.lastStockRedThree && hand.cards > 0 && (hand.cards > 1 || mayGoOut(t, seat))) {
        const int kind = policyDiscard(t, seat);
        if (kind >= 0) discardLean(t, seat, kind);
    }
    endLeanTurn(t);
}

void playLeanTurn(LeanTable& t) {
    beginLeanTurn(t);
    const int seat = t.current;
    // Must be read before the draw, as taking the pile lays a meld and would make the answer
    // false.
    const bool makingFirstMeld = !t.teamHasMelded(leanTeamOf(seat));
    if (!t.lastStockRedThree) {
        if (policyTakesPile(t, seat)) {
            takeLeanPile(t, seat);
        } else if (!drawLeanCard(t, seat)) {
            t.ended = true;
            t.lastPlayer = seat;
            return;
        } else if (t.rules.drawTwo && !t.lastStockRedThree) {
            // The result is ignored: with the first card drawn, an empty stockpile does not stop
            // the turn.
            drawLeanCard(t, seat);
        }
    }
    finishLeanTurn(t, makingFirstMeld);
}

void playLeanHand(LeanTable& t) {
    // The cap ends a hand in which nobody goes out and the stockpile never settles it; the seat
    // then on turn counts as the last player.
    for (int turn = 0; turn < kLeanMaxTurns && !t.ended; ++turn)
        playLeanTurn(t);
    if (!t.ended) {
        t.ended = true;
        t.lastPlayer = t.current;
    }
}

void dealLeanHand(LeanTable& t, std::vector<Kind> cards, int cardsDealt, int dealer,
                  LeanRandom& random) {
    // Shuffles from the back, swapping each place with a random one at or before it. The vector is
    // a copy, so the caller's cards keep their order.
    for (size_t i = cards.size(); i > 1; --i)
        std::swap(cards[i - 1], cards[static_cast<size_t>(random.below(static_cast<int>(i)))]);
    size_t at = 0;
    for (int seat = 1; seat <= t.rules.players; ++seat) {
        t.hands[static_cast<size_t>(seat)] = LeanHand{};
        for (int k = 0; k < cardsDealt && at < cards.size(); ++k)
            t.hands[static_cast<size_t>(seat)].add(cards[at++]);
    }
    t.stockCount = 0;
    while (at < cards.size())
        t.stock[static_cast<size_t>(t.stockCount++)] = cards[at++];
    t.pileCount = 0;
    for (;;) {
        // At least one card must be left after the deal. Turning goes on until a card that is
        // neither wild nor a red three lies on top, or the stockpile is empty.
        const int upcard = t.stock[static_cast<size_t>(--t.stockCount)];
        pushPile(t, upcard);
        if (!(isWildKind(upcard) || upcard == kRedThreeKind) || t.stockCount < 1) break;
    }
    // The rules, totals and first meld targets are not set here and must be in place. The snapshot
    // needs no reset, since zero meldTurns makes beginLeanTurn write it anew.
    t.meldCount = 0;
    t.redThrees = {};
    t.meldTurns = {};
    t.ended = false;
    t.lastStockRedThree = false;
    t.lastPlayer = 0;
    t.current = leanNextSeat(dealer, t.rules.players);
}

}  // namespace ridavez::expert
