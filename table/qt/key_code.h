#pragma once

// The key codes the table's handlers test (F-keys from kKeyF1, letters and digits as
// their upper-case characters) from Qt's key numbers.

namespace ridavez {

// 0 for a key the table does not know.
int tableKeyCode(int qtKey);

}  // namespace ridavez
