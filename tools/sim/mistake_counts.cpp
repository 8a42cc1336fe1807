/*
 * Watches the game turn by turn and counts costly plays for each partnership, then prints them as
 * rates. Each hand must open with handBegins; each turn then calls turnStarted, afterMove after
 * every move, and turnEnded. A discard found at the end of one turn is held over to the next,
 * where turnStarted decides whether it fed an opponent and afterMove sees whether the pile was
 * taken. If it was, the discarder is judged by trying the other cards of that hand as the upcard
 * on a copy of the table.
 */
#include "mistake_counts.h"

#include <algorithm>
#include <cstdio>

#include "computer/hand_evaluation.h"
#include "model/hands.h"
#include "pile_take_trial.h"

namespace ridavez::sim {

namespace {

// Slots may have gaps, so the whole capacity is scanned instead of stopping at the number of cards
// held.
std::vector<CardCode> handCards(const GameState& g, int seat) {
    std::vector<CardCode> cards;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, seat, slot)) cards.push_back(handCode(g, seat, slot));
    }
    return cards;
}

// A natural card of the hand that one of the partnership's melds would take, the exact-seven
// rule respected. Threes never join a meld in play.
bool holdsFittingCard(const GameState& g, int seat) {
    const int team = teamOf(seat);
    // A partnership without a meld has nothing to lay a card onto, so its turns are not counted.
    if (g.teams.teamHasMelded[team] == 0) return false;
    for (const CardCode code : handCards(g, seat)) {
        const int rank = rankOf(code);
        if (isWildRank(rank) || rank == kThreeRank) continue;
        if (findMeldForNatural(g, rank, team) != 0) return true;
    }
    return false;
}

bool holdsWild(const std::vector<CardCode>& cards) {
    return std::any_of(cards.begin(), cards.end(), [](CardCode code) { return isWild(code); });
}

bool farFromWinning(const GameState& g, int total) {
    return g.settings.winningScore - total > kFarFromWinning;
}

}  // namespace

// The totals are saved before play because turnEnded measures the distance to winning from them.
// The held discard is dropped so that one hand's last card can't be charged in the next.
void MistakeCounts::handBegins(const GameState& g) {
    for (int team = 0; team < kTeamCount; ++team)
        totalsBeforeHand_[static_cast<size_t>(team)] = g.scoreTable(1, team);
    lastDiscard_.reset();
    fed_.reset();
    tableAtStart_.reset();
}

void MistakeCounts::turnStarted(const GameState& g) {
    seat_ = g.currentPlayer;
    pileAtStart_ = g.deck.discardCount();
    pileLeast_ = pileAtStart_;
    pileTakenThisTurn_ = false;
    fed_.reset();
    tableAtStart_.reset();
    // The held discard counts only if it is still the upcard and this seat comes right after the
    // discarder and plays for the other side. The table is copied now, before the seat moves,
    // because the later trials need its hand and melds as they were.
    const bool fedByOpponent = lastDiscard_ && !g.deck.discardEmpty() &&
                               nextSeat(lastDiscard_->seat, g.playerCount) == seat_ &&
                               teamOf(lastDiscard_->seat) != teamOf(seat_) &&
                               g.deck.deckArray[g.deck.discardTop] == lastDiscard_->card;
    if (fedByOpponent) {
        fed_ = lastDiscard_;
        tableAtStart_.emplace(g);
    }
    lastDiscard_.reset();
}

void MistakeCounts::afterMove(const GameState& g) {
    // Must run before the early return: when the pile is taken the least falls to 0, and turnEnded
    // needs that to recognise the discard that follows.
    pileLeast_ = std::min(pileLeast_, g.deck.discardCount());
    if (pileTakenThisTurn_ || pileAtStart_ == 0 || !g.deck.discardEmpty()) return;
    pileTakenThisTurn_ = true;
    pileTaken();
}

// Charges the partnership that discarded, not the one that took the pile. The size comes from the
// start of the turn, as the pile is empty by now.
void MistakeCounts::pileTaken() {
    if (!fed_) return;
    const size_t team = static_cast<size_t>(teamOf(fed_->seat));
    if (pileAtStart_ >= kBigPile) {
        ++totals_.bigPileHandedOn[team];
        if (holdsWild(fed_->kept)) ++totals_.bigPileHandedOnHoldingWild[team];
    }
    const SaferCards safer = saferCardsKept(*fed_);
    if (safer.any) ++totals_.pileFedWithSaferCard[team];
    if (safer.natural) ++totals_.pileFedWithSaferNatural[team];
}

// The discarder's cards, other than red threes, that as the upcard would have left the seat
// on turn unable to take the pile: whether any did, and whether a natural card did. Only a
// take the same rules allow is judged.
MistakeCounts::SaferCards MistakeCounts::saferCardsKept(const Discard& fed) const {
    SaferCards safer;
    if (!tableAtStart_ || !couldTakePile(*tableAtStart_, seat_)) return safer;
    std::vector<int> ranksTried;
    for (const CardCode code : fed.kept) {
        const int rank = rankOf(code);
        if (isRedThree(rank, suitOf(code)) || rank == rankOf(fed.card)) continue;
        // One trial per rank is enough here. Red threes are skipped before their rank is noted, so
        // a black three still gets its own trial.
        if (std::find(ranksTried.begin(), ranksTried.end(), rank) != ranksTried.end()) continue;
        ranksTried.push_back(rank);
        if (couldTakePile(*tableAtStart_, seat_, UpcardSwap{fed.seat, fed.card, code})) continue;
        safer.any = true;
        if (!isWildRank(rank)) {
            safer.natural = true;
            // A safe wild card sets only the first flag and the search goes on for a natural one;
            // once a natural is found, neither flag can change.
            break;
        }
    }
    return safer;
}

void MistakeCounts::turnEnded(const GameState& g) {
    const size_t team = static_cast<size_t>(teamOf(seat_));
    if (holdsFittingCard(g, seat_)) ++totals_.fittingCardKept[team];
    // A pile of 6 that grows to 7 shows a discard, as does a taken pile that fell to 0 and ends at
    // 1. A turn that ends without a discard leaves the pile at its least.
    const bool discarded = !g.deck.discardEmpty() && g.deck.discardCount() == pileLeast_ + 1;
    if (discarded) discardMade(g);
    // The final discard is part of the pile here, so going out with a discard onto 7 cards counts
    // as a pile of 8.
    if (handCount(g, seat_) == 0 && g.deck.discardCount() >= kBigPile &&
        farFromWinning(g, totalsBeforeHand_[team]))
        ++totals_.dashToExit[team];
}

// Needs a pile that is not empty, which turnEnded has checked. The hand is read after the card has
// left it, so the kept cards exclude the discard.
void MistakeCounts::discardMade(const GameState& g) {
    const CardCode card = g.deck.deckArray[g.deck.discardTop];
    if (isWild(card)) ++totals_.wildDiscarded[static_cast<size_t>(teamOf(seat_))];
    lastDiscard_ = Discard{seat_, card, handCards(g, seat_)};
}

namespace {

void countLine(std::string& text, const std::string& what,
               const std::array<long long, kTeamCount>& n, int hands) {
    // Only the figures go through the fixed buffer; the label is joined as a string and may be of
    // any length. With 3 cases in 200 hands a column reads 15.0 (3). The caller rules out zero
    // hands.
    char figures[96];
    std::snprintf(figures, sizeof figures, ": %.1f (%lld), %.1f (%lld)\n",
                  1000.0 * static_cast<double>(n[0]) / hands, n[0],
                  1000.0 * static_cast<double>(n[1]) / hands, n[1]);
    text += "  " + what + figures;
}

}  // namespace

std::string mistakeReport(const MistakeTotals& totals, int hands) {
    if (hands <= 0) return {};
    const std::string bigPile = std::to_string(kBigPile) + " or more";
    std::string text = "mistakes per 1000 hands (count), partnership 0, partnership 1:\n";
    countLine(text, "turns ended holding a card that fits a meld", totals.fittingCardKept, hands);
    countLine(text, "piles of " + bigPile + " handed to the next player", totals.bigPileHandedOn,
              hands);
    countLine(text, "  of them with a wild card in hand", totals.bigPileHandedOnHoldingWild, hands);
    countLine(text, "discards that fed the next player, a safer card in hand",
              totals.pileFedWithSaferCard, hands);
    countLine(text, "  of them with a safer natural card", totals.pileFedWithSaferNatural, hands);
    countLine(text, "wild cards discarded", totals.wildDiscarded, hands);
    countLine(text,
              "dashes to the exit, " + std::to_string(kFarFromWinning) +
                  " or more short, a pile of " + bigPile,
              totals.dashToExit, hands);
    return text;
}

}  // namespace ridavez::sim
