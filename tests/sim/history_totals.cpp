// history_totals FILE [FROM-BYTE]: the statistics file's hand and game records from the
// given byte on, added up the way the simulator's summary adds up its hands, so a test can
// hold the two side by side; and how many bytes its whole lines take.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>

#include "persistence/game_history.h"
#include "shell/statistics_summary.h"

int main(int argc, char* argv[]) {
    using namespace ridavez;
    if (argc < 2) {
        std::fputs("usage: history_totals FILE [FROM-BYTE]\n", stderr);
        return 2;
    }
    const HistoryContents contents = readHistory(argv[1]);
    if (contents.state != HistoryState::fine) {
        std::fprintf(stderr, "history_totals: %s is not a sound statistics file\n", argv[1]);
        return 1;
    }
    // The records before the byte are an earlier run's: skip as many as its lines hold.
    size_t skip = 0;
    if (argc > 2) {
        std::ifstream in(argv[1], std::ios::binary);
        std::string earlier(std::stoul(argv[2]), '\0');
        in.read(earlier.data(), static_cast<std::streamsize>(earlier.size()));
        for (const char c : earlier)
            skip += c == '\n' ? 1 : 0;
        skip -= 1;  // the header
    }
    long long points[2] = {0, 0};
    int won[2] = {0, 0};
    int hands = 0;
    for (size_t i = skip; i < contents.records.size(); ++i) {
        const HistoryRecord& record = contents.records[i];
        if (const auto* hand = std::get_if<HandHistory>(&record)) {
            ++hands;
            for (int team = 0; team < 2; ++team)
                points[team] += hand->teams[team].score;
        } else if (const auto& game = std::get<GameHistory>(record); game.winner >= 0) {
            ++won[game.winner];
        }
    }
    std::ifstream whole(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(whole),
                            std::istreambuf_iterator<char>()};
    std::printf("whole lines: %zu bytes\n", bytes.rfind('\n') + 1);
    std::printf("hands: %d\n", hands);
    std::printf("points: partnership 0 %lld, partnership 1 %lld\n", points[0], points[1]);
    std::printf("games won: partnership 0 %d, partnership 1 %d\n", won[0], won[1]);
    return 0;
}
