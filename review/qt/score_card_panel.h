#pragma once

// The score card panel: the card's picture stretched to the panel, its corners clear, and
// the writing laid over it so that only the dark text shows on the card.

#include <QFont>
#include <QImage>
#include <QSize>

#include "model/port.h"

namespace ridavez {

inline constexpr char kScoreCardPictureFile[] = "score-card.png";

// The writing alone: black on white, in the box's font, with its ruled lines.
QImage drawScoreCardText(const ScoreCardDrawing& card, const QFont& font);
// The finished card at the panel's size in pixels; null when the picture is null.
QImage drawScoreCard(const QImage& picture, QSize panel, const ScoreCardDrawing& card,
                     const QFont& font);

}  // namespace ridavez
