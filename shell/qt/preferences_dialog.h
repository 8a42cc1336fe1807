#pragma once

// FormCanC, the preferences: seven panels over a window whose background previews the
// table's colour or texture. Continue (also Enter and Escape) stores every preference and
// brings it to the table; the close box leaves them as they were, except what the dialog
// does at once (a voice chosen, the wins re-set).

#include <array>

#include "shell/preferences.h"
#include "shell/qt/settings_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace ridavez {

class SpeakerVolume;

inline constexpr int kColourBarCount = 3;
inline constexpr int kDisplayCheckCount = 4;

class FormCanC : public SettingsDialog {
    Q_OBJECT

  public:
    // The mixer may be nullptr (no volume control); touchTablet says whether the system
    // has a touch screen.
    FormCanC(GameState& g, Port& port, SpeakerVolume* mixer, bool touchTablet,
             QWidget* parent = nullptr);

    QScrollBar* timeBar() const { return timeBar_; }
    QScrollBar* speedBar() const { return speedBar_; }
    QLabel* timeFigure() const { return timeFigure_; }
    QLabel* speedFigure() const { return speedFigure_; }
    QScrollBar* colourBar(int i) const { return colourBars_[i]; }
    QScrollBar* volumeBar() const { return volumeBar_; }
    QComboBox* textureList() const { return textures_; }
    QComboBox* soundList() const { return sounds_; }
    QLineEdit* nameBox(int seat) const { return names_[seat]; }
    QCheckBox* displayCheck(int i) const { return displayChecks_[i]; }
    QPushButton* resetButton() const { return reset_; }
    QPushButton* continueButton() const { return continue_; }
    // The colour the background shows when no texture is chosen.
    int previewColour() const { return previewColour_; }

    // On every platform a touch screen appears among the input devices.
    static bool touchScreenPresent();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QFrame* panel(const Rect& design, const Rect& red);
    void buildSound(QFrame* red);
    void buildDisplay(QFrame* red);
    void buildTiming(QFrame* red);
    void buildWins(QFrame* red);
    void buildTable(QFrame* red);
    void buildNames(QFrame* red);
    void buildHandOrder(QFrame* red);
    QScrollBar* bar(QFrame* red, const Rect& design, int max, int smallStep, int largeStep);
    void fill();
    void paintPreview();
    void colourMoved();
    void soundChosen(int index);
    void toolTipsToggled(bool ticked);
    void continueClicked();

    SpeakerVolume* mixer_;
    bool touchTablet_;
    bool mixerOpened_ = false;
    int previewColour_ = 0;
    QComboBox* sounds_ = nullptr;
    QScrollBar* volumeBar_ = nullptr;
    std::array<QCheckBox*, kDisplayCheckCount> displayChecks_{};
    QScrollBar* timeBar_ = nullptr;
    QScrollBar* speedBar_ = nullptr;
    QLabel* timeFigure_ = nullptr;
    QLabel* speedFigure_ = nullptr;
    QPushButton* reset_ = nullptr;
    std::array<QScrollBar*, kColourBarCount> colourBars_{};
    QComboBox* textures_ = nullptr;
    std::array<QLineEdit*, kComputerNameCount + 1> names_{};
    QCheckBox* leftToRight_ = nullptr;
    QRadioButton* noOrdering_ = nullptr;
    QRadioButton* bySuits_ = nullptr;
    QRadioButton* byValue_ = nullptr;
    QPushButton* continue_ = nullptr;
};

}  // namespace ridavez
