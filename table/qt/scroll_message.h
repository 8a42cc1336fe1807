#pragma once

// The scrolled message window: a paper scroll over the table carrying a rule message or
// an explanation, twice as wide as its text, with a small OK button. Modal; OK, Enter and
// Escape close it; it can be dragged by the paper. It stands centred, its bottom on the
// bottom of the meld areas when the table has them.

#include <QDialog>
#include <QImage>
#include <QPoint>

#include <optional>
#include <vector>

class QLabel;
class QPainter;
class QPushButton;

namespace ridavez {

// The table's scale factors, which the small windows over it follow.
struct ScrollScale {
    double scaleX = 1.0;
    double scaleY = 1.0;
    double fontScale = 1.0;
};

// The scroll's three pictures and the outline of the window that holds them; without
// pictures the scroll is painted plainly, without an outline the window stays square.
struct ScrollArt {
    QImage top;
    QImage middle;
    QImage bottom;
    std::vector<QPoint> outline;
};

class ScrollMessage : public QDialog {
    Q_OBJECT
  public:
    // bottomPixels: where the window's bottom edge should stand on the screen, if known.
    ScrollMessage(QWidget* parent, const QString& text, ScrollScale scale,
                  std::optional<int> bottomPixels, const ScrollArt& art = {});

    QLabel* label() const { return label_; }
    QPushButton* okButton() const { return ok_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void layOut(const QString& text, ScrollScale scale, std::optional<int> bottomPixels);
    void place(std::optional<int> bottomPixels);
    void paintPlainScroll(QPainter& painter);

    QLabel* label_;
    QPushButton* ok_;
    ScrollArt art_;
    int topRollPixels_ = 0;
    int bottomRollPixels_ = 0;
    std::optional<QPoint> dragFrom_;
};

}  // namespace ridavez
