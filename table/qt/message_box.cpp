#include "table/qt/message_box.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <memory>
#include <optional>

#include "table/qt/screen_mapping.h"

namespace ridavez {

namespace {

// The name Qt gives the label that shows a message box's standard icon.
constexpr char kIconLabelName[] = "qt_msgboxex_icon_label";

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
