/*
 * Builds one list of control names and scaled fonts from the layout, and gives those fonts to the
 * port. applyTableFonts sets the whole list, while the two fit functions look a single label up in
 * it and shrink that label's font when its text is too large. Nothing is kept between calls, so
 * each fit starts again from the usual size and a label regains it once a shorter text comes.
 */
#include "table/table_fonts.h"

#include <algorithm>

#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/seat_backs.h"

namespace ridavez {

namespace {

const char* const kTimes = "Times New Roman";
const char* const kCourier = "Courier New";
const char* const kArial = "Arial";
const char* const kMsSerif = "MS Serif";
const char* const kMsSansSerif = "MS Sans Serif";

constexpr double kMessageSize = 15.75;
constexpr double kNameSize = 11.25;
constexpr double kScoreSize = 9.75;
constexpr double kCaptionSize = 12.0;
constexpr double kFKeySize = 6.75;
constexpr double kCounterSize = 8.25;
constexpr double kOptionsSize = 9.75;
constexpr double kKnockSize = 8.25;
constexpr double kReplaySize = 8.25;
constexpr double kScoreCardSize = 8.25;
// A narrow landscape screen shrinks the knock button's text a little so it fits.
constexpr double kKnockNarrowScale = 1.1;
constexpr double kKnockNarrowFactor = 0.9;
constexpr double kSmallestFitShare = 0.5;

// The values are single bits, so that styles can be joined with | and tested one by one in font().
enum Style : unsigned { kRegular = 0, kBold = 1, kItalic = 2, kUnderline = 4 };

FontSpec font(const char* family, double size, double scale, unsigned style) {
    return FontSpec{family, size * scale, (style & kBold) != 0, (style & kItalic) != 0,
                    (style & kUnderline) != 0};
}

}  // namespace

// A control that tableFonts does not list leaves usual with an empty family; its text and tool tip
// are still written, but it is not shrunk.
void fitLabelText(const TableLayout& layout, Port& port, const std::string& name,
                  const std::string& text, int room) {
    FontSpec usual;
    for (const LabelFont& f : tableFonts(layout)) {
        if (f.control == name) usual = f.font;
    }
    // The usual font goes in before measuring; otherwise a font shrunk for an earlier text would
    // be measured and the new size would come out wrong.
    port.setControlFont(name, usual);
    port.setControlText(name, text);
    port.setControlToolTip(name, text);
    const int width = port.measureText(name, text).width;
    if (width <= room || width <= 0 || usual.family.empty()) return;
    FontSpec smaller = usual;
    // The size follows the ratio of room to width: a 12 point text 200 wide in a room of 150 gets
    // 9 points. In a room of 60 the ratio 0.3 is raised to 0.5, so the text gets 6 points and may
    // still be too wide.
    smaller.pointSize = usual.pointSize * std::max(kSmallestFitShare, double(room) / width);
    port.setControlFont(name, smaller);
}

// Unlike fitLabelText this writes neither text nor tool tip, and it leaves an unlisted control
// untouched. placeNameLabel measures the name again afterwards, because the new size changes its
// width too.
void fitLabelHeight(const TableLayout& layout, Port& port, const std::string& name,
                    const std::string& text, int room) {
    FontSpec usual;
    for (const LabelFont& f : tableFonts(layout)) {
        if (f.control == name) usual = f.font;
    }
    if (usual.family.empty()) return;
    port.setControlFont(name, usual);
    const int height = port.measureText(name, text).height;
    if (height <= room || height <= 0) return;
    FontSpec smaller = usual;
    // A room of zero or less gives a ratio the lower bound replaces, so the point size never
    // becomes zero or negative.
    smaller.pointSize = usual.pointSize * std::max(kSmallestFitShare, double(room) / height);
    port.setControlFont(name, smaller);
}

std::vector<LabelFont> tableFonts(const TableLayout& layout) {
    const double sx = layout.scaleX;
    const double fs = layout.fontScale;
    std::vector<LabelFont> fonts;
    fonts.push_back({controlName(kMessageLabel, kCentreMessage),
                     font(kTimes, kMessageSize, fs, kBold | kUnderline)});
    for (int seat = 0; seat < kSeatCount; ++seat)
        fonts.push_back({controlName(kNameLabel, seat), font(kTimes, kNameSize, sx, kBold)});
    fonts.push_back(
        {controlName(kScoreLabel, kScoreHeader), font(kCourier, kScoreSize, fs, kBold | kItalic)});
    fonts.push_back({controlName(kScoreLabel, kScoreLine), font(kCourier, kScoreSize, fs, kBold)});
    fonts.push_back(
        {controlName(kScoreLabel, kFrozenNotice), font(kCourier, kScoreSize, fs, kBold | kItalic)});
    for (int team = 0; team < 2; ++team)
        fonts.push_back({controlName(kMeldCaption, team), font(kArial, kCaptionSize, sx, kBold)});
    for (int i = 0; i < kFKeyLabelCount; ++i)
        fonts.push_back({controlName(kFKeyLabel, i), font(kMsSerif, kFKeySize, fs, kRegular)});
    // On a portrait screen the counters read as large as the meld captions.
    const FontSpec counter = layout.portraitScreen ? font(kArial, kCaptionSize, sx, kBold)
                                                   : font(kArial, kCounterSize, sx, kBold);
    fonts.push_back({kStockpileCounter, counter});
    fonts.push_back({kDiscardPileCounter, counter});
    fonts.push_back({kReviewButton, font(kTimes, kOptionsSize, sx, kBold)});
    // On a landscape screen with scaleX 1.0 the knock text gets 8.25 * 0.9 = 7.425 points; at 1.2
    // it gets the full 9.9.
    const bool narrow = !layout.portraitScreen && sx <= kKnockNarrowScale;
    fonts.push_back(
        {kKnockButton, font(kTimes, kKnockSize, narrow ? kKnockNarrowFactor * sx : sx, kBold)});
    fonts.push_back({kReplayFrame, font(kMsSansSerif, kReplaySize, sx, kBold)});
    fonts.push_back({kReplayCaption, font(kMsSansSerif, kReplaySize, sx, kBold)});
    fonts.push_back({kScoreCardText, font(kCourier, kScoreCardSize, fs, kBold)});
    return fonts;
}

// This also undoes any shrinking by the fit functions. layOutWindow calls it before it places the
// labels, since several of them are sized from measured text.
void applyTableFonts(const TableLayout& layout, Port& port) {
    for (const LabelFont& entry : tableFonts(layout))
        port.setControlFont(entry.control, entry.font);
}

}  // namespace ridavez
