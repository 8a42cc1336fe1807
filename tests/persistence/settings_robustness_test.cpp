#include <gtest/gtest.h>

#include <filesystem>

#include "model/headless_port.h"
#include "model/random.h"
#include "persistence/file_names.h"
#include "persistence/settings_checks.h"
#include "persistence/settings_file.h"
#include "persistence/settings_line.h"
#include "temp_folder.h"

namespace ridavez {
namespace {

namespace fs = std::filesystem;

constexpr int kMutatedLines = 3000;
constexpr std::uint64_t kSeed = 20240611;

// Damages a sound set-up line the ways a disk, an editor or a person might.
class LineMutator {
  public:
    explicit LineMutator(std::uint64_t seed) : random_(seed) {}

    std::string mutate(std::string line) {
        const int damages = 1 + random_.below(3);
        for (int i = 0; i < damages; ++i)
            damage(line);
        return line;
    }

  private:
    size_t position(const std::string& line) {
        return static_cast<size_t>(random_.below(static_cast<int>(line.size()) + 1));
    }
    char anyByte() { return static_cast<char>(random_.below(256)); }

    void damage(std::string& line) {
        switch (random_.below(9)) {
            case 0:  // random bytes over the line
                for (int n = random_.below(8); n >= 0 && !line.empty(); --n)
                    line[position(line) % line.size()] = anyByte();
                break;
            case 1:  // cut short
                line.resize(position(line));
                break;
            case 2:  // a huge number
                line.insert(position(line), std::string(1 + random_.below(30), '9'));
                break;
            case 3:  // a comma lost
                if (const size_t at = line.find(',', position(line)); at != std::string::npos)
                    line.erase(at, 1);
                break;
            case 4:  // commas and signs where they do not belong
                line.insert(position(line), random_.below(2) == 0 ? ",," : "-+");
                break;
            case 5:  // a stretch deleted
                line.erase(position(line), static_cast<size_t>(random_.below(40)));
                break;
            case 6:  // a line end in the middle
                line.insert(position(line), random_.below(2) == 0 ? "\r\n" : "\n");
                break;
            case 7:  // nothing left at all
                line.clear();
                break;
            default:  // pure noise
                line.assign(static_cast<size_t>(random_.below(700)), '\0');
                for (char& c : line)
                    c = anyByte();
                break;
        }
    }

    Random random_;
};

// Whatever the file held, the record in memory is usable, and the file on disk now reads
// back silently as that same record.
void expectUsableRecordAndFile(const Settings& settings, const fs::path& file) {
    ASSERT_TRUE(settingsPassChecks(settings));
    HeadlessPort port;
    Settings again;
    EXPECT_EQ(readSettings(again, file, port), SettingsReadResult::inUse);
    EXPECT_TRUE(port.messages().empty());
    EXPECT_EQ(again, settings);
}

TEST(SetupFileRobustness, MutatedLinesAlwaysLeaveAUsableRecordAndFile) {
    testing::TempFolder folder(testing::TempStorage::memoryWhenAvailable);
    const fs::path file = folder / kSetupFileName;
    Settings varied;
    varied.gamesWon = {3, 4};
    varied.configuredNames[2] = "Zo\xC3\xAB";
    varied.mustAskPartner = -1;
    const std::string sources[] = {settingsLine(Settings{}), settingsLine(varied)};
    LineMutator mutator(kSeed);
    int resets = 0;

    for (int i = 0; i < kMutatedLines; ++i) {
        const std::string line = mutator.mutate(sources[i % 2]);
        SCOPED_TRACE(::testing::Message()
                     << "line " << i << ": " << ::testing::PrintToString(line));
        testing::writeBytes(file, line);
        HeadlessPort port;
        Settings settings;
        const SettingsReadResult result = readSettings(settings, file, port);
        if (result == SettingsReadResult::reset) ++resets;
        EXPECT_LE(port.messages().size(), 1u);
        expectUsableRecordAndFile(settings, file);
        if (::testing::Test::HasFailure()) break;
    }
    // The mutations must reach the corruption path often, or the test proves little.
    EXPECT_GT(resets, kMutatedLines / 4);
}

TEST(SetupFileRobustness, EmptyFileAndFolderInThePlaceOfTheFile) {
    testing::TempFolder folder;
    const fs::path file = folder / kSetupFileName;
    HeadlessPort port;
    Settings settings;

    testing::writeBytes(file, "");
    EXPECT_EQ(readSettings(settings, file, port), SettingsReadResult::reset);
    expectUsableRecordAndFile(settings, file);

    fs::remove(file);
    fs::create_directory(file);
    EXPECT_EQ(readSettings(settings, file, port), SettingsReadResult::reset);
    expectUsableRecordAndFile(settings, file);
}

}  // namespace
}  // namespace ridavez
