/*
 * Loads pictures from one folder and turns rectangles of them into images ready to draw, keeping
 * two caches: whole files by name and finished pixmaps by rectangle and density. A clip request
 * checks the pixmap cache first, then picks a file version, cuts the rectangle in that version's
 * coordinates, clears the mask colour and, if needed, scales. Failures travel as null images or
 * pixmaps, with the reason left in lastError_. A success does not reset that text, so callers test
 * the result for null.
 */
#include "table/qt/picture_cache.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>

#include "table/qt/mask_colour.h"

namespace ridavez {

namespace {

// A density this close to 1 is 1: the file's own pixels are drawn as they are.
constexpr qreal kSameDensity = 1e-3;

// The density is part of the key, so one rectangle drawn at two densities has two entries.
QString clipKey(const PictureClip& picture, qreal density) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(QString::fromStdString(picture.file))
        .arg(picture.left)
        .arg(picture.top)
        .arg(picture.width)
        .arg(picture.height)
        .arg(density);
}

// At least one pixel remains: 1 at density 0.3 rounds to 0, and scaling to an empty size would
// give a null image.
int devicePixels(int pixels, qreal density) {
    return std::max(1, static_cast<int>(std::lround(pixels * density)));
}

// Picture names are plain file names inside the application folder, never paths.
bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String("..") &&
           name != QLatin1String(".");
}

}  // namespace

// The comparison covers alpha as well as colour, so a pixel matches only when all four channels
// equal maskColour. A null picture comes back null.
QImage withMaskTransparent(const QImage& picture, QRgb maskColour) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (line[x] == maskColour) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return result;
}

// The reference points into files_, and a later insertion may move the entries, so use or copy the
// image before asking for another file.
const QImage& PictureCache::picture(const QString& file) {
    auto found = files_.find(file);
    if (found != files_.end()) return *found;
    QImage image;
    if (!isPlainFileName(file)) {
        lastError_ = QStringLiteral("%1 is not a picture file name").arg(file);
    } else {
        // The files keep the game's own ".crd" names, so the format is read from the content.
        QImageReader reader(folder_.filePath(file));
        reader.setDecideFormatFromContent(true);
        image = reader.read();
        if (image.isNull()) {
            lastError_ = QStringLiteral("cannot read the picture file %1: %2")
                             .arg(reader.fileName(), reader.errorString());
        }
    }
    // A missing file is remembered too, so a table without pictures does not retry on
    // every card.
    return *files_.insert(file, image);
}

QImage PictureCache::cut(const PictureClip& picture) {
    const QImage& whole = this->picture(QString::fromStdString(picture.file));
    if (whole.isNull()) return {};
    const QRect wanted(picture.left, picture.top, picture.width, picture.height);
    // The rectangle may touch the edges: in a picture 100 wide, left 90 with width 10 fits and
    // width 11 does not. Zero or negative sizes are refused.
    if (wanted.isEmpty() || !whole.rect().contains(wanted)) {
        lastError_ = QStringLiteral("the rectangle %1, %2, %3 x %4 lies outside %5")
                         .arg(picture.left)
                         .arg(picture.top)
                         .arg(picture.width)
                         .arg(picture.height)
                         .arg(QString::fromStdString(picture.file));
        return {};
    }
    return whole.copy(wanted);
}

QString PictureCache::denseName(const QString& file, int density) {
    // Only the last dot counts, and a name without one gets the suffix at its end.
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QStringLiteral("@%1x").arg(density);
    return dot < 0 ? file + suffix : file.left(dot) + suffix + file.mid(dot);
}

int PictureCache::bestDensity(const QString& file, qreal density) {
    int chosen = 1;
    if (density <= 1.0 + kSameDensity) return chosen;
    // This relies on kDensities rising. At 1.5 the 2x version ends the search; at 2.5 the search
    // goes on to 3x but keeps 2x if 3x is absent.
    for (int version : kDensities) {
        const QString name = denseName(file, version);
        // Checking existence first keeps absent versions out of files_ and lastError_.
        if (!folder_.exists(name) || this->picture(name).isNull()) continue;
        chosen = version;
        if (version >= density - kSameDensity) break;
    }
    return chosen;
}

const QImage& PictureCache::densePicture(const QString& file, qreal density) {
    const int chosen = bestDensity(file, density);
    return picture(chosen == 1 ? file : denseName(file, chosen));
}

PictureClip PictureCache::denserClip(const PictureClip& picture, int density) {
    if (density == 1) return picture;
    PictureClip dense = picture;
    dense.file = denseName(QString::fromStdString(picture.file), density).toStdString();
    dense.left *= density;
    dense.top *= density;
    dense.width *= density;
    dense.height *= density;
    return dense;
}

QImage PictureCache::denseCut(const PictureClip& picture, qreal density) {
    const QString file = QString::fromStdString(picture.file);
    // The mask is looked up under the plain name, whichever version is cut.
    const QRgb mask = maskColourOf(file);
    const int chosen = bestDensity(file, density);
    const QImage piece = cut(denserClip(picture, chosen));
    if (piece.isNull()) return {};
    // The mask goes before the scaling, so the edges blend into clear, not into grey.
    QImage clear = withMaskTransparent(piece, mask);
    // The target comes from the plain size: 71 wide at 1.5 is cut 142 wide from a 2x version and
    // scaled to 107.
    const QSize wanted(devicePixels(picture.width, density), devicePixels(picture.height, density));
    if (clear.size() != wanted) {
        // In premultiplied form clear pixels add no colour to the averages at the edges.
        clear = clear.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    clear.setDevicePixelRatio(density);
    return clear;
}

QPixmap PictureCache::clip(const PictureClip& picture, qreal density) {
    // Snapping near-1 values to exactly 1.0 lets them share a key and makes the equality test
    // below reliable.
    if (std::abs(density - 1.0) < kSameDensity || density <= 0.0) density = 1.0;
    const QString key = clipKey(picture, density);
    auto found = clips_.find(key);
    if (found != clips_.end()) return *found;
    QPixmap pixmap;
    if (density == 1.0) {
        const QImage piece = cut(picture);
        if (!piece.isNull()) {
            pixmap = QPixmap::fromImage(
                withMaskTransparent(piece, maskColourOf(QString::fromStdString(picture.file))));
        }
    } else {
        pixmap = QPixmap::fromImage(denseCut(picture, density));
    }
    // Null pixmaps are stored too, so a failed rectangle is not tried again.
    clips_.insert(key, pixmap);
    return pixmap;
}

QImage PictureCache::plainClip(const PictureClip& picture, qreal density) {
    const int chosen = bestDensity(QString::fromStdString(picture.file), density);
    // Nothing is cached here but the file, so each call cuts a fresh copy.
    QImage piece = cut(denserClip(picture, chosen));
    piece.setDevicePixelRatio(chosen);
    return piece;
}

}  // namespace ridavez
