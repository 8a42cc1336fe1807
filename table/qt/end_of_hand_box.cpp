#include "table/qt/end_of_hand_box.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "table/qt/message_box.h"
#include "table/qt/table_font.h"
#include "table/qt/twips.h"

namespace ridavez {

namespace {

// Design geometry in twips of the 640 x 480 layout.
constexpr double kBoxLeft = 3345;
constexpr double kBoxTop = 2715;
constexpr double kBoxWidth = 4185;
constexpr double kLabelLeft = 240;
constexpr double kLabelTop = 120;
constexpr double kLabelWidth = 3285;
constexpr double kOkLeft = 3360;
constexpr double kOkTop = 600;
constexpr double kOkWidth = 750;
constexpr double kOkHeight = 375;
constexpr double kBottomMargin = 120;

const FontSpec kTextFont{"Times New Roman", 9.75, false, false, false};
const FontSpec kButtonFont{"Times New Roman", 9.75, true, false, false};

int px(double designTwips, double scale) {
    return static_cast<int>(std::lround(designTwips * scale / kTwipsPerPixel));
}

FontSpec scaled(FontSpec font, double scale) {
    font.pointSize *= scale;
    return font;
}

}  // namespace

EndOfHandBox::EndOfHandBox(QWidget* parent, const QString& caption, const QString& text,
                           ScrollScale scale)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      label_(new QLabel(this)),
      ok_(new QPushButton(QStringLiteral("&OK"), this)) {
    setWindowTitle(caption);
    setModal(false);
    setFont(tableFont(scaled(kTextFont, scale.scaleX)));
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setText(messageText(text.toStdString()));
    const int labelWidth = px(kLabelWidth, scale.scaleX);
    const int labelHeight = label_->heightForWidth(labelWidth);
    label_->setGeometry(px(kLabelLeft, scale.scaleX), px(kLabelTop, scale.scaleY), labelWidth,
                        labelHeight);

    ok_->setFont(tableFont(scaled(kButtonFont, scale.scaleX)));
    ok_->setDefault(true);
    // A long account pushes the button down with it.
    const int okTop = std::max(px(kOkTop, scale.scaleY),
                               label_->geometry().bottom() - px(kOkHeight, scale.scaleY));
    ok_->setGeometry(px(kOkLeft, scale.scaleX), okTop, px(kOkWidth, scale.scaleX),
                     px(kOkHeight, scale.scaleY));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    const int height = std::max(ok_->geometry().bottom(), label_->geometry().bottom()) +
                       px(kBottomMargin, scale.scaleY);
    setFixedSize(px(kBoxWidth, scale.scaleX), height);
    QPoint where(px(kBoxLeft, scale.scaleX), px(kBoxTop, scale.scaleY));
    if (parent != nullptr) {
        const QRect table = parent->geometry();
        where += table.topLeft();
        where.setX(
            std::clamp(where.x(), table.left(), std::max(table.left(), table.right() - width())));
        where.setY(
            std::clamp(where.y(), table.top(), std::max(table.top(), table.bottom() - height)));
    }
    move(where);
}

}  // namespace ridavez
