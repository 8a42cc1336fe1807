#include "table/drop_aim.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/meld_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/control_names.h"
#include "table/meld_display.h"

namespace ridavez {

namespace {

// A little above the meld areas still counts: a card held by its lower part is aimed at
// the area it hangs over.
constexpr double kAboveMeldBand = 200;
// Round the discard pile, a quarter of a card's size in every direction.
constexpr int kDiscardMarginDivisor = 4;
// The mark stands this far outside the cards it frames.
constexpr double kMarkPadding = 45;
constexpr int kMarkColour = 0x00FFFF;  // yellow, as 0x00BBGGRR

bool inside(const Rect& r, Point p) {
    return p.left >= r.left && p.left <= r.right() && p.top >= r.top && p.top <= r.bottom();
}

Rect padded(const Rect& r, int pad) {
    return Rect{r.left - pad, r.top - pad, r.width + 2 * pad, r.height + 2 * pad};
}

bool inMeldBand(const GameState& g, Point p) {
    const TableLayout& layout = g.layout;
    const int above = static_cast<int>(kAboveMeldBand * layout.scaleY);
    for (int team = 0; team < 2; ++team) {
        Rect band = layout.meldArea[team];
        band.top -= above;
        band.height += above;
        if (inside(band, p)) return true;
    }
    return false;
}

Rect discardPlace(const GameState& g) {
    const TableLayout& layout = g.layout;
    return Rect{layout.discardPile.left, layout.discardPile.top, layout.cardWidth,
                layout.cardHeight};
}

// The column a meld's cards stand in, from the area's top to its bottom.
Rect columnMark(const GameState& g, int left, int team) {
    const TableLayout& layout = g.layout;
    const Rect& area = layout.meldArea[team];
    const int pad = static_cast<int>(kMarkPadding * layout.scaleX);
    // A full area still shows where a new meld goes: the mark stays inside the area.
    const int shown =
        std::clamp(left, area.left, std::max(area.left, area.right() - layout.cardWidth));
    return Rect{shown - pad, area.top, layout.cardWidth + 2 * pad, area.height};
}

}  // namespace

int meldAtDropPoint(const GameState& g, int cardLeft) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        const int team = meldBelongsTo(record, 0) ? 0 : 1;
        const int halfStep = g.layout.meldColumnSpacing[team] / 2;
        if (std::abs(meldLeftPosition(record) - cardLeft) <= halfStep) return meld;
    }
    return 0;
}

int columnLeftForPointer(const GameState& g, int pointerLeft) {
    return pointerLeft - g.layout.cardWidth / 2;
}

DropAim aimAtPointer(const GameState& g, Point pointer) {
    DropAim aim;
    if (inMeldBand(g, pointer)) {
        aim.zone = DropZone::meldBand;
        aim.meld = meldAtDropPoint(g, columnLeftForPointer(g, pointer.left));
        if (aim.meld != 0) {
            const std::string& record = g.meldRecords[aim.meld];
            aim.mark = columnMark(g, meldLeftPosition(record), meldBelongsTo(record, 0) ? 0 : 1);
        } else {
            const int team = teamOf(g.playerCount);
            aim.mark = columnMark(g, nextMeldColumnLeft(g, team), team);
        }
        return aim;
    }
    const Rect pile = discardPlace(g);
    const int margin = g.layout.cardWidth / kDiscardMarginDivisor;
    if (inside(padded(pile, margin), pointer)) {
        aim.zone = DropZone::discardZone;
        aim.mark = padded(pile, static_cast<int>(kMarkPadding * g.layout.scaleX));
    }
    return aim;
}

void markDropAim(const GameState& g, Port& port, Point pointer) {
    const DropAim aim = aimAtPointer(g, pointer);
    if (aim.zone == DropZone::elsewhere) {
        clearDropAim(port);
        return;
    }
    const Rect& m = aim.mark;
    port.setControlGeometry(kDropMarkShape, m.left, m.top, m.width, m.height);
    port.setControlColor(kDropMarkShape, kMarkColour);
    port.showControl(kDropMarkShape, true);
}

void clearDropAim(Port& port) {
    port.showControl(kDropMarkShape, false);
}

}  // namespace ridavez
