#pragma once

// The program's picture files, each read once from the application folder, and the
// rectangles cut out of them with their mask colour made transparent. Cutting the same
// rectangle again costs a hash look-up, so the core may hand out pictures freely.

#include <QDir>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "model/port.h"

namespace ridavez {

class PictureCache {
  public:
    explicit PictureCache(const QDir& folder) : folder_(folder) {}

    // The rectangle with its mask colour transparent; a null pixmap when the file is
    // missing or unreadable, or the rectangle lies outside it (lastError() says which).
    QPixmap clip(const PictureClip& picture);
    // The rectangle as drawn, without a mask (textures, the scroll pictures).
    QImage plainClip(const PictureClip& picture);
    // The whole file, read once.
    const QImage& picture(const QString& file);

    const QString& lastError() const { return lastError_; }
    QDir folder() const { return folder_; }

  private:
    QImage cut(const PictureClip& picture);

    QDir folder_;
    QHash<QString, QImage> files_;
    QHash<QString, QPixmap> clips_;
    QString lastError_;
};

// Every pixel of the mask colour becomes fully transparent.
QImage withMaskTransparent(const QImage& picture, QRgb maskColour);

}  // namespace ridavez
