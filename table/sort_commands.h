#pragma once

// The four sort commands of the table's popup menu and the check marks they leave.

namespace ridavez {

struct GameState;
class Port;

enum class SortCommand { noSort, bySuit, byValue, leftToRight };

struct SortChecks {
    bool noSort = false;
    bool bySuit = false;
    bool byValue = false;
    bool leftToRight = false;
    bool operator==(const SortChecks&) const = default;
};

// handOrder after the command.
int handOrderAfter(int handOrder, SortCommand command);
// The menu's check marks for a handOrder.
SortChecks sortChecks(int handOrder);
// Applies the command: handOrder, the sort and the hand redrawn. The caller saves the
// settings (saveFile(false)), which stores handOrder.
void runSortCommand(GameState& g, Port& port, SortCommand command);

}  // namespace ridavez
