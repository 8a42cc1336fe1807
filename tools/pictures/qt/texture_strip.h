#pragma once

// The texture strip "5.crd": all 62 tiles side by side.

#include <QImage>
#include <QString>

namespace ridavez {

// Returns a null image and sets `error` when the recipes do not cover every tile once.
QImage drawTextureStrip(QString& error);

}  // namespace ridavez
