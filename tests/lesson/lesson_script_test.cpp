/*
 * Checks how lesson scripts are parsed and how a deal is arranged from one. The shipped lesson.txt
 * is read from the source data folder, parsed and dealt, and its cards together must equal one
 * full deck under the default settings. The other tests need no file: they feed card tokens and
 * one-line scripts straight to the parser.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/lesson_script.h"
#include "model/hands.h"
#include "model/settings.h"

namespace ridavez {
namespace {

std::string shippedScript() {
    std::ifstream in(std::string(RIDAVEZ_DATA_SOURCE_DIR) + "/lesson/lesson.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LessonScript, TheShippedScriptDealsEveryCardOnce) {
    const LessonScriptResult read = parseLessonScript(shippedScript());
    ASSERT_TRUE(read.script) << read.error;
    Settings settings;
    applyDefaultSettings(settings);
    const std::optional<LessonDeal> deal = arrangeLessonDeal(*read.script, settings);
    ASSERT_TRUE(deal);
    // Slot 0 is skipped because the stock lies in positions 1 to stockCount; the deck's last slot
    // is outside that range and is added separately.
    std::vector<CardCode> all(deal->deck.begin() + 1, deal->deck.begin() + deal->stockCount + 1);
    all.push_back(deal->deck.back());
    for (int seat = 1; seat <= kLessonPlayers; ++seat)
        all.insert(all.end(), deal->hands[seat].begin(), deal->hands[seat].end());
    std::vector<CardCode> deck = deckCards(settings);
    // Sorting removes the order but keeps duplicates, so a card dealt twice or left out still
    // makes the two lists differ.
    std::sort(all.begin(), all.end());
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(all, deck);
    // The first card drawn is the script's first stockpile card: the red 3 of Hearts.
    EXPECT_TRUE(isRedThree(deal->deck[static_cast<size_t>(deal->stockCount)]));
}

TEST(LessonScript, CardNamesReadAsTheTableShowsThem) {
    struct Case {
        const char* token;
        CardCode code;
        bool matches;
    };
    // A name ignores the last argument of makeCode, so QS matches with 0 and with 1. The suit
    // still counts for deuces: 2S takes kWildDeuceBase + 10 but not + 20.
    const Case cases[] = {
        {"QS", makeCode(12, kSpades, 0), true}, {"QS", makeCode(12, kSpades, 1), true},
        {"QS", makeCode(12, kClubs, 0), false}, {"10D", makeCode(10, kDiamonds, 1), true},
        {"2S", kWildDeuceBase + 10, true},      {"2S", kWildDeuceBase + 20, false},
        {"JO", kFirstJokerBase, true},          {"JO", kSecondJokerBase + 1, true},
        {"2S", kFirstJokerBase, false},         {"AH", makeCode(1, kHearts, 0), true},
    };
    for (const Case& c : cases) {
        const std::optional<CardName> name = parseCardName(c.token);
        ASSERT_TRUE(name) << c.token;
        EXPECT_EQ(cardMatches(c.code, *name), c.matches) << c.token << " " << c.code;
    }
    EXPECT_FALSE(parseCardName("1S"));
    EXPECT_FALSE(parseCardName("QX"));
    EXPECT_FALSE(parseCardName("Q"));
}

TEST(LessonScript, AFaultyLineIsNamed) {
    const std::string faults[] = {
        "dealer 7\n",
        "step fly | a | b\n",
        "step meld | no cards | b\n",
        "step discard QS QC | two | b\n",
        "seat 4: draw\n",
        "seat 1: draw, jump\n",
        "hand 1: QS QC\n",
    };
    for (const std::string& text : faults) {
        const LessonScriptResult read = parseLessonScript(text);
        EXPECT_FALSE(read.script) << text;
        // Searching backwards from position 0 can match at the start only, which makes this a
        // prefix test.
        EXPECT_EQ(read.error.rfind("line 1:", 0), 0u) << read.error;
    }
    EXPECT_FALSE(parseLessonScript("# nothing but a comment\n").script);
}

}  // namespace
}  // namespace ridavez
