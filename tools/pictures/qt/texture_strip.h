#pragma once

// The texture strip "5.crd": all 62 tiles side by side. At density k ("5@2x.crd", ...)
// every tile is drawn afresh k times as large, the same drawing in finer pixels.

#include <QImage>
#include <QString>

namespace ridavez {

// Returns a null image and sets `error` when the recipes do not cover every tile once.
QImage drawTextureStrip(QString& error, int density = 1);

}  // namespace ridavez
