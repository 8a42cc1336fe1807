/*
 * Shows the hand's account beside a Review and an OK button in a box that leaves the table usable.
 * The constructor sets text and fonts first, because layOut sizes everything from the measured
 * text and then places the box through placeOverTable. standRightOf moves the finished box later
 * by the same route, so both placements are held within the table.
 */
#include "table/qt/end_of_hand_box.h"

#include <QFontMetrics>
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
constexpr double kButtonLeft = 3360;
constexpr double kReviewTop = 120;
constexpr double kOkTop = 600;
constexpr double kButtonWidth = 750;
constexpr double kButtonHeight = 375;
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
      review_(new QPushButton(QStringLiteral("&Review"), this)),
      ok_(new QPushButton(QStringLiteral("&OK"), this)) {
    setWindowTitle(caption);
    setModal(false);
    setFont(tableFont(scaled(kTextFont, scale.scaleX)));
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setText(messageText(text.toStdString()));

    for (QPushButton* button : {review_, ok_}) {
        button->setFont(tableFont(scaled(kButtonFont, scale.scaleX)));
        // Without this a button that has the focus would take over as default, and Enter on Review
        // would choose it; now Enter stays with OK.
        button->setAutoDefault(false);
    }
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // The code is 2, apart from QDialog's own 0 for rejected and 1 for accepted, so the caller can
    // tell Review from a dismissal.
    connect(review_, &QPushButton::clicked, this, [this] { done(kReviewChosen); });
    layOut(scale);
}

// The label keeps its design width unless a line of the account is wider; then the box
// grows by the difference, half of it to the left, and the buttons keep to its right.
void EndOfHandBox::layOut(ScrollScale scale) {
    const int designLabelWidth = px(kLabelWidth, scale.scaleX);
    // Measured without word wrap, so only the text's own line breaks count. If the design width is
    // 200 pixels and the longest line needs 260, wider is 60: label and box gain 60, the buttons
    // move 60 right and the box starts 30 further left.
    const QSize natural =
        QFontMetrics(label_->font()).boundingRect(QRect(), 0, label_->text()).size();
    const int wider = std::max(0, natural.width() - designLabelWidth);
    const int labelWidth = designLabelWidth + wider;
    label_->setGeometry(px(kLabelLeft, scale.scaleX), px(kLabelTop, scale.scaleY), labelWidth,
                        label_->heightForWidth(labelWidth));

    const int buttonLeft = px(kButtonLeft, scale.scaleX) + wider;
    const int buttonWidth = px(kButtonWidth, scale.scaleX);
    const int buttonHeight = px(kButtonHeight, scale.scaleY);
    review_->setGeometry(buttonLeft, px(kReviewTop, scale.scaleY), buttonWidth, buttonHeight);
    // A long account pushes the OK button down with it.
    const int okTop =
        std::max(px(kOkTop, scale.scaleY), label_->geometry().bottom() - buttonHeight);
    ok_->setGeometry(buttonLeft, okTop, buttonWidth, buttonHeight);

    const int height = std::max(ok_->geometry().bottom(), label_->geometry().bottom()) +
                       px(kBottomMargin, scale.scaleY);
    // The size must be fixed before the box is placed, because placeOverTable reads width() and
    // height() for its limits.
    setFixedSize(px(kBoxWidth, scale.scaleX) + wider, height);
    placeOverTable(QPoint(px(kBoxLeft, scale.scaleX) - wider / 2, px(kBoxTop, scale.scaleY)));
}

void EndOfHandBox::standRightOf(int left) {
    const QWidget* table = parentWidget();
    // placeOverTable adds the table's corner, so it is taken off the present screen position
    // first; otherwise the box would move down by the table's top at each call.
    const int top = pos().y() - (table != nullptr ? table->geometry().top() : 0);
    placeOverTable(QPoint(left, top));
}

// Never past the table's edges, so the whole account and both buttons can be read.
void EndOfHandBox::placeOverTable(QPoint where) {
    const QWidget* table = parentWidget();
    if (table != nullptr) {
        // The upper limit is never let below the lower one, as std::clamp requires. A box 900 wide
        // over a table 800 wide would get a negative limit; it is raised to the table's left edge,
        // and the box overhangs on the right.
        const QRect area = table->geometry();
        where += area.topLeft();
        where.setX(
            std::clamp(where.x(), area.left(), std::max(area.left(), area.right() - width())));
        where.setY(
            std::clamp(where.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(where);
}

}  // namespace ridavez
