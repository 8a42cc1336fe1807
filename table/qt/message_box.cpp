#include "table/qt/message_box.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

#include <algorithm>
#include <memory>
#include <optional>

#include "table/qt/screen_mapping.h"

namespace ridavez {

namespace {

// The names Qt gives the labels that show a message box's standard icon and its text.
constexpr char kIconLabelName[] = "qt_msgboxex_icon_label";
constexpr char kTextLabelName[] = "qt_msgbox_label";
// About the width Qt wraps a box's text at on a screen shown one to one, and the widest box
// Qt makes on any screen; the icon's column and the margins come out of the latter.
constexpr int kPlainTextWidthPx = 420;
constexpr int kWidestBoxPx = 1000;

std::optional<QStyle::StandardPixmap> stylePixmapOf(QMessageBox::Icon icon) {
    switch (icon) {
        case QMessageBox::Critical:
            return QStyle::SP_MessageBoxCritical;
        case QMessageBox::Question:
            return QStyle::SP_MessageBoxQuestion;
        case QMessageBox::Warning:
            return QStyle::SP_MessageBoxWarning;
        case QMessageBox::Information:
            return QStyle::SP_MessageBoxInformation;
        default:
            return std::nullopt;
    }
}

// The icon at `size` by `ratio` device pixels: a picture icon is never enlarged by
// QIcon itself, so the smallest of its pictures at least that large is shrunk to it
// (the largest is enlarged when none is).
QPixmap pixmapAtLeast(const QIcon& icon, int size, qreal ratio) {
    const int device = static_cast<int>(size * ratio + 0.5);
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    QSize source(device, device);
    if (!sizes.isEmpty()) {
        const auto fits = std::find_if(sizes.cbegin(), sizes.cend(),
                                       [device](const QSize& s) { return s.width() >= device; });
        source = fits != sizes.cend() ? *fits : sizes.back();
    }
    QPixmap shown =
        icon.pixmap(source).scaled(device, device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio);
    return shown;
}

// The standard icon drawn anew at the enlarged size, so it stays sharp and keeps its
// proportion to the text; the box keeps its icon kind (it still says Critical, Question…).
void enlargeIcon(QMessageBox& box, double factor) {
    const std::optional<QStyle::StandardPixmap> standard = stylePixmapOf(box.icon());
    auto* label = box.findChild<QLabel*>(QLatin1String(kIconLabelName));
    if (!standard || label == nullptr) return;
    // The size the box shows the icon at already (the style may ask for more than the
    // icon's pictures give).
    const int plainSize = static_cast<int>(label->pixmap().deviceIndependentSize().width());
    if (plainSize <= 0) return;
    const int size = static_cast<int>(plainSize * factor + 0.5);
    const QIcon icon = box.style()->standardIcon(*standard, nullptr, &box);
    label->setPixmap(pixmapAtLeast(icon, size, box.devicePixelRatio()));
}

// Qt wraps a box's writing at a width of its own whatever the font, so an enlarged box would
// wrap every few words: its text column is widened by the same factor, as far as the longest
// line needs (Qt still keeps the box within the screen).
void widenTheText(QMessageBox& box, double factor) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* label = box.findChild<QLabel*>(QLatin1String(kTextLabelName));
    if (grid == nullptr || label == nullptr) return;
    const QFontMetrics metrics(box.font());
    int longest = 0;
    for (const QString& line : box.text().split(QLatin1Char('\n')))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    const auto* icon = box.findChild<QLabel*>(QLatin1String(kIconLabelName));
    const QMargins margins = grid->contentsMargins();
    const int room = kWidestBoxPx - margins.left() - margins.right() -
                     (icon != nullptr ? icon->sizeHint().width() + grid->horizontalSpacing() : 0);
    const int width =
        std::min({longest, static_cast<int>(kPlainTextWidthPx * factor + 0.5), std::max(0, room)});
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), column);
}

// On a screen beyond the layout's limits the table is shown enlarged by the view's factor;
// the box's writing (and so its buttons and margins, which follow the text) and its icon
// grow by the same factor, so the box reads at the table's size instead of the system's
// small one.
void scaleToTheView(QMessageBox& box, const QWidget& where) {
    const ViewMapping mapping = screenViewMapping(where);
    if (!mapping.scaled()) return;
    QFont font = box.font();
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * mapping.factor);
    } else {
        font.setPixelSize(static_cast<int>(font.pixelSize() * mapping.factor + 0.5));
    }
    box.setFont(font);
    enlargeIcon(box, mapping.factor);
    widenTheText(box, mapping.factor);
}

}  // namespace

std::vector<QMessageBox::StandardButton> standardButtonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::ok:
            return {QMessageBox::Ok};
        case MessageButtons::okCancel:
            return {QMessageBox::Ok, QMessageBox::Cancel};
        case MessageButtons::abortRetryIgnore:
            return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
        case MessageButtons::yesNoCancel:
            return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        case MessageButtons::yesNo:
            return {QMessageBox::Yes, QMessageBox::No};
        case MessageButtons::retryCancel:
            return {QMessageBox::Retry, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

QMessageBox::Icon messageIconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::none:
            return QMessageBox::NoIcon;
        case MessageIcon::critical:
            return QMessageBox::Critical;
        case MessageIcon::question:
            return QMessageBox::Question;
        case MessageIcon::warning:
            return QMessageBox::Warning;
        case MessageIcon::information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer answerOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Cancel:
            return MessageAnswer::cancel;
        case QMessageBox::Abort:
            return MessageAnswer::abort;
        case QMessageBox::Retry:
            return MessageAnswer::retry;
        case QMessageBox::Ignore:
            return MessageAnswer::ignore;
        case QMessageBox::Yes:
            return MessageAnswer::yes;
        case QMessageBox::No:
            return MessageAnswer::no;
        default:
            return MessageAnswer::ok;
    }
}

MessageAnswer dismissedAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::ok:
            return MessageAnswer::ok;
        case MessageButtons::yesNo:
            return MessageAnswer::no;
        case MessageButtons::abortRetryIgnore:
            return MessageAnswer::abort;
        case MessageButtons::okCancel:
        case MessageButtons::yesNoCancel:
        case MessageButtons::retryCancel:
            return MessageAnswer::cancel;
    }
    return MessageAnswer::cancel;
}

QString messageText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QMessageBox* makeMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                            MessageButtons buttons, MessageIcon icon) {
    auto* box = new QMessageBox(parent);
    box->setWindowTitle(QString::fromStdString(title));
    box->setTextFormat(Qt::PlainText);
    box->setText(messageText(text));
    box->setIcon(messageIconOf(icon));
    box->setWindowModality(Qt::ApplicationModal);
    QPushButton* first = nullptr;
    for (QMessageBox::StandardButton button : standardButtonsOf(buttons)) {
        QPushButton* added = box->addButton(button);
        if (first == nullptr) first = added;
    }
    box->setDefaultButton(first);
    scaleToTheView(*box, parent != nullptr ? *parent : *box);
    return box;
}

MessageAnswer runMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                            MessageButtons buttons, MessageIcon icon) {
    std::unique_ptr<QMessageBox> box(makeMessageBox(parent, text, title, buttons, icon));
    box->exec();
    QAbstractButton* clicked = box->clickedButton();
    if (clicked == nullptr) return dismissedAnswer(buttons);
    return answerOf(box->standardButton(clicked));
}

}  // namespace ridavez
