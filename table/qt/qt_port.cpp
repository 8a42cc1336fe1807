#include "table/qt/qt_port.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QTime>

#include <cmath>
#include <cstdio>

#include "table/control_names.h"
#include "table/qt/discard_pile_window.h"
#include "table/qt/end_of_hand_box.h"
#include "table/qt/first_meld_popup.h"
#include "table/qt/form_can.h"
#include "table/qt/message_box.h"
#include "table/qt/saved_hand_dialog.h"
#include "table/qt/screen_mapping.h"
#include "table/qt/scroll_outline.h"
#include "table/qt/sprite_item.h"
#include "table/qt/table_font.h"
#include "table/qt/twips.h"

namespace ridavez {

namespace {

constexpr double kMsPerSecond = 1000.0;
// How long the table window may take to reach the screen's size once shown.
constexpr int kShowTimeoutMs = 5000;
constexpr int kShowPollMs = 10;

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// A place on the table in layout twips, in twips of the window's own pixels.
Rect scaledRect(const Rect& rect, double factor) {
    const auto scaled = [factor](int twips) {
        return static_cast<int>(std::lround(twips * factor));
    };
    return Rect{scaled(rect.left), scaled(rect.top), scaled(rect.width), scaled(rect.height)};
}

}  // namespace

QtPort::QtPort(FormCan& window, const QDir& pictureFolder)
    : window_(window), pictures_(pictureFolder), sounds_(pictureFolder) {
    clock_.start();
}

QtPort::~QtPort() {
    setBusyPointer(false);
}

void QtPort::setScale(double scaleX, double scaleY, double fontScale) {
    const double factor = window_.viewMapping().factor;
    scale_ = ScrollScale{scaleX * factor, scaleY * factor, fontScale * factor};
}

// --- Clock and events ---

std::int64_t QtPort::tickCount() {
    return clock_.elapsed();
}

double QtPort::timer() {
    return QTime::currentTime().msecsSinceStartOfDay() / kMsPerSecond;
}

void QtPort::pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The game loop never returns to an event loop of Qt's own, so objects Qt hands over
    // for later deletion (closed tool tips, finished boxes) are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtPort::sleepMs(int milliseconds) {
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

// --- Messages ---

MessageAnswer QtPort::messageBox(const std::string& text, const std::string& title,
                                 MessageButtons buttons, MessageIcon icon) {
    if (unattended_) {
        std::fprintf(stderr, "[%s] %s\n", title.c_str(), qPrintable(messageText(text)));
        return answerOf(standardButtonsOf(buttons).front());
    }
    // While the table hides behind the main menu the box stands over the menu.
    QWidget* owner = window_.isVisible() ? &window_ : QApplication::activeWindow();
    return runMessageBox(owner, text, title, buttons, icon);
}

const ScrollArt& QtPort::scrollArt() {
    if (!scrollArtLoaded_) {
        scrollArtLoaded_ = true;
        // The scroll is drawn at the table's scale, on a screen of the window's density.
        const qreal density = scale_.scaleX * window_.devicePixelRatioF();
        scrollArt_.top = pictures_.densePicture(QStringLiteral("scroll-top.png"), density);
        scrollArt_.middle = pictures_.densePicture(QStringLiteral("scroll-middle.png"), density);
        scrollArt_.bottom = pictures_.densePicture(QStringLiteral("scroll-bottom.png"), density);
        QFile outline(pictures_.folder().filePath(QStringLiteral("7.crd")));
        if (outline.open(QIODevice::ReadOnly))
            scrollArt_.outline = parseScrollOutline(outline.readAll());
    }
    return scrollArt_;
}

void QtPort::showMessage(const std::string& text) {
    if (unattended_) {
        std::fprintf(stderr, "%s\n", qPrintable(messageText(text)));
        return;
    }
    const std::optional<int> bottom = window_.meldAreaBottom();
    const double factor = window_.viewMapping().factor;
    ScrollMessage message(
        &window_, fromUtf8(text), scale_,
        bottom ? std::optional<int>(std::lround(twipsToPixels(*bottom) * factor)) : std::nullopt,
        scrollArt());
    message.exec();
}

// --- Sprites ---

QPixmap QtPort::tablePicture(const PictureClip& picture) {
    return pictures_.clip(picture, window_.pictureDensity());
}

void QtPort::setSpritePicture(int sprite, const PictureClip& picture) {
    window_.sprite(sprite).setPixmap(tablePicture(picture));
}

void QtPort::moveSprite(int sprite, int left, int top) {
    window_.sprite(sprite).moveTo(left, top);
}

void QtPort::showSprite(int sprite, bool visible) {
    window_.sprite(sprite).setVisible(visible);
}

void QtPort::raiseSprite(int sprite) {
    window_.raiseSprite(sprite);
}

void QtPort::lowerSprite(int sprite) {
    window_.lowerSprite(sprite);
}

void QtPort::setSpriteToolTip(int sprite, const std::string& text) {
    window_.sprite(sprite).setToolTip(fromUtf8(text));
}

int QtPort::spriteLeft(int sprite) {
    return window_.sprite(sprite).left();
}

int QtPort::spriteTop(int sprite) {
    return window_.sprite(sprite).top();
}

// Asking about a sprite never creates it.
bool QtPort::spriteVisible(int sprite) {
    return window_.hasSprite(sprite) && window_.sprite(sprite).isVisible();
}

double QtPort::spriteStackLevel(int sprite) {
    return window_.hasSprite(sprite) ? window_.sprite(sprite).zValue() : 0.0;
}

void QtPort::removeSprite(int sprite) {
    window_.removeSprite(sprite);
}

// --- Controls ---

void QtPort::setControlText(const std::string& name, const std::string& text) {
    if (name == kFirstMeldWindow) {
        firstMeldText_ = fromUtf8(text);
        if (firstMeld_ != nullptr) firstMeld_->setText(firstMeldText_);
        return;
    }
    window_.setControlText(name, fromUtf8(text));
}

void QtPort::showControl(const std::string& name, bool visible) {
    if (name == kFirstMeldWindow) {
        showFirstMeldPopup(visible);
        return;
    }
    window_.showControl(name, visible);
}

// The popup is made anew each time it opens, so it follows the table's current scale.
void QtPort::showFirstMeldPopup(bool visible) {
    if (!visible) {
        delete firstMeld_;
        return;
    }
    if (firstMeld_ == nullptr) {
        const Rect pile =
            scaledRect(window_.controlGeometry(controlName(kPileShape, kDiscardPileShape)),
                       window_.viewMapping().factor);
        const ScreenSize screen = screenSize();
        const QPixmap picture = QPixmap::fromImage(firstMeldPicture());
        firstMeld_ =
            new FirstMeldPopup(&window_, picture, scale_, pile, screen.width > screen.height);
        QObject::connect(firstMeld_, &FirstMeldPopup::rightClicked, &window_, [this] {
            if (window_.events() != nullptr)
                window_.events()->controlMouseUp(ControlMouse{kFirstMeldWindow, kRightButton});
        });
    }
    firstMeld_->setText(firstMeldText_);
    firstMeld_->show();
    // Shown without the focus; the table keeps the keys.
    window_.activateWindow();
}

// The banner in the version drawn nearest the popup's size on this screen, so a popup
// shown large is never a small banner blown up.
const QImage& QtPort::firstMeldPicture() {
    const QString file = QStringLiteral("first-meld.png");
    const QImage& plain = pictures_.picture(file);
    if (plain.isNull()) return plain;
    const qreal density = firstMeldPopupSize(scale_).width() * window_.devicePixelRatioF() /
                          static_cast<qreal>(plain.width());
    return pictures_.densePicture(file, density);
}

void QtPort::enableControl(const std::string& name, bool enabled) {
    window_.enableControl(name, enabled);
}

bool QtPort::controlEnabled(const std::string& name) {
    return window_.controlEnabled(name);
}

void QtPort::setControlColor(const std::string& name, int color) {
    window_.setControlColour(name, colourFromBgr(color));
}

void QtPort::setControlGeometry(const std::string& name, int left, int top, int width, int height) {
    window_.setControlGeometry(name, left, top, width, height);
}

void QtPort::setControlFont(const std::string& name, const FontSpec& font) {
    window_.setControlFont(name, tableFont(font));
}

void QtPort::setControlAlignment(const std::string& name, TextAlign align) {
    window_.setControlAlignment(name, align);
}

void QtPort::setControlPicture(const std::string& name, const PictureClip& picture) {
    window_.setControlPicture(name, picture.file.empty() ? QPixmap() : tablePicture(picture));
}

void QtPort::setControlToolTip(const std::string& name, const std::string& text) {
    window_.setControlToolTip(name, fromUtf8(text));
}

TextExtent QtPort::measureText(const std::string& name, const std::string& text) {
    return window_.measureText(name, fromUtf8(text));
}

// --- Surface ---

void QtPort::paintTableSurface(int color, const PictureClip& tile,
                               const std::vector<SurfacePoint>& scattered) {
    // The tile in the version nearest the screen's density, so the surface need not stretch
    // a plain tile over a large screen.
    const QImage texture =
        tile.file.empty() ? QImage() : pictures_.plainClip(tile, window_.pictureDensity());
    std::vector<QPoint> copies;
    copies.reserve(scattered.size());
    for (const SurfacePoint& point : scattered) {
        copies.emplace_back(twipsToPixels(point.left), twipsToPixels(point.top));
    }
    window_.setSurface(colourFromBgr(color), texture, copies);
}

// --- Screen and the end-of-hand box ---

ScreenSize QtPort::screenSize() {
    const ViewMapping mapping = screenViewMapping(window_);
    return ScreenSize{mapping.layoutWidth, mapping.layoutHeight};
}

void QtPort::showEndOfHand(const std::string& caption, const std::string& text) {
    delete endOfHand_;
    endOfHand_ = new EndOfHandBox(&window_, fromUtf8(caption), fromUtf8(text), scale_);
    // Escape and the close box dismiss the box as its OK does.
    QObject::connect(endOfHand_, &QDialog::finished, &window_, [this](int result) {
        TableEvents* events = window_.events();
        if (events == nullptr) return;
        if (result == EndOfHandBox::kReviewChosen) {
            events->endOfHandReview();
        } else {
            events->endOfHandDismissed();
        }
    });
    // With the score card on view the box stands beside it, never past the screen's edge.
    if (window_.controlVisible(kScoreCardPanel)) {
        const Rect card = window_.controlGeometry(kScoreCardPanel);
        endOfHand_->standRightOf(twipsToPixels(card.right()));
    }
    endOfHand_->show();
}

void QtPort::showDiscardPile(const DiscardPileListing& listing) {
    if (unattended_) return;
    DiscardPileWindow pile(&window_, listing, pictures_, scale_, window_.viewMapping().factor);
    pile.exec();
}

// --- Saved hands and the program's place on the screen ---

std::string QtPort::chooseSavedHand(const SavedHandDialogRequest& request) {
    SavedHandDialog dialog(
        &window_, request, pictures_.picture(QString::fromLatin1(kSavedHandBackground)), scale_,
        [this](const std::string& text, const std::string& title, MessageButtons buttons,
               MessageIcon icon) { return messageBox(text, title, buttons, icon); });
    if (unattended_) return dialog.chooseAtOnce();
    // A table laid out for a smaller screen stands in the window's top left corner.
    const ViewMapping& mapping = window_.viewMapping();
    const QRect table(window_.geometry().topLeft(),
                      QSize(static_cast<int>(std::lround(mapping.layoutWidth * mapping.factor)),
                            static_cast<int>(std::lround(mapping.layoutHeight * mapping.factor))));
    return dialog.choose(table);
}

void QtPort::showTaskBar(bool visible) {
    // A table that is hidden (the main menu stands) or closed has no panels to give back.
    if (visible && !window_.isVisible()) return;
    window_.setTaskBarVisible(visible);
}

bool QtPort::restartProgram(const std::string& marker) {
    return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                   {QString::fromStdString(marker)});
}

// --- The shell's windows ---

void QtPort::showSplash() {
    if (shellWindows_ != nullptr) shellWindows_->showSplash();
}

void QtPort::showMainMenu(const std::string& startCaption) {
    if (shellWindows_ != nullptr) shellWindows_->showMainMenu(startCaption);
}

void QtPort::closeMainMenu(bool buttonsFlyAway) {
    if (shellWindows_ != nullptr) shellWindows_->closeMainMenu(buttonsFlyAway);
}

void QtPort::showHelp(int topic) {
    if (shellWindows_ != nullptr) shellWindows_->showHelp(topic);
}

void QtPort::closeHelp() {
    if (shellWindows_ != nullptr) shellWindows_->closeHelp();
}

void QtPort::showStatistics(const std::string& historyFile) {
    if (shellWindows_ != nullptr) shellWindows_->showStatistics(historyFile);
}

void QtPort::showTableWindow(bool visible) {
    if (!visible) {
        window_.hide();
        return;
    }
    window_.enterFullScreen();
    const std::int64_t start = tickCount();
    while (tickCount() - start < kShowTimeoutMs) {
        pump();
        const QScreen* screen = window_.screen();
        if (window_.isVisible() && screen != nullptr &&
            window_.size() == screen->availableGeometry().size()) {
            return;
        }
        sleepMs(kShowPollMs);
    }
}

// --- The review's panels ---

bool QtPort::showScoreCard(const ScoreCardDrawing& card) {
    return reviewPanels_ != nullptr && reviewPanels_->showScoreCard(card);
}

void QtPort::showReplayPanel(bool visible, int speedValue) {
    if (reviewPanels_ != nullptr) reviewPanels_->showReplayPanel(visible, speedValue);
}

// --- Pointer and sound ---

void QtPort::setBusyPointer(bool busy) {
    if (busy == busy_ || QCoreApplication::instance() == nullptr) return;
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void QtPort::playSoundSegment(const std::string& file, int fromMs, int toMs) {
    sounds_.play(fromUtf8(file), fromMs, toMs);
}

}  // namespace ridavez
