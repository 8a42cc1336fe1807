/*
 * Turns the alpha of a drawing into a soft, coloured glow on an image of the same size. haloOf
 * copies the coverage of one rectangle into a float array, blurs it along the rows, transposes it,
 * blurs again and transposes it back, so a single row blur serves both directions. The result is
 * boosted, tinted and written to a new image, and the layer itself is left as it was.
 */
#include "tools/pictures/qt/glow.h"

#include <algorithm>
#include <vector>

namespace ridavez {

namespace {

constexpr int kBlurPasses = 3;  // three box blurs come close to a gaussian

// Slides a window of 2 * radius + 1 values along the row, adding the value that enters and taking
// off the one that leaves. Past either end the edge value counts again: with radius 1, the row 0 0
// 3 0 becomes 0 1 1 1.
void boxBlurRows(std::vector<float>& values, int width, int height, int radius) {
    std::vector<float> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        float* line = values.data() + static_cast<std::ptrdiff_t>(y) * width;
        float sum = 0;
        for (int x = -radius; x <= radius; ++x)
            sum += line[std::clamp(x, 0, width - 1)];
        for (int x = 0; x < width; ++x) {
            row[static_cast<std::size_t>(x)] = sum / static_cast<float>(2 * radius + 1);
            sum += line[std::min(x + radius + 1, width - 1)] - line[std::max(x - radius, 0)];
        }
        // The running sum still needs the unblurred values, so the row is written back once it is
        // finished.
        std::copy(row.begin(), row.end(), line);
    }
}

std::vector<float> transposed(const std::vector<float>& values, int width, int height) {
    std::vector<float> result(values.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            result[static_cast<std::size_t>(x) * height + y] =
                values[static_cast<std::size_t>(y) * width + x];
        }
    }
    return result;
}

}  // namespace

QImage haloOf(const QImage& layer, const QRect& area, int radius, const QColor& colour) {
    const QRect box = area.intersected(layer.rect());
    const int w = box.width();
    const int h = box.height();
    std::vector<float> alpha(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(box.top() + y));
        for (int x = 0; x < w; ++x) {
            alpha[static_cast<std::size_t>(y) * w + x] =
                static_cast<float>(qAlpha(line[box.left() + x])) / 255.0f;
        }
    }
    for (int pass = 0; pass < kBlurPasses; ++pass)
        boxBlurRows(alpha, w, h, radius);
    alpha = transposed(alpha, w, h);
    for (int pass = 0; pass < kBlurPasses; ++pass)
        boxBlurRows(alpha, h, w, radius);
    alpha = transposed(alpha, h, w);

    QImage halo(layer.size(), QImage::Format_ARGB32_Premultiplied);
    halo.fill(Qt::transparent);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(halo.scanLine(box.top() + y));
        for (int x = 0; x < w; ++x) {
            // Blurring thins the coverage, so it is lifted again: 0.5 becomes 0.8, and from 0.625
            // up it is full.
            const float a = std::min(1.0f, alpha[static_cast<std::size_t>(y) * w + x] * 1.6f);
            const int alphaByte = static_cast<int>(a * colour.alphaF() * 255.0f);
            line[box.left() + x] =
                qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), alphaByte));
        }
    }
    return halo;
}

}  // namespace ridavez
