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
// Writes the text into the label in its usual font, shrunk (never below half its size)
// when the text would be wider than the room; the whole text is also its tool tip.
void fitLabelText(const TableLayout& layout, Port& port, const std::string& name,
                  const std::string& text, int room);
// The label's usual font made smaller (never below half) until the text is no taller
// than the room.
void fitLabelHeight(const TableLayout& layout, Port& port, const std::string& name,
                    const std::string& text, int room);

}  // namespace ridavez
