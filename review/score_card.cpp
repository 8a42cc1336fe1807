/*
 * Draws the score history onto its panel under a busy pointer, then either leaves the panel up or
 * hides it once the message box returns.
 */
#include "review/score_card.h"

#include "model/port.h"
#include "model/table_state.h"
#include "review/score_card_text.h"
#include "table/control_names.h"

namespace ridavez {

void showScoreCard(GameState& g, Port& port, int mode) {
    port.setBusyPointer(true);
    if (!port.showScoreCard(scoreCardDrawing(g, port))) {
        port.messageBox(kScoreCardFailure, kScoreCardFailureTitle, MessageButtons::ok,
                        MessageIcon::critical);
        // Hiding the panel here also takes away a card that an earlier call left up.
        port.showControl(kScoreCardPanel, false);
        port.setBusyPointer(false);
        return;
    }
    port.showControl(kScoreCardPanel, true);
    port.setBusyPointer(false);
    if (mode != kScoreCardWaits) return;
    port.messageBox(kClickToContinue, kScoreCardReviewTitle, MessageButtons::ok, MessageIcon::none);
    port.showControl(kScoreCardPanel, false);
}

}  // namespace ridavez
