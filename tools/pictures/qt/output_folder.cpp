/*
 * Writes pictures and text into one folder and keeps the message of the latest failure, which a
 * later success does not clear.
 */
#include "tools/pictures/qt/output_folder.h"

#include <QFile>
#include <QImageWriter>

namespace ridavez {

bool OutputFolder::writePicture(const QString& name, const QImage& picture) {
    // Naming the format keeps the suffix from choosing it.
    QImageWriter writer(dir_.filePath(name), "png");
    if (!writer.write(picture)) {
        error_ = QStringLiteral("cannot write %1: %2").arg(writer.fileName(), writer.errorString());
        return false;
    }
    return true;
}

bool OutputFolder::writeText(const QString& name, const QByteArray& text) {
    QFile file(dir_.filePath(name));
    // A count short of the whole text is a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        error_ = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

}  // namespace ridavez
