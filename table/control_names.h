#pragma once

// Names of the table window's labels, buttons and shapes as the port knows them. A member
// of a control array is written "name(index)".

#include <string>

namespace ridavez {

inline constexpr const char* kNameLabel = "namelabel";        // 0..4, by seat
inline constexpr const char* kMessageLabel = "messagelabel";  // 5: the centre message
inline constexpr int kCentreMessage = 5;
inline constexpr const char* kScoreLabel = "scorelabel";  // 0 header, 1 line, 2 frozen notice
inline constexpr int kScoreHeader = 0;
inline constexpr int kScoreLine = 1;
inline constexpr int kFrozenNotice = 2;
inline constexpr const char* kMeldCaption = "LabelMelds";  // 0, 1
inline constexpr const char* kMeldImage = "ImageMeld";     // 0, 1 meld areas, 2 red threes
inline constexpr const char* kFKeyLabel = "Fcardlabel";    // 0..11
inline constexpr const char* kPileShape = "displayshape";  // 0 stockpile, 1 discard pile
inline constexpr int kStockpileShape = 0;
inline constexpr int kDiscardPileShape = 1;
inline constexpr const char* kStockpileCounter = "LabelStockpile";
inline constexpr const char* kDiscardPileCounter = "LabelDiscardPile";
inline constexpr const char* kReviewButton = "ReviewButton";
inline constexpr const char* kKnockButton = "CommandKnock";
inline constexpr const char* kScoreCardPanel = "ScoreCardPanel";
inline constexpr const char* kReplayFrame = "ReplayFrame3D";
inline constexpr const char* kReplayCaption = "ReplayCaption";
inline constexpr const char* kReplayForward = "ForwardCommand3D";
inline constexpr const char* kReplayReverse = "BackCommand3D";
inline constexpr const char* kReplayStop = "StopCommand3D";
inline constexpr const char* kScoreCardText = "scorecardpbox";
inline constexpr const char* kFirstMeldWindow = "FirstMeldWindow";
// The card count over a ridavez squared up into one stack, by meld.
inline constexpr const char* kRidavezCount = "RidavezCount";
// Marks where a dragged card would land.
inline constexpr const char* kDropMarkShape = "ShapeDropMark";

inline std::string controlName(const char* array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

}  // namespace ridavez
