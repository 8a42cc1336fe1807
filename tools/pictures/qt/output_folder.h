#pragma once

// The folder the generated data files are written to. Pictures are PNG whatever their
// name says: the game reads "64.crd" and the other sheets as images.

#include <QDir>
#include <QImage>
#include <QString>

namespace ridavez {

class OutputFolder {
  public:
    explicit OutputFolder(QDir dir) : dir_(std::move(dir)) {}

    // Each returns false and leaves a message in error() when the file cannot be written.
    bool writePicture(const QString& name, const QImage& picture);
    bool writeText(const QString& name, const QByteArray& text);

    const QString& error() const { return error_; }

  private:
    QDir dir_;
    QString error_;
};

}  // namespace ridavez
