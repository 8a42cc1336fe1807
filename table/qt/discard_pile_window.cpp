/*
 * Builds and lays out the window that lists the discard pile. The constructor copies the listing,
 * cuts the suit symbols and sets the fonts; only then can it measure the columns and place the
 * widgets, since both steps read those fonts. When it paints, ListingArea reads the window's
 * listing and symbols by reference and asks the window for the column edges and line pitch, so
 * texts and symbols follow the same measures.
 */
#include "table/qt/discard_pile_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>

#include "table/discard_pile_listing.h"
#include "table/qt/picture_cache.h"
#include "table/qt/table_font.h"
#include "table/qt/twips.h"

namespace ridavez {

namespace {

// Design geometry in twips of the 640 x 480 layout.
constexpr double kTitleLeft = 120;
constexpr double kTitleTop = 120;
constexpr double kTitleHeight = 300;
constexpr double kTextTop = 480;
constexpr double kTextWidth = 2265;
constexpr double kTextHeight = 2955;
constexpr double kButtonTop = 3480;
constexpr double kButtonWidth = 2270;
constexpr double kButtonHeight = 317;
constexpr double kWindowExtraWidth = 100;
constexpr double kTitleExtraWidth = 200;
constexpr double kWindowLeft = 160;
constexpr double kWindowTop = 560;
// A symbol stands a little below its line's top, level with the rank's letters.
constexpr double kSymbolLineOffset = 0.3;

const FontSpec kTitleFont{"Courier New", 9, true, false, false};
const FontSpec kTextFont{"Courier New", 9, false, false, false};
const FontSpec kButtonFont{"Arial", 8.25, true, false, false};

int px(double designTwips, double scale) {
    return static_cast<int>(std::lround(designTwips * scale / kTwipsPerPixel));
}

FontSpec scaled(FontSpec font, double scale) {
    font.pointSize *= scale;
    return font;
}

// Paints the listing's rows and, after every rank, its suit symbol.
class ListingArea : public QFrame {
  public:
    // The listing and the symbols are held by reference, so they must be the window's own members,
    // not the arguments its constructor was given.
    ListingArea(QWidget* parent, const DiscardPileWindow& window, const DiscardPileListing& listing,
                const std::vector<QPixmap>& symbols)
        : QFrame(parent), window_(window), listing_(listing), symbols_(symbols) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setAutoFillBackground(true);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setFont(font());
        const int pitch = window_.linePitch();
        const std::vector<std::string> rows = listingRowsAsShown(listing_.text);
        const int ascent = QFontMetrics(font()).ascent();
        for (size_t row = 0; row < rows.size(); ++row)
            painter.drawText(0, static_cast<int>(row) * pitch + ascent,
                             QString::fromStdString(rows[row]));
        for (const DiscardPileListing::SuitMark& mark : listing_.marks) {
            // Suits count from 1, symbols from 0. A suit of 0 turns into a huge unsigned number
            // and is skipped like one past the end; a null symbol is skipped too.
            const std::size_t suit = static_cast<std::size_t>(mark.suit - 1);
            if (suit >= symbols_.size() || symbols_[suit].isNull()) continue;
            const int x = window_.columnEdges()[static_cast<std::size_t>(mark.column)];
            // With a pitch of 20 pixels a mark in row 2 stands at 20 * 2.3 = 46, six pixels below
            // its line's top at 40.
            const int y = static_cast<int>(std::lround(pitch * (mark.row + kSymbolLineOffset)));
            painter.drawPixmap(x, y, symbols_[suit]);
        }
    }

  private:
    const DiscardPileWindow& window_;
    const DiscardPileListing& listing_;
    const std::vector<QPixmap>& symbols_;
};

}  // namespace

DiscardPileWindow::DiscardPileWindow(QWidget* parent, const DiscardPileListing& listing,
                                     PictureCache& pictures, ScrollScale scale, qreal enlargement)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      listing_(listing),
      title_(new QLabel(this)),
      continue_(new QPushButton(QStringLiteral("&Click To Continue"), this)) {
    const qreal deviceRatio =
        parent != nullptr ? parent->devicePixelRatioF() : qApp->devicePixelRatio();
    for (const PictureClip& clip : listing_.suitSymbols) {
        // Cut at the density of the screen's pixels, then shown over as many of the window's
        // own pixels as the enlarged layout gives it.
        QPixmap symbol = pictures.clip(clip, enlargement * deviceRatio);
        // With an enlargement of 1.5 and a device ratio of 2 the clip is requested at density 3;
        // the ratio set here then makes the painter show it at half its pixel size. A null symbol
        // is still stored, so that the positions keep matching the suits.
        symbol.setDevicePixelRatio(deviceRatio);
        symbols_.push_back(symbol);
    }
    textArea_ = new ListingArea(this, *this, listing_, symbols_);
    setWindowTitle(QStringLiteral("Discard Pile"));
    setModal(true);
    setFont(tableFont(scaled(kTextFont, scale.fontScale)));
    title_->setFont(tableFont(scaled(kTitleFont, scale.fontScale)));
    textArea_->setFont(font());
    continue_->setFont(tableFont(scaled(kButtonFont, scale.fontScale)));
    continue_->setDefault(true);
    connect(continue_, &QPushButton::clicked, this, &QDialog::accept);
    measureColumns();
    layOut(scale);
}

void DiscardPileWindow::measureColumns() {
    const QFontMetrics metrics(font());
    // Each edge is the width of a ruler text ending in that column's number. In a fixed-pitch font
    // the four edges fall after 3, 8, 13 and 18 characters.
    QString text = QStringLiteral("  1");
    columnEdges_.push_back(metrics.horizontalAdvance(text));
    for (int column = 2; column <= kListingColumns; ++column) {
        text += QStringLiteral("   ") + QStringLiteral("%1").arg(column, 2);
        columnEdges_.push_back(metrics.horizontalAdvance(text));
    }
    linePitch_ = metrics.height();
}

void DiscardPileWindow::layOut(ScrollScale scale) {
    const double f = scale.fontScale;
    int width = px(kTextWidth + kWindowExtraWidth, f);
    int textWidth = px(kTextWidth, f);
    title_->setText(QStringLiteral("Discard Pile Cards"));
    const int titleLeft = px(kTitleLeft, f);
    const int titleNeeds =
        QFontMetrics(title_->font()).horizontalAdvance(QLatin1Char(' ') + title_->text()) +
        2 * titleLeft;
    // The title needs its text with one leading space, plus the left margin on both sides. If that
    // is wider than the window, the window grows to it plus an unscaled extra, and the text area
    // becomes exactly as wide as the title's need.
    if (titleNeeds > width) {
        width = titleNeeds + px(kTitleExtraWidth, 1.0);
        textWidth = width - px(kTitleExtraWidth, 1.0);
    }
    // Thirteen rows must fit whatever the font turned out to be.
    const int textHeight = std::max(px(kTextHeight, f), linePitch_ * (kListingRows + 1));
    title_->setGeometry(titleLeft, px(kTitleTop, f), width - 2 * titleLeft, px(kTitleHeight, f));
    textArea_->setGeometry(0, px(kTextTop, f), textWidth, textHeight);
    // By design the text area ends at 480 + 2955 = 3435 twips, above the button's 3480, so only an
    // area made taller by its font pushes the button down. bottom() is the last row inside, hence
    // the + 1.
    const int buttonTop = std::max(px(kButtonTop, f), textArea_->geometry().bottom() + 1);
    continue_->setGeometry(0, buttonTop, std::max(px(kButtonWidth, f), textWidth),
                           px(kButtonHeight, f));
    setFixedSize(width, continue_->geometry().bottom() + 1);
    QPoint where(px(kWindowLeft, scale.scaleX), px(kWindowTop, scale.scaleY));
    // The dialog is a window of its own and is moved in screen coordinates, so the parent's corner
    // is added.
    if (parentWidget() != nullptr) where += parentWidget()->geometry().topLeft();
    move(where);
}

}  // namespace ridavez
