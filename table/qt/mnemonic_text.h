#pragma once

// Label and button captions carry access-key marks: "&&" shows one ampersand and a
// single "&" marks the next letter. A label shows the text without the marks.

#include <QString>

namespace ridavez {

QString withoutMnemonics(const QString& caption);

}  // namespace ridavez
