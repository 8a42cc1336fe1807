#pragma once

// The program's picture files, each read once from the application folder, and the
// rectangles cut out of them with their mask colour made transparent. Cutting the same
// rectangle again costs a hash look-up, so the core may hand out pictures freely.
//
// A picture can be asked for at a density: device pixels per pixel of the file. A file
// may come with denser versions of itself, "N@2x.crd" and "N@3x.crd" beside "N.crd", the
// same drawing at two and three times the size. The clip is cut from the least dense
// version that is at least as dense as asked (else the densest there is), brought to the
// exact density with smooth scaling, and marked with that device pixel ratio, so it still
// covers the rectangle's own size on the table but is drawn at the screen's resolution.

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
    QPixmap clip(const PictureClip& picture, qreal density = 1.0);
    // The rectangle as drawn, without a mask (textures, the scroll pictures). At a density,
    // cut from the version of the file the clip would be cut from and marked with that
    // version's density, not brought to the density asked.
    QImage plainClip(const PictureClip& picture, qreal density = 1.0);
    // The whole file, read once.
    const QImage& picture(const QString& file);
    // The whole file in its best version for drawing at `density` device pixels per
    // pixel of the file (the file itself when it has no denser versions).
    const QImage& densePicture(const QString& file, qreal density);

    const QString& lastError() const { return lastError_; }
    QDir folder() const { return folder_; }

    // The densities beyond 1 at which a file may be found.
    static constexpr int kDensities[] = {2, 3};
    // "12.crd" at density 2 is "12@2x.crd".
    static QString denseName(const QString& file, int density);

  private:
    QImage cut(const PictureClip& picture);
    // 1, or the density of the version of the file to draw from at `density`.
    int bestDensity(const QString& file, qreal density);
    // The rectangle in the version of its file `density` times as dense.
    static PictureClip denserClip(const PictureClip& picture, int density);
    // The rectangle cut at `density`, from the best version of its file.
    QImage denseCut(const PictureClip& picture, qreal density);

    QDir folder_;
    QHash<QString, QImage> files_;
    QHash<QString, QPixmap> clips_;
    QString lastError_;
};

// Every pixel of the mask colour becomes fully transparent.
QImage withMaskTransparent(const QImage& picture, QRgb maskColour);

}  // namespace ridavez
