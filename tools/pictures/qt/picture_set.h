#pragma once

// Every picture file of the game, written into one folder.

#include <QDir>
#include <QString>

namespace ridavez {

// Returns false with a message in `error` when the deck cannot be read or a file not
// written.
bool writePictureSet(const QString& deckPath, const QDir& out, QString& error);

}  // namespace ridavez
