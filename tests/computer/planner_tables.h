#pragma once

// Card names and small table builders shared by the planner's tests.

#include <string>
#include <vector>

#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "test_game.h"

namespace ridavez::testing {

// Cards of pack 0 unless the units digit says otherwise.
inline constexpr CardCode kAceSpades = 110;
inline constexpr CardCode kFourSpades = 410;
inline constexpr CardCode kFiveSpades = 510;
inline constexpr CardCode kFiveClubs = 520;
inline constexpr CardCode kFiveDiamonds = 530;
inline constexpr CardCode kFiveHearts = 540;
inline constexpr CardCode kSevenHearts = 740;
inline constexpr CardCode kEightSpades = 810;
inline constexpr CardCode kEightClubs = 820;
inline constexpr CardCode kEightDiamonds = 830;
inline constexpr CardCode kEightHearts = 840;
inline constexpr CardCode kEightSpades1 = 811;
inline constexpr CardCode kEightClubs1 = 821;
inline constexpr CardCode kQueenSpades = 1210;
inline constexpr CardCode kQueenClubs = 1220;
inline constexpr CardCode kQueenDiamonds = 1230;
inline constexpr CardCode kQueenHearts = 1240;
inline constexpr CardCode kQueenSpades1 = 1211;
inline constexpr CardCode kQueenClubs1 = 1221;
inline constexpr CardCode kQueenDiamonds1 = 1231;
inline constexpr CardCode kKingSpades = 1310;
inline constexpr CardCode kKingClubs = 1320;
inline constexpr CardCode kKingDiamonds = 1330;
inline constexpr CardCode kKingHearts = 1340;
inline constexpr CardCode kRedThree = 330;
inline constexpr CardCode kBlackThree = 310;
inline constexpr CardCode kDeuceSpades = 1715;
inline constexpr CardCode kDeuceClubs = 1725;
inline constexpr CardCode kDeuceHearts = 1745;
inline constexpr CardCode kJoker = 1750;
inline constexpr CardCode kJoker1 = 1751;

// Adds a normalised meld record of these cards owned by the team; gives its index.
inline int addMeldOf(GameState& g, int team, const std::vector<CardCode>& cards, int left = 0) {
    std::string entries;
    for (const CardCode code : cards)
        entries += meldEntryText(code, team);
    const int meld = createMeld(g, left, entries);
    normaliseMeld(g, meld);
    g.teams.teamHasMelded[team] = 1;
    return meld;
}

// Seat 1 of four plans (team 0). The other seats hold eleven cards, so nobody is close to
// going out; the stockpile is well filled and the discard pile holds three plain cards.
struct PlannerTable {
    static constexpr int kPlayer = 1;
    static constexpr int kTeam = 0;
    static constexpr int kOtherHandCards = 11;
    static constexpr int kStockCards = 40;

    GameState g = makeGame(4, 11);
    HeadlessPort port;

    PlannerTable() {
        g.currentPlayer = kPlayer;
        g.deck.stockCount = kStockCards;
        const CardCode pile[] = {440, 640, 1140};
        g.deck.discardTop = g.deck.deckSize - 2;
        for (int i = 0; i < 3; ++i)
            g.deck.deckArray[g.deck.discardTop + i] = pile[i];
        for (int seat = 2; seat <= g.playerCount; ++seat) {
            for (int slot = 1; slot <= kOtherHandCards; ++slot)
                setHandCard(g, seat, slot, makeCode(9 + slot % 3, 1 + slot % 4, 1));
        }
        g.teams.firstMeldTarget = {50, 50};
    }

    void hand(const std::vector<CardCode>& cards) {
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot)
            setHandCard(g, kPlayer, slot, 0);
        for (size_t i = 0; i < cards.size(); ++i)
            setHandCard(g, kPlayer, static_cast<int>(i) + 1, cards[i]);
    }

    // A meld of the planning partnership; its ridavez status is brought up to date.
    int meld(const std::vector<CardCode>& cards) {
        const int index = addMeldOf(g, kTeam, cards);
        teamRidavezStatus(g, kPlayer);
        return index;
    }
};

}  // namespace ridavez::testing
