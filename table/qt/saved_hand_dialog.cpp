/*
 * Lets the player pick or type the name of a saved hand, to load one or to save under, in a
 * frameless modal window drawn over a picture. choose() and chooseAtOnce() both fill the list
 * through refresh() and end in okPressed(), the one place that sets chosen_. An empty result means
 * nothing was chosen. The name box holds the working state: clicks in the list write into it, and
 * OK and Delete read from it. Whether the dialog loads or saves decides which checks apply and
 * whether an empty list is acceptable.
 */
#include "table/qt/saved_hand_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <system_error>

#include "persistence/saved_hand_files.h"
#include "persistence/saved_hand_list.h"
#include "table/qt/table_font.h"
#include "table/qt/twips.h"

namespace ridavez {

namespace {

// Design geometry in twips of the 640 x 480 layout; the window is the picture's size.
constexpr double kWindowWidth = 4800;
constexpr double kWindowHeight = 4950;
constexpr double kHeadingLeft = 360;
constexpr double kHeadingTop = 300;
constexpr double kHeadingHeight = 420;
constexpr double kNameTop = 840;
constexpr double kNameHeight = 345;
constexpr double kListTop = 1320;
constexpr double kListHeight = 2580;
constexpr double kContentLeft = 360;
// The window's width less the left margin on both sides: 4800 - 2 * 360 = 4080.
constexpr double kContentWidth = 4080;
// The buttons stand this far below the list's bottom.
constexpr double kButtonGap = 100;
constexpr double kButtonWidth = 1260;
constexpr double kButtonHeight = 420;
// The window only follows a drag once the mouse has gone further than this, in pixels.
constexpr int kDragThreshold = 1;

const FontSpec kHeadingFont{"Arial", 12, true, false, false};
const FontSpec kControlFont{"Arial", 9.75, true, false, false};

int px(double designTwips, double scale) {
    return static_cast<int>(std::lround(designTwips * scale / kTwipsPerPixel));
}

// Takes the font by value, so the shared constants keep their design size.
FontSpec scaled(FontSpec font, double scale) {
    font.pointSize *= scale;
    return font;
}

std::string trimmedText(const QLineEdit* box) {
    return trimmedName(box->text().toStdString());
}

bool sameIgnoringCase(const QString& a, const char* b) {
    return a.compare(QString::fromLatin1(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

SavedHandDialog::SavedHandDialog(QWidget* parent, const SavedHandDialogRequest& request,
                                 const QImage& background, ScrollScale scale, Ask ask)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      request_(request),
      folder_(request.folder),
      background_(background),
      ask_(std::move(ask)),
      heading_(new QLabel(QString::fromStdString(request.heading), this)),
      name_(new QLineEdit(this)),
      files_(new QListWidget(this)),
      delete_(new QPushButton(QStringLiteral("&Delete"), this)),
      cancel_(new QPushButton(QStringLiteral("&Cancel"), this)),
      ok_(new QPushButton(QStringLiteral("&OK"), this)) {
    setWindowTitle(QString::fromStdString(request.caption));
    setModal(true);
    heading_->setAlignment(Qt::AlignCenter);
    // The label lies over the window's own surface, so eventFilter() turns presses on it into a
    // drag of the window.
    heading_->installEventFilter(this);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    // Without this, Delete or Cancel would become the default button on gaining the focus, and
    // Enter would no longer mean OK.
    delete_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    connect(name_, &QLineEdit::textChanged, this, &SavedHandDialog::nameEdited);
    connect(files_, &QListWidget::itemClicked, this, &SavedHandDialog::entryClicked);
    connect(files_, &QListWidget::itemDoubleClicked, this, &SavedHandDialog::entryDoubleClicked);
    connect(ok_, &QPushButton::clicked, this, &SavedHandDialog::okPressed);
    connect(delete_, &QPushButton::clicked, this, &SavedHandDialog::deletePressed);
    connect(cancel_, &QPushButton::clicked, this, &SavedHandDialog::reject);
    layOut(scale);
}

// Widths follow scaleX, heights scaleY and fonts fontScale. It runs in the constructor because
// choose() needs the final size to centre the window.
void SavedHandDialog::layOut(ScrollScale scale) {
    const double sx = scale.scaleX;
    const double sy = scale.scaleY;
    heading_->setFont(tableFont(scaled(kHeadingFont, scale.fontScale)));
    const QFont controls = tableFont(scaled(kControlFont, scale.fontScale));
    for (QWidget* control : std::initializer_list<QWidget*>{name_, files_, delete_, cancel_, ok_})
        control->setFont(controls);
    const int left = px(kContentLeft, sx);
    const int width = px(kContentWidth, sx);
    heading_->setGeometry(px(kHeadingLeft, sx), px(kHeadingTop, sy), width, px(kHeadingHeight, sy));
    name_->setGeometry(left, px(kNameTop, sy), width, px(kNameHeight, sy));
    files_->setGeometry(left, px(kListTop, sy), width, px(kListHeight, sy));
    const int buttonTop = px(kListTop + kListHeight + kButtonGap, sy);
    const int buttonWidth = px(kButtonWidth, sx);
    // Spreads the three buttons over the content width, the outer two flush with the list's edges.
    // In design twips 4080 - 3 * 1260 leaves 300, so each of the two gaps is 150.
    const int spacing = (width - 3 * buttonWidth) / 2;
    int x = left;
    for (QPushButton* button : {delete_, cancel_, ok_}) {
        button->setGeometry(x, buttonTop, buttonWidth, px(kButtonHeight, sy));
        x += buttonWidth + spacing;
    }
    setFixedSize(px(kWindowWidth, sx), px(kWindowHeight, sy));
}

// Blocks until the dialog closes and returns the file name, or an empty string. With nothing to
// load it only warns and the window never opens.
std::string SavedHandDialog::choose(const QRect& table) {
    chosen_.clear();
    if (!refresh()) {
        warn(kNoSavedHandsText, kNoSavedHandsTitle);
        return {};
    }
    // An empty table rectangle falls back to the parent's geometry; without a parent either, the
    // window is not moved.
    const QRect over =
        table.isEmpty() && parentWidget() != nullptr ? parentWidget()->geometry() : table;
    if (!over.isEmpty()) move(over.center() - QPoint(width() / 2, height() / 2));
    exec();
    return chosen_;
}

// Takes the name refresh() has filled in and puts it through the same checks as a pressed OK,
// without opening the window. If a check turns it down, the result stays empty.
std::string SavedHandDialog::chooseAtOnce() {
    chosen_.clear();
    if (!refresh()) {
        warn(kNoSavedHandsText, kNoSavedHandsTitle);
        return {};
    }
    okPressed();
    return chosen_;
}

// Returns false only when loading with no entries; saving into an empty folder is fine. The rows
// are added in the order of entries_.
bool SavedHandDialog::refresh() {
    files_->clear();
    name_->clear();
    entries_ = listSavedHands(folder_);
    for (const SavedHandEntry& entry : entries_)
        files_->addItem(QString::fromStdString(entry.shownName));
    if (!loading()) {
        name_->setText(QString::fromLatin1(kDefaultSavedHandName));
    } else {
        if (entries_.empty()) return false;
        // The default name wins whatever its case, otherwise the first entry stands. Row 0 exists
        // because an empty list has already returned.
        QString pick = files_->item(0)->text();
        for (int row = 0; row < files_->count(); ++row)
            if (sameIgnoringCase(files_->item(row)->text(), kDefaultSavedHandName))
                pick = files_->item(row)->text();
        name_->setText(pick);
    }
    name_->selectAll();
    name_->setFocus();
    // textChanged is not emitted when the text stays the same, so the buttons are brought up to
    // date here in any case.
    nameEdited();
    return true;
}

void SavedHandDialog::nameEdited() {
    const bool named = !trimmedText(name_).empty();
    ok_->setEnabled(named);
    delete_->setEnabled(named);
}

void SavedHandDialog::entryClicked(QListWidgetItem* item) {
    name_->setText(item->text());
}

void SavedHandDialog::entryDoubleClicked(QListWidgetItem* item) {
    name_->setText(item->text());
    // When saving, a double click only fills in the name; OK must still be pressed.
    if (loading()) okPressed();
}

void SavedHandDialog::warn(const char* text, const char* title) {
    ask_(text, title, MessageButtons::ok, MessageIcon::warning);
}

// Turns a listed name into its file's name. The match is exact and expects shown to be trimmed
// already; a name not in the list is returned as typed, which is how a new hand gets its name.
std::string SavedHandDialog::fileNameFor(const std::string& shown) const {
    for (const SavedHandEntry& entry : entries_) {
        if (trimmedName(entry.shownName) == shown) return entry.fileName;
    }
    return shown;
}

void SavedHandDialog::okPressed() {
    const std::string name = fileNameFor(trimmedText(name_));
    if (name.empty()) return;
    if (savedGameNameRefused(name)) {
        warn(kRefusedNameText, kRefusedNameTitle);
        name_->clear();
        return;
    }
    // Length matters only for a new file, so an existing hand with a long name can still be
    // loaded. The text is kept so that it can be shortened.
    if (!loading() && savedGameNameTooLong(name)) {
        warn(kLongNameText.c_str(), kLongNameTitle);
        return;
    }
    const std::optional<std::filesystem::path> file = savedGameFile(folder_, name);
    if (!file) return;
    // With an error code, exists() reports failure as false instead of throwing out of the slot.
    std::error_code error;
    const bool exists = std::filesystem::exists(*file, error);
    if (exists && !loading() &&
        ask_(kOverwriteText, kOverwriteTitle, MessageButtons::yesNo, MessageIcon::warning) !=
            MessageAnswer::yes) {
        return;
    }
    if (!exists && loading()) {
        warn(kMissingSavedHandText, kMissingSavedHandTitle);
        name_->clear();
        return;
    }
    // Set before accept(), which ends exec() and lets choose() return it.
    chosen_ = name;
    accept();
}

void SavedHandDialog::deletePressed() {
    const std::optional<std::filesystem::path> file =
        savedGameFile(folder_, fileNameFor(trimmedText(name_)));
    std::error_code error;
    // remove() would also delete an empty directory, hence the test for a regular file first. It
    // returns false if nothing was removed, which leads to the same warning.
    if (!file || !std::filesystem::is_regular_file(*file, error) ||
        !std::filesystem::remove(*file, error)) {
        warn(kDeleteFailedText, kDeleteFailedTitle);
        return;
    }
    // Deleting the last saved hand leaves nothing to load.
    if (!refresh()) {
        warn(kNoSavedHandsText, kNoSavedHandsTitle);
        reject();
    }
}

// Cancel, Escape and deleting the last hand to load all come through here, so chosen_ is emptied
// before the dialog closes.
void SavedHandDialog::reject() {
    name_->clear();
    chosen_.clear();
    QDialog::reject();
}

void SavedHandDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), background_);
}

// Screen coordinates are used because the window moves under the pointer, which would shift local
// ones.
bool SavedHandDialog::dragPress(const QPoint& global) {
    dragging_ = true;
    dragMoved_ = false;
    dragStart_ = global;
    windowStart_ = pos();
    return true;
}

bool SavedHandDialog::dragMove(const QPoint& global) {
    if (!dragging_) return false;
    const QPoint moved = global - dragStart_;
    // A shift of (1, 1) leaves the window still, (2, 0) moves it. Once past the threshold the test
    // is skipped, so the window can be dragged back to exactly where it began.
    if (!dragMoved_ && std::abs(moved.x()) <= kDragThreshold &&
        std::abs(moved.y()) <= kDragThreshold) {
        return true;
    }
    dragMoved_ = true;
    // Offset from the starting place, not the last one, so no error builds up.
    move(windowStart_ + moved);
    return true;
}

// Tells whether a drag was under way, so the filter swallows only a release that ends one.
bool SavedHandDialog::dragRelease() {
    const bool was = dragging_;
    dragging_ = false;
    return was;
}

void SavedHandDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragPress(event->globalPosition().toPoint());
}

void SavedHandDialog::mouseMoveEvent(QMouseEvent* event) {
    dragMove(event->globalPosition().toPoint());
}

void SavedHandDialog::mouseReleaseEvent(QMouseEvent*) {
    dragRelease();
}

bool SavedHandDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != heading_) return QDialog::eventFilter(watched, event);
    // The cast is made before the type is known; mouse may be used only in the mouse cases below.
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return mouse->button() == Qt::LeftButton &&
                   dragPress(mouse->globalPosition().toPoint());
        case QEvent::MouseMove:
            return dragMove(mouse->globalPosition().toPoint());
        case QEvent::MouseButtonRelease:
            return dragRelease();
        default:
            return QDialog::eventFilter(watched, event);
    }
}

}  // namespace ridavez
