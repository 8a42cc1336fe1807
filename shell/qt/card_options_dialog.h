#pragma once

// FormCanE, the card options: four numbers each in a text box beside its scroll bar, the
// text naming the partnerships, five check boxes and three groups of option buttons.
// Continue runs the card options' steps (which may keep the dialog open, or restart the
// program into a new game); the close box discards every change.

#include <array>

#include "shell/card_options.h"
#include "shell/qt/settings_dialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QScrollBar;

namespace ridavez {

inline constexpr int kCardOptionNumberCount = 4;
inline constexpr int kCardOptionCheckCount = 5;

class FormCanE : public SettingsDialog {
    Q_OBJECT

  public:
    FormCanE(GameState& g, Port& port, QWidget* parent = nullptr);

    QLineEdit* numberBox(CardOptionNumber number) const { return boxes_[index(number)]; }
    QScrollBar* numberBar(CardOptionNumber number) const { return bars_[index(number)]; }
    QLabel* teamLabel() const { return team_; }
    QCheckBox* checkBox(int i) const { return checks_[i]; }
    QButtonGroup* playStyleGroup() const { return playStyle_; }
    QButtonGroup* cardSizeGroup() const { return cardSize_; }
    QButtonGroup* signGroup() const { return sign_; }
    QPushButton* continueButton() const { return frame_.continueButton; }
    QPushButton* helpButton() const { return frame_.help; }
    CardOptionsOutcome outcome() const { return outcome_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    static int index(CardOptionNumber number) { return static_cast<int>(number); }
    void buildNumbers();
    void buildChecks();
    QButtonGroup* buildPlayStyles();
    QButtonGroup* buildOptions(const Rect& heading, const char* headingText, const char* headingTip,
                               int left, int top);
    void numberTyped(CardOptionNumber number);
    void barMoved(CardOptionNumber number);
    void rebuildTeamText();
    CardOptionsChoice choice() const;
    void continueClicked();

    OptionsFrame frame_;
    std::array<QLineEdit*, kCardOptionNumberCount> boxes_{};
    std::array<QScrollBar*, kCardOptionNumberCount> bars_{};
    std::array<QCheckBox*, kCardOptionCheckCount> checks_{};
    QLabel* team_ = nullptr;
    QLabel* cardsDealtLabel_ = nullptr;
    QButtonGroup* playStyle_ = nullptr;
    QButtonGroup* cardSize_ = nullptr;
    QButtonGroup* sign_ = nullptr;
    CardOptionsOutcome outcome_ = CardOptionsOutcome::keepOpen;
};

}  // namespace ridavez
