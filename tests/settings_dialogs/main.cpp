// The settings dialogs' tests, one Qt Test object per dialog, in one binary.

#include <QApplication>
#include <QTest>

#include "tests/settings_dialogs/card_dialog_test.h"
#include "tests/settings_dialogs/placement_test.h"
#include "tests/settings_dialogs/preferences_dialog_test.h"
#include "tests/settings_dialogs/rules_dialog_test.h"

// The application object has to exist before any widget is made. qExec returns the number of
// failed tests; the sum is reduced to 0 or 1 because a large exit status may be cut to its low
// byte.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int failures = 0;
    ridavez::RulesDialogTest rules;
    ridavez::CardDialogTest cards;
    ridavez::PreferencesDialogTest preferences;
    ridavez::PlacementTest placement;
    for (QObject* test : std::initializer_list<QObject*>{&rules, &cards, &preferences, &placement})
        failures += QTest::qExec(test, argc, argv);
    return failures == 0 ? 0 : 1;
}
