#pragma once

// The panels the review draws over the table (the score card and the replay panel) live
// on a higher floor than the port; the program hands them to the port through this.

#include "model/port.h"

namespace ridavez {

class ReviewPanels {
  public:
    virtual ~ReviewPanels() = default;
    virtual bool showScoreCard(const ScoreCardDrawing& card) = 0;
    virtual void showReplayPanel(bool visible, int speedValue) = 0;
};

}  // namespace ridavez
