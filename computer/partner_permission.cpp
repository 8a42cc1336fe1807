/*
 * Decides how a partner answers when a player wants to go out. partnerAnswer first runs through
 * the reasons to say yes that need no trial, and only then plays each partner's cards onto the
 * team's melds in thought. That trial works on the live GameState: it takes a snapshot, lays cards
 * off, compares the ridavez status before and after, and restores the table. A refusal is the one
 * lasting change, recorded in the team and turn state that all callers share.
 */
#include "computer/partner_permission.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "computer/hand_evaluation.h"
#include "computer/partnership_state.h"
#include "computer/plan_text.h"
#include "computer/record_facts_cache.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr int kPartnerlessPlayerCount = 3;
constexpr int kPartnerlessSeat = 2;
constexpr int kTwoPlayers = 2;
// The stockpile is nearly gone below playerCount * this * (1 + drawTwo) cards.
constexpr int kStockTurnsLeft = 2;
constexpr int kAlmostRidavez = 6;
constexpr int kFewWildsInMeld = 2;
constexpr int kPartnerFewCards = 4;
constexpr int kOpponentsManyCards = 10;

// The part of the table that laying off in thought changes, to put back afterwards.
struct LayOffSnapshot {
    std::vector<std::string> meldRecords;
    int meldCount = 0;
    std::vector<int> ranks, suits, copies;
    std::array<int, kTeamCount> teamMeldStatus{};
    std::array<int, kTeamCount> teamHasMelded{};

    // Slot 0 is saved too, so that an index into these vectors is the slot number itself.
    LayOffSnapshot(const GameState& g, int player)
        : meldRecords(g.meldRecords),
          meldCount(g.meldCount),
          teamMeldStatus(g.teams.teamMeldStatus),
          teamHasMelded(g.teams.teamHasMelded) {
        for (int slot = 0; slot <= g.hands.handCapacity; ++slot) {
            ranks.push_back(g.hands.handRank(slot, player));
            suits.push_back(g.hands.handSuit(slot, player));
            copies.push_back(g.hands.handCopy(slot, player));
        }
    }

    // Puts back one hand only, so it must get the player the snapshot was taken for, with
    // handCapacity unchanged since.
    void restore(GameState& g, int player) const {
        g.meldRecords = meldRecords;
        g.meldCount = meldCount;
        g.teams.teamMeldStatus = teamMeldStatus;
        g.teams.teamHasMelded = teamHasMelded;
        for (int slot = 0; slot <= g.hands.handCapacity; ++slot) {
            g.hands.handRank(slot, player) = ranks[slot];
            g.hands.handSuit(slot, player) = suits[slot];
            g.hands.handCopy(slot, player) = copies[slot];
        }
    }
};

void layOff(GameState& g, int player, int slot, int meld, std::string& laidOff) {
    appendToMeld(g, meld, player, slot);
    normaliseMeld(g, meld);
    leaveTrace(g, player, slot);
    laidOff += kPlanAddMark + slotText(slot);
}

// The meld a wild card laid off in thought goes onto: the one with the most cards below
// seven that may still take a wild card, as the planner chooses.
int largestMeldBelowSeven(const GameState& g, int team) {
    int best = 0;
    int bestCards = 0;
    for (int meld : meldsOfTeam(g, team)) {
        const int cards = parseMeld(g, meld).cardCount;
        if (wildCount(g, meld) >= kMaxWildsInMeld) continue;
        // The strict comparison keeps the earlier meld on a tie: with melds of 5, 6 and 6 cards,
        // the first six-card meld is chosen.
        if (cards < kRidavezSize && cards > bestCards) {
            best = meld;
            bestCards = cards;
        }
    }
    return best;
}

}  // namespace

int canAddMakesRidavez(GameState& g, int player, std::string& laidOff) {
    laidOff.clear();
    const int team = teamOf(player);
    const LayOffSnapshot snapshot(g, player);
    const int before = teamRidavezStatus(g, player);
    // Naturals go first because they decide which meld is largest when the wild cards follow. A
    // five-card meld that takes one natural stands at six, and one wild card then brings it to
    // seven.
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g, player, slot) || isWildRank(g.hands.handRank(slot, player))) continue;
        if (const int meld = findMeldForCard(g, player, slot, team); meld != 0)
            layOff(g, player, slot, meld, laidOff);
    }
    // The first wild card is asked for on every pass, since laying one off takes it out of the
    // hand; counting upwards would skip cards.
    for (int wild = nthWildSlot(g, player, 1, kTrue); wild != 0;
         wild = nthWildSlot(g, player, 1, kTrue)) {
        const int meld = largestMeldBelowSeven(g, team);
        if (meld == 0) break;
        layOff(g, player, wild, meld, laidOff);
    }
    // Must be read before the restore, which wipes out the trial melds.
    const int after = teamRidavezStatus(g, player);
    snapshot.restore(g, player);
    return after != before ? kTrue : kFalse;
}

int canAddMakesRidavez(GameState& g, int player) {
    std::string laidOff;
    return canAddMakesRidavez(g, player, laidOff);
}

int wildRoom(const GameState& g, int player, RecordFactsCache* facts) {
    const int team = teamOf(player);
    int room = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        // Stays empty for a meld of another team, which differs from an own meld with zero wild
        // cards.
        std::optional<int> wilds;
        if (facts != nullptr) {
            wilds = facts->wildCountIfBelongsTo(g, meld, team);
        } else if (meldBelongsTo(record, team)) {
            wilds = wildCountOf(record);
        }
        if (!wilds) continue;
        int meldRoom = kMaxWildsInMeld - *wilds;
        if (g.settings.exactSevenRidavez != kFalse) {
            const int cards = facts != nullptr ? facts->cardCount(g, meld) : cardCountOf(record);
            // With six cards, one of them wild, the wild limit leaves 2 places but the size limit
            // leaves 7 - 6 = 1, so 1 counts.
            meldRoom = std::min(meldRoom, kRidavezSize - cards);
        }
        // A meld already past a limit counts as 0, so it cannot eat into the room of the others.
        room += std::max(0, meldRoom);
    }
    return room;
}

int goOutNowAttractive(const GameState& g, int player) {
    if (playsByHand(g, player) || g.settings.mustAskPartner != kFalse) return kFalse;
    // Only this seat's team matters: it stands for the opponents.
    const int neighbour = player == 1 ? 2 : player - 1;
    const int opponents = teamOf(neighbour);
    for (int meld : meldsOfTeam(g, opponents)) {
        if (parseMeld(g, meld).cardCount == kAlmostRidavez && wildCount(g, meld) <= kFewWildsInMeld)
            return kTrue;
    }
    int opponentCards = 0;
    for (int seat : seatsOfTeam(g, opponents))
        opponentCards += handCount(g, seat);
    // One partner holding five or more cards is enough to say no, however many the opponents hold.
    // Their cards are summed over the team, and 11 is the least that counts.
    for (int seat : seatsOfTeam(g, teamOf(player))) {
        if (seat != player && handCount(g, seat) > kPartnerFewCards) return kFalse;
    }
    return opponentCards > kOpponentsManyCards ? kTrue : kFalse;
}

int partnerAnswer(GameState& g, int player) {
    const int players = g.playerCount;
    if (players == kTwoPlayers ||
        (players == kPartnerlessPlayerCount && player == kPartnerlessSeat))
        return kTrue;
    if (goOutNowAttractive(g, player) != kFalse) return kTrue;
    // With four players and drawTwo at 1 this is 4 * 2 * 2 = 16, so a stock of 15 gets a yes and
    // 16 goes on to the next test.
    const int stockTurns = players * kStockTurnsLeft * (1 + g.settings.drawTwo);
    if (g.deck.stockCount < stockTurns) return kTrue;
    // A yes here comes without any look at the partners' hands, so it does not show that the
    // player has the ridavezs to go out.
    if (!holdsRidavezsToGoOut(g, player)) return kTrue;
    const int team = teamOf(player);
    // The first partner who could still raise the ridavez status refuses for the team, and later
    // seats are not tried.
    for (int partner : seatsOfTeam(g, team)) {
        if (partner == player || canAddMakesRidavez(g, partner) == kFalse) continue;
        notePartnerRefused(g, player);
        return kFalse;
    }
    return kTrue;
}

void notePartnerRefused(GameState& g, int player) {
    // One entry per team: a later refusal overwrites the asker, and a later yes from partnerAnswer
    // does not clear it.
    g.teams.refusedPlayer[teamOf(player)] = player;
    if (g.settings.mustAskPartner != kFalse) g.turn.goOutBarredThisTurn = kTrue;
}

bool expertPlaysSeat(const GameState& g, int player) {
    return g.expert.playsSeat(player) && !playsByHand(g, player);
}

bool partnerGivesLeave(const GameState& g, int player) {
    if (g.settings.mustAskPartner == kFalse) return false;
    // Searches by team, so a seat that shares its team with nobody gets false whatever the number
    // of players.
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        if (seat != player && teamOf(seat) == teamOf(player)) return true;
    }
    return false;
}

}  // namespace ridavez
