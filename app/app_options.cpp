#include "app/app_options.h"

#include <charconv>

namespace ridavez {

namespace {

template <typename Number>
bool readNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

AppOptionsResult parseAppOptions(const std::vector<std::string>& args) {
    AppOptionsResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool ours = arg == "--screenshot" || arg == "--players" || arg == "--seed";
        if (!ours) continue;  // the shell's switches and markers
        if (i + 1 >= args.size()) {
            result.error = arg + " needs a value";
            return result;
        }
        const std::string& value = args[++i];
        if (arg == "--screenshot") {
            result.options.screenshotFile = value;
        } else if (arg == "--players") {
            int players = 0;
            if (!readNumber(value, players) || players < kFewestPlayers || players > kMostPlayers) {
                result.error = "--players takes a number from 2 to 6, not " + value;
                return result;
            }
            result.options.players = players;
        } else {
            std::uint64_t seed = 0;
            if (!readNumber(value, seed)) {
                result.error = "--seed takes a whole number, not " + value;
                return result;
            }
            result.options.seed = seed;
        }
    }
    return result;
}

}  // namespace ridavez
