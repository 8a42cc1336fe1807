#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/table_state.h"
#include "persistence/expert_choice_file.h"
#include "temp_folder.h"

namespace ridavez {
namespace {

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(ExpertChoiceFile, WrittenChoiceReadsBack) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / kExpertChoiceFileName;
    ASSERT_TRUE(writeExpertChoice(file, true));
    EXPECT_TRUE(readExpertChoice(file));
    ASSERT_TRUE(writeExpertChoice(file, false));
    EXPECT_FALSE(readExpertChoice(file));
    // Written through a temporary file: nothing else is left in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(ExpertChoiceFile, MissingOrDamagedMeansNotExpert) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / kExpertChoiceFileName;
    EXPECT_FALSE(readExpertChoice(file));
    for (const std::string& bytes :
         {std::string(), std::string("ridavez-expert 1"), std::string("ridavez-expert 2 1\n"),
          std::string("ridavez-expert 1 1 more\n"), std::string("scores 1 1\n"),
          std::string("ridavez-expert 1 x\n"), std::string(300, '1'),
          std::string("ridavez-expert 1 \x01\xff\n")}) {
        writeBytes(file, bytes);
        EXPECT_FALSE(readExpertChoice(file)) << bytes;
    }
    writeBytes(file, "ridavez-expert 1 1\n");
    EXPECT_TRUE(readExpertChoice(file));
    // A folder in the file's place is damage too.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_FALSE(readExpertChoice(file));
    EXPECT_FALSE(writeExpertChoice(file, true));
}

// The player's choice is every computer seat's, whichever partnership it sits in; a table
// with one Expert seat (a simulator's match) is not the player's choice.
TEST(ExpertChoiceFile, ChoiceHoldsForEverySeat) {
    testing::TempFolder folder;
    GameState g;
    g.dataFolder = folder.path();
    ASSERT_TRUE(saveExpertChoice(g, true));
    g.expert.playEverySeat(false);
    loadExpertChoice(g);
    for (int seat = 1; seat <= kMaxSeats; ++seat)
        EXPECT_TRUE(g.expert.playsSeat(seat)) << seat;
    EXPECT_TRUE(expertChosen(g));
    g.expert.seats[2] = false;
    EXPECT_TRUE(g.expert.playsSeat(1));
    EXPECT_FALSE(g.expert.playsSeat(2));
    EXPECT_FALSE(expertChosen(g));
    ASSERT_TRUE(saveExpertChoice(g, false));
    loadExpertChoice(g);
    for (int seat = 1; seat <= kMaxSeats; ++seat)
        EXPECT_FALSE(g.expert.playsSeat(seat)) << seat;
}

}  // namespace
}  // namespace ridavez
