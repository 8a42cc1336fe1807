#pragma once

// FormCanB, the rules options: four pairs of option buttons under their explanations.
// Continue stores the four rule settings and saves the set-up file; the close box leaves
// them as they were. No rule change ever needs a new game.

#include <array>

#include "shell/qt/settings_dialog.h"
#include "shell/rules_options.h"

class QRadioButton;

namespace ridavez {

class FormCanB : public SettingsDialog {
    Q_OBJECT

  public:
    FormCanB(GameState& g, Port& port, QWidget* parent = nullptr);

    QRadioButton* choice(int group, int index) const { return choices_[group][index]; }
    QPushButton* continueButton() const { return frame_.continueButton; }
    QPushButton* helpButton() const { return frame_.help; }

  private:
    void buildGroup(int group);
    void continueClicked();

    OptionsFrame frame_;
    std::array<std::array<QRadioButton*, 2>, kRuleGroupCount> choices_{};
};

}  // namespace ridavez
