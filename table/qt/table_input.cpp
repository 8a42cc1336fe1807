#include "table/qt/table_input.h"

#include "engine/table_state.h"
#include "table/table_activation.h"

namespace ridavez {

void TableInput::windowActivated() {
    // Before the first layout there is nothing of the table to set right yet.
    if (g_.layout.spritesReady) onTableActivated(g_, port_);
}

void TableInput::endOfHandDismissed() {
    g_.input.endOfHandDismissed = true;
}

void TableInput::closeRequested() {
    g_.input.quitRequested = true;
}

}  // namespace ridavez
