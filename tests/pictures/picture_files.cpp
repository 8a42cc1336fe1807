/*
 * Loads pictures from the folder the build names in RIDAVEZ_PICTURE_DIR and measures rectangles of
 * them pixel by pixel, with right and bottom edges exclusive.
 */
#include "tests/pictures/picture_files.h"

#include <QDir>

namespace ridavez::test {

QString picturePath(const QString& name) {
    return QDir(QStringLiteral(RIDAVEZ_PICTURE_DIR)).filePath(name);
}

QImage loadPicture(const QString& name) {
    QImage image;
    // The format is given outright because names such as 9.crd do not say PNG.
    image.load(picturePath(name), "png");
    return image.convertToFormat(QImage::Format_RGB32);
}

double meanLuma(const QImage& image, const PixelRect& rect) {
    double sum = 0;
    for (int y = rect.y; y < rect.bottom(); ++y) {
        for (int x = rect.x; x < rect.right(); ++x)
            sum += qGray(image.pixel(x, y));
    }
    // The rectangle must not be empty: zero area would give 0/0, which is NaN.
    return sum / (static_cast<double>(rect.width) * rect.height);
}

int countColour(const QImage& image, const PixelRect& rect, QRgb colour) {
    int count = 0;
    for (int y = rect.y; y < rect.bottom(); ++y) {
        for (int x = rect.x; x < rect.right(); ++x) {
            if (pixelAt(image, x, y) == colour) ++count;
        }
    }
    return count;
}

}  // namespace ridavez::test
