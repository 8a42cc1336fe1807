/*
 * Turns the screen size into scale factors and those into the places of the piles, the meld areas
 * and the red three box. computeScale must run first, because the other functions read its scales,
 * twips per pixel and screen size from the layout. computeRegions then stores the regions, and
 * also needs the card size for the box. Snapped values fall on whole pixels; the piles and meld
 * areas are only rounded to whole twips.
 */
#include "table/layout_geometry.h"

#include <algorithm>
#include <cmath>

namespace ridavez {

namespace {

constexpr double kDesignWidthPx = 640.0;
constexpr double kDesignHeightPx = 480.0;
constexpr double kDesignTwipsPerPixel = 15.0;
constexpr double kMaxScaleX = 2.175;
// A screen within these bounds is taken as the design screen itself.
constexpr int kNearDesignMinWidth = 621;
constexpr int kNearDesignMaxWidth = 659;
constexpr int kNearDesignMinHeight = 461;
constexpr int kNearDesignMaxHeight = 499;
// A screen about as high as wide takes its font scale mostly from the width.
constexpr double kSquarishRatio = 1.1;
constexpr double kPortraitFontShare = 8.0;

constexpr int kStockpileLeft = 3140;
constexpr int kDiscardPileLeft = 5040;
constexpr int kPilesTop = 1560;
constexpr int kMeldAreaTop = 3360;
constexpr int kMeldAreaHeight = 2055;
constexpr int kTeam0MeldLeft = 50;  // twips, not scaled
constexpr int kTeam0RightMargin = 40;
constexpr int kTeam1RightMargin = 20;
constexpr int kRedThreeBoxLeft = 40;
constexpr int kRedThreeBoxTop = 40;
constexpr double kRedThreeBoxWidthCards = 2.2;
constexpr double kRedThreeBoxHeightCards = 1.1;

// Floors rather than truncates, so negative values also move left or up: at 15 twips per pixel 100
// becomes 90 and -1 becomes -15.
int snap(double twips, int tpp) {
    if (tpp <= 0) return static_cast<int>(twips);
    return static_cast<int>(std::floor(twips / tpp)) * tpp;
}

}  // namespace

void computeScale(TableLayout& layout, int screenWidth, int screenHeight, int tppX, int tppY) {
    layout.screenWidth = screenWidth;
    layout.screenHeight = screenHeight;
    layout.tppX = tppX > 0 ? tppX : static_cast<int>(kDesignTwipsPerPixel);
    layout.tppY = tppY > 0 ? tppY : static_cast<int>(kDesignTwipsPerPixel);
    const int w = static_cast<int>(std::lround(static_cast<double>(screenWidth) / layout.tppX));
    const int h = static_cast<int>(std::lround(static_cast<double>(screenHeight) / layout.tppY));
    layout.widthPx = w;
    layout.heightPx = h;
    // Scales turn design twips into real twips, so they carry the pixel size too: 1024 pixels at
    // 15 twips give 1.6, and a near-design screen at 12 twips gives 0.8.
    const double pixelX = layout.tppX / kDesignTwipsPerPixel;
    const double pixelY = layout.tppY / kDesignTwipsPerPixel;
    if (w >= kNearDesignMinWidth && w <= kNearDesignMaxWidth && h >= kNearDesignMinHeight &&
        h <= kNearDesignMaxHeight) {
        layout.scaleX = pixelX;
        layout.scaleY = pixelY;
    } else {
        layout.scaleX = w / kDesignWidthPx * pixelX;
        layout.scaleY = h / kDesignHeightPx * pixelY;
    }
    // Only the horizontal scale is capped. At 15 twips per pixel it stops growing at 1392 pixels
    // of width, and the font scale below uses the capped value.
    layout.scaleX = std::min(layout.scaleX, kMaxScaleX);
    layout.fontScale = std::min(layout.scaleX, layout.scaleY);
    // For 1000 x 1000 pixels at 15 twips the scales are 1.5625 and about 2.083, and the font gets
    // 1.5625 plus an eighth of the difference, about 1.628.
    if (screenHeight * kSquarishRatio > screenWidth)
        layout.fontScale = layout.scaleX + (layout.scaleY - layout.scaleX) / kPortraitFontShare;
    layout.portraitScreen = w < h;
}

int snapX(const TableLayout& layout, double twips) {
    return snap(twips, layout.tppX);
}

int snapY(const TableLayout& layout, double twips) {
    return snap(twips, layout.tppY);
}

int designX(const TableLayout& layout, double designTwips) {
    return snapX(layout, designTwips * layout.scaleX);
}

int designY(const TableLayout& layout, double designTwips) {
    return snapY(layout, designTwips * layout.scaleY);
}

// The limit is applied before the conversion, so a huge value cannot overflow the int. There is no
// lower limit: negative positions pass through.
int roundTwips(double twips) {
    return static_cast<int>(std::min(std::nearbyint(twips), static_cast<double>(kMaxTwips)));
}

// The piles stand exactly at their scaled design places; a card on a pile lies there.
Point stockpilePosition(const TableLayout& layout) {
    return {roundTwips(kStockpileLeft * layout.scaleX), roundTwips(kPilesTop * layout.scaleY)};
}

Point discardPilePosition(const TableLayout& layout) {
    return {roundTwips(kDiscardPileLeft * layout.scaleX), roundTwips(kPilesTop * layout.scaleY)};
}

// The meld areas are not snapped: their sizes enter the overflow arithmetic of the melds.
Rect meldAreaRect(const TableLayout& layout, int team) {
    Rect area;
    area.top = roundTwips(kMeldAreaTop * layout.scaleY);
    area.height = roundTwips(kMeldAreaHeight * layout.scaleY);
    // Halves the real screen, so the cap on scaleX does not narrow the areas. With 15360 twips and
    // scale 1.6, team 0 gets left 50 and width 7616, team 1 left 7680 and width 7648.
    const int half = layout.screenWidth / 2;
    if (team == 0) {
        area.left = kTeam0MeldLeft;
        area.width = roundTwips(half - kTeam0RightMargin * layout.scaleX);
    } else {
        area.left = half;
        area.width = roundTwips(half - kTeam1RightMargin * layout.scaleX);
    }
    return area;
}

Rect redThreeBoxRect(const TableLayout& layout) {
    return {designX(layout, kRedThreeBoxLeft), designY(layout, kRedThreeBoxTop),
            snapX(layout, kRedThreeBoxWidthCards * layout.cardWidth),
            snapY(layout, kRedThreeBoxHeightCards * layout.cardHeight)};
}

void computeRegions(TableLayout& layout) {
    layout.stockpile = stockpilePosition(layout);
    layout.discardPile = discardPilePosition(layout);
    layout.meldArea[0] = meldAreaRect(layout, 0);
    layout.meldArea[1] = meldAreaRect(layout, 1);
    // Index 2 is the red three box, not a team's area; loops over teams must stop before it.
    layout.meldArea[2] = redThreeBoxRect(layout);
}

}  // namespace ridavez
