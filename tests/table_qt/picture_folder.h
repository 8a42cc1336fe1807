#pragma once

// A throw-away application folder with small picture files whose pixels the tests know:
// "64.crd" a 24 x 16 card sheet piece with mid-grey corners of 3 x 3, "43.crd" a sign on pure
// green, "5.crd" a texture strip whose 20 x 10 tile is red on the left, blue on the right.

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

namespace ridavez {

inline const QColor kFaceColour(250, 250, 250);
inline const QColor kGrey(128, 128, 128);
inline const QColor kGreen(0, 255, 0);
inline const QColor kTileColour(200, 30, 30);
inline const QColor kTileRightColour(30, 30, 200);

class PictureFolder {
  public:
    PictureFolder() {
        // Two cells of 12 x 16: grey in each cell's 3 x 3 corners, face colour elsewhere.
        QImage sheet(24, 16, QImage::Format_RGB32);
        sheet.fill(kFaceColour);
        for (int cell = 0; cell < 2; ++cell) {
            for (int x : {0, 9}) {
                for (int y : {0, 13})
                    fillSquare(sheet, cell * 12 + x, y, 3, kGrey);
            }
        }
        sheet.save(dir.filePath("64.crd"), "PNG");

        QImage sign(8, 8, QImage::Format_RGB32);
        sign.fill(kGreen);
        sign.setPixelColor(4, 4, kGrey);
        sign.save(dir.filePath("43.crd"), "PNG");

        QImage strip(20, 10, QImage::Format_RGB32);
        strip.fill(kTileColour);
        for (int y = 0; y < 10; ++y) {
            for (int x = 10; x < 20; ++x)
                strip.setPixelColor(x, y, kTileRightColour);
        }
        strip.save(dir.filePath("5.crd"), "PNG");
    }
    QTemporaryDir dir;

  private:
    static void fillSquare(QImage& image, int left, int top, int size, const QColor& colour) {
        for (int y = top; y < top + size; ++y) {
            for (int x = left; x < left + size; ++x)
                image.setPixelColor(x, y, colour);
        }
    }
};

}  // namespace ridavez
