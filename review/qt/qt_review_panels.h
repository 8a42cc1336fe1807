#pragma once

// The review's panels on the table window: the score card drawn into the window's score
// card panel, and the floating replay panel whose buttons and speed bar steer a replay.

#include "table/qt/review_panels.h"

namespace ridavez {

struct GameState;
class FormCan;
class PictureCache;
class ReplayPanel;

class QtReviewPanels : public ReviewPanels {
  public:
    QtReviewPanels(GameState& g, FormCan& window, PictureCache& pictures);
    ~QtReviewPanels() override;

    bool showScoreCard(const ScoreCardDrawing& card) override;
    void showReplayPanel(bool visible, int speedValue) override;

    ReplayPanel* replayPanel() const { return replayPanel_; }

  private:
    FormCan& window_;
    PictureCache& pictures_;
    ReplayPanel* replayPanel_ = nullptr;
};

}  // namespace ridavez
