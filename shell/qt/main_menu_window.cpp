/*
 * Shows the main menu full screen in one of two modes: a painting whose hotspots light up under
 * the pointer, or a set of push buttons. open must run first, since layOut works out the scale and
 * layout that painting, mouse and keys depend on. Whatever the input, a choice ends in choose,
 * which only leaves the command in g_.input and sets the busy pointer; the command is not carried
 * out here. hovered_ is 0 when nothing is lit, and buttonsMode_ switches off the hotspot handling.
 */
#include "shell/qt/main_menu_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>

#include <cmath>

#include "model/random.h"
#include "shell/main_menu_commands.h"
#include "shell/menu_button_flight.h"
#include "table/qt/picture_cache.h"
#include "table/qt/qt_port.h"
#include "table/qt/screen_mapping.h"
#include "table/qt/table_font.h"

namespace ridavez {

namespace {

constexpr int kTwipsPerPixel = 15;
const QColor kMenuBackground(0, 64, 64);
const QColor kCaptionColour(255, 255, 0);
constexpr int kCaptionPlateAlpha = 170;
constexpr double kCaptionPoints = 11.25;

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Caption and buttons are made hidden and without geometry; layOut places the buttons and shows
// them if the settings ask for them.
FormCanD::FormCanD(GameState& g, QtPort& port, QWidget* parent)
    : QWidget(parent), g_(g), port_(port), caption_(new QLabel(this)) {
    setWindowTitle(fromUtf8(kMainMenuCaption));
    // Without tracking, move events would come only while a mouse button is held, and nothing
    // would light up on hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    caption_->hide();
    // The yellow caption stands on a dark, half-clear plate so it reads over any part of
    // the painting.
    caption_->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: rgba(0, 0, 0, "
                                           "%2); border-radius: 6px; padding: 1px 6px; }")
                                .arg(kCaptionColour.name())
                                .arg(kCaptionPlateAlpha));
    // The caption can lie over the hotspot it names and would take the click meant for it, so
    // eventFilter passes that click on.
    caption_->installEventFilter(this);
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const MenuButton& design = menuButtons()[i];
        auto* button = new QPushButton(fromUtf8(design.caption), this);
        button->setObjectName(fromUtf8(withoutMnemonic(design.caption)));
        button->hide();
        // Copied so that the handler holds the command itself and does not depend on the loop's
        // reference.
        const MainMenuCommand command = design.command;
        connect(button, &QPushButton::clicked, this, [this, command] { choose(command); });
        buttons_[i] = button;
    }
}

// Gives nullptr for a command without a button. The Escape key uses the result for quit unchecked,
// so the button table must keep an entry for quit.
QPushButton* FormCanD::button(MainMenuCommand command) const {
    for (int i = 0; i < kMenuButtonCount; ++i)
        if (menuButtons()[i].command == command) return buttons_[i];
    return nullptr;
}

QRect FormCanD::pixels(const Rect& twips) const {
    const auto px = [this](int t) { return static_cast<int>(std::lround(t * pixelsPerTwip_)); };
    return QRect(px(twips.left), px(twips.top), px(twips.width), px(twips.height));
}

QRect FormCanD::hotspotRect(int hotspotIndex) const {
    return pixels(layout_.hotspots[hotspotIndex]);
}

QRect FormCanD::paintingRect() const {
    return pixels(layout_.painting);
}

// The start caption is kept for the hotspot's label as well as shown on the first button, which
// therefore has to be the start command's. The geometry is set before layOut, which asks for the
// scale of this very widget.
void FormCanD::open(const std::string& startCaption) {
    startCaption_ = fromUtf8(startCaption);
    buttons_[0]->setText(startCaption_);
    if (QScreen* where = screen()) setGeometry(where->geometry());
    layOut();
    clearHover();
    showFullScreen();
    raise();
    activateWindow();
}

void FormCanD::layOut() {
    // The table's layout screen, scaled up on a screen beyond the layout's limits.
    pixelsPerTwip_ = screenViewMapping(*this).factor / kTwipsPerPixel;
    layout_ = layOutMainMenu(g_.layout);
    const double factor = pixelsPerTwip_ * kTwipsPerPixel;
    const QFont buttonFont = tableFont({"Times New Roman", layout_.buttonPoints * factor, true});
    for (int i = 0; i < kMenuButtonCount; ++i) {
        buttons_[i]->setFont(buttonFont);
        buttons_[i]->setGeometry(pixels(layout_.buttons[i]));
    }
    caption_->setFont(tableFont({"Arial", kCaptionPoints * g_.layout.fontScale * factor, true}));
    // Has to follow the new scale and layout, as it measures the painting's rectangle.
    choosePictures();
    showMenuButtons(g_.settings.showMenuButtons != 0);
}

// The painting and its highlights in the version drawn nearest their size on this screen,
// so a menu shown large is never the plain painting blown up.
void FormCanD::choosePictures() {
    // The density is the painting's width in device pixels over that of the plain picture: a
    // picture 800 wide, shown 1600 wide at a device ratio of 1, asks for density 2. The highlights
    // use the same density so that both match.
    PictureCache& pictures = port_.pictures();
    const QString paintingFile = QString::fromLatin1(kMenuPaintingFile);
    const QString highlightFile = QString::fromLatin1(kMenuHighlightFile);
    const QImage plain = pictures.picture(paintingFile);
    const QImage plainHighlights = pictures.picture(highlightFile);
    const qreal density = plain.isNull() ? 1.0
                                         : paintingRect().width() * devicePixelRatioF() /
                                               static_cast<qreal>(plain.width());
    painting_ = pictures.densePicture(paintingFile, density);
    highlights_ = pictures.densePicture(highlightFile, density);
    // The density actually delivered, as a whole number: highlights 3000 wide against a plain 1000
    // give 3. paintEvent needs it to find the clips in the larger picture.
    highlightDensity_ =
        plainHighlights.isNull() ? 1 : highlights_.width() / plainHighlights.width();
}

void FormCanD::showMenuButtons(bool on) {
    buttonsMode_ = on;
    for (QPushButton* button : buttons_)
        button->setVisible(on);
    if (on) clearHover();
    update();
}

// The buttons fly while the window is still visible. close() calls closeEvent before it returns,
// so the flag needs to be set only around that call.
void FormCanD::closeMenu(bool buttonsFlyAway) {
    if (buttonsFlyAway) movebuttons();
    closingByProgram_ = true;
    close();
    closingByProgram_ = false;
}

// Returns only when the whole flight is over. Each button moves by its own fixed step every frame
// and is left where it ends; the next layOut puts it back.
void FormCanD::movebuttons() {
    if (!buttonsMode_) return;
    Random random(QRandomGenerator::global()->generate64());
    const std::array<FlightStep, kMenuButtonCount> steps =
        buttonFlightSteps(random, width(), height());
    std::int64_t last = port_.tickCount();
    for (int frame = 0; frame < kFlightFrames; ++frame) {
        // Waits out the frame time while still pumping the port.
        while (port_.tickCount() - last < kFlightFrameMs) {
            port_.pump();
            port_.sleepMs(1);
        }
        // Counting starts again from now, so a late frame delays the ones after it instead of
        // making them follow in a rush.
        last = port_.tickCount();
        for (int i = 0; i < kMenuButtonCount; ++i)
            buttons_[i]->move(buttons_[i]->pos() + QPoint(steps[i].dx, steps[i].dy));
    }
}

void FormCanD::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kMenuBackground);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!painting_.isNull()) painter.drawImage(paintingRect(), painting_);
    // The painting stays behind the buttons as well, but highlights belong to the hotspot mode
    // alone.
    if (buttonsMode_ || highlights_.isNull()) return;
    for (int i = 0; i < kMenuHotspotCount; ++i) {
        if (!hotspotLit(i, hovered_)) continue;
        const PictureClip& cell = menuHotspots()[i].highlight;
        // The clips are given in pixels of the plain picture. At density 2, a clip with left 100
        // and width 50 is read from 200 with width 100.
        const int k = highlightDensity_;
        painter.drawImage(hotspotRect(i), highlights_,
                          QRect(cell.left * k, cell.top * k, cell.width * k, cell.height * k));
    }
}

// Repaints only when another object lights up, but moves the caption at every call so that it
// follows the pointer.
void FormCanD::hover(int hotspotIndex, const QPoint& at) {
    const int number = hoveredNumber(hotspotIndex);
    if (number != hovered_) {
        hovered_ = number;
        update();
    }
    caption_->setText(fromUtf8(hotspotCaption(hotspotIndex, startCaption_.toStdString())));
    // The label must have its new size before it is measured for captionPlace, which works in
    // twips; its answer is turned back into pixels.
    caption_->adjustSize();
    const QRect spot = hotspotRect(hotspotIndex);
    const auto twips = [this](int px) {
        return static_cast<int>(std::lround(px / pixelsPerTwip_));
    };
    const TextExtent label{twips(caption_->width()), twips(caption_->height())};
    const MenuPoint place = captionPlace(layout_, hotspotIndex, twips(at.x() - spot.left()),
                                         twips(at.y() - spot.top()), label, g_.layout.scaleY);
    caption_->move(pixels({place.left, place.top, 0, 0}).topLeft());
    caption_->show();
    caption_->raise();
}

void FormCanD::clearHover() {
    if (hovered_ != 0) update();
    hovered_ = 0;
    caption_->hide();
}

// The pointer's pixels are divided by the scale to get twips, the unit in which the layout keeps
// its hotspots.
void FormCanD::mouseMoveEvent(QMouseEvent* event) {
    if (buttonsMode_) return;
    const QPoint at = event->position().toPoint();
    const std::optional<int> spot =
        hotspotAt(layout_, static_cast<int>(std::lround(at.x() / pixelsPerTwip_)),
                  static_cast<int>(std::lround(at.y() / pixelsPerTwip_)));
    if (spot) {
        hover(*spot, at);
    } else {
        clearHover();
    }
}

// Looks up the hotspot under the point of release instead of trusting hovered_, so a click on bare
// painting chooses nothing.
void FormCanD::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || buttonsMode_) return;
    const QPoint at = event->position().toPoint();
    const std::optional<int> spot =
        hotspotAt(layout_, static_cast<int>(std::lround(at.x() / pixelsPerTwip_)),
                  static_cast<int>(std::lround(at.y() / pixelsPerTwip_)));
    if (spot) choose(menuHotspots()[*spot].command);
}

// Every button release on the caption is used up here, but only the left button chooses, and what
// it chooses is the lit object.
bool FormCanD::eventFilter(QObject* watched, QEvent* event) {
    if (watched == caption_ && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) chooseHovered();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Keys with a case of their own are accepted even when they do nothing; the rest go to the base
// class, which decides about them.
void FormCanD::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_F1:
            break;  // no help from F1 here
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (buttonsMode_) {
                // Does nothing when the focus is not on a push button.
                if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) focused->click();
            } else {
                chooseHovered();
            }
            break;
        // Over the painting, Escape has no effect.
        case Qt::Key_Escape:
            // The Quit button is the cancel button.
            if (buttonsMode_) button(MainMenuCommand::quit)->click();
            break;
        case Qt::Key_Up:
        case Qt::Key_Left:
            if (buttonsMode_)
                focusNextPrevChild(false);
            else
                hoverByKey(-1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            if (buttonsMode_)
                focusNextPrevChild(true);
            else
                hoverByKey(1);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

// The painting's objects in turn, for the keys: the start command's second hotspot is
// passed over, as it lights up with the first.
void FormCanD::hoverByKey(int step) {
    // Stays 0 when nothing is lit, so the first key press steps on from the start command.
    int index = 0;
    for (int i = 0; i < kMenuHotspotCount; ++i) {
        if (hovered_ != 0 && hoveredNumber(i) == hovered_) {
            index = i;
            break;
        }
    }
    const int first = kStartHotspots - 1;
    const int count = kMenuHotspotCount - first;
    // All start hotspots count as one place, and the steps wrap round. With two of them and, say,
    // eight hotspots in all, count is 7: one step on from 0 gives 2, one step back gives 7, and
    // one step on from 7 gives 1, which the next line turns into 0. The second % is needed because
    // a remainder in C++ can be negative.
    index = first + ((std::max(index, first) - first + step) % count + count) % count;
    if (index == first) index = 0;
    hover(index, hotspotRect(index).center());
    // The painted objects are not widgets, so a screen reader learns of the lit one through the
    // window's own name. hover has just put the new text in the caption.
    setAccessibleName(caption_->text());
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void FormCanD::chooseHovered() {
    if (buttonsMode_ || hovered_ == 0) return;
    for (const MenuHotspot& spot : menuHotspots()) {
        // A hotspot numbered 0 counts as 1, since 0 in hovered_ means that nothing is lit. The
        // first match decides the command.
        if ((spot.number == 0 ? 1 : spot.number) == hovered_) {
            choose(spot.command);
            return;
        }
    }
}

bool FormCanD::busy() const {
    return port_.busyPointer();
}

// The busy pointer doubles as the mark of a command still pending: further choices are dropped
// until it is cleared, which does not happen in this class.
void FormCanD::choose(MainMenuCommand command) {
    if (busy()) return;
    port_.setBusyPointer(true);
    g_.input.menuCommand = command;
}

// Brings the mouse pointer to the start command. Over the painting the hotspot is lit directly,
// without waiting for a move event.
void FormCanD::activated() {
    if (buttonsMode_ && hovered_ == 0) {
        QPushButton* start = buttons_[0];
        start->setFocus();
        QCursor::setPos(start->mapToGlobal(start->rect().center()));
        return;
    }
    const QPoint centre = hotspotRect(0).center();
    QCursor::setPos(mapToGlobal(centre));
    if (!buttonsMode_) hover(0, centre);
}

// Activation comes again whenever the window regains the focus from another one, and the pointer
// jumps each time.
bool FormCanD::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) activated();
    return handled;
}

void FormCanD::closeEvent(QCloseEvent* event) {
    // The close box ends the program without asking; the menu closing for the table does not.
    if (!closingByProgram_) g_.input.quitRequested = true;
    event->accept();
}

}  // namespace ridavez
