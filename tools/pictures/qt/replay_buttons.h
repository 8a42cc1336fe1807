#pragma once

// The three pictures of the replay panel's buttons: play forward, play backwards, stop.

#include <QImage>
#include <QSize>

namespace ridavez {

enum class ReplayButton { Forward, Reverse, Stop };

// An opaque button face with its symbol, `size` pixels.
QImage drawReplayButton(ReplayButton button, QSize size);

}  // namespace ridavez
