/*
 * Looks up a table texture's name, label shade and scattering by its 1-based number, from constant
 * tables that must all keep the same numbering.
 */
#include "tools/pictures/texture_catalogue.h"

#include <algorithm>
#include <array>

namespace ridavez {

namespace {

// Position k - 1 names texture k, so order matters. Names repeat ("love" is 3 and 52, "table" 39
// and 58), so a name alone does not identify a texture.
constexpr std::array<std::string_view, kTextureCount> kNames = {
    "paper",    "storm",    "love",   "pond",   "grass",   "blizzard",  "pebbles", "night",
    "bat",      "space",    "sky",    "wood",   "marble",  "mud",       "stream",  "blue poles",
    "electric", "japan",    "jungle", "lava",   "mars",    "hope",      "moon",    "psycho",
    "vert",     "raindeer", "page",   "link",   "cell",    "pad",       "worm",    "tart",
    "shadow",   "USA",      "bench",  "serge",  "weave",   "skin",      "table",   "wheat",
    "business", "snow",     "straw",  "matrix", "curtain", "mist",      "dust",    "sea",
    "beige",    "ghost",    "blind",  "love",   "pole",    "christmas", "eye",     "Oz",
    "pinyin",   "table",    "top",    "garden", "panel",   "wall",
};

// Texture numbers, not array offsets; a number absent here, even one out of range, counts as dark.
constexpr std::array kLightTextures = {1,  2,  3,  4,  5,  6,  7,  11, 12, 13, 14, 15, 16, 27, 30,
                                       37, 38, 40, 41, 42, 43, 44, 46, 49, 50, 51, 52, 53, 55, 57};

constexpr int kLastScatteredTexture = 18;
constexpr std::array kUnscatteredTextures = {9, 11};

}  // namespace

std::string_view textureName(int index) {
    // Numbers such as 0 or 63 give an empty view instead of reading outside the array.
    if (index < 1 || index > kTextureCount) return {};
    return kNames[static_cast<std::size_t>(index - 1)];
}

bool textureIsLight(int index) {
    return std::find(kLightTextures.begin(), kLightTextures.end(), index) != kLightTextures.end();
}

// So 10 is scattered, while 11 (an exception) and 19 (past the last) are not.
bool textureIsScattered(int index) {
    return index >= 1 && index <= kLastScatteredTexture &&
           std::find(kUnscatteredTextures.begin(), kUnscatteredTextures.end(), index) ==
               kUnscatteredTextures.end();
}

}  // namespace ridavez
