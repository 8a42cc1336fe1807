/*
 * Gets advice for the human's seat under the busy pointer, then shows one message box with either
 * the advice or, when expertAdviceForHuman returns false, the fixed refusal.
 */
#include "engine/ask_expert.h"

#include <string>

#include "engine/expert_advice.h"
#include "engine/expert_advice_text.h"
#include "model/port.h"

namespace ridavez {

void askTheExpert(GameState& g, Port& port) {
    port.setBusyPointer(true);
    ExpertAdvice advice;
    const bool move = expertAdviceForHuman(g, port, advice);
    port.setBusyPointer(false);
    port.messageBox(move ? expertAdviceText(g, advice) : std::string(kAskExpertNotNowText),
                    kAskExpertTitle, MessageButtons::ok, MessageIcon::information);
}

}  // namespace ridavez
