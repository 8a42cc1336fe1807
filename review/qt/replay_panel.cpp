/*
 * Builds and runs the floating replay controls. Mouse clicks, keys and the speed bar all end in
 * the same Qt signals, whose handlers change g_.replay and nothing else. Each showing dresses the
 * buttons first, then sets the bar and lays out the parts, because the layout is measured from the
 * buttons' size hints. Dragging is shared by the panel and its caption through one stored offset,
 * which exists only while a drag is on.
 */
#include "review/qt/replay_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

#include "model/table_state.h"
#include "review/replay_controls.h"
#include "table/qt/picture_cache.h"

namespace ridavez {

namespace {

constexpr char kReverseTip[] = "Reverse one trick";
constexpr char kStopTip[] = "Stop";
constexpr char kForwardTip[] = "Forward";
// The margin and gap are in layout pixels and grow with the enlargement in layOut; the two line
// widths are used as they are.
constexpr int kMargin = 6;
constexpr int kGap = 4;
constexpr int kLineWidth = 2;
constexpr int kFocusedLineWidth = 4;
const QColor kPanelColour(192, 192, 192);

PictureClip clipOf(const CardSheet& sheet, const PixelRect& rect) {
    return PictureClip{sheet.file, rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

ReplayPanel::ReplayPanel(GameState& g, PictureCache& pictures, QWidget* table)
    : QFrame(table),
      g_(g),
      pictures_(pictures),
      reverse_(new QToolButton(this)),
      stop_(new QToolButton(this)),
      forward_(new QToolButton(this)),
      speed_(new QScrollBar(Qt::Horizontal, this)),
      caption_(new QLabel(QString::fromLatin1(kReplaySpeedCaption), this)) {
    setObjectName(QStringLiteral("ReplayFrame3D"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(kLineWidth);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral(
        "Replay: Left goes back a move, Space stops, Right goes on, Up and Down change the speed"));
    // A child widget does not paint its own background unless asked, so without this the panel
    // colour set below would not show.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kPanelColour);
    setPalette(palette);
    reverse_->setAccessibleName(QStringLiteral("Back one move (Left)"));
    stop_->setAccessibleName(QStringLiteral("Stop (Space)"));
    forward_->setAccessibleName(QStringLiteral("Go on (Right)"));
    speed_->setAccessibleName(QStringLiteral("Replay speed (Up and Down)"));
    reverse_->setObjectName(QStringLiteral("BackCommand3D"));
    stop_->setObjectName(QStringLiteral("StopCommand3D"));
    forward_->setObjectName(QStringLiteral("ForwardCommand3D"));
    speed_->setObjectName(QStringLiteral("ReplayScroll"));
    caption_->setAlignment(Qt::AlignCenter);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    // The unscaled font is kept as the base for setEnlargement, so that repeated changes do not
    // multiply up.
    captionFont_ = bold;
    caption_->installEventFilter(this);
    speed_->setRange(kSlowestReplaySpeed, kFastestReplaySpeed);
    speed_->setPageStep(kReplaySpeedPage);
    speed_->setSingleStep(1);
    // A click on a button must not take the focus from the panel, or keyPressEvent would stop
    // receiving the keys.
    for (QToolButton* button : {reverse_, stop_, forward_})
        button->setFocusPolicy(Qt::NoFocus);
    connect(reverse_, &QToolButton::clicked, this, [this] { pressReplayReverse(g_.replay); });
    connect(stop_, &QToolButton::clicked, this, [this] { pressReplayStop(g_.replay); });
    connect(forward_, &QToolButton::clicked, this, [this] { pressReplayForward(g_.replay); });
    connect(speed_, &QScrollBar::valueChanged, this,
            [this](int value) { setReplaySpeed(g_.replay, value); });
    hide();
}

// Runs at each showing, so a changed card sheet, tool tip setting or screen density is picked up
// then.
void ReplayPanel::dressButtons() {
    const CardSheet& sheet = g_.layout.sheet;
    const bool tips = g_.settings.toolTipsOn != 0;
    const std::pair<QToolButton*, std::pair<PixelRect, const char*>> buttons[] = {
        {reverse_, {sheet.reverse, kReverseTip}},
        {stop_, {sheet.stop, kStopTip}},
        {forward_, {sheet.forward, kForwardTip}}};
    for (const auto& [button, look] : buttons) {
        const qreal deviceRatio = devicePixelRatioF();
        // At enlargement 1.5 on a screen of device ratio 2 the factor is 3; with the ratio then
        // set to 2, the picture takes up 1.5 times its layout size.
        QPixmap picture = pictures_.clip(clipOf(sheet, look.first), enlargement_ * deviceRatio);
        // Cut for the enlarged layout at the device's density, shown over as many of the
        // panel's own pixels as the enlarged layout gives it.
        picture.setDevicePixelRatio(deviceRatio);
        button->setIcon(QIcon(picture));
        button->setIconSize(picture.deviceIndependentSize().toSize());
        button->setToolTip(tips ? QString::fromLatin1(look.second) : QString());
    }
}

void ReplayPanel::setEnlargement(qreal enlargement) {
    // A factor of zero or less would leave no usable sizes, so the last good one stays. Only the
    // caption's font changes here; pictures and spacing follow at the next showWithSpeed.
    if (enlargement <= 0 || enlargement == enlargement_) return;
    enlargement_ = enlargement;
    QFont font = captionFont_;
    // A QFont is sized either in points or in pixels and gives -1 for the other, so just one of
    // these two lines takes effect.
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * enlargement);
    if (font.pixelSize() > 0) font.setPixelSize(qRound(font.pixelSize() * enlargement));
    caption_->setFont(font);
}

// Three buttons side by side, the speed bar and its caption under them.
void ReplayPanel::layOut() {
    const int margin = qRound(kMargin * enlargement_);
    const int gap = qRound(kGap * enlargement_);
    // The buttons share the present width but do not go below their size hint. With width 200 and
    // enlargement 1 each may get (200 - 12 - 8) / 3 = 60 pixels.
    const int buttonWidth =
        std::max(reverse_->sizeHint().width(), (width() - 2 * margin - 2 * gap) / 3);
    const int buttonHeight = reverse_->sizeHint().height();
    int left = margin;
    for (QToolButton* button : {reverse_, stop_, forward_}) {
        button->setGeometry(left, margin, buttonWidth, buttonHeight);
        left += buttonWidth + gap;
    }
    const int rowTop = margin + buttonHeight + gap;
    const int barHeight = qRound(speed_->sizeHint().height() * enlargement_);
    // After the loop `left` is one gap past the last button, hence the subtraction. In the example
    // it is 198, so the bar is 188 wide and the panel comes out at 200 again.
    speed_->setGeometry(margin, rowTop, left - gap - margin, barHeight);
    caption_->setGeometry(margin, rowTop + barHeight, left - gap - margin,
                          caption_->sizeHint().height());
    resize(left - gap + margin, caption_->geometry().bottom() + margin);
}

void ReplayPanel::showWithSpeed(int speedValue, const QRect& designPlace) {
    dressButtons();
    {
        // Without the blocker, setting the bar would fire valueChanged and write a pace back into
        // the replay figures.
        const QSignalBlocker quiet(speed_);
        speed_->setValue(speedValue);
    }
    // Only the first showing uses the given place; later ones keep the spot the player dragged the
    // panel to.
    if (!placed_) {
        resize(designPlace.size());
        move(designPlace.topLeft());
        placed_ = true;
    }
    layOut();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

// Keys go through click() and triggerAction(), so they take the same path as the mouse. The slider
// keeps its value in range: Page Up at 95 stops at 100.
void ReplayPanel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            reverse_->click();
            break;
        case Qt::Key_Space:
            stop_->click();
            break;
        case Qt::Key_Right:
            forward_->click();
            break;
        case Qt::Key_Up:
            speed_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_Down:
            speed_->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_PageUp:
            speed_->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case Qt::Key_PageDown:
            speed_->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        default:
            // Returning here skips accept(), so a key the panel does not use can travel on to the
            // table.
            QFrame::keyPressEvent(event);
            return;
    }
    event->accept();
}

// The panel holding the keys shows it by a deeper, wider frame.
void ReplayPanel::focusInEvent(QFocusEvent* event) {
    setFrameShadow(QFrame::Sunken);
    // The frame is drawn inside the panel's edge, and at enlargement 1 its 4 pixels fit in the
    // margin of 6, so nothing is laid out again.
    setLineWidth(kFocusedLineWidth);
    QFrame::focusInEvent(event);
}

void ReplayPanel::focusOutEvent(QFocusEvent* event) {
    setFrameShadow(QFrame::Raised);
    setLineWidth(kLineWidth);
    QFrame::focusOutEvent(event);
}

// The table takes the keys back when the replay is over.
void ReplayPanel::hideEvent(QHideEvent* event) {
    // Only a panel that holds the focus hands it over; otherwise hiding would pull the keys away
    // from another widget.
    if (hasFocus() && parentWidget() != nullptr) parentWidget()->setFocus(Qt::OtherFocusReason);
    QFrame::hideEvent(event);
}

void ReplayPanel::dragFrom(const QPoint& globalPoint) {
    // The offset mixes screen and table coordinates on purpose. Pointer (500, 400) with the panel
    // at (100, 50) stores (400, 350); a move to (520, 390) then gives (120, 40).
    dragPoint_ = globalPoint - pos();
}

void ReplayPanel::dragTo(const QPoint& globalPoint) {
    if (!dragPoint_) return;
    QPoint to = globalPoint - *dragPoint_;
    if (const QWidget* table = parentWidget()) {
        // The whole panel stays on the table. The inner max covers a table smaller than the panel:
        // std::clamp needs an upper bound not below the lower, and the panel then rests at 0.
        to.setX(std::clamp(to.x(), 0, std::max(0, table->width() - width())));
        to.setY(std::clamp(to.y(), 0, std::max(0, table->height() - height())));
    }
    move(to);
}

void ReplayPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragFrom(event->globalPosition().toPoint());
}

void ReplayPanel::mouseMoveEvent(QMouseEvent* event) {
    // Move events report no single button, so the set of held buttons is tested instead.
    if ((event->buttons() & Qt::LeftButton) != 0) dragTo(event->globalPosition().toPoint());
}

void ReplayPanel::mouseReleaseEvent(QMouseEvent*) {
    // Releasing whichever button ends the drag; later moves find no offset and do nothing.
    dragPoint_.reset();
}

// The caption drags the panel as its frame does.
bool ReplayPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != caption_) return QFrame::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The handlers read global positions, so an event aimed at the caption needs no
            // conversion. Returning true stops it from going on to the caption as well.
            mousePressEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent*>(event));
            return true;
        default:
            return QFrame::eventFilter(watched, event);
    }
}

}  // namespace ridavez
