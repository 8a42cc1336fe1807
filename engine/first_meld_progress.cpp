/*
 * Writes the human partnership's first-meld points and target into their window. With the
 * preference off or firstMeldMode at 0 it returns without touching the window, so a window already
 * on show is not hidden here.
 */
#include "engine/first_meld_progress.h"

#include "engine/rule_text.h"
#include "model/meld_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/control_names.h"

namespace ridavez {

std::string firstMeldProgressText(int pointsSoFar, int target) {
    return trimmedNumber(pointsSoFar) + ", the target is " + strNumber(target);
}

void showFirstMeldProgress(GameState& g, Port& port) {
    if (g.settings.showFirstMeldTarget != kFlagOn || g.turn.firstMeldMode == 0) return;
    const int human = g.playerCount;
    port.setControlText(
        kFirstMeldWindow,
        firstMeldProgressText(teamMeldPoints(g, human), g.teams.firstMeldTarget[teamOf(human)]));
    port.showControl(kFirstMeldWindow, true);
}

}  // namespace ridavez
