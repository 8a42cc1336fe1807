/*
 * Keeps the hand's order in one integer: bit 1 for descending, bit 2 for by value, and a separate
 * flag for no sorting. handOrderAfter computes the next order and sortChecks reads the menu marks
 * from it. runSortCommand stores the new order before it sorts and redraws the hand.
 */
#include "table/sort_commands.h"

#include "model/table_state.h"
#include "table/hand_display.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

constexpr int kDescendingBit = 1;
constexpr int kByValueBit = 2;
// Coming from no sorting each command starts from these orders.
constexpr int kSuitFromNoSort = 1;
// By value with the descending bit set.
constexpr int kValueFromNoSort = 3;
// By value with the descending bit clear.
constexpr int kDirectionFromNoSort = 2;

bool unsorted(int handOrder) {
    return (handOrder & kHandOrderNone) != 0;
}

}  // namespace

// Changing between suit and value keeps the direction: 3 goes to 1 by suit and back to 3 by value.
// leftToRight flips only the direction, so 3 becomes 2.
int handOrderAfter(int handOrder, SortCommand command) {
    const bool fromNoSort = unsorted(handOrder);
    const int direction = handOrder & kDescendingBit;
    switch (command) {
        case SortCommand::noSort:
            return kHandOrderNone;
        case SortCommand::bySuit:
            return fromNoSort ? kSuitFromNoSort : direction;
        case SortCommand::byValue:
            return fromNoSort ? kValueFromNoSort : direction + kByValueBit;
        case SortCommand::leftToRight:
            return fromNoSort ? kDirectionFromNoSort : handOrder ^ kDescendingBit;
    }
    return handOrder;
}

SortChecks sortChecks(int handOrder) {
    if (unsorted(handOrder)) return SortChecks{true, false, false, false};
    const bool byValue = (handOrder & kByValueBit) != 0;
    return SortChecks{false, !byValue, byValue, (handOrder & kDescendingBit) == 0};
}

void runSortCommand(GameState& g, Port& port, SortCommand command) {
    g.settings.handOrder = handOrderAfter(g.settings.handOrder, command);
    sortHand(g, port);
    redrawTable(g, port, kRedrawHumanHand);
}

}  // namespace ridavez
