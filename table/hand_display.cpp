#include "table/hand_display.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/hands.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/control_names.h"
#include "table/layout_geometry.h"
#include "table/sprites.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

constexpr int kHandOrderDescending = 1;
constexpr int kHandOrderByValue = 2;
constexpr int kHandOrderNoSort = 4;

// The fan: 8400 design twips wide from 300, an arc 5 * c^2 deep below 5550.
constexpr double kFanWidth = 8400.0;
constexpr double kFanLeft = 300.0;
constexpr double kFanTop = 5550.0;
constexpr double kFanCurve = 14.0;
constexpr double kFanDip = 5.0;
constexpr int kFanSpare = 2;  // positions beyond the cards when the fan is resized
constexpr int kFanSlack = 4;  // how many spare positions before the fan shrinks
constexpr int kStandardFanSlots = 13;
constexpr int kLargeHandFanExtra = 3;
constexpr double kFKeyInset = 0.35;
// Pixels kept free between the fan (and its labels) and the screen's edges.
constexpr int kFanEdgeMarginPx = 2;

// By suit a card's key is suit, then rank, then pack: suit*1000 + rank*10 + copy.
constexpr int kSuitKeyWeight = 1000;
constexpr int kRankKeyWeight = 10;

constexpr int kRowPositionOfSlot = 0;
constexpr int kRowSlotAtPosition = 1;

bool noSort(const GameState& g) {
    return (g.settings.handOrder & kHandOrderNoSort) != 0;
}

int human(const GameState& g) {
    return g.playerCount;
}

void ensureDisplayOrder(GameState& g) {
    Grid<int>& order = g.layout.handDisplayOrder;
    if (order.rows() != 1 || order.columns() != g.hands.handCapacity) {
        order.resize(1, g.hands.handCapacity);
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            order(kRowPositionOfSlot, slot) = slot;
            order(kRowSlotAtPosition, slot) = slot;
        }
    }
}

// The number of positions the hand needs: its card count, or its highest slot unsorted.
int cardsToShow(const GameState& g) {
    const int seat = human(g);
    if (!noSort(g)) return handCount(g, seat);
    for (int slot = g.hands.handCapacity; slot >= 1; --slot) {
        if (slotHoldsCard(g, seat, slot)) return slot;
    }
    return 0;
}

void resizeFan(GameState& g, Port& port) {
    const int n = cardsToShow(g);
    if (n == 0) return;
    int& fan = g.layout.handFanSlots;
    const bool tooSmall = fan < n;
    const bool tooLarge = n + kFanSlack < fan && g.settings.cardsDealt + 1 < fan;
    if (!tooSmall && !tooLarge) return;
    fan = n + kFanSpare;
    placeFKeyLabels(g, port);
    redrawTable(g, port, kRedrawHumanHand);
}

int sortKey(const GameState& g, int slot) {
    const int seat = human(g);
    const int rank = g.hands.handRank(slot, seat);
    const int suit = g.hands.handSuit(slot, seat);
    const int copy = g.hands.handCopy(slot, seat);
    if ((g.settings.handOrder & kHandOrderByValue) != 0) return makeCode(rank, suit, copy);
    return suit * kSuitKeyWeight + rank * kRankKeyWeight + copy;
}

int slotAtPosition(const GameState& g, int position) {
    if (noSort(g)) return position;
    return g.layout.handDisplayOrder(kRowSlotAtPosition, position);
}

// The slot's display position, or 0 when the two rows of the order disagree about it.
int agreedPosition(const GameState& g, int slot) {
    const Grid<int>& order = g.layout.handDisplayOrder;
    const int position = order(kRowPositionOfSlot, slot);
    if (position < 1 || position > g.hands.handCapacity) return 0;
    return order(kRowSlotAtPosition, position) == slot ? position : 0;
}

// Gives the hand's cards the positions 1, 2, ... in their present order, the slot `last`
// (when it holds a card) after all the others. Cards leave the hand by melds and discards
// between sorts: without this the fan would keep their gaps and run past its last position,
// and a card given the position of another would be drawn over it.
void compactDisplayOrder(GameState& g, int last) {
    ensureDisplayOrder(g);
    if (noSort(g)) return;
    const int seat = human(g);
    const int capacity = g.hands.handCapacity;
    std::vector<std::pair<int, int>> keyed;  // present position (or after all), slot
    for (int slot = 1; slot <= capacity; ++slot) {
        if (slot == last || !slotHoldsCard(g, seat, slot)) continue;
        const int position = agreedPosition(g, slot);
        keyed.emplace_back(position != 0 ? position : capacity + slot, slot);
    }
    std::sort(keyed.begin(), keyed.end());
    if (last >= 1 && last <= capacity && slotHoldsCard(g, seat, last)) keyed.emplace_back(0, last);
    Grid<int>& order = g.layout.handDisplayOrder;
    for (int slot = 1; slot <= capacity; ++slot) {
        order(kRowPositionOfSlot, slot) = 0;
        order(kRowSlotAtPosition, slot) = 0;
    }
    int position = 0;
    for (const auto& [key, slot] : keyed) {
        order(kRowPositionOfSlot, slot) = ++position;
        order(kRowSlotAtPosition, position) = slot;
    }
}

// A card of the hand the order has no place for has just arrived: it goes to the right end.
void placeArrivedCard(GameState& g, int slot) {
    if (noSort(g) || slot < 1 || slot > g.hands.handCapacity) return;
    if (!slotHoldsCard(g, human(g), slot) || agreedPosition(g, slot) != 0) return;
    compactDisplayOrder(g, slot);
}

// How the fan is fitted into a screen that cannot hold it as designed: squeezed towards
// its left end, and, to keep the cards and their labels above the bottom edge, first its
// arc flattened (its middle, and so its distance from the meld band, stays where it is),
// then the whole fan lifted by what remains.
struct FanFit {
    double squeeze = 1.0;
    double dip = 1.0;  // share of the arc's depth kept
    double lift = 0.0;
};

double designFanLeft(const TableLayout& layout, int position, double n) {
    return layout.scaleX * ((position - 1) * (kFanWidth / n) + kFanLeft);
}

// How far below the arc's top a position stands, in design twips.
double arcDepth(int position, double n) {
    const double c = (position - n / 2 - 0.5) * kFanCurve / n;
    return kFanDip * c * c;
}

FanFit fanFit(const TableLayout& layout, double n) {
    FanFit fit;
    const double first = designFanLeft(layout, 1, n);
    const double last = designFanLeft(layout, static_cast<int>(n), n);
    const double rightLimit =
        layout.screenWidth - layout.cardWidth - kFanEdgeMarginPx * layout.tppX;
    if (last > rightLimit && last > first)
        fit.squeeze = std::max(0.0, rightLimit - first) / (last - first);
    // The ends of the arc stand lowest.
    const double depth = layout.scaleY * std::max(arcDepth(1, n), arcDepth(static_cast<int>(n), n));
    const double bottom =
        layout.scaleY * kFanTop + depth + layout.cardHeight + layout.fKeyLabelHeight;
    const double excess = bottom - (layout.screenHeight - kFanEdgeMarginPx * layout.tppY);
    if (excess <= 0) return fit;
    const double flattened = std::min(excess, depth);
    if (depth > 0) fit.dip = 1.0 - flattened / depth;
    fit.lift = excess - flattened;
    return fit;
}

}  // namespace

int slotAtDisplayPosition(GameState& g, int position) {
    if (position < 1 || position > g.hands.handCapacity) return 0;
    ensureDisplayOrder(g);
    return slotAtPosition(g, position);
}

Point fanPosition(const GameState& g, int position, int fanSlots) {
    const TableLayout& layout = g.layout;
    const double n = fanSlots > 0 ? fanSlots : kStandardFanSlots;
    const FanFit fit = fanFit(layout, n);
    const double first = designFanLeft(layout, 1, n);
    const double left = first + (designFanLeft(layout, position, n) - first) * fit.squeeze;
    const double top = layout.scaleY * (kFanTop + arcDepth(position, n) * fit.dip) - fit.lift;
    return {roundTwips(left), roundTwips(top)};
}

Point handPosition(GameState& g, Port& port, int slot, int mode) {
    ensureDisplayOrder(g);
    if (mode == kSlotResizing || mode == kPositionResizing) resizeFan(g, port);
    int position = slot;
    if (mode == kSlotResizing || mode == kSlot) {
        placeArrivedCard(g, slot);
        const bool inRange = slot >= 1 && slot <= g.hands.handCapacity;
        position =
            noSort(g) ? slot : (inRange ? g.layout.handDisplayOrder(kRowPositionOfSlot, slot) : 0);
        if (position == 0) position = handCount(g, human(g));
    }
    return fanPosition(g, position, g.layout.handFanSlots);
}

void resetHandDisplayOrder(GameState& g) {
    g.layout.handDisplayOrder.resize(0, 0);
    ensureDisplayOrder(g);
}

void sortHand(GameState& g, Port& port) {
    ensureDisplayOrder(g);
    Grid<int>& order = g.layout.handDisplayOrder;
    if (noSort(g)) {
        resetHandDisplayOrder(g);
    } else {
        std::vector<std::pair<int, int>> keyed;  // key, slot
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            order(kRowPositionOfSlot, slot) = 0;
            order(kRowSlotAtPosition, slot) = 0;
            if (slotHoldsCard(g, human(g), slot)) keyed.emplace_back(sortKey(g, slot), slot);
        }
        std::sort(keyed.begin(), keyed.end());
        if ((g.settings.handOrder & kHandOrderDescending) != 0)
            std::reverse(keyed.begin(), keyed.end());
        int position = 0;
        for (const auto& [key, slot] : keyed) {
            order(kRowPositionOfSlot, slot) = ++position;
            order(kRowSlotAtPosition, position) = slot;
        }
    }
    redrawTable(g, port, kRedrawSorted);
}

void restackHand(GameState& g, Port& port, int slot) {
    ensureDisplayOrder(g);
    int from = 1;
    if (slot >= 1 && slot <= g.hands.handCapacity)
        from = noSort(g) ? slot : std::max(1, g.layout.handDisplayOrder(kRowPositionOfSlot, slot));
    for (int position = from; position <= g.hands.handCapacity; ++position) {
        const int at = slotAtPosition(g, position);
        if (at == 0 || !slotHoldsCard(g, human(g), at)) {
            if (noSort(g)) continue;
            break;
        }
        port.raiseSprite(cardSpriteIndex(g, handCode(g, human(g), at)));
    }
}

void placeCard(GameState& g, Port& port, CardCode card, int left, int top, bool noYield) {
    const int sprite = cardSpriteIndex(g, card);
    if (sprite == 0) return;
    if (left == 0 && top == 0) {
        port.showSprite(sprite, false);
    } else {
        port.moveSprite(sprite, left, top);
        port.showSprite(sprite, true);
    }
    if (!noYield) port.pump();
}

void giveDisplayPosition(GameState& g, int slot) {
    ensureDisplayOrder(g);
    if (noSort(g) || slot < 1 || slot > g.hands.handCapacity) return;
    if (handCount(g, human(g)) < 1) return;
    compactDisplayOrder(g, slot);
}

void drawHumanHand(GameState& g, Port& port) {
    compactDisplayOrder(g, 0);
    for (int position = 1; position <= g.hands.handCapacity; ++position) {
        const int slot = slotAtPosition(g, position);
        if (slot < 1 || !slotHoldsCard(g, human(g), slot)) continue;
        const Point at = handPosition(g, port, slot, kSlotResizing);
        placeCard(g, port, handCode(g, human(g), slot), at.left, at.top, false);
    }
    restackHand(g, port, 0);
    showFKeyLabels(g, port);
}

void placeFKeyLabels(GameState& g, Port& port) {
    TableLayout& layout = g.layout;
    layout.fKeyLabelHeight = port.measureText(controlName(kFKeyLabel, 0), "F12").height;
    for (int i = 0; i < kFKeyLabelCount; ++i) {
        const std::string name = controlName(kFKeyLabel, i);
        const Point at = fanPosition(g, i + 1, layout.handFanSlots);
        port.setControlText(name, "F" + std::to_string(i + 1));
        const TextExtent size = port.measureText(name, "F12");
        port.setControlGeometry(name, roundTwips(at.left + kFKeyInset * layout.cardWidth),
                                at.top + layout.cardHeight, size.width, size.height);
    }
}

void showFKeyLabels(GameState& g, Port& port) {
    const int shown = std::min(g.hands.handCapacity, kFKeyLabelCount);
    for (int i = 0; i < kFKeyLabelCount; ++i) {
        // A key names a card: under an empty place it would promise a card that is not there.
        const int slot = i < shown ? slotAtDisplayPosition(g, i + 1) : 0;
        port.showControl(controlName(kFKeyLabel, i), slot != 0 && slotHoldsCard(g, human(g), slot));
    }
}

void resetHandFan(GameState& g, bool windowLoad) {
    if (windowLoad)
        g.layout.handFanSlots = g.settings.cardsDealt + 1;
    else
        g.layout.handFanSlots = g.hands.handCapacity > kStandardFanSlots
                                    ? g.settings.cardsDealt + kLargeHandFanExtra
                                    : kStandardFanSlots;
}

}  // namespace ridavez
