#pragma once

// Each family of textures lists its recipes: the tile's place in the strip and the
// procedure that draws it from its own seeded generator.

#include <QImage>

#include <vector>

#include "model/random.h"

namespace ridavez {

struct TextureRecipe {
    int index;  // 1..62, as in the Preferences list
    // Draws the tile `density` times as large (device pixels per pixel of the plain tile):
    // the same drawing, finer.
    QImage (*draw)(Random& random, int density);
};

std::vector<TextureRecipe> earthTextures();     // paper, stone, water, weather, fields
std::vector<TextureRecipe> skyTextures();       // night skies, light and fancy
std::vector<TextureRecipe> clothTextures();     // fabrics, knits and patterns
std::vector<TextureRecipe> woodworkTextures();  // wood, paper goods, walls

}  // namespace ridavez
