#pragma once

// The table textures of "5.crd": 62 tiles of 120 x 100 pixels side by side, tile k
// (1..62) at x = (k - 1) * 120, named as the Preferences list names them.

#include <string_view>

namespace ridavez {

inline constexpr int kTextureCount = 62;
inline constexpr int kTextureWidth = 120;
inline constexpr int kTextureHeight = 100;

// Name of texture 1..62 in the Preferences list.
std::string_view textureName(int index);

// Whether the table writes black labels on this texture (a light surface) rather than
// yellow ones (a dark surface); each tile is drawn to suit its labels.
bool textureIsLight(int index);

// Whether the table scatters extra copies of the tile at random places over the tiling;
// such a tile must look the same wherever a copy of it lands.
bool textureIsScattered(int index);

}  // namespace ridavez
