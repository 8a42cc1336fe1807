#include "table/window_layout.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "model/port.h"
#include "model/table_state.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/knock_button.h"
#include "table/layout_geometry.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/status_labels.h"
#include "table/table_fonts.h"
#include "table/table_setup.h"

namespace ridavez {

namespace {

// Design rectangles (twips of the 640 x 480 table). Where the layout gives no size, the
// size here is chosen to hold the label's longest text.
struct DesignRect {
    double left;
    double top;
    double width;
    double height;
};

// The pile counters' size, and their distance from the pile they count.
constexpr DesignRect kPileCounterDesign{0, 0, 380, 240};
constexpr double kPileCounterGap = 60;
constexpr DesignRect kOptionsButtonDesign{8400, 960, 1095, 375};
constexpr DesignRect kKnockButtonDesign{8400, 1440, 1095, 375};
constexpr DesignRect kScoreHeaderDesign{7560, 0, 2040, 245};
constexpr DesignRect kScoreLineDesign{6600, 245, 2655, 255};
constexpr DesignRect kFrozenNoticeDesign{6240, 480, 3360, 255};
constexpr DesignRect kScoreCardPanelDesign{550, 500, 3555, 6170};
constexpr DesignRect kReplayPanelDesign{2720, 4400, 3975, 975};
// The centre message is centred on the design point (4710, 3000), in a band this wide.
constexpr DesignRect kCentreMessageDesign{4710, 3000, 6000, 450};
constexpr double kScoreCardScaleBase = 1.25;
// Between a name moved aside and the button it would have met.
constexpr double kNameButtonGap = 60;
// Name labels stand at these design points and are sized to the name.
constexpr std::array<std::pair<int, int>, kSeatCount> kNameLabelDesign{
    {{120, 1950}, {4575, 0}, {9375, 1950}, {2500, 400}, {9000, 640}}};

const char* const kOptionsText = "&Options";
const char* const kKnockText = "&May I go out";
const char* const kOptionsTip = "Show the OPTIONS available, or press the right mouse button";
const char* const kKnockTip = "Knock to go out";
const char* const kReverseTip = "Reverse one trick";
const char* const kStopTip = "Stop";
const char* const kForwardTip = "Forward";
const char* const kScoresText = " scores.";
// Measured for its height alone, so the captions get their place before their real text is known.
const char* const kCaptionSample = "Melds for";

// Left, top and width follow the layout's own scales, but the height takes the factor the caller
// gives. The score labels need this, as their height follows the width on a portrait screen.
void placeRect(const TableLayout& layout, Port& port, const std::string& name, const DesignRect& r,
               double heightScale) {
    port.setControlGeometry(name, designX(layout, r.left), designY(layout, r.top),
                            designX(layout, r.width), snapY(layout, r.height * heightScale));
}

// Each counter stands beside its pile, level with the pile's lower edge, on the side away
// from the other pile: below the piles the centre message would cover it on wide screens.
void placeCounters(const TableLayout& layout, Port& port) {
    const int width = designX(layout, kPileCounterDesign.width);
    const int height = designY(layout, kPileCounterDesign.height);
    const int gap = designX(layout, kPileCounterGap);
    const int stockTop = layout.stockpile.top + layout.cardHeight - height;
    port.setControlGeometry(kStockpileCounter, layout.stockpile.left - gap - width, stockTop, width,
                            height);
    port.setControlAlignment(kStockpileCounter, TextAlign::right);
    const int discardTop = layout.discardPile.top + layout.cardHeight - height;
    port.setControlGeometry(kDiscardPileCounter, layout.discardPile.left + layout.cardWidth + gap,
                            discardTop, width, height);
    port.setControlAlignment(kDiscardPileCounter, TextAlign::left);
}

void placeMeldAreas(const TableLayout& layout, Port& port) {
    for (int team = 0; team < kTeamCount; ++team) {
        const Rect& area = layout.meldArea[team];
        port.setControlGeometry(controlName(kMeldImage, team), area.left, area.top, area.width,
                                area.height);
        const std::string caption = controlName(kMeldCaption, team);
        // Uses the caption's own font, so it gives the right height only after applyTableFonts has
        // run.
        const int height = port.measureText(caption, kCaptionSample).height;
        // Centres the caption vertically: in an area with top 3000 and height 1000, a text 200
        // high starts at 3000 + (1000 - 200) / 2 = 3400.
        port.setControlGeometry(caption, area.left, area.top + (area.height - height) / 2,
                                area.width, height);
        port.setControlAlignment(caption, TextAlign::centre);
    }
    // The third area gets an image but no caption, which is why it stands outside the loop over
    // the teams.
    const Rect& box = layout.meldArea[2];
    port.setControlGeometry(controlName(kMeldImage, 2), box.left, box.top, box.width, box.height);
}

void placeButtons(const TableLayout& layout, Port& port) {
    placeRect(layout, port, kReviewButton, kOptionsButtonDesign, layout.scaleY);
    placeRect(layout, port, kKnockButton, kKnockButtonDesign, layout.scaleY);
    port.setControlText(kReviewButton, kOptionsText);
    port.setControlText(kKnockButton, kKnockText);
}

// On a portrait screen the notice's font grows faster than its design width: a notice that
// would run off the screen is moved in just enough, as a name at the right edge is.
void placeFrozenNotice(const TableLayout& layout, Port& port, double heightScale) {
    const std::string name = controlName(kScoreLabel, kFrozenNotice);
    placeRect(layout, port, name, kFrozenNoticeDesign, heightScale);
    const int left = designX(layout, kFrozenNoticeDesign.left);
    const int width = port.measureText(name, kFrozenToBoth).width;
    // On a screen 10800 wide, a notice at 8000 that measures 3000 would end at 11000, so it is
    // moved to 7800. One that fits keeps the design width set above.
    if (left + width <= layout.screenWidth) return;
    // A notice wider than the whole screen starts at 0 rather than at a negative position, so its
    // beginning stays readable.
    port.setControlGeometry(name, std::max(0, layout.screenWidth - width),
                            designY(layout, kFrozenNoticeDesign.top), width,
                            snapY(layout, kFrozenNoticeDesign.height * heightScale));
}

// The score line goes first because the header's left edge is derived from it.
void placeScoreLabels(const GameState& g, Port& port) {
    const TableLayout& layout = g.layout;
    // On a portrait screen the score labels keep the proportions of the width.
    const double heightScale = layout.portraitScreen ? layout.scaleX : layout.scaleY;
    const std::string header = controlName(kScoreLabel, kScoreHeader);
    const std::string line = controlName(kScoreLabel, kScoreLine);
    placeRect(layout, port, line, kScoreLineDesign, heightScale);
    placeFrozenNotice(layout, port, heightScale);
    // The header's groups stand over the totals: it starts where " scores." of the line ends.
    // It names the partnerships from the first moment the table shows, messages of the deal
    // included.
    port.setControlText(header, scoreHeaderText(g));
    const int lineLeft = designX(layout, kScoreLineDesign.left);
    // Measured in the score line's font, not the header's, since it has to match where the words
    // end in that line. With the line at 6600 and the words 900 wide, the header starts at 7500.
    // The design left of the header is not used.
    const int headerLeft = lineLeft + port.measureText(line, kScoresText).width;
    port.setControlGeometry(header, headerLeft, designY(layout, kScoreHeaderDesign.top),
                            designX(layout, kScoreHeaderDesign.width),
                            snapY(layout, kScoreHeaderDesign.height * heightScale));
}

// The design left is the centre of the band, so half the converted width is taken off: a centre of
// 4710 and a width of 6000 give a left edge of 1710.
void placeCentreMessage(const TableLayout& layout, Port& port) {
    const std::string name = controlName(kMessageLabel, kCentreMessage);
    const int width = designX(layout, kCentreMessageDesign.width);
    port.setControlGeometry(name, designX(layout, kCentreMessageDesign.left) - width / 2,
                            designY(layout, kCentreMessageDesign.top), width,
                            designY(layout, kCentreMessageDesign.height));
    port.setControlAlignment(name, TextAlign::centre);
}

void placePanels(const TableLayout& layout, Port& port) {
    // The score card's text grows with fontScale, and its panel has to grow at the same rate to
    // hold it. At a fontScale of 1.5 the factor is 1.2, so the 3555 x 6170 design becomes 4266 x
    // 7404 before snapping. Its left and top still follow the ordinary table scales.
    const double panelScale = layout.fontScale / kScoreCardScaleBase;
    port.setControlGeometry(kScoreCardPanel, designX(layout, kScoreCardPanelDesign.left),
                            designY(layout, kScoreCardPanelDesign.top),
                            snapX(layout, kScoreCardPanelDesign.width * panelScale),
                            snapY(layout, kScoreCardPanelDesign.height * panelScale));
    placeRect(layout, port, kReplayFrame, kReplayPanelDesign, layout.scaleY);
}

}  // namespace

// Each outline takes the corner of its pile and the size of one card, so it coincides with the
// sprites that redrawTable moves there. It depends on the regions and card size from
// setUpCardSprites and has to be repeated when they change.
void placePileOutlines(GameState& g, Port& port) {
    const TableLayout& layout = g.layout;
    port.setControlGeometry(controlName(kPileShape, kStockpileShape), layout.stockpile.left,
                            layout.stockpile.top, layout.cardWidth, layout.cardHeight);
    port.setControlGeometry(controlName(kPileShape, kDiscardPileShape), layout.discardPile.left,
                            layout.discardPile.top, layout.cardWidth, layout.cardHeight);
}

namespace {

// Where the backs of a seat may lie, from the first back to the last its fan can show.
Rect backFanBox(const TableLayout& layout, int seat) {
    const int last = std::max(0, std::min(layout.backsPerSeat, kMaxBacksShown - 1));
    Rect box{};
    for (int j = 0; j <= last; ++j) {
        const Point at = backFanPosition(layout, seat, j);
        const Rect card{at.left, at.top, layout.cardWidth, layout.cardHeight};
        if (j == 0) {
            box = card;
            continue;
        }
        const int right = std::max(box.right(), card.right());
        const int bottom = std::max(box.bottom(), card.bottom());
        box.left = std::min(box.left, card.left);
        box.top = std::min(box.top, card.top);
        box.width = right - box.left;
        box.height = bottom - box.top;
    }
    return box;
}

}  // namespace

void placeNameLabel(GameState& g, Port& port, int seat) {
    if (seat < 0 || seat >= kSeatCount) return;
    const TableLayout& layout = g.layout;
    const std::string name = controlName(kNameLabel, seat);
    const int player = playerAtSeat(layout, g.playerCount, seat);
    const std::string text = player != 0 ? g.playerNames(1, player) : std::string();
    const auto [designLeft, designTop] = kNameLabelDesign[static_cast<size_t>(seat)];
    int left = designX(layout, designLeft);
    int top = designY(layout, designTop);
    for (const LabelFont& f : tableFonts(layout)) {
        if (f.control == name) port.setControlFont(name, f.font);
    }
    TextExtent size = port.measureText(name, text);
    // A name at the right edge would run off the screen; it is moved in just enough.
    left = std::min(left, layout.screenWidth - size.width);
    // A name that would run into the buttons stands just above them (or, without room
    // there, just left of them), clear of the cards of its seat.
    const int gap = designX(layout, kNameButtonGap);
    for (const DesignRect* button : {&kOptionsButtonDesign, &kKnockButtonDesign}) {
        const int buttonLeft = designX(layout, button->left);
        const int buttonTop = designY(layout, button->top);
        const int buttonBottom = buttonTop + snapY(layout, button->height * layout.scaleY);
        const bool meets =
            left + size.width > buttonLeft && top < buttonBottom && top + size.height > buttonTop;
        if (!meets) continue;
        if (buttonTop - gap - size.height >= 0)
            top = std::min(top, buttonTop - gap - size.height);
        else
            left = buttonLeft - gap - size.width;
    }
    // A long name reaching over its own seat's backs stands just above them; with no room
    // above (the top seat) its letters are made smaller until they fit.
    const Rect fan = backFanBox(layout, seat);
    TextExtent shown = size;
    const bool overBacks = left < fan.right() && left + size.width > fan.left &&
                           top + size.height > fan.top && top < fan.bottom();
    if (overBacks && fan.top - size.height >= 0) {
        top = fan.top - size.height;
    } else if (overBacks && size.height > 0) {
        fitLabelHeight(layout, port, name, text, fan.top - top);
        shown = port.measureText(name, text);
    }
    size.width = shown.width;
    size.height = shown.height;
    port.setControlGeometry(name, std::max(0, left), top, size.width, size.height);
}

// Writes an empty tip when tool tips are off, so that switching the setting takes effect on
// buttons that already had one.
void setButtonToolTips(GameState& g, Port& port) {
    const bool on = g.settings.toolTipsOn != 0;
    const std::pair<const char*, const char*> tips[] = {{kReviewButton, kOptionsTip},
                                                        {kKnockButton, kKnockTip},
                                                        {kReplayReverse, kReverseTip},
                                                        {kReplayStop, kStopTip},
                                                        {kReplayForward, kForwardTip}};
    for (const auto& [name, tip] : tips)
        port.setControlToolTip(name, on ? tip : "");
}

bool layOutWindow(GameState& g, Port& port) {
    TableLayout& layout = g.layout;
    layout.texturePending = true;
    const bool settingsChanged = chooseClassAndPrepareTable(g, port, true);
    applyTableFonts(layout, port);
    placeCounters(layout, port);
    placeMeldAreas(layout, port);
    placeButtons(layout, port);
    refreshKnockButton(g, port);
    placeScoreLabels(g, port);
    placeCentreMessage(layout, port);
    placePanels(layout, port);
    for (int seat = 0; seat < kSeatCount; ++seat)
        placeNameLabel(g, port, seat);
    placePileOutlines(g, port);
    resetHandDisplayOrder(g);
    resetHandFan(g, true);
    placeFKeyLabels(g, port);
    showFKeyLabels(g, port);
    return settingsChanged;
}

}  // namespace ridavez
