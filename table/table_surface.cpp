/*
 * Paints the table's background and picks label colours that suit it. paintTableSurface acts on
 * the layout's texturePending flag, choosing the tile and any scattered copies for the port and
 * then recolouring the labels by whether the texture counts as light or dark. The scattered places
 * come from the game's shared random generator, so a repaint with such a texture also moves the
 * generator on. The small functions about a texture index depend on that index alone.
 */
#include "table/table_surface.h"

#include <algorithm>
#include <array>

#include "model/table_state.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/seat_backs.h"

namespace ridavez {

namespace {

const char* const kTextureFile = "5.crd";
// Textures above this one and the two regular ones tile without scattered copies.
constexpr int kLastScatteredTexture = 18;
constexpr int kRegularTextureA = 9;
constexpr int kRegularTextureB = 11;

// Textures light enough for dark text.
constexpr std::array<int, 30> kLightTextures{1,  2,  3,  4,  5,  6,  7,  11, 12, 13,
                                             14, 15, 16, 27, 30, 37, 38, 40, 41, 42,
                                             43, 44, 46, 49, 50, 51, 52, 53, 55, 57};
// Two light textures on which red would not stand out.
constexpr int kYellowNoticeTextureA = 3;
constexpr int kYellowNoticeTextureB = 14;

// Colours hold blue in the high byte and red in the low one, so 0x0000FF is pure red.
constexpr int kBlack = 0x000000;
constexpr int kYellow = 0x00FFFF;  // 0x00BBGGRR
constexpr int kRed = 0x0000FF;
constexpr int kDarkRed = 0x000080;
constexpr int kGreen = 0x00CC00;

// The frozen notice is missing from this list on purpose of its colour: paintTableSurface gives it
// the notice colour along with the pile counters.
std::vector<std::string> textLabels() {
    std::vector<std::string> names{controlName(kMessageLabel, kCentreMessage),
                                   controlName(kScoreLabel, kScoreHeader),
                                   controlName(kScoreLabel, kScoreLine),
                                   controlName(kMeldCaption, 0), controlName(kMeldCaption, 1)};
    for (int i = 0; i < kFKeyLabelCount; ++i)
        names.push_back(controlName(kFKeyLabel, i));
    return names;
}

// x = Int((extent - tile) * Rnd + 1), drawn again while it is one pixel or less.
int scatteredCoordinate(Random& random, int extent, int tile, int tpp) {
    // With an extent of 9600, a tile of 1800 and 15 twips per pixel, a draw of 0.5 gives 7800 *
    // 0.5 + 1 = 3901, while 0.001 gives 8 and is drawn again.
    for (;;) {
        const int value = static_cast<int>((extent - tile) * random.next() + 1);
        // The second test ends the loop when the tile leaves a pixel or less of room, where no
        // draw could get past tpp.
        if (value > tpp || extent - tile <= tpp) return value;
    }
}

}  // namespace

PictureClip textureTile(int textureIndex) {
    if (textureIndex < 1 || textureIndex > kTextureCount) return {};
    // The tiles stand side by side in one row, so texture 3 starts 2 * 120 = 240 pixels from the
    // left.
    return PictureClip{kTextureFile, (textureIndex - 1) * kTextureWidthPx, 0, kTextureWidthPx,
                       kTextureHeightPx};
}

bool texturesScatter(int textureIndex) {
    return textureIndex >= 1 && textureIndex <= kLastScatteredTexture &&
           textureIndex != kRegularTextureA && textureIndex != kRegularTextureB;
}

bool lightTexture(int textureIndex) {
    // std::array fills slots without a value with 0. Testing for 0 first keeps an untextured table
    // out of the light group even if a number is taken from the list and its size stays at 30.
    return textureIndex != 0 && std::find(kLightTextures.begin(), kLightTextures.end(),
                                          textureIndex) != kLightTextures.end();
}

LabelColours labelColoursFor(int textureIndex) {
    // Dark textures and the plain colour get yellow text, green notices and red names, in the
    // order of the struct's fields.
    if (!lightTexture(textureIndex)) return {kYellow, kGreen, kRed};
    const bool yellowNotice =
        textureIndex == kYellowNoticeTextureA || textureIndex == kYellowNoticeTextureB;
    return {kBlack, yellowNotice ? kYellow : kRed, kDarkRed};
}

// Takes at least 80 numbers from the generator, x before y for each copy. Changing the count or
// the order changes the random results that follow.
std::vector<SurfacePoint> scatteredCopies(GameState& g) {
    const TableLayout& layout = g.layout;
    const int tileWidth = kTextureWidthPx * layout.tppX;
    const int tileHeight = kTextureHeightPx * layout.tppY;
    std::vector<SurfacePoint> points;
    for (int i = 0; i < kScatteredCopies; ++i) {
        const int x = scatteredCoordinate(g.random, layout.screenWidth, tileWidth, layout.tppX);
        const int y = scatteredCoordinate(g.random, layout.screenHeight, tileHeight, layout.tppY);
        points.push_back({x, y});
    }
    return points;
}

void paintTableSurface(GameState& g, Port& port) {
    // Activations without a pending texture stop here, so the scattered copies do not jump to new
    // places each time.
    if (!g.layout.texturePending) return;
    g.layout.texturePending = false;
    const int texture = g.settings.textureIndex;
    const std::vector<SurfacePoint> scattered =
        texturesScatter(texture) ? scatteredCopies(g) : std::vector<SurfacePoint>{};
    port.paintTableSurface(g.settings.tableColor, textureTile(texture), scattered);
    const LabelColours colours = labelColoursFor(texture);
    for (const std::string& name : textLabels())
        port.setControlColor(name, colours.text);
    port.setControlColor(controlName(kScoreLabel, kFrozenNotice), colours.notice);
    port.setControlColor(kStockpileCounter, colours.notice);
    port.setControlColor(kDiscardPileCounter, colours.notice);
    for (int seat = 0; seat < kSeatCount; ++seat)
        port.setControlColor(controlName(kNameLabel, seat), colours.names);
}

}  // namespace ridavez
