#include "expert/discard_reason.h"

#include "expert/advice_words.h"
#include "expert/lean_from_game.h"
#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez::expert {

namespace {

// The table as the seat sees it, and the player who may take what it throws.
struct ThrowFacts {
    SeatView view;
    int seat = 0;
    int next = 0;
    int nextTeam = 0;
    // With an odd number of players the next seat may be a partner: then nothing is kept
    // from it.
    bool nextIsOpponent = false;

    const LeanHand& own() const { return view.known.hands[static_cast<size_t>(seat)]; }
    const LeanHand& nextKnown() const { return view.known.hands[static_cast<size_t>(next)]; }
    bool nextSideMelds(int kind) const {
        return view.known.openMeldOf(nextTeam, kind) >= 0 && !view.known.pileFrozenFor(nextTeam);
    }
};

ThrowFacts throwFacts(const GameState& g, int seat) {
    ThrowFacts f;
    f.view = seatViewOf(g, seat);
    f.seat = seat;
    f.next = nextSeat(seat, g.playerCount);
    f.nextTeam = leanTeamOf(f.next);
    f.nextIsOpponent = f.nextTeam != leanTeamOf(seat);
    return f;
}

std::string naturalReason(const ThrowFacts& f, int kind) {
    if (f.nextKnown().of(kind) > 0 || f.nextSideMelds(kind)) return kNeedsLeastReason;
    return std::string(kNeedsLeastReason) + ", and the next player's side has shown no " +
           "interest in " + rankWords(kind);
}

std::string knownCardWarning(const ThrowFacts& f, int kind) {
    return "the next player took " + oneOfRank(kind) + " from the pile, so keep your " +
           rankWords(kind, f.own().of(kind));
}

std::string meldWarning(const ThrowFacts& f, int kind) {
    const std::string yours = rankWords(kind, f.own().of(kind));
    return "the next player's side has a meld of " + rankWords(kind) + ", so keep your " + yours +
           " away from the pile";
}

// A rank of the seat's hand other than the one thrown, which the next player might want.
bool keptFromNext(const ThrowFacts& f, int kind, int thrown) {
    return isMeldRank(kind) && kind != thrown && f.own().of(kind) > 0;
}

}  // namespace

std::string discardReason(const GameState& g, int seat, int slot) {
    const ThrowFacts f = throwFacts(g, seat);
    const int kind = kindOf(handCode(g, seat, slot));
    if (!f.nextIsOpponent) return kNeedsLeastReason;
    if (kind == kBlackThreeKind) return "a black three stops the next player from taking the pile";
    if (isWildKind(kind))
        return f.view.known.pileHoldsWildOrRedThree()
                   ? kNeedsLeastReason
                   : "a wild card freezes the pile against the next player";
    return naturalReason(f, kind);
}

std::string keepReason(const GameState& g, int seat, int slot) {
    const ThrowFacts f = throwFacts(g, seat);
    if (!f.nextIsOpponent) return {};
    const int thrown = kindOf(handCode(g, seat, slot));
    for (int kind = kAceRank; kind <= kKingRank; ++kind) {
        if (keptFromNext(f, kind, thrown) && f.nextKnown().of(kind) > 0)
            return knownCardWarning(f, kind);
    }
    // A wild card thrown freezes the pile: a meld on the table no longer takes it.
    if (isWildKind(thrown)) return {};
    for (int kind = kAceRank; kind <= kKingRank; ++kind) {
        if (keptFromNext(f, kind, thrown) && f.nextSideMelds(kind)) return meldWarning(f, kind);
    }
    return {};
}

}  // namespace ridavez::expert
