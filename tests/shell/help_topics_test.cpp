#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "shell/card_options.h"
#include "shell/help_topics.h"
#include "shell/rules_options.h"

namespace ridavez {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty string instead of an error, which the check for empty
// text in the page test relies on.
std::string pageText(const std::string& file) {
    std::ifstream in(fs::path(RIDAVEZ_HELP_SOURCE_DIR) / file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Topic 0 and an unknown number such as 12345 both fall back to the index page.
TEST(HelpTopics, TheSettingsDialogsOpenTheirPages) {
    EXPECT_EQ(helpPageForTopic(kRulesHelpTopic), "rules-options.html");
    EXPECT_EQ(helpPageForTopic(kCardOptionsHelpTopic), "card-options.html");
    EXPECT_EQ(helpPageForTopic(0), "index.html");
    EXPECT_EQ(helpPageForTopic(12345), "index.html");
}

// Every page of the contents is there, every link between pages leads to one of them, and
// every page in the folder is in the contents.
TEST(HelpTopics, ThePagesAndTheirLinksHoldTogether) {
    std::set<std::string> listed;
    for (const HelpPage& page : helpPages()) {
        listed.insert(page.file);
        const std::string text = pageText(page.file);
        ASSERT_FALSE(text.empty()) << page.file;
        EXPECT_NE(text.find("<h1>" + page.title + "</h1>"), std::string::npos) << page.file;
        const std::regex link("(?:href|src)=\"([^\"#]+)\"");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), link);
             it != std::sregex_iterator(); ++it) {
            EXPECT_TRUE(fs::exists(fs::path(RIDAVEZ_HELP_SOURCE_DIR) / (*it)[1].str()))
                << page.file << " links to " << (*it)[1].str();
        }
    }
    // The pictures the pages show stand beside them.
    for (const auto& entry : fs::directory_iterator(RIDAVEZ_HELP_SOURCE_DIR)) {
        if (entry.path().extension() != ".html") continue;
        EXPECT_EQ(listed.count(entry.path().filename().string()), 1u) << entry.path();
    }
}

}  // namespace
}  // namespace ridavez
