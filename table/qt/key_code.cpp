/*
 * Maps ranges by offset and the remaining keys one by one; 0 means unknown, and FormCan reports no
 * such key.
 */
#include "table/qt/key_code.h"

#include <Qt>

#include "table/qt/table_events.h"

namespace ridavez {

int tableKeyCode(int qtKey) {
    // Qt numbers these keys consecutively, so F5 gives kKeyF1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return kKeyF1 + (qtKey - Qt::Key_F1);
    // Qt's key number ignores Shift, so "k" and "K" both give 'K'.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    switch (qtKey) {
        case Qt::Key_Escape:
            return kKeyEscape;
        case Qt::Key_Return:
        // The keypad's Enter counts as Return.
        case Qt::Key_Enter:
            return kKeyReturn;
        case Qt::Key_Space:
            return kKeySpace;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Down:
            return kKeyDown;
        case Qt::Key_Menu:
            return kKeyMenu;
        default:
            return 0;
    }
}

}  // namespace ridavez
