/*
 * Turns requests by sprite index and control name into scene items and push buttons, and turns the
 * window's input into TableEvents calls. Labels and shapes live in the scene and are scaled by the
 * view, while buttons are child widgets that placeButton fits to the view's mapping. Named
 * controls pass through control(), which makes them on first use, so even a query can create one;
 * the find methods only look. The event receiver may be null and is tested before each call.
 */
#include "table/qt/form_can.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "table/control_names.h"
#include "table/qt/key_code.h"
#include "table/qt/label_item.h"
#include "table/qt/mnemonic_text.h"
#include "table/qt/screen_mapping.h"
#include "table/qt/shape_item.h"
#include "table/qt/sprite_item.h"
#include "table/qt/table_font.h"
#include "table/qt/table_scene.h"
#include "table/qt/table_view.h"
#include "table/qt/twips.h"

namespace ridavez {

namespace {

// A control the core has not given a font yet uses the form's design default.
const FontSpec kDefaultControlFont{"MS Sans Serif", 8.25, false, false, false};

// A button's caption marks its access key with "&"; a label shows its text as given.
QString linesOf(const QString& text, bool caption) {
    // Only a caption loses its access-key marks, so "&" in a label still counts towards the
    // measured width.
    QString lines = caption ? withoutMnemonics(text) : text;
    // Font metrics break lines at a plain line feed, so each CR LF pair becomes one.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

}  // namespace

namespace {

// What a screen reader says of the table's buttons, with the key that does the same.
std::string accessibleButtonName(const std::string& name) {
    if (name == kReviewButton) return "Options, the popup menu (Menu key or Shift+F10)";
    if (name == kKnockButton) return "May I go out, ask your partner (K)";
    return name;
}

}  // namespace

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. Bits above the lower
// 24 are ignored.
QColor colourFromBgr(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The scene must exist before the view that is given it; members are initialised in declaration
// order, so scene_ has to stay declared ahead of view_.
FormCan::FormCan(QWidget* parent)
    : QWidget(parent), scene_(new TableScene(this)), view_(new TableView(scene_, this)) {
    setWindowTitle(QString::fromLatin1(kTableWindowTitle));
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    // Without margins the view fills the whole window, so button positions need no offset for a
    // frame.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

FormCan::~FormCan() = default;

void FormCan::setEvents(TableEvents* events) {
    events_ = events;
    scene_->setEvents(events);
}

// --- Sprites ---

SpriteItem& FormCan::sprite(int index) {
    auto found = sprites_.find(index);
    if (found != sprites_.end()) return *found->second;
    auto* item = new SpriteItem(index);
    // A new sprite goes above those made or raised before it. Sprites 5 and 7 made in turn get 1
    // and 2, and raising 5 then gives it 3.
    item->setZValue(++topZ_);
    scene_->addItem(item);
    sprites_.emplace(index, item);
    return *item;
}

void FormCan::removeSprite(int index) {
    auto found = sprites_.find(index);
    if (found == sprites_.end()) return;
    // Taking the item out of the scene hands its ownership back, so it is deleted here. The map
    // entry goes too, so that a later use of the index makes a new sprite instead of finding a
    // dead pointer.
    scene_->removeItem(found->second);
    delete found->second;
    sprites_.erase(found);
}

void FormCan::raiseSprite(int index) {
    // A sprite not made yet is created first, so this call then uses up two steps of topZ_.
    sprite(index).setZValue(++topZ_);
}

void FormCan::lowerSprite(int index) {
    // bottomZ_ only counts down from 0, so the first lowered sprite gets -1 and the next -2, under
    // it.
    sprite(index).setZValue(--bottomZ_);
}

// --- Controls ---

FormCan::Control FormCan::makeControl(const std::string& name) {
    // At most one of the three pointers is set, and the other methods test the pointers to tell
    // what they hold.
    Control made;
    made.kind = controlKindOf(name);
    switch (made.kind) {
        case ControlKind::label:
            made.label = new LabelItem(name);
            made.label->setFont(tableFont(kDefaultControlFont));
            // Searching backwards from position 0 is a prefix test: the name must begin with
            // kRidavezCount, and anything may follow.
            if (name.rfind(kRidavezCount, 0) == 0) made.label->setZValue(kOverCardsLabelZ);
            scene_->addItem(made.label);
            break;
        case ControlKind::outline:
        case ControlKind::mark:
        case ControlKind::area:
            made.shape = new ShapeItem(name, made.kind);
            scene_->addItem(made.shape);
            break;
        case ControlKind::button:
            made.button = new QPushButton(this);
            made.layoutFont = tableFont(kDefaultControlFont);
            // Clicking a button leaves the keyboard focus where it was; only Tab brings it to a
            // button, and eventFilter then hands the table's keys back.
            made.button->setFocusPolicy(Qt::TabFocus);
            made.button->setAccessibleName(QString::fromStdString(accessibleButtonName(name)));
            made.button->installEventFilter(this);
            // The name is captured by value because the handler outlives this call and its
            // reference parameter.
            QObject::connect(made.button, &QPushButton::clicked, this, [this, name] {
                if (events_ != nullptr) events_->controlClicked(name);
            });
            // A right click on a button opens what a right click on the table opens.
            made.button->setContextMenuPolicy(Qt::CustomContextMenu);
            QObject::connect(made.button, &QPushButton::customContextMenuRequested, this,
                             [this, name](const QPoint& at) {
                                 if (events_ == nullptr) return;
                                 // The click comes in the button's real pixels, so the scale is
                                 // divided out before converting to twips: at factor 2, x = 30 is
                                 // layout pixel 15.
                                 const double factor = viewMapping().factor;
                                 events_->controlMouseUp(ControlMouse{
                                     name, kRightButton, 0, pixelsToTwips(at.x() / factor),
                                     pixelsToTwips(at.y() / factor)});
                             });
            // The view is a sibling that covers the window, so the button must lie above it. A
            // child added to a window already on screen stays hidden until shown.
            made.button->raise();
            made.button->show();
            // The layout geometry is still empty here; setControlGeometry fills it in and places
            // the button again.
            placeButton(made);
            break;
    }
    return made;
}

// Geometry and font scaled like the scene around the button, so it lies over the same
// place of the table and its caption is drawn at the screen's own resolution.
void FormCan::placeButton(Control& c) {
    // Each call starts from the unscaled layout values, so rounding does not build up over
    // repeated changes of scale. At factor 1.5, a left edge of 101 becomes 151.5 and is rounded to
    // 152.
    const double factor = viewMapping().factor;
    const QRect& at = c.layoutGeometry;
    const auto scaled = [factor](int pixels) {
        return static_cast<int>(std::lround(pixels * factor));
    };
    c.button->setGeometry(scaled(at.left()), scaled(at.top()), scaled(at.width()),
                          scaled(at.height()));
    QFont font = c.layoutFont;
    // A font set in points reports a pixel size of -1 and is left as it is. The lower bound of 1
    // keeps a small factor from giving a size of 0, which Qt rejects.
    if (font.pixelSize() > 0) font.setPixelSize(std::max(1, scaled(font.pixelSize())));
    c.button->setFont(font);
}

// References into a std::map stay valid when other names are added, so callers may hold the result
// while further controls are made.
FormCan::Control& FormCan::control(const std::string& name) {
    auto found = controls_.find(name);
    if (found != controls_.end()) return found->second;
    Control& made = controls_.emplace(name, makeControl(name)).first->second;
    // The entry must be in the map by now: showControl looks the name up through this same method
    // and would otherwise make the control again without end.
    if (startsHidden(name)) showControl(name, false);
    return made;
}

void FormCan::setControlText(const std::string& name, const QString& text) {
    // A button gets its text with the "&" marks kept, since Qt reads the access key from them. A
    // shape has no text and ignores the call.
    Control& c = control(name);
    if (c.label != nullptr) c.label->setText(text);
    if (c.button != nullptr) c.button->setText(text);
}

void FormCan::showControl(const std::string& name, bool visible) {
    Control& c = control(name);
    if (c.label != nullptr) c.label->setVisible(visible);
    if (c.shape != nullptr) c.shape->setVisible(visible);
    if (c.button != nullptr) c.button->setVisible(visible);
}

void FormCan::enableControl(const std::string& name, bool enabled) {
    Control& c = control(name);
    if (c.label != nullptr) c.label->setEnabled(enabled);
    if (c.shape != nullptr) c.shape->setEnabled(enabled);
    if (c.button != nullptr) c.button->setEnabled(enabled);
}

bool FormCan::controlEnabled(const std::string& name) {
    Control& c = control(name);
    if (c.button != nullptr) return c.button->isEnabled();
    if (c.label != nullptr) return c.label->isEnabled();
    if (c.shape != nullptr) return c.shape->isEnabled();
    return false;
}

void FormCan::setControlColour(const std::string& name, const QColor& colour) {
    Control& c = control(name);
    if (c.label != nullptr) c.label->setColour(colour);
    if (c.shape != nullptr) c.shape->setColour(colour);
    if (c.button != nullptr) {
        // The button's own palette is copied and one role changed, so its other colours stay.
        QPalette palette = c.button->palette();
        palette.setColor(QPalette::ButtonText, colour);
        c.button->setPalette(palette);
    }
}

void FormCan::setControlGeometry(const std::string& name, int left, int top, int width,
                                 int height) {
    Control& c = control(name);
    if (c.label != nullptr) c.label->setGeometry(left, top, width, height);
    if (c.shape != nullptr) c.shape->setGeometry(left, top, width, height);
    if (c.button != nullptr) {
        // Labels and shapes take twips, but a button keeps whole layout pixels, which placeButton
        // scales.
        c.layoutGeometry = QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                                 twipsToPixels(height));
        placeButton(c);
    }
}

void FormCan::setControlFont(const std::string& name, const QFont& font) {
    Control& c = control(name);
    if (c.label != nullptr) c.label->setFont(font);
    if (c.button != nullptr) {
        // The font is stored at layout size; setting it on the button directly would lose the
        // scaling at the next change of mapping.
        c.layoutFont = font;
        placeButton(c);
    }
}

void FormCan::setControlAlignment(const std::string& name, TextAlign align) {
    Control& c = control(name);
    if (c.label != nullptr) c.label->setAlign(align);
}

void FormCan::setControlPicture(const std::string& name, const QPixmap& picture) {
    Control& c = control(name);
    if (c.label != nullptr) c.label->setPicture(picture);
    if (c.shape != nullptr) c.shape->setPicture(picture);
    if (c.button != nullptr) {
        c.button->setIcon(QIcon(picture));
        // The size is taken in device-independent pixels, so a picture 64 pixels wide at density 2
        // is shown 32 wide. Without it the style's default icon size would apply.
        c.button->setIconSize(picture.deviceIndependentSize().toSize());
    }
}

void FormCan::setControlToolTip(const std::string& name, const QString& text) {
    Control& c = control(name);
    if (c.label != nullptr) c.label->setToolTip(text);
    if (c.shape != nullptr) c.shape->setToolTip(text);
    if (c.button != nullptr) c.button->setToolTip(text);
}

TextExtent FormCan::measureText(const std::string& name, const QString& text) {
    Control& c = control(name);
    // For a button this is the layout font, not the scaled one it shows, so the result does not
    // depend on the screen.
    const QFont font = c.label != nullptr    ? c.label->font()
                       : c.button != nullptr ? c.layoutFont
                                             : tableFont(kDefaultControlFont);
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(), Qt::AlignLeft, linesOf(text, c.button != nullptr));
    return TextExtent{pixelsToTwips(needed.width()), pixelsToTwips(needed.height())};
}

Rect FormCan::controlGeometry(const std::string& name) {
    Control& c = control(name);
    if (c.label != nullptr) {
        return Rect{c.label->left(), c.label->top(), c.label->width(), c.label->height()};
    }
    if (c.shape != nullptr) {
        return Rect{c.shape->left(), c.shape->top(), c.shape->width(), c.shape->height()};
    }
    // A button's box is converted back from whole pixels, so twips that fell between two pixels do
    // not come back exactly.
    const QRect& box = c.layoutGeometry;
    return Rect{box.left() * kTwipsPerPixel, box.top() * kTwipsPerPixel,
                box.width() * kTwipsPerPixel, box.height() * kTwipsPerPixel};
}

bool FormCan::controlVisible(const std::string& name) {
    Control& c = control(name);
    if (c.label != nullptr) return c.label->isVisible();
    if (c.shape != nullptr) return c.shape->isVisible();
    // A button also counts as not visible while the window itself is hidden, because QWidget takes
    // its parents into account.
    return c.button->isVisible();
}

LabelItem* FormCan::findLabel(const std::string& name) {
    auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second.label;
}

ShapeItem* FormCan::findShape(const std::string& name) {
    auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second.shape;
}

QPushButton* FormCan::findButton(const std::string& name) {
    auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second.button;
}

std::optional<int> FormCan::meldAreaBottom() const {
    // Stays empty while no area exists. Areas at 100 with height 50 and at 120 with height 20 give
    // 150; hidden ones count too.
    std::optional<int> bottom;
    for (const auto& [name, c] : controls_) {
        if (c.kind != ControlKind::area || c.shape == nullptr) continue;
        const int edge = c.shape->top() + c.shape->height();
        if (!bottom || edge > *bottom) bottom = edge;
    }
    return bottom;
}

// --- Surface ---

void FormCan::setSurface(const QColor& colour, const QImage& tile,
                         const std::vector<QPoint>& scatteredPixels) {
    view_->surface().setColour(colour);
    view_->surface().setTexture(tile, scatteredPixels);
    view_->refreshSurface();
}

int FormCan::surfacePaintCount() const {
    return view_->surface().paintCount();
}

// --- Window ---

void FormCan::enterFullScreen() {
    if (QScreen* where = screen()) setGeometry(where->availableGeometry());
    showFullScreen();
    activateWindow();
    // Called directly because no resize event comes when the window already has its final size.
    followScreen();
}

const ViewMapping& FormCan::viewMapping() const {
    return view_->mapping();
}

qreal FormCan::pictureDensity() const {
    return view_->pictureDensity();
}

void FormCan::followScreen() {
    const ViewMapping mapping = screenViewMapping(*this);
    // Resizes that leave the scale alone stop here, which spares placing the buttons again.
    if (mapping == view_->mapping()) return;
    // The view must have the new mapping first, since placeButton reads its factor from there.
    view_->setMapping(mapping);
    for (auto& [name, c] : controls_) {
        if (c.button != nullptr) placeButton(c);
    }
}

void FormCan::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followScreen();
}

void FormCan::setTaskBarVisible(bool visible) {
    if (visible) {
        showMaximized();
    } else {
        enterFullScreen();
    }
}

QImage FormCan::snapshot() {
    // Rendering the widget includes its children, so the buttons are in the picture.
    return grab().toImage();
}

// A button with the keyboard focus keeps Tab, Space and Enter; every other key is the
// table's, and the focus goes back to the table with it.
bool FormCan::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool buttonKey = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Space ||
                           key == Qt::Key_Return || key == Qt::Key_Enter;
    if (buttonKey || qobject_cast<QPushButton*>(watched) == nullptr)
        return QWidget::eventFilter(watched, event);
    // With the focus moved on the press, the matching release goes straight to this window.
    setFocus(Qt::OtherFocusReason);
    if (event->type() == QEvent::KeyPress)
        keyPressEvent(static_cast<QKeyEvent*>(event));
    else
        keyReleaseEvent(static_cast<QKeyEvent*>(event));
    // Stops the button from handling the key as well; a key it ignored would travel up to this
    // window a second time.
    return true;
}

bool FormCan::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && events_ != nullptr) events_->windowActivated();
    return handled;
}

void FormCan::closeEvent(QCloseEvent* event) {
    if (!closeRequested_) {
        // Set before anyone is told, so a second close arriving during the calls below does not
        // report again.
        closeRequested_ = true;
        if (events_ != nullptr) events_->closeRequested();
        emit closing();
    }
    event->accept();
}

void FormCan::keyPressEvent(QKeyEvent* event) {
    const int key = tableKeyCode(event->key());
    if (key != 0 && events_ != nullptr && events_->keyPressed(key, shiftBits(event->modifiers()))) {
        // Marks the key so that its release is swallowed. Repeats while it is held ask keyPressed
        // again but leave one entry.
        keysUsedOnPress_.insert(key);
        event->accept();
        return;
    }
    // F1 would open help and F10 a menu bar in other windows; on the table they are
    // card keys, handled when released.
    if (event->key() == Qt::Key_F1 || event->key() == Qt::Key_F10) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormCan::keyReleaseEvent(QKeyEvent* event) {
    const int key = tableKeyCode(event->key());
    // A held key can send repeated releases; these must not clear the mark, or the real release
    // would be reported. Code 0 is never in the set.
    if (!event->isAutoRepeat() && keysUsedOnPress_.erase(key) != 0) {
        event->accept();
        return;
    }
    if (event->isAutoRepeat() || key == 0 || events_ == nullptr) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // Reached by a known key whose press was not used, so such keys act on release.
    events_->keyReleased(key, shiftBits(event->modifiers()));
    event->accept();
}

}  // namespace ridavez
