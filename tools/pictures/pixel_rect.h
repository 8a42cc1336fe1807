#pragma once

// A rectangle in whole pixels of a picture file, as the table cuts it.

namespace ridavez {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool contains(const PixelRect& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() &&
               other.bottom() <= bottom();
    }
    bool intersects(const PixelRect& other) const {
        return other.x < right() && x < other.right() && other.y < bottom() && y < other.bottom();
    }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace ridavez
