#pragma once

// The program's help: HTML pages in the "help" folder of the application folder, their
// order in the table of contents, and the page each numbered topic opens.

#include <string>
#include <vector>

namespace ridavez {

inline constexpr char kHelpFolder[] = "help";
inline constexpr char kHelpWindowTitle[] = "Ridavez Help";

struct HelpPage {
    std::string file;
    std::string title;
};

// Every page, in the order the contents lists them; the first is the contents' own page.
const std::vector<HelpPage>& helpPages();
// The page a topic opens: the contents page for the contents and for an unknown topic.
std::string helpPageForTopic(int topic);

}  // namespace ridavez
