/*
 * Shows the rule table of ruleGroups() as pairs of option buttons and writes the chosen ones back
 * to the settings. The constructor makes the shared frame, adds one band per group and only then
 * calls placeSettingsDialog(), which gives a size and place just to the controls registered by
 * that time. Nothing in the settings changes until continueClicked() runs.
 */
#include "shell/qt/rules_options_dialog.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "model/table_state.h"
#include "persistence/settings_file.h"

namespace ridavez {

namespace {

// Each group is a band of the red panel: its explanation, then its two buttons.
constexpr int kGroupTop = 60;
// A band takes 640 for the explanation, then 20 + 330 for each button, and leaves 20 below: 1360
// in all. Four bands from 60 end at 5500, inside the red panel's height of 5520.
constexpr int kGroupHeight = 1360;
constexpr int kExplanationLeft = 120;
constexpr int kExplanationWidth = 9000;
constexpr int kExplanationHeight = 640;
constexpr int kChoiceLeft = 720;
constexpr int kChoiceWidth = 8280;
constexpr int kChoiceHeight = 330;
constexpr int kChoiceGap = 20;

QString text(const char* t) {
    return QString::fromUtf8(t);
}

}  // namespace

FormCanB::FormCanB(GameState& g, Port& port, QWidget* parent)
    : SettingsDialog(g, port, DialogPlacement::centredOrStretched, parent) {
    setWindowTitle(text(kRulesOptionsCaption));
    frame_ = makeOptionsFrame();
    for (int group = 0; group < kRuleGroupCount; ++group)
        buildGroup(group);
    connect(frame_.continueButton, &QPushButton::clicked, this, &FormCanB::continueClicked);
    placeSettingsDialog();
}

void FormCanB::buildGroup(int group) {
    const RuleGroup& rule = ruleGroups()[group];
    const int top = kGroupTop + group * kGroupHeight;
    QLabel* explanation =
        makeLabel(frame_.redPanel, text(rule.explanation),
                  Rect{kExplanationLeft, top, kExplanationWidth, kExplanationHeight});
    explanation->setAlignment(Qt::AlignCenter);
    explanation->setToolTip(text(rule.explanationToolTip));
    // All the buttons share the red panel as parent, so without a group for each pair Qt would let
    // just one button of the whole dialog be checked.
    auto* buttons = new QButtonGroup(this);
    const int selected = ruleChoiceFor(g_.settings.*rule.setting);
    for (int index = 0; index < 2; ++index) {
        auto* button = new QRadioButton(text(rule.choices[index].caption), frame_.redPanel);
        button->setToolTip(text(rule.choices[index].toolTip));
        setTextColour(button, Qt::white);
        // For group 1, top is 60 + 1360 = 1420, so its second button starts at 1420 + 640 + 20 +
        // 350 = 2430.
        const int choiceTop =
            top + kExplanationHeight + kChoiceGap + index * (kChoiceHeight + kChoiceGap);
        place(button, Rect{kChoiceLeft, choiceTop, kChoiceWidth, kChoiceHeight});
        buttons->addButton(button, index);
        button->setChecked(index == selected);
        choices_[group][index] = button;
    }
}

void FormCanB::continueClicked() {
    std::array<int, kRuleGroupCount> chosen{};
    // The pair is exclusive, so the second button alone tells the choice. The settings are stored
    // before saveFile(), which is handed the state that holds them.
    for (int group = 0; group < kRuleGroupCount; ++group)
        chosen[group] = choices_[group][1]->isChecked() ? 1 : 0;
    storeRuleChoices(g_.settings, chosen);
    saveFile(g_, port_);
    accept();
}

}  // namespace ridavez
