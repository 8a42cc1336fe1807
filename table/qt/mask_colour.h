#pragma once

// Which colour of a picture is see-through. Every card, back and movement frame masks
// mid grey; the ridavez signs, cut from their own file, mask pure green.

#include <QColor>
#include <QString>

namespace ridavez {

inline constexpr QRgb kCardMaskColour = 0xff808080;  // red, green and blue 128
inline constexpr QRgb kSignMaskColour = 0xff00ff00;  // pure green
inline constexpr char kSignPictureFile[] = "43.crd";

inline QRgb maskColourOf(const QString& pictureFile) {
    return pictureFile == QLatin1String(kSignPictureFile) ? kSignMaskColour : kCardMaskColour;
}

}  // namespace ridavez
