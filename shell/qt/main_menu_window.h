#pragma once

// The main menu window FormCanD: the painting with its seven hotspots, or seven large
// buttons, over the whole screen. It never carries out a command itself: it sets the
// hourglass and reports the command in the human-input flags, which the game loop polls.

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>

#include "model/table_state.h"
#include "shell/main_menu_layout.h"

class QLabel;
class QPushButton;

namespace ridavez {

class QtPort;

class FormCanD : public QWidget {
    Q_OBJECT
  public:
    FormCanD(GameState& g, QtPort& port, QWidget* parent = nullptr);

    // Lays the menu out for the table's scale and shows it over the whole screen.
    void open(const std::string& startCaption);
    // The buttons fly off the screen (buttons mode only), then the menu closes.
    void closeMenu(bool buttonsFlyAway);
    // Shows or hides the buttons together; without them the hotspots answer.
    void showMenuButtons(bool on);
    // The closing flight of the buttons; nothing in hotspot mode.
    void movebuttons();

    // --- What the tests look at ---
    int hoveredHotspot() const { return hovered_; }
    QLabel* captionLabel() const { return caption_; }
    QPushButton* button(MainMenuCommand command) const;
    // A hotspot's rectangle in the window's pixels.
    QRect hotspotRect(int hotspotIndex) const;
    QRect paintingRect() const;
    bool buttonsMode() const { return buttonsMode_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void layOut();
    void choosePictures();
    QRect pixels(const Rect& twips) const;
    void hover(int hotspotIndex, const QPoint& at);
    void hoverByKey(int step);
    void clearHover();
    void choose(MainMenuCommand command);
    void chooseHovered();
    void activated();
    bool busy() const;

    GameState& g_;
    QtPort& port_;
    MenuLayout layout_;
    double pixelsPerTwip_ = 1.0 / 15;
    QImage painting_;
    QImage highlights_;
    // Pixels of the highlight sheet in use per pixel of the plain sheet.
    int highlightDensity_ = 1;
    QString startCaption_;
    QLabel* caption_;
    std::array<QPushButton*, kMenuButtonCount> buttons_{};
    int hovered_ = 0;
    bool buttonsMode_ = false;
    bool closingByProgram_ = false;
};

}  // namespace ridavez
