#pragma once

// Whether every card of a set shows its index corner: the rank at the card's top left, as
// the card pictures draw it. A card drawn over another must leave that corner in sight.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/hands.h"
#include "model/headless_port.h"
#include "model/table_state.h"
#include "table/sprites.h"

namespace ridavez::testing {

// The rank's share of a card's width, and the part of its height that must show: a meld's
// rows stand 150 design twips apart, the upper part of the rank above the next row.
inline constexpr double kIndexCornerWidthShare = 0.15;
inline constexpr double kIndexCornerHeightShare = 0.10;

inline std::vector<int> handSprites(const GameState& g, int seat) {
    std::vector<int> sprites;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, seat, slot))
            sprites.push_back(cardSpriteIndex(g, handCode(g, seat, slot)));
    }
    return sprites;
}

inline bool overlaps(const Rect& a, const Rect& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

inline void expectIndexCornersInSight(HeadlessPort& port, const GameState& g,
                                      const std::vector<int>& sprites,
                                      const std::string& where = {}) {
    const int width = g.layout.cardWidth;
    const int height = g.layout.cardHeight;
    for (int under : sprites) {
        const SpriteRecord a = port.sprite(under);
        if (!a.visible) continue;
        const Rect corner{a.left, a.top, static_cast<int>(width * kIndexCornerWidthShare),
                          static_cast<int>(height * kIndexCornerHeightShare)};
        for (int over : sprites) {
            const SpriteRecord b = port.sprite(over);
            if (over == under || !b.visible || b.z <= a.z) continue;
            EXPECT_FALSE(overlaps(Rect{b.left, b.top, width, height}, corner))
                << spriteCardName(g, over) << " covers the index corner of "
                << spriteCardName(g, under) << " " << where;
        }
    }
}

}  // namespace ridavez::testing
