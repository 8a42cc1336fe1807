#pragma once

// The table's surface: its colour, the chosen texture tiled over it (with scattered extra
// copies for the irregular textures) and the label colours that read well on it.

#include <vector>

#include "model/port.h"

namespace ridavez {

struct GameState;

struct LabelColours {
    int text = 0;    // messages, F-key labels, score header and line, meld captions
    int notice = 0;  // frozen-pile notice, pile counters
    int names = 0;   // seat name labels
    bool operator==(const LabelColours&) const = default;
};

inline constexpr int kTextureWidthPx = 120;
inline constexpr int kTextureHeightPx = 100;
inline constexpr int kScatteredCopies = 40;

// The texture's tile in "5.crd" (no file for texture 0).
PictureClip textureTile(int textureIndex);
bool texturesScatter(int textureIndex);
bool lightTexture(int textureIndex);
LabelColours labelColoursFor(int textureIndex);
// Random places for the extra copies, drawn from the game's generator.
std::vector<SurfacePoint> scatteredCopies(GameState& g);
// Paints the surface and recolours the labels, once per texturePending.
void paintTableSurface(GameState& g, Port& port);

}  // namespace ridavez
