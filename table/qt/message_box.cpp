#include "table/qt/message_box.h"

#include <QFont>
#include <QPushButton>

#include <memory>

#include "table/qt/screen_mapping.h"

namespace ridavez {

namespace {

// On a screen beyond the layout's limits the table is shown enlarged by the view's factor;
// the box's writing (and so its buttons and margins, which follow the text) grows by the
// same factor, so the box reads at the table's size instead of the system's small one.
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
