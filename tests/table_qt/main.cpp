// The table window's tests, one Qt Test object per concern, in one binary.

#include <QApplication>
#include <QTest>

#include "tests/table_qt/control_test.h"
#include "tests/table_qt/input_test.h"
#include "tests/table_qt/message_test.h"
#include "tests/table_qt/saved_hand_dialog_test.h"
#include "tests/table_qt/sprite_test.h"
#include "tests/table_qt/window_test.h"

// Each test object runs in turn under the one QApplication, and qExec gives back its count of
// failed tests. The sum is reduced to 0 or 1, because a POSIX exit status keeps only eight bits
// and a sum of 256 would read as success.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int failures = 0;
    ridavez::SpriteTest sprites;
    ridavez::ControlTest controls;
    ridavez::MessageTest messages;
    ridavez::WindowTest window;
    ridavez::InputTest input;
    ridavez::SavedHandDialogTest savedHands;
    for (QObject* test : std::initializer_list<QObject*>{&sprites, &controls, &messages, &window,
                                                         &input, &savedHands}) {
        failures += QTest::qExec(test, argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
