#pragma once

// What the three settings dialogs share: the dark red window that is neither moved nor
// minimised, F1 swallowed, every control drawn at its design place (twips of the 640 x 480
// design) and scaled with its font for the screen when the dialog opens.

#include <QColor>
#include <QDialog>
#include <QString>

#include <vector>

#include "model/port.h"
#include "model/table_layout.h"
#include "shell/settings_dialog_placement.h"

class QFrame;
class QLabel;
class QPushButton;

namespace ridavez {

struct GameState;

inline constexpr QRgb kDialogDarkRed = 0x800000;
inline constexpr QRgb kPanelRed = 0xC00000;
inline constexpr double kDialogPointSize = 8.25;
// The red panel of the card options and rules options, inside its white panel.
inline constexpr Rect kOptionsRedPanel{60, 540, 9240, 5520};

// The frame of the card options and rules options: the white panel holding the red one
// under its heading, and Help and Continue beside it. Continue is the default button.
struct OptionsFrame {
    QFrame* redPanel = nullptr;
    QPushButton* help = nullptr;
    QPushButton* continueButton = nullptr;
};

class SettingsDialog : public QDialog {
    Q_OBJECT

  public:
    SettingsDialog(GameState& g, Port& port, DialogPlacement placement, QWidget* parent);

  protected:
    // Registers a control at its design rectangle (relative to its parent) and its font.
    template <typename Control>
    Control* place(Control* control, const Rect& design, const FontSpec& font = defaultFont(),
                   ControlHeight height = ControlHeight::byScaleY) {
        placed_.push_back(PlacedControl{control, design, font, height});
        return control;
    }
    static FontSpec defaultFont() { return FontSpec{"Arial", kDialogPointSize, true}; }

    // Scales and places every registered control and the window.
    void placeSettingsDialog();

    QFrame* makePanel(QWidget* parent, const Rect& design, QRgb colour);
    QLabel* makeLabel(QWidget* parent, const QString& text, const Rect& design,
                      const FontSpec& font = defaultFont());
    void setBackground(QWidget* widget, const QColor& colour);
    static void setTextColour(QWidget* widget, const QColor& colour);
    // The card options and rules options frame around their red panel.
    OptionsFrame makeOptionsFrame();

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    GameState& g_;
    Port& port_;

  private:
    struct PlacedControl {
        QWidget* widget;
        Rect design;
        FontSpec font;
        ControlHeight height;
    };
    std::vector<PlacedControl> placed_;
    DialogPlacement placement_;
};

}  // namespace ridavez
