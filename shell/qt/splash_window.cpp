/*
 * Shows a picture for a limited time and animates it by drawing into its own copy. run() starts
 * the timer and then loops, pumping events through the port; the pumping lets tick() run, which
 * recolours the ring and decides when to finish. Mouse and key handlers only set a flag that
 * tick() reads, so hiding the window and ending the loop happen in one place.
 */
#include "shell/qt/splash_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QRegion>
#include <QScreen>

#include <numbers>

#include "model/port.h"

namespace ridavez {

namespace {

constexpr int kPollMs = 10;
constexpr int kTwipsPerPixel = 15;
const QColor kSplashBackground(0, 255, 255);
const QColor kOutline(0, 0, 255);
// Rounded corners: ellipses of 100 × 100 pixels, so arcs of radius 50.
constexpr int kCornerRadius = 50;
// The ring of arcs: 31 arcs of 0.1 radian, each 0.2 radian after the one before, on a
// circle round the medallion (design twips).
constexpr int kRingArcs = 31;
// Each arc starts 0.2 radian clockwise of the one before, from 6.082 down to 6.082 - 30 × 0.2 =
// 0.082. The 31 steps span 6.2 radians, just under a full circle, so the arcs do not overlap.
constexpr double kFirstArcStart = 6.082;
constexpr double kArcStep = 0.2;
constexpr double kArcLength = 0.1;
// At 15 twips to the pixel the radius is about 25.3 pixels and the centre lies at x = 380, y =
// 39.7.
constexpr int kRingRadiusTwips = 380;
constexpr int kRingCentreXTwips = 5700;
constexpr int kRingCentreYTwips = 596;
constexpr int kMostRed = 255;
constexpr int kMostGreenOrBlue = 200;
// A display of this many bits per pixel or fewer shows the game poorly.
constexpr int kFewestGoodDepth = 7;
constexpr char kColoursText[] =
    "This game works best with 256 colours or more in your screen colour palette.";
constexpr char kColoursTitle[] = "but you can still play with 16 colours";

// Angles in radians counter-clockwise from three o'clock, as Qt's arcs take sixteenths of
// a degree.
int sixteenths(double radians) {
    // The cast cuts off the fraction: 0.1 radian is 91.67 sixteenths and becomes 91.
    return static_cast<int>(radians * 180.0 / std::numbers::pi * 16.0);
}

}  // namespace

SplashWindow::SplashWindow(Port& port, const QImage& picture, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      port_(port),
      picture_(picture.convertToFormat(QImage::Format_RGB32)) {
    // A null picture stays null through the conversion. The stand-by image gives the window a size
    // and drawFrame() something to paint on.
    if (picture_.isNull()) {
        picture_ = QImage(520, 330, QImage::Format_RGB32);
        picture_.fill(kSplashBackground);
    }
    setFixedSize(picture_.size());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kSplashBackground);
    setPalette(palette);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    // The mask cuts the window to the rounded shape, which also hides the square corners of the
    // rectangle that drawFrame() draws.
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    drawFrame();
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::tick);
}

void SplashWindow::drawFrame() {
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kOutline, 1));
    const int right = picture_.width() - 2;
    const int bottom = picture_.height() - 2;
    painter.drawRect(0, 0, right, bottom);
    const int d = 2 * kCornerRadius;
    // Angles run counter-clockwise from three o'clock, so the top left corner starts at 90 degrees
    // and the bottom right at 270, each sweeping 90.
    painter.drawArc(0, 0, d, d, 90 * 16, 90 * 16);
    painter.drawArc(right - d, 0, d, d, 0, 90 * 16);
    painter.drawArc(0, bottom - d, d, d, 180 * 16, 90 * 16);
    painter.drawArc(right - d, bottom - d, d, d, 270 * 16, 90 * 16);
}

void SplashWindow::drawRing() {
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    const double pixels = 1.0 / kTwipsPerPixel;
    const QPointF centre(kRingCentreXTwips * pixels, kRingCentreYTwips * pixels);
    const double radius = kRingRadiusTwips * pixels;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QRandomGenerator& random = *QRandomGenerator::global();
    for (int k = 0; k < kRingArcs; ++k) {
        // bounded() leaves out its upper limit, so the + 1 lets 255 and 200 themselves come up.
        const QColor colour(random.bounded(kMostRed + 1), random.bounded(kMostGreenOrBlue + 1),
                            random.bounded(kMostGreenOrBlue + 1));
        painter.setPen(QPen(colour, 2));
        painter.drawArc(circle, sixteenths(kFirstArcStart - k * kArcStep), sixteenths(kArcLength));
    }
}

void SplashWindow::run() {
    if (QScreen* where = screen()) {
        const QRect area = where->geometry();
        move(area.center() - rect().center());
    }
    // Both clocks are read before the timer starts, because tick() compares against them.
    shownAt_ = port_.tickCount();
    shownAtSeconds_ = port_.timer();
    show();
    raise();
    activateWindow();
    timer_.start();
    while (!finished_) {
        port_.pump();
        // The flag is tested again since pump() may have run the last tick; the pause keeps the
        // loop from spinning.
        if (!finished_) port_.sleepMs(kPollMs);
    }
}

void SplashWindow::tick() {
    ++ticks_;
    drawRing();
    update();
    const bool timeUp = port_.tickCount() - shownAt_ >= kShowMs;
    // A reading lower than the one at the start means the clock has wrapped, and the splash then
    // closes without waiting for the full time.
    const bool pastMidnight = port_.timer() < shownAtSeconds_;
    if (timeUp || pastMidnight || closeAsked_) {
        timer_.stop();
        hide();
        finished_ = true;
    }
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void SplashWindow::mousePressEvent(QMouseEvent*) {
    closeAsked_ = true;
}

void SplashWindow::keyPressEvent(QKeyEvent*) {
    closeAsked_ = true;
}

void SplashWindow::warnAboutColours() {
    if (warned_) return;
    // Set before the message box opens, because closing the box can activate the splash again and
    // would bring the message back.
    warned_ = true;
    const QScreen* where = screen();
    if (where != nullptr && where->depth() <= kFewestGoodDepth) {
        port_.messageBox(kColoursText, kColoursTitle, MessageButtons::ok, MessageIcon::information);
    }
}

bool SplashWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The base class handles the activation first, and its answer is returned unchanged whether or
    // not the message was shown.
    if (event->type() == QEvent::WindowActivate) warnAboutColours();
    return handled;
}

}  // namespace ridavez
