#pragma once

// The table window's fonts: each label's base font and the factor its size is scaled by.

#include <string>
#include <vector>

#include "model/port.h"
#include "model/table_layout.h"

namespace ridavez {

struct LabelFont {
    std::string control;
    FontSpec font;  // with the scaled size
};

// Every font of the table window, sizes scaled for this screen.
std::vector<LabelFont> tableFonts(const TableLayout& layout);
void applyTableFonts(const TableLayout& layout, Port& port);

}  // namespace ridavez
