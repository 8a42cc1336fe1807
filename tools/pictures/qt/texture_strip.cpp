/*
 * Assembles the texture strip in two passes: it first files the families' recipes by index, then
 * draws each tile into its place from left to right. Any failure sets the error text and returns a
 * null image; on success the error text is left untouched.
 */
#include "tools/pictures/qt/texture_strip.h"

#include <QPainter>

#include <array>

#include "tools/pictures/qt/texture_recipes.h"
#include "tools/pictures/texture_catalogue.h"

namespace ridavez {

namespace {

// Each tile draws from its own generator, so changing one texture leaves the others be.
constexpr std::uint64_t kTextureSeedBase = 0x5eed0000;

}  // namespace

QImage drawTextureStrip(QString& error, int density) {
    // Starts as null pointers, which is how a doubled or absent recipe shows up below.
    std::array<QImage (*)(Random&, int), kTextureCount> recipes{};
    for (const auto& family :
         {earthTextures(), skyTextures(), clothTextures(), woodworkTextures()}) {
        for (const TextureRecipe& recipe : family) {
            if (recipe.index < 1 || recipe.index > kTextureCount) {
                error = QStringLiteral("texture %1 is outside the strip").arg(recipe.index);
                return {};
            }
            auto& slot = recipes[static_cast<std::size_t>(recipe.index - 1)];
            if (slot != nullptr) {
                error = QStringLiteral("texture %1 is drawn twice").arg(recipe.index);
                return {};
            }
            slot = recipe.draw;
        }
    }
    QImage strip(kTextureWidth * kTextureCount * density, kTextureHeight * density,
                 QImage::Format_RGB32);
    // The tiles come marked with their density; the strip is placed in plain pixels too.
    strip.setDevicePixelRatio(density);
    QPainter painter(&strip);
    for (int index = 1; index <= kTextureCount; ++index) {
        const auto draw = recipes[static_cast<std::size_t>(index - 1)];
        if (draw == nullptr) {
            error = QStringLiteral("texture %1 has no recipe").arg(index);
            return {};
        }
        // The seed depends only on the index, so a tile gets the same random sequence at every
        // density and in any order of drawing.
        Random random(kTextureSeedBase + static_cast<std::uint64_t>(index));
        painter.drawImage((index - 1) * kTextureWidth, 0, draw(random, density));
    }
    painter.end();
    // Back to 1, so that the caller gets an image measured in its real pixels.
    strip.setDevicePixelRatio(1);
    return strip;
}

}  // namespace ridavez
