/*
 * Builds the preferences window, fills its controls from the game's settings and hands the chosen
 * values back. The constructor creates each panel, runs fill, and only then connects most of the
 * signals, so filling triggers no questions or sounds. While the dialog is open, a colour or
 * texture change repaints the window's own background, and most choices stay in the controls.
 * Continuing gathers them into one PreferencesChoice, which continuePreferences applies before the
 * dialog closes. A chosen voice and the reset of the wins act on the game at once.
 */
#include "shell/qt/preferences_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <exception>

#include "model/table_state.h"
#include "persistence/error_report.h"
#include "sound/sound_events.h"
#include "sound/volume_bar.h"
#include "table/table_surface.h"

namespace ridavez {

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr char kLoadProcedure[] = "formCanC_load";
constexpr char kContinueProcedure[] = "formCanC_continuebutton";
// Positions and sizes are in design units, not pixels. The inner offsets count from the corner of
// a red panel, not from the window.
constexpr int kPanelInset = 60;
constexpr int kLeftPanelWidth = 4320;
constexpr int kRightPanelWidth = 4560;
constexpr int kInnerLeft = 120;
constexpr int kLineHeight = 285;
constexpr int kListHeight = 330;
constexpr int kFigureWidth = 600;
constexpr int kFigureHeight = 315;

// The panels at their design places, and the red panel each holds.
constexpr Rect kSoundPanel{240, 50, kLeftPanelWidth, 2040};
// The right column starts at 4800, 240 past the left column's edge (240 + 4320 = 4560). Panels in
// a column must not overlap: this one ends at 50 + 1500 = 1550 and the next starts at 1610. A
// change of height therefore means moving every panel below it.
constexpr Rect kDisplayPanel{4800, 50, kRightPanelWidth, 1500};
constexpr Rect kTimingPanel{4800, 1610, kRightPanelWidth, 1530};
constexpr Rect kWinsPanel{4800, 3200, kRightPanelWidth, 1210};
constexpr Rect kTablePanel{240, 2160, kLeftPanelWidth, 2300};
constexpr Rect kNamesPanel{240, 4520, kLeftPanelWidth, 2320};
constexpr Rect kHandOrderPanel{4800, 4470, kRightPanelWidth, 1980};
// Right-aligned with the column above: 7680 + 1680 = 9360 = 4800 + 4560.
constexpr Rect kContinue{7680, 6520, 1680, 375};

// The result is relative to the white panel, so the panel's own left and top play no part. The
// sound panel of 4320 by 2040 gives {60, 60, 4200, 1920}, which leaves a white border 60 wide on
// all sides.
Rect redPanelOf(const Rect& panel) {
    return Rect{kPanelInset, kPanelInset, panel.width - 2 * kPanelInset,
                panel.height - 2 * kPanelInset};
}

QString text(const char* t) {
    return QString::fromUtf8(t);
}

struct CheckRow {
    const char* caption;
    const char* toolTip;
};

constexpr std::array<CheckRow, kDisplayCheckCount> kDisplayChecks{{
    {"Show Tool Tips", "Check this option to see tool tips when the mouse stops over a card"},
    {"Show Score Card after hand",
     "Check this option to see the Score Card after every hand (you may find it slows the "
     "game a bit)"},
    {"Show All Cards after hand",
     "Check this option to see everyone's cards at the end of the hand"},
    {"Show Main Menu Buttons",
     "Check this option to see large Buttons on the Main Menu, rather than hotspots on the "
     "painting"},
}};
// These values index both kDisplayChecks and displayChecks_, so their order must match the rows
// above. A row moved alone would tie a caption to another setting.
enum DisplayCheck { kToolTipsCheck = 0, kScoreCardCheck, kAllCardsCheck, kMenuButtonsCheck };

// The order fixes which bar is which: fill and colourMoved take bar 0 as red, 1 as green and 2 as
// blue.
constexpr std::array<const char*, kColourBarCount> kColourNames{"Red", "Green", "Blue"};

}  // namespace

// Looks at the devices Qt knows at the moment of the call. The constructor does not call it; it
// receives the answer as touchTablet and keeps it for continuePreferences.
bool FormCanC::touchScreenPresent() {
    for (const QInputDevice* device : QInputDevice::devices())
        if (device->type() == QInputDevice::DeviceType::TouchScreen) return true;
    return false;
}

FormCanC::FormCanC(GameState& g, Port& port, SpeakerVolume* mixer, bool touchTablet,
                   QWidget* parent)
    : SettingsDialog(g, port, DialogPlacement::topLeft, parent),
      mixer_(mixer),
      touchTablet_(touchTablet) {
    setWindowTitle(text(kPreferencesCaption));
    buildSound(panel(kSoundPanel, redPanelOf(kSoundPanel)));
    buildDisplay(panel(kDisplayPanel, redPanelOf(kDisplayPanel)));
    buildTiming(panel(kTimingPanel, redPanelOf(kTimingPanel)));
    buildWins(panel(kWinsPanel, redPanelOf(kWinsPanel)));
    buildTable(panel(kTablePanel, redPanelOf(kTablePanel)));
    buildNames(panel(kNamesPanel, redPanelOf(kNamesPanel)));
    buildHandOrder(panel(kHandOrderPanel, redPanelOf(kHandOrderPanel)));
    continue_ = place(new QPushButton(QStringLiteral("&Continue"), this), kContinue);
    continue_->setToolTip(QStringLiteral("Beam me up, Scottie"));
    // Enter presses this button unless another button that can become the default has the focus.
    continue_->setDefault(true);
    try {
        fill();
    } catch (const std::exception& failure) {
        // The dialog still opens, with the controls filled so far.
        showErrorBox(port_, ErrorDetails{kInternalError, failure.what(), 1, kLoadProcedure});
    }
    placeSettingsDialog();
    // Connected only after fill. Otherwise setting the red bar would already run colourMoved,
    // which would mix the new red with green and blue bars still at 0, and clearing or setting
    // boxes could raise questions.
    connect(continue_, &QPushButton::clicked, this, &FormCanC::continueClicked);
    // The activated signal comes only from the user's choice, also when the same entry is picked
    // again, so a voice can be heard twice in a row.
    connect(sounds_, &QComboBox::activated, this, &FormCanC::soundChosen);
    connect(textures_, &QComboBox::currentIndexChanged, this, &FormCanC::paintPreview);
    for (QScrollBar* colour : colourBars_)
        connect(colour, &QScrollBar::valueChanged, this, &FormCanC::colourMoved);
    connect(displayChecks_[kToolTipsCheck], &QCheckBox::toggled, this, &FormCanC::toolTipsToggled);
    connect(reset_, &QPushButton::clicked, this, [this] { resetGamesWon(g_, port_); });
}

// Returns the inner red frame, which becomes the parent of the panel's controls. That is why the
// build methods place everything relative to it.
QFrame* FormCanC::panel(const Rect& design, const Rect& red) {
    QFrame* white = makePanel(this, design, kWhite);
    return makePanel(white, red, kPanelRed);
}

QScrollBar* FormCanC::bar(QFrame* red, const Rect& design, int max, int smallStep, int largeStep) {
    auto* scroll = new QScrollBar(Qt::Horizontal, red);
    scroll->setRange(0, max);
    scroll->setSingleStep(smallStep);
    scroll->setPageStep(largeStep);
    return place(scroll, design, defaultFont(), ControlHeight::likeScrollBar);
}

void FormCanC::buildSound(QFrame* red) {
    makeLabel(red, QStringLiteral("Choose the SOUND effects"),
              Rect{kInnerLeft, 60, 3960, kLineHeight});
    sounds_ = place(new QComboBox(red), Rect{kInnerLeft, 360, 3960, kListHeight});
    sounds_->setToolTip(QStringLiteral("Pick sound option you want"));
    // The position in the list is the sound set's number: fill selects by it and continueClicked
    // stores it. The names must therefore come in the order of the numbers.
    for (const char* name : soundSetNames())
        sounds_->addItem(text(name));
    makeLabel(red, QStringLiteral("Set the sound VOLUME"),
              Rect{kInnerLeft, 900, 3960, kLineHeight});
    volumeBar_ = bar(red, Rect{kInnerLeft, 1200, 3960, kLineHeight}, kVolumeBarMax,
                     kVolumeSmallStep, kVolumeLargeStep);
    // A starting position only. It stays until the mixer has been opened and its volume read, in
    // fill or in soundChosen.
    volumeBar_->setValue(kVolumeBarDesignPosition);
}

void FormCanC::buildDisplay(QFrame* red) {
    for (int i = 0; i < kDisplayCheckCount; ++i) {
        auto* box = new QCheckBox(text(kDisplayChecks[i].caption), red);
        box->setToolTip(text(kDisplayChecks[i].toolTip));
        setTextColour(box, Qt::white);
        // Rows are 320 apart and 300 high, so the four start at 60, 380, 700 and 1020, and the
        // last ends at 1320 inside a red panel 1380 high.
        displayChecks_[i] = place(box, Rect{kInnerLeft, 60 + i * 320, 4200, 300});
    }
}

void FormCanC::buildTiming(QFrame* red) {
    const char* captions[] = {"The TIME that cards are displayed",
                              "The SPEED of the cards' movement"};
    const char* tips[] = {
        "This figure is the time delay between each player.   Increase the figure for slower "
        "play",
        "This figure is the speed at which the cards move across the table.   Increase the "
        "figure for faster movement"};
    // The first pass builds the time row and the second the speed row, 660 lower: its label is at
    // 720, its bar at 1020 and its figure at 1005.
    for (int i = 0; i < 2; ++i) {
        const int top = 60 + i * 660;
        makeLabel(red, text(captions[i]), Rect{kInnerLeft, top, 4200, kLineHeight});
        QScrollBar* scroll = bar(red, Rect{kInnerLeft, top + 300, 3300, kLineHeight}, kTimeBarMax,
                                 1, kTimeBarLargeStep);
        auto* figure = new QLabel(red);
        figure->setFrameStyle(QFrame::Box | QFrame::Plain);
        figure->setAlignment(Qt::AlignCenter);
        figure->setToolTip(text(tips[i]));
        setBackground(figure, Qt::white);
        place(figure, Rect{3540, top + 285, kFigureWidth, kFigureHeight}, defaultFont(),
              ControlHeight::likeScrollBar);
        // valueChanged is not sent when a bar is set to the value it already has, so this link
        // alone would leave the figure blank for a setting of 0. That is why fill also writes both
        // figures itself.
        connect(scroll, &QScrollBar::valueChanged, figure,
                [figure](int value) { figure->setNum(value); });
        (i == 0 ? timeBar_ : speedBar_) = scroll;
        (i == 0 ? timeFigure_ : speedFigure_) = figure;
    }
}

void FormCanC::buildWins(QFrame* red) {
    makeLabel(red, QStringLiteral("Re-set the number of wins each team has made to zero?"),
              Rect{kInnerLeft, 60, 4200, 480});
    reset_ = place(new QPushButton(QStringLiteral("&Re-set"), red), Rect{1620, 600, 1200, 400});
    reset_->setToolTip(
        QStringLiteral("Press to reset the number of games won for both teams to 0"));
    // A push button in a dialog can take over as the default when it has the focus, and Enter
    // would then reset the wins. This keeps Enter on Continue.
    reset_->setAutoDefault(false);
}

void FormCanC::buildTable(QFrame* red) {
    makeLabel(red, QStringLiteral("The card table COLOR"), Rect{kInnerLeft, 60, 3960, kLineHeight});
    for (int i = 0; i < kColourBarCount; ++i) {
        const int top = 390 + i * 360;
        makeLabel(red, text(kColourNames[i]), Rect{kInnerLeft, top, 720, kLineHeight});
        colourBars_[i] =
            bar(red, Rect{900, top, 3180, kLineHeight}, kColourBarMax, 1, kColourBarLargeStep);
        // A colour is taken once the bar is let go, as one change.
        colourBars_[i]->setTracking(false);
    }
    // Entry 0 stands for no texture; paintPreview and colourMoved treat only indexes above 0 as a
    // pattern.
    textures_ = place(new QComboBox(red), Rect{kInnerLeft, 1560, 3960, kListHeight});
    textures_->setToolTip(QStringLiteral("Pick the background pattern that you like"));
    // A quarter of the list is the most shown at once; the rest is reached by scrolling.
    textures_->setMaxVisibleItems(kTextureListSize / 4);
    for (const char* name : textureNames())
        textures_->addItem(text(name));
}

void FormCanC::buildNames(QFrame* red) {
    makeLabel(red, QStringLiteral("Name the other PLAYERS"),
              Rect{kInnerLeft, 60, 3960, kLineHeight});
    // Seats count from 1 here, so names_[0] stays nullptr and must not be used. The array has one
    // extra element for this.
    for (int k = 1; k <= kComputerNameCount; ++k) {
        const int top = 420 + (k - 1) * 345;
        makeLabel(red, QStringLiteral("Player %1").arg(k), Rect{kInnerLeft, top, 1200, 300});
        auto* box = new QLineEdit(red);
        // The limit also holds for setText, so a longer name from the settings is cut when fill
        // puts it in.
        box->setMaxLength(kNameLength);
        box->setToolTip(QStringLiteral("Set the name of the player"));
        names_[k] = place(box, Rect{1440, top - 15, 2400, kFigureHeight}, defaultFont(),
                          ControlHeight::likeScrollBar);
    }
}

void FormCanC::buildHandOrder(QFrame* red) {
    makeLabel(red, QStringLiteral("Which way do you want the cards arranged in your hand ?"),
              Rect{kInnerLeft, 60, 4200, 480});
    leftToRight_ = new QCheckBox(QStringLiteral("order cards from left to right"), red);
    leftToRight_->setToolTip(
        QStringLiteral("Tick to arrange the cards low on the left and high on the right"));
    setTextColour(leftToRight_, Qt::white);
    place(leftToRight_, Rect{kInnerLeft, 600, 4200, 300});
    const std::array<std::pair<const char*, const char*>, 3> options{{
        {"No ordering", "This option will not order the cards in your hand at all"},
        {"By Suits", "This option will arrange the cards in suits (eg all Spades together)"},
        {"By Value", "This option will arrange your cards by face value (eg all 4's together)"},
    }};
    // The group keeps exactly one of the three choices ticked once fill has made the first
    // selection. The left-to-right box stays outside it and combines with any of them.
    auto* group = new QButtonGroup(this);
    std::array<QRadioButton*, 3> buttons{};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QRadioButton(text(options[i].first), red);
        buttons[i]->setToolTip(text(options[i].second));
        setTextColour(buttons[i], Qt::white);
        place(buttons[i], Rect{kInnerLeft, 960 + i * 300, 4200, kLineHeight});
        group->addButton(buttons[i], i);
    }
    // These depend on the order of the options above; a reordered table would swap the meaning of
    // the buttons.
    noOrdering_ = buttons[0];
    bySuits_ = buttons[1];
    byValue_ = buttons[2];
}

// Runs once, from the constructor, after all panels exist. It may throw, and controls not yet
// reached then keep their built state.
void FormCanC::fill() {
    const Settings& s = g_.settings;
    // The delay is converted to a bar position first, while the speed is used as it is. Both are
    // held within the bar's range by setValue.
    timeBar_->setValue(timeBarFor(s.displayDelay));
    speedBar_->setValue(s.cardSpeed);
    timeFigure_->setNum(timeBar_->value());
    speedFigure_->setNum(speedBar_->value());
    // No ordering wins over by value, and by suits is what remains when neither is set.
    const HandOrderChoice order = handOrderChoiceFor(s.handOrder);
    leftToRight_->setChecked(order.leftToRight);
    (order.noOrdering ? noOrdering_ : order.byValue ? byValue_ : bySuits_)->setChecked(true);
    // With sound off the mixer is left unopened. An empty result leaves the volume bar where it
    // was and mixerOpened_ false, so choosing a voice later tries again.
    if (s.soundSet != 0 && mixer_ != nullptr) {
        if (const std::optional<int> volume = mixer_->openMixerAndReadVolume()) {
            volumeBar_->setValue(*volume);
            mixerOpened_ = true;
        }
    }
    // Taken whole from the settings rather than from the bars. continueClicked stores this field,
    // so a colour nobody moved goes back unchanged.
    previewColour_ = s.tableColor;
    colourBars_[0]->setValue(redOf(s.tableColor));
    colourBars_[1]->setValue(greenOf(s.tableColor));
    colourBars_[2]->setValue(blueOf(s.tableColor));
    for (int k = 1; k <= kComputerNameCount; ++k)
        names_[k]->setText(QString::fromStdString(storedName(s.configuredNames[k], k)));
    displayChecks_[kToolTipsCheck]->setChecked(s.toolTipsOn != 0);
    displayChecks_[kScoreCardCheck]->setChecked(s.showScoreCardAfterHand != 0);
    displayChecks_[kAllCardsCheck]->setChecked(s.showAllCardsAfterHand != 0);
    displayChecks_[kMenuButtonsCheck]->setChecked(s.showMenuButtons != 0);
    // An index outside the list, such as -1, selects entry 0, the plain colour. The sound list
    // below falls back in the same way.
    textures_->setCurrentIndex(
        s.textureIndex >= 0 && s.textureIndex < kTextureListSize ? s.textureIndex : 0);
    sounds_->setCurrentIndex(s.soundSet >= 0 && s.soundSet < kSoundSetCount ? s.soundSet : 0);
    // Needed because the lists are not yet connected, so selecting a texture has not painted
    // anything.
    paintPreview();
}

void FormCanC::paintPreview() {
    QPalette palette = this->palette();
    const int texture = textures_->currentIndex();
    const QColor colour(redOf(previewColour_), greenOf(previewColour_), blueOf(previewColour_));
    // The colour goes in first and serves as the fallback: if the picture file cannot be read, the
    // cut is null and this brush stays.
    palette.setBrush(QPalette::Window, colour);
    if (texture > 0) {
        const PictureClip tile = textureTile(texture);
        const QImage sheet(QDir(QString::fromStdString(g_.appFolder.string()))
                               .filePath(QString::fromStdString(tile.file)));
        const QImage cut = sheet.copy(tile.left, tile.top, tile.width, tile.height);
        if (!cut.isNull()) palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(cut)));
    }
    setPalette(palette);
    setAutoFillBackground(true);
}

void FormCanC::colourMoved() {
    // Remembered even under a texture: removing the texture, or Continue, must give the
    // colour the bars now name.
    previewColour_ =
        colourOf(colourBars_[0]->value(), colourBars_[1]->value(), colourBars_[2]->value());
    // The preview is not repainted here, since the texture covers the colour. Choosing entry 0
    // later runs paintPreview, which then shows the remembered colour.
    if (textures_->currentIndex() > 0) {
        port_.messageBox(kTextureHidesColour, kTextureHidesColourTitle, MessageButtons::ok,
                         MessageIcon::information);
        return;
    }
    paintPreview();
}

void FormCanC::soundChosen(int index) {
    // Entries below the first voice only stay selected in the list and take effect on Continue.
    if (index < kFirstVoiceSet) return;
    // Must come before playSoundFor, which gets the game state and should find the new set there.
    // Closing the dialog without Continue does not undo it.
    g_.settings.soundSet = index;
    // A dialog opened without sound left the mixer alone; a chosen voice wants the volume.
    if (!mixerOpened_ && mixer_ != nullptr) {
        if (const std::optional<int> volume = mixer_->openMixerAndReadVolume()) {
            // Happens at most once per dialog, so a later voice does not overwrite a volume the
            // user has set since.
            volumeBar_->setValue(*volume);
            mixerOpened_ = true;
        }
    }
    playSoundFor(g_, port_, SoundEvent::voiceChosen);
}

void FormCanC::toolTipsToggled(bool ticked) {
    // Asks only when tips are on in the stored settings and the box is being cleared. The setting
    // does not change until Continue, so clearing the box again asks again. Answering no ticks the
    // box, which calls this method once more with ticked true and ends here.
    if (ticked || g_.settings.toolTipsOn == 0) return;
    if (port_.messageBox(kToolTipsQuestion, kToolTipsTitle, MessageButtons::yesNo,
                         MessageIcon::question) == MessageAnswer::no)
        displayChecks_[kToolTipsCheck]->setChecked(true);
}

void FormCanC::keyPressEvent(QKeyEvent* event) {
    // Caught before the base class, because a dialog's usual answer to Escape is to reject, and
    // the choices would be lost.
    if (event->key() == Qt::Key_Escape) {
        continueClicked();
        return;
    }
    SettingsDialog::keyPressEvent(event);
}

void FormCanC::continueClicked() {
    PreferencesChoice c;
    c.timeBar = timeBar_->value();
    c.speedBar = speedBar_->value();
    c.soundSet = sounds_->currentIndex();
    // There is no field for by suits: it is expressed by noOrdering and byValue both being false,
    // as fill reads it. The left-to-right tick is kept even with no ordering.
    c.handOrder =
        HandOrderChoice{noOrdering_->isChecked(), leftToRight_->isChecked(), byValue_->isChecked()};
    c.volumeBar = volumeBar_->value();
    // Lets continuePreferences tell a volume bar that started from the mixer's reading from one
    // that only had its design position.
    c.mixerOpened = mixerOpened_;
    c.backgroundColour = previewColour_;
    c.textureIndex = textures_->currentIndex();
    c.showScoreCard = displayChecks_[kScoreCardCheck]->isChecked();
    c.showAllCards = displayChecks_[kAllCardsCheck]->isChecked();
    c.showMenuButtons = displayChecks_[kMenuButtonsCheck]->isChecked();
    c.toolTips = displayChecks_[kToolTipsCheck]->isChecked();
    for (int k = 1; k <= kComputerNameCount; ++k)
        c.names[k] = names_[k]->text().toStdString();
    try {
        continuePreferences(g_, port_, c, mixer_, touchTablet_);
    } catch (const std::exception& failure) {
        // The dialog closes without the remaining steps.
        showErrorBox(port_, ErrorDetails{kInternalError, failure.what(), 1, kContinueProcedure});
    }
    // Reached after a failure too, so the dialog closes in either case.
    accept();
}

}  // namespace ridavez
