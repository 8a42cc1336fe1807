/*
 * Builds the settings dialogs in two passes. While a dialog is put together, place() records each
 * control with its design rectangle and font in placed_; placeSettingsDialog then walks that list
 * and sets geometry, fonts, indicator size and the window itself from the table layout and the
 * screen's view factor. A control therefore has to be registered before placeSettingsDialog runs
 * and to stay alive until then, because the list holds plain pointers.
 */
#include "shell/qt/settings_dialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "model/table_state.h"
#include "table/qt/screen_mapping.h"
#include "table/qt/table_font.h"

namespace ridavez {

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kHeadingBlue = 0x000080;
// Left, top, width and height in twips, 15 to a pixel at 96 dots per inch: the white panel starts
// 8 pixels in and is 624 wide, which leaves 8 of the 640 on the right.
constexpr Rect kOptionsWhitePanel{120, 120, 9360, 6120};
constexpr Rect kOptionsHeading{60, 40, 9240, 480};
constexpr Rect kOptionsHelp{5760, 6330, 1560, 500};
constexpr Rect kOptionsContinue{7560, 6330, 1800, 500};
constexpr double kIndicatorPixels = 13.0;
const FontSpec kHeadingFont{"Times New Roman", 15.75, true, true};

const char kPanelTip[] = "Choose the options, then press 'Continue'";
const char kHeading[] = "Pick the way you want to play";
const char kHelpCaption[] = "&Help";
const char kHelpTip[] = "Click on me to see more help on these settings";
const char kContinueCaption[] = "&Continue";
const char kContinueTip[] = "When you have made your selection, you can click here";

}  // namespace

SettingsDialog::SettingsDialog(GameState& g, Port& port, DialogPlacement placement, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      g_(g),
      port_(port),
      placement_(placement) {
    setModal(true);
    setBackground(this, QColor(kDialogDarkRed));
}

void SettingsDialog::setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget would not paint its Window colour, and its parent's background
    // would show through.
    widget->setAutoFillBackground(true);
}

// Labels draw their text with WindowText and push buttons with ButtonText, so setting both roles
// lets one helper serve either kind.
void SettingsDialog::setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QFrame* SettingsDialog::makePanel(QWidget* parent, const Rect& design, QRgb colour) {
    auto* panel = new QFrame(parent);
    setBackground(panel, QColor(colour));
    return place(panel, design);
}

QLabel* SettingsDialog::makeLabel(QWidget* parent, const QString& text, const Rect& design,
                                  const FontSpec& font) {
    auto* label = new QLabel(text, parent);
    setTextColour(label, Qt::white);
    label->setWordWrap(true);
    return place(label, design, font);
}

OptionsFrame SettingsDialog::makeOptionsFrame() {
    OptionsFrame frame;
    QFrame* white = makePanel(this, kOptionsWhitePanel, kWhite);
    // The heading and the red panel are children of the white panel, so their rectangles count
    // from its corner: the red panel at 60, 540 lies at 180, 660 in the dialog.
    QLabel* heading = makeLabel(white, QString::fromUtf8(kHeading), kOptionsHeading, kHeadingFont);
    setTextColour(heading, QColor(kHeadingBlue));
    heading->setAlignment(Qt::AlignCenter);
    frame.redPanel = makePanel(white, kOptionsRedPanel, kPanelRed);
    frame.redPanel->setToolTip(QString::fromUtf8(kPanelTip));
    frame.help = place(new QPushButton(QString::fromUtf8(kHelpCaption), this), kOptionsHelp);
    frame.help->setToolTip(QString::fromUtf8(kHelpTip));
    // Push buttons in a QDialog are auto-default, so Help would take over Enter when it has the
    // focus; this leaves Enter to Continue.
    frame.help->setAutoDefault(false);
    frame.continueButton =
        place(new QPushButton(QString::fromUtf8(kContinueCaption), this), kOptionsContinue);
    frame.continueButton->setToolTip(QString::fromUtf8(kContinueTip));
    frame.continueButton->setDefault(true);
    return frame;
}

void SettingsDialog::placeSettingsDialog() {
    const TableLayout& layout = g_.layout;
    const Rect laidOut = settingsDialogWindow(layout, placement_, g_.screenSizeForced);
    const QWidget& where = parentWidget() != nullptr ? *parentWidget() : *this;
    const double factor = screenViewMapping(where).factor;
    const QSize screen = screenPixels(where);
    const Rect window = settingsDialogOnScreen(layout, placement_, g_.screenSizeForced, factor,
                                               screen.width(), screen.height());
    // A window stretched past the scaled design keeps the design in its middle.
    const Rect design = scaledControl(layout, Rect{0, 0, kSettingsDesignWidth, 0});
    // laidOut is used here, not window, because it has no view factor in it, just like the scaled
    // controls. With laidOut 1000 wide and the design scaled to 900, the shift is 50.
    const int shift = std::max(0, (laidOut.width - design.width) / 2);
    // Each pass starts from the registered design values, not from what the widgets hold now, so
    // running it again does not scale anything twice.
    for (const PlacedControl& control : placed_) {
        Rect r = scaledControl(layout, control.design, control.height);
        // A control inside a panel moves with the panel, so shifting it too would count the offset
        // twice. The shift has to come before the enlargement, which then applies to it as well.
        if (control.widget->parentWidget() == this) r.left += shift;
        r = enlargedByView(r, factor);
        control.widget->setGeometry(r.left, r.top, r.width, r.height);
        FontSpec font = control.font;
        font.pointSize = scaledFontSize(layout, font.pointSize) * factor;
        control.widget->setFont(tableFont(font));
    }
    // The boxes and buttons grow with their captions on large screens.
    const int indicator =
        static_cast<int>(std::lround(kIndicatorPixels * std::max(1.0, layout.fontScale) * factor));
    setStyleSheet(QStringLiteral("QCheckBox::indicator, QRadioButton::indicator "
                                 "{ width: %1px; height: %1px; }")
                      .arg(indicator));
    // Least and greatest size become equal, so the window cannot be resized and the geometry set
    // above goes on fitting it.
    setFixedSize(window.width, window.height);
    move(window.left, window.top);
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) return;
    // QDialog still has to see the other keys: it gives Enter to the default button and closes the
    // dialog on Escape.
    QDialog::keyPressEvent(event);
}

void SettingsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Done at each showing, so the busy pointer does not stay on while the dialog waits for the
    // player.
    port_.setBusyPointer(false);
}

}  // namespace ridavez
