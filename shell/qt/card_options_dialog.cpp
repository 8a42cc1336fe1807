/*
 * Builds the option controls from constant tables, fills them from the settings and keeps each
 * number's box and bar in step while the player edits. An edit goes from numberTyped to the bar,
 * or from barMoved through the box to numberTyped, so both routes pass the same refusal check. A
 * change of the player count also rewrites the cards dealt and the team text. The settings are
 * only read here; Continue gathers the controls into a CardOptionsChoice and hands it to
 * continueCardOptions, whose outcome decides whether the dialog closes.
 */
#include "shell/qt/card_options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "model/table_state.h"
#include "sound/sound_events.h"

namespace ridavez {

namespace {

// Positions and sizes are in the dialog's design units, not pixels; rebuildTeamText has to scale
// its clearance before it can use it with widget geometry.
constexpr int kLeftColumn = 120;
constexpr int kLeftWidth = 3300;
constexpr int kBoxWidth = 600;
constexpr int kBarLeft = 780;
constexpr int kBarWidth = 2640;
constexpr int kBoxHeight = 315;
constexpr int kRightColumn = 3600;
constexpr int kRightWidth = 5520;
// The five check boxes start 330 apart from 90, so the last one starts at 1410 and ends at 1710,
// above the play styles at 1860.
constexpr int kCheckTop = 90;
constexpr int kCheckPitch = 330;
constexpr int kCheckHeight = 300;
// Four rows of 270 from here end at 2940, which is exactly kGroupHeadingTop. Another style or a
// larger pitch would run into the two headings below.
constexpr int kPlayStyleTop = 1860;
constexpr int kOptionPitch = 330;
constexpr int kOptionHeight = 300;
// Four play styles share the room of three above the card size heading.
constexpr int kPlayStylePitch = 270;
constexpr int kGroupHeadingTop = 2940;
constexpr int kGroupHeadingHeight = 450;
constexpr int kGroupWidth = 2640;
// The card size column ends at 3600 + 2640 = 6240, which leaves 240 before the sign column.
// buildOptions also uses this value to tell the two groups apart.
constexpr int kSignLeft = 6480;
// Starts below the players box, which ends at 90 + 270 + 30 + 315 = 705, and ends at 2220, above
// the cards dealt label at 2280. The height is only a starting value, as rebuildTeamText sets it
// anew.
constexpr Rect kTeamText{kLeftColumn, 780, kLeftWidth, 1440};
// The team text ends this far above the label below it when it has to be cut.
constexpr int kTeamTextClearance = 30;
constexpr int kTeamBorder = 1;
constexpr int kSingleStep = 1;
constexpr int kSmallNumberLargeStep = 1;
const FontSpec kLargeOptionFont{"Arial", 9, true};
const FontSpec kSmallOptionFont{"Arial", 6, true};

// One number of the dialog. The member pointer lets a single loop read every number from the
// settings. Only the label's place is given; the box and bar are placed below it from labelTop and
// labelHeight.
struct NumberRow {
    CardOptionNumber number;
    int Settings::*setting;
    const char* label;
    const char* labelTip;
    const char* boxTip;
    int labelTop;
    int labelHeight;
    // The lowest place of the bar, which may lie above the smallest number the box accepts. The
    // upper end is not kept here but comes from typedRange.
    int barMin;
    int smallStep;
    int largeStep;
};

// Top to bottom as the dialog shows them.
const std::array<NumberRow, kCardOptionNumberCount> kNumberRows{{
    {CardOptionNumber::players, &Settings::playerCount, " Pick the number of players",
     "You and how many mates are playing this game?", "Values 2 - 6", 90, 270, kMinPlayers,
     kSingleStep, kSmallNumberLargeStep},
    {CardOptionNumber::cardsDealt, &Settings::cardsDealt,
     " Pick the number of cards dealt to each player",
     "How many cards do you want the dealer to deal to you?", "Values 1 - 20", 2280, 450,
     kCardsDealtBarMin, kSingleStep, kCardsDealtLargeStep},
    {CardOptionNumber::ridavezs, &Settings::ridavezsToGoOut,
     " Number of Ridavezs required before going out", "Choose 1 or 2 Ridavezs before going out",
     "Values 1-2", 3180, 450, 1, kSingleStep, kSmallNumberLargeStep},
    {CardOptionNumber::winningScore, &Settings::winningScore, " Set the winning score",
     "This is the score at which the game will be declared won", "Values 1-9999", 4080, 270, 1,
     kWinningScoreSmallStep, kWinningScoreLargeStep},
}};

// One check box and the int setting behind it, where anything but zero shows as checked.
struct CheckRow {
    int Settings::*setting;
    const char* caption;
    const char* toolTip;
};

// The order is a contract with choice(), which reads the boxes by position 0 to 4. Moving a row
// here without changing choice() would store one option under another's name.
const std::array<CheckRow, kCardOptionCheckCount> kCheckRows{{
    {&Settings::acesWild, "Aces are wild, rather than deuces",
     "check here to make the Aces wild cards, rather than Two's as wild cards"},
    {&Settings::showPileCounts, "Display the number of cards in the piles",
     "Show the count of the number of cards in the Stock Pile and Discard Pile"},
    {&Settings::showFirstMeldTarget, "Display first meld points required",
     "Check this to remind you how many points you need to make the first meld"},
    {&Settings::drawTwo, "Pick Up 2 cards from the Stockpile, rather than 1",
     "Some people play that you can pick up two Stockpile cards, then only discard one card"},
    {&Settings::pileCountsForFirstMeld, "Cards in the discard pile count for 1st Meld points",
     "To make the first Meld you need a certain number of points.   You can choose whether "
     "the points include cards buried in the discard pile, or just the top one."},
}};

// One option button. The value becomes the button's id in its group, so it must be unique there
// and not negative: choice() takes a negative id to mean that nothing is checked.
struct OptionRow {
    int value;
    const char* caption;
    const char* toolTip;
    const FontSpec* font;  // nullptr: the dialog's own
};

// The first three values are play styles as stored. The fourth is a marker for the expert flag,
// which choice() splits off again.
constexpr std::array<OptionRow, 4> kPlayStyles{{
    {0, "Play very conservatively", "You don't like taking risks do you?", nullptr},
    {1, "Play sensibly", "Come on, where's the excitement?", nullptr},
    {2, "Play like a cowboy", "Lots of risks will be taken on this setting", nullptr},
    {kExpertPlayStyleChoice, "Expert",
     "The computer players think ahead: they play each choice out many times before making it",
     nullptr},
}};
// The rows are in display order, not in order of value: the first button stands for 1 and the
// second for 0. Work with the ids, never with the row numbers.
const std::array<OptionRow, 3> kCardSizes{{
    {1, "EXTRA LARGE", "", &kLargeOptionFont},
    {0, "standard size", "", nullptr},
    {2, "extra small", "", &kSmallOptionFont},
}};
const std::array<OptionRow, 3> kSigns{{
    {0, "no sign shown", "", nullptr},
    {1, "Large sign", "", &kLargeOptionFont},
    {2, "small sign", "", &kSmallOptionFont},
}};

constexpr char kCardSizeHeading[] = "You can change the size of the cards ";
constexpr char kCardSizeTip[] = "You can change the size of the cards to display";
constexpr char kSignHeading[] = "Show a sign on each Ridavez made? ";
constexpr char kSignTip[] =
    "When 7 cards make a Ridavez, you can choose if you want a sign on top to show you";

QString text(const char* t) {
    return QString::fromUtf8(t);
}

}  // namespace

// The frame has to come first, since every builder puts its controls on frame_.redPanel. The
// groups are checked only after all of them exist.
FormCanE::FormCanE(GameState& g, Port& port, QWidget* parent)
    : SettingsDialog(g, port, DialogPlacement::centredOrStretched, parent) {
    setWindowTitle(text(kCardOptionsCaption));
    frame_ = makeOptionsFrame();
    buildNumbers();
    buildChecks();
    playStyle_ = buildPlayStyles();
    cardSize_ = buildOptions(Rect{kRightColumn, kGroupHeadingTop, kGroupWidth, kGroupHeadingHeight},
                             kCardSizeHeading, kCardSizeTip, kRightColumn,
                             kGroupHeadingTop + kGroupHeadingHeight);
    sign_ = buildOptions(Rect{kSignLeft, kGroupHeadingTop, kGroupWidth, kGroupHeadingHeight},
                         kSignHeading, kSignTip, kSignLeft, kGroupHeadingTop + kGroupHeadingHeight);
    const Settings& s = g_.settings;
    // A value without a button leaves its group unchecked. choice() then keeps the stored card
    // size or sign, while the play style falls back to 0.
    for (auto [group, value] :
         {std::pair{playStyle_, playStyleShown(g_)}, std::pair{cardSize_, s.cardSize},
          std::pair{sign_, s.ridavezSign}}) {
        if (QAbstractButton* button = group->button(value)) button->setChecked(true);
    }
    connect(frame_.continueButton, &QPushButton::clicked, this, &FormCanE::continueClicked);
    placeSettingsDialog();
}

// Makes label, box and bar for each row and connects them last, so that filling in the starting
// values does not run the handlers while later boxes are still null.
void FormCanE::buildNumbers() {
    for (const NumberRow& row : kNumberRows) {
        const int i = index(row.number);
        QLabel* label = makeLabel(frame_.redPanel, text(row.label),
                                  Rect{kLeftColumn, row.labelTop, kLeftWidth, row.labelHeight});
        label->setToolTip(text(row.labelTip));
        if (row.number == CardOptionNumber::cardsDealt) cardsDealtLabel_ = label;
        // A third of kCheckTop, 30 units, separates label and box: for the players that gives 90 +
        // 270 + 30 = 390.
        const int boxTop = row.labelTop + row.labelHeight + kCheckTop / 3;
        auto* box = new QLineEdit(frame_.redPanel);
        box->setToolTip(text(row.boxTip));
        place(box, Rect{kLeftColumn, boxTop, kBoxWidth, kBoxHeight}, defaultFont(),
              ControlHeight::likeScrollBar);
        auto* bar = new QScrollBar(Qt::Horizontal, frame_.redPanel);
        // The upper end is the highest number that may be typed, so bar and box agree there; the
        // lower end may differ.
        bar->setRange(row.barMin, typedRange(row.number).high);
        bar->setSingleStep(row.smallStep);
        bar->setPageStep(row.largeStep);
        place(bar, Rect{kBarLeft, boxTop, kBarWidth, kBoxHeight}, defaultFont(),
              ControlHeight::likeScrollBar);
        const int value = g_.settings.*row.setting;
        // The bar clamps a value outside its range, while the box below shows the setting as it is
        // stored.
        bar->setValue(value);
        box->setText(QString::number(value));
        boxes_[i] = box;
        bars_[i] = bar;
        // textEdited reports only the player's own typing, not setText, so the handlers can write
        // to a box without starting themselves again.
        connect(box, &QLineEdit::textEdited, this, [this, row] { numberTyped(row.number); });
        connect(bar, &QScrollBar::valueChanged, this, [this, row] { barMoved(row.number); });
    }
    // The label stays empty until showEvent, because the text has to be fitted to the room between
    // the placed controls.
    team_ = makeLabel(frame_.redPanel, QString(), kTeamText);
    team_->setWordWrap(true);
    team_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    team_->setFrameStyle(QFrame::Box | QFrame::Plain);
    team_->setLineWidth(kTeamBorder);
    setBackground(team_, QColor(kPanelRed));
}

void FormCanE::buildChecks() {
    for (int i = 0; i < kCardOptionCheckCount; ++i) {
        auto* box = new QCheckBox(text(kCheckRows[i].caption), frame_.redPanel);
        box->setToolTip(text(kCheckRows[i].toolTip));
        setTextColour(box, Qt::white);
        box->setChecked(g_.settings.*kCheckRows[i].setting != 0);
        place(box, Rect{kRightColumn, kCheckTop + i * kCheckPitch, kRightWidth, kCheckHeight});
        checks_[i] = box;
    }
}

// The rows are as high as their pitch, so they touch without a gap. Each button's id is the
// table's value, which checkedId later gives back.
QButtonGroup* FormCanE::buildPlayStyles() {
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < static_cast<int>(kPlayStyles.size()); ++i) {
        auto* button = new QRadioButton(text(kPlayStyles[i].caption), frame_.redPanel);
        button->setToolTip(text(kPlayStyles[i].toolTip));
        setTextColour(button, Qt::white);
        place(button,
              Rect{kRightColumn, kPlayStyleTop + i * kPlayStylePitch, kRightWidth, kPlayStylePitch},
              defaultFont());
        group->addButton(button, kPlayStyles[i].value);
    }
    return group;
}

// Builds a heading and three buttons. The left edge also picks the table: kSignLeft gives the
// signs, any other value the card sizes. A third group would need a choice of its own here.
QButtonGroup* FormCanE::buildOptions(const Rect& heading, const char* headingText,
                                     const char* headingTip, int left, int top) {
    const std::array<OptionRow, 3>& rows = left == kSignLeft ? kSigns : kCardSizes;
    const int width = kGroupWidth;
    QLabel* label = makeLabel(frame_.redPanel, text(headingText), heading);
    label->setToolTip(text(headingTip));
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        auto* button = new QRadioButton(text(rows[i].caption), frame_.redPanel);
        button->setToolTip(text(rows[i].toolTip));
        setTextColour(button, Qt::white);
        place(button, Rect{left, top + i * kOptionPitch, width, kOptionHeight},
              rows[i].font != nullptr ? *rows[i].font : defaultFont());
        group->addButton(button, rows[i].value);
    }
    return group;
}

// The base class goes first, so that the team text is measured against the geometry the labels
// have after its handling.
void FormCanE::showEvent(QShowEvent* event) {
    SettingsDialog::showEvent(event);
    rebuildTeamText();
}

// Runs at each edit of a box and also for changes that come from a bar. The bar keeps the last
// accepted value within its range, and a refused number is replaced by it.
void FormCanE::numberTyped(CardOptionNumber number) {
    QLineEdit* box = boxes_[index(number)];
    QScrollBar* bar = bars_[index(number)];
    const int value = typedValue(box->text().toStdString());
    if (const std::optional<Refusal> refusal = refusalFor(number, value)) {
        playSoundFor(g_, port_, SoundEvent::valueRefused);
        port_.messageBox(refusal->text, refusal->title, MessageButtons::ok, MessageIcon::warning);
        box->setText(QString::number(bar->value()));
        // With the whole number selected, the next key typed replaces it.
        box->selectAll();
        return;
    }
    if (number == CardOptionNumber::players) {
        // The default deal is written as if typed, so its scroll bar follows.
        boxes_[index(CardOptionNumber::cardsDealt)]->setText(
            QString::fromStdString(defaultCardsDealt(value)));
        // setText does not emit textEdited, so the step is called by hand. It goes no deeper than
        // this, because only the players branch makes such a call.
        numberTyped(CardOptionNumber::cardsDealt);
        rebuildTeamText();
    }
    // A change that began at the bar ends here. The test stands after the players' branch so that
    // moving the players bar also renews the deal and the team text.
    if (value == bar->value()) return;
    // The bar may not reach the typed value (one card dealt lies below its range); its
    // clamped value must not be written back over what the player is typing.
    const QSignalBlocker typing(bar);
    bar->setValue(value);
}

// The box is written before numberTyped runs, since that reads its number from the box. If the box
// already shows the value there is nothing to pass on.
void FormCanE::barMoved(CardOptionNumber number) {
    QLineEdit* box = boxes_[index(number)];
    const QString value = QString::number(bars_[index(number)]->value());
    if (box->text() == value) return;
    box->setText(value);
    numberTyped(number);
}

// Sets the full text, measures the height it needs at the label's width, and cuts the text only if
// it would come too near the label below. The height is worked out anew each time, so a label once
// cut can hold a full text again for another player count.
void FormCanE::rebuildTeamText() {
    const int players = typedValue(numberBox(CardOptionNumber::players)->text().toStdString());
    std::string teams = teamText(g_.settings, players);
    const QRect placed = team_->geometry();
    // The room in pixels between the label's top and the cards dealt label, less the clearance. In
    // design units that is 2280 - 30 - 780 = 1470.
    const int limit = cardsDealtLabel_->geometry().top() -
                      scaledControl(g_.layout, Rect{0, 0, 0, kTeamTextClearance}).height -
                      placed.top();
    team_->setText(QString::fromStdString(teams));
    const int needed = team_->heightForWidth(placed.width());
    int height = needed;
    if (needed > limit) {
        team_->setText(QString::fromStdString(cutTeamText(teams)));
        height = limit;
    }
    team_->setGeometry(placed.left(), placed.top(), placed.width(), height);
}

// Collects what the controls show without changing any setting. The numbers come from the boxes,
// not the bars, because a box may hold a number its bar cannot reach, such as one card dealt.
CardOptionsChoice FormCanE::choice() const {
    auto number = [this](CardOptionNumber n) {
        return typedValue(numberBox(n)->text().toStdString());
    };
    CardOptionsChoice c;
    c.playerCount = number(CardOptionNumber::players);
    c.cardsDealt = number(CardOptionNumber::cardsDealt);
    c.ridavezsToGoOut = number(CardOptionNumber::ridavezs);
    c.winningScore = number(CardOptionNumber::winningScore);
    // checkedId gives -1 when no button is checked, which becomes style 0 here.
    const int style = playStyle_->checkedId() < 0 ? 0 : playStyle_->checkedId();
    // Expert is stored as a flag beside an ordinary style. With Expert checked, expert is true and
    // playStyle is kExpertFallbackPlayStyle; with the cowboy style checked, expert is false and
    // playStyle is 2.
    c.expert = style == kExpertPlayStyleChoice;
    c.playStyle = c.expert ? kExpertFallbackPlayStyle : style;
    // The indexes follow the rows of kCheckRows.
    c.acesWild = checks_[0]->isChecked() ? kFlagOn : 0;
    c.showPileCounts = checks_[1]->isChecked() ? kFlagOn : 0;
    c.showFirstMeldTarget = checks_[2]->isChecked() ? kFlagOn : 0;
    c.drawTwo = checks_[3]->isChecked() ? kFlagOn : 0;
    c.pileCountsForFirstMeld = checks_[4]->isChecked() ? kFlagOn : 0;
    c.cardSize = cardSize_->checkedId() < 0 ? g_.settings.cardSize : cardSize_->checkedId();
    c.ridavezSign = sign_->checkedId() < 0 ? g_.settings.ridavezSign : sign_->checkedId();
    return c;
}

// The outcome is stored before accept() so that the caller can read it once the dialog has closed.
// It starts as keepOpen, which is therefore what remains when the close box is used.
void FormCanE::continueClicked() {
    outcome_ = continueCardOptions(g_, port_, choice());
    if (outcome_ != CardOptionsOutcome::keepOpen) accept();
}

}  // namespace ridavez
