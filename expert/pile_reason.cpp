/*
 * Puts into words why a seat takes the discard pile or leaves it. Both entry points first gather
 * the same facts from the seat's own view, so no hidden card can slip into the text. They then
 * test the reasons in order and word the first that fits. The results are clauses without a
 * capital or full stop, to be set into a longer sentence.
 */
#include "expert/pile_reason.h"

#include "expert/advice_words.h"
#include "expert/lean_from_game.h"
#include "expert/rollout.h"
#include "model/pile_facts.h"
#include "model/table_state.h"

namespace ridavez::expert {

namespace {

struct PileFacts {
    LeanTable known;
    int seat = 0;
    int team = 0;
    int upcard = 0;

    const LeanHand& hand() const { return known.hands[static_cast<size_t>(seat)]; }
    // The same condition under which pileTakeAllowed asks for two natural cards; the two must
    // agree, or the advice would contradict the rules.
    bool needsPair() const { return known.pileFrozenFor(team) || known.rules.twoNaturalsAlways; }
};

PileFacts pileFacts(const GameState& g, int seat) {
    PileFacts f;
    f.known = seatViewOf(g, seat).known;
    f.seat = seat;
    f.team = leanTeamOf(seat);
    f.upcard = f.known.upcard();
    return f;
}

int wildCardsIn(const LeanTable& t) {
    int wilds = 0;
    for (int i = 0; i < t.pileCount; ++i)
        wilds += isWildKind(t.pile[static_cast<size_t>(i)]) ? 1 : 0;
    return wilds;
}

std::string pileSize(const LeanTable& t) {
    if (t.pileCount == 1) return "the pile holds only its top card";
    std::string size = "the pile holds " + std::to_string(t.pileCount) + " cards";
    const int wilds = wildCardsIn(t);
    // Either wording for wild cards brings a comma into the text, and takeReason looks for it to
    // choose its joining words.
    if (wilds == 1) size += ", a wild card among them";
    if (wilds > 1) size += ", " + std::to_string(wilds) + " of them wild";
    return size;
}

std::string whatTakesIt(const PileFacts& f) {
    const std::string rank = rankWords(f.upcard, 1);
    const int held = f.hand().of(f.upcard);
    // An existing meld is named only when no pair is required, since a pair must otherwise come
    // from the hand. The one-card case further down needs no such check: it counts on the take
    // already being allowed.
    if (!f.needsPair() && f.known.openMeldOf(f.team, f.upcard) >= 0)
        return "its " + rank + " goes on your side's meld of " + rankWords(f.upcard);
    if (held >= kNaturalPair) return "your pair of " + rankWords(f.upcard) + " takes it";
    if (held == 1 && f.hand().wilds() > 0) return "your " + rank + " and a wild card take it";
    return "you may take it";
}

std::string frozenReason(const PileFacts& f) {
    const std::string pair = "a pair of " + rankWords(f.upcard);
    // Frozen is tested first; the other wording is left for a pile that needs a pair only through
    // the twoNaturalsAlways rule.
    if (f.known.pileFrozenFor(f.team))
        return "the pile is frozen, and it takes " + pair + " from your hand";
    return "taking the pile needs " + pair + " from your hand";
}

}  // namespace

std::string takeReason(const GameState& g, int seat) {
    const PileFacts f = pileFacts(g, seat);
    if (f.known.pileCount == 0) return {};
    const std::string size = pileSize(f.known);
    // After the pile's wild cards, set off by a comma, the rest of the list takes one too.
    const bool listed = size.find(',') != std::string::npos;
    return size + (listed ? ", and " : " and ") + whatTakesIt(f);
}

std::string drawReason(const GameState& g, int seat, bool pileTakeable) {
    const PileFacts f = pileFacts(g, seat);
    // Comes first because an empty pile has upcard -1, which has no rank to name. Bars set by the
    // rules follow, then the lack of a meld, and last the Expert's own preference.
    if (f.known.pileCount == 0) return "the discard pile is empty";
    if (f.upcard == kBlackThreeKind) return "a black three on top of the pile bars it";
    if (isWildKind(f.upcard)) return "a wild card on top of the pile bars it";
    if (f.needsPair() && f.hand().of(f.upcard) < kNaturalPair) return frozenReason(f);
    const std::string top = "the " + rankWords(f.upcard, 1) + " on top of the pile";
    if (!upcardMeldable(f.known, seat)) return "you hold nothing to meld " + top + " with";
    if (!pileTakeable) return top + " gives you no meld worth making yet";
    return pileSize(f.known) + ", but a card from the stockpile does more for your hand";
}

}  // namespace ridavez::expert
