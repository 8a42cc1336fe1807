/*
 * Puts the review's two displays on the table window. The score card is rendered to an image and
 * becomes the picture of a window control, while the replay panel is one widget, created with this
 * object and then shown or hidden. Both take their place from the window's layout.
 */
#include "review/qt/qt_review_panels.h"

#include <QPixmap>

#include <cmath>
#include <limits>

#include "review/qt/replay_panel.h"
#include "review/qt/score_card_panel.h"
#include "table/control_names.h"
#include "table/qt/form_can.h"
#include "table/qt/label_item.h"
#include "table/qt/picture_cache.h"
#include "table/qt/shape_item.h"
#include "table/qt/twips.h"

namespace ridavez {

namespace {

// Above every card, however often the cards are raised.
constexpr double kScoreCardZ = std::numeric_limits<double>::max() / 2;

}  // namespace

// The window is the panel's Qt parent and deletes it, so replayPanel_ is a plain pointer and the
// destructor releases nothing.
QtReviewPanels::QtReviewPanels(GameState& g, FormCan& window, PictureCache& pictures)
    : window_(window), pictures_(pictures), replayPanel_(new ReplayPanel(g, pictures, &window)) {}

QtReviewPanels::~QtReviewPanels() = default;

bool QtReviewPanels::showScoreCard(const ScoreCardDrawing& card) {
    const Rect panel = window_.controlGeometry(kScoreCardPanel);
    const LabelItem* box = window_.findLabel(kScoreCardText);
    const QFont font = box != nullptr ? box->font() : window_.font();
    const QImage drawn =
        drawScoreCard(pictures_.picture(QString::fromLatin1(kScoreCardPictureFile)),
                      QSize(twipsToPixels(panel.width), twipsToPixels(panel.height)), card, font,
                      window_.pictureDensity());
    // A null image comes from a missing picture or an empty panel; the control then keeps what it
    // showed.
    if (drawn.isNull()) return false;
    window_.setControlPicture(kScoreCardPanel, QPixmap::fromImage(drawn));
    if (ShapeItem* shape = window_.findShape(kScoreCardPanel)) shape->setZValue(kScoreCardZ);
    return true;
}

void QtReviewPanels::showReplayPanel(bool visible, int speedValue) {
    if (!visible) {
        replayPanel_->hide();
        return;
    }
    // The panel is a widget over the view, so its layout place is enlarged as the view is.
    const double factor = window_.viewMapping().factor;
    // Rounds to the nearest pixel: 201 layout pixels at factor 1.5 give 301.5, so 302.
    const auto onScreen = [factor](int twips) {
        return static_cast<int>(std::lround(twipsToPixels(twips) * factor));
    };
    const Rect place = window_.controlGeometry(kReplayFrame);
    // Must come before showWithSpeed, which cuts the pictures and spaces the controls by this
    // factor.
    replayPanel_->setEnlargement(factor);
    replayPanel_->showWithSpeed(speedValue, QRect(onScreen(place.left), onScreen(place.top),
                                                  onScreen(place.width), onScreen(place.height)));
}

}  // namespace ridavez
