#pragma once

// The table window: full screen, one view of the table scene, the card sprites by index
// and the labels, buttons and outlines by name. It only shows what the core tells it and
// passes the human's mouse, keys and close box on to TableEvents; it never changes the
// game. Closing the window leaves it closed and raises isCloseRequested() (and the
// closing() signal) so the game loop can unwind from wherever it waits.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/port.h"
#include "model/table_layout.h"
#include "table/qt/control_kind.h"
#include "table/qt/table_events.h"
#include "table/view_mapping.h"

class QPushButton;

namespace ridavez {

class LabelItem;
class ShapeItem;
class SpriteItem;
class TableScene;
class TableView;

inline constexpr char kTableWindowTitle[] = "Ridavez From Tamberlyn";

class FormCan : public QWidget {
    Q_OBJECT
  public:
    explicit FormCan(QWidget* parent = nullptr);
    ~FormCan() override;

    TableScene& scene() { return *scene_; }
    TableView& view() { return *view_; }
    void setEvents(TableEvents* events);
    TableEvents* events() const { return events_; }

    // --- Sprites: created hidden the first time an index is named ---
    SpriteItem& sprite(int index);
    bool hasSprite(int index) const { return sprites_.count(index) != 0; }
    void removeSprite(int index);
    void raiseSprite(int index);
    void lowerSprite(int index);

    // --- Named controls: created visible the first time a name is used ---
    void setControlText(const std::string& name, const QString& text);
    void showControl(const std::string& name, bool visible);
    void enableControl(const std::string& name, bool enabled);
    bool controlEnabled(const std::string& name);
    void setControlColour(const std::string& name, const QColor& colour);
    void setControlGeometry(const std::string& name, int left, int top, int width, int height);
    void setControlFont(const std::string& name, const QFont& font);
    void setControlAlignment(const std::string& name, TextAlign align);
    void setControlPicture(const std::string& name, const QPixmap& picture);
    void setControlToolTip(const std::string& name, const QString& text);
    // Width and height in twips of a text in the control's font; lines split at CR LF.
    TextExtent measureText(const std::string& name, const QString& text);
    // Where the control stands now, in twips (a self-sizing label after its last text).
    Rect controlGeometry(const std::string& name);
    bool controlVisible(const std::string& name);
    bool hasControl(const std::string& name) const { return controls_.count(name) != 0; }
    LabelItem* findLabel(const std::string& name);
    ShapeItem* findShape(const std::string& name);
    QPushButton* findButton(const std::string& name);
    // The lowest edge of the meld areas (twips), once the core has placed them.
    std::optional<int> meldAreaBottom() const;

    // --- Surface: painted once, blitted on every repaint ---
    void setSurface(const QColor& colour, const QImage& tile,
                    const std::vector<QPoint>& scatteredPixels);
    int surfacePaintCount() const;

    // --- Window ---
    // Full screen over the panels; without a window manager the geometry is set here.
    void enterFullScreen();
    // How the table's layout screen is scaled onto the real one; follows the screen the
    // window stands on.
    const ViewMapping& viewMapping() const;
    // Device pixels per layout pixel, for pictures drawn sharp at the screen's density.
    qreal pictureDensity() const;
    // Showing the task bar leaves full screen for a maximised window.
    void setTaskBarVisible(bool visible);
    bool isCloseRequested() const { return closeRequested_; }
    // The window as it looks now, for screenshots.
    QImage snapshot();

  signals:
    void closing();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Control {
        ControlKind kind = ControlKind::label;
        LabelItem* label = nullptr;
        ShapeItem* shape = nullptr;
        QPushButton* button = nullptr;
        // A button is a window of its own, outside the scaled scene: it keeps its layout
        // geometry (pixels) and font here and is placed through the view's mapping.
        QRect layoutGeometry;
        QFont layoutFont;
    };
    Control& control(const std::string& name);
    Control makeControl(const std::string& name);
    void placeButton(Control& c);
    void followScreen();

    TableScene* scene_;
    TableView* view_;
    TableEvents* events_ = nullptr;
    std::map<int, SpriteItem*> sprites_;
    std::map<std::string, Control> controls_;
    double topZ_ = 0;
    double bottomZ_ = 0;
    bool closeRequested_ = false;
    // Keys whose press was used: their release is not reported again.
    std::set<int> keysUsedOnPress_;
};

// 0x00BBGGRR as the table's settings and the core write colours.
QColor colourFromBgr(int bgr);

}  // namespace ridavez
