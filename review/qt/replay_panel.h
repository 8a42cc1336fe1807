#pragma once

// The floating panel that steers a replay: reverse one move, stop, go on, and the speed
// bar under its caption "Replay Speed". It can be dragged anywhere over the table by its
// frame or its caption. Its controls change only the game's replay figures, which the
// replay reads between its steps.

#include <QFrame>
#include <QPoint>

#include <optional>

class QLabel;
class QScrollBar;
class QToolButton;

namespace ridavez {

struct GameState;
class PictureCache;

inline constexpr char kReplaySpeedCaption[] = "Replay Speed";

class ReplayPanel : public QFrame {
    Q_OBJECT
  public:
    ReplayPanel(GameState& g, PictureCache& pictures, QWidget* table);

    // Shown at its place (the first time where the table's layout puts it) with the bar
    // at this value, or hidden.
    void showWithSpeed(int speedValue, const QRect& designPlace);
    // Screen pixels per layout pixel of the table (its view factor): the buttons' pictures,
    // the caption and the spacing grow by it, the pictures cut at the screen's density.
    void setEnlargement(qreal enlargement);

    QToolButton* reverseButton() const { return reverse_; }
    QToolButton* stopButton() const { return stop_; }
    QToolButton* forwardButton() const { return forward_; }
    QScrollBar* speedBar() const { return speed_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The keys steer the replay as the buttons do: Left back a move, Space stop, Right on,
    // Up and Down (Page Up, Page Down) the speed.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void dressButtons();
    void layOut();
    void dragFrom(const QPoint& globalPoint);
    void dragTo(const QPoint& globalPoint);

    GameState& g_;
    PictureCache& pictures_;
    QToolButton* reverse_;
    QToolButton* stop_;
    QToolButton* forward_;
    QScrollBar* speed_;
    QLabel* caption_;
    std::optional<QPoint> dragPoint_;
    bool placed_ = false;
    qreal enlargement_ = 1.0;
    QFont captionFont_;
};

}  // namespace ridavez
