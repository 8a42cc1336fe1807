#pragma once

// The score card panel: the card's picture stretched to the panel, its corners clear, and
// the writing laid over it so that only the dark text shows on the card.

#include <QFont>
#include <QImage>
#include <QSize>

#include "model/port.h"

namespace ridavez {

inline constexpr char kScoreCardPictureFile[] = "score-card.png";

// The writing alone: black on white, in the box's font, with its ruled lines. At a
// density above 1 the image holds that many device pixels per pixel (and says so), so the
// text is drawn at the screen's resolution.
QImage drawScoreCardText(const ScoreCardDrawing& card, const QFont& font, qreal density = 1.0);
// The finished card at the panel's size in pixels, drawn at `density` device pixels per
// pixel; null when the picture is null.
QImage drawScoreCard(const QImage& picture, QSize panel, const ScoreCardDrawing& card,
                     const QFont& font, qreal density = 1.0);

}  // namespace ridavez
