#include "table/qt/picture_cache.h"

#include <QImageReader>

#include "table/qt/mask_colour.h"

namespace ridavez {

namespace {

QString clipKey(const PictureClip& picture) {
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(QString::fromStdString(picture.file))
        .arg(picture.left)
        .arg(picture.top)
        .arg(picture.width)
        .arg(picture.height);
}

// Picture names are plain file names inside the application folder, never paths.
bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String("..") &&
           name != QLatin1String(".");
}

}  // namespace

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

QPixmap PictureCache::clip(const PictureClip& picture) {
    const QString key = clipKey(picture);
    auto found = clips_.find(key);
    if (found != clips_.end()) return *found;
    const QImage piece = cut(picture);
    QPixmap pixmap;
    if (!piece.isNull()) {
        pixmap = QPixmap::fromImage(
            withMaskTransparent(piece, maskColourOf(QString::fromStdString(picture.file))));
    }
    clips_.insert(key, pixmap);
    return pixmap;
}

QImage PictureCache::plainClip(const PictureClip& picture) {
    return cut(picture);
}

}  // namespace ridavez
