#pragma once

// The splash: our picture in a borderless window with rounded corners, a blue outline and
// a ring of arcs in changing colours. It closes itself after four seconds, or at the next
// tick after a click or a key.

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace ridavez {

class Port;

class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    SplashWindow(Port& port, const QImage& picture, QWidget* parent = nullptr);

    // Shows the splash and waits, letting events through, until it has closed.
    void run();
    bool finished() const { return finished_; }
    int ticks() const { return ticks_; }
    const QImage& picture() const { return picture_; }

    static constexpr int kTickMs = 100;
    static constexpr int kShowMs = 4000;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void drawFrame();
    void drawRing();
    void tick();
    void warnAboutColours();

    Port& port_;
    QImage picture_;
    QTimer timer_;
    std::int64_t shownAt_ = 0;
    double shownAtSeconds_ = 0;
    int ticks_ = 0;
    bool closeAsked_ = false;
    bool finished_ = false;
    bool warned_ = false;
};

}  // namespace ridavez
