#pragma once

// The game's one source of chance. Every shuffle and every random choice of a
// computer seat draws from the generator owned by the game, so a seed fixes a whole game.

#include <cstdint>
#include <locale>
#include <random>
#include <sstream>
#include <string>

namespace ridavez {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t value) { engine_.seed(value); }

    // A value in [0, 1), the generator the rules are written against ("Int(random * n)").
    double next() {
        // 53 random bits, as std::generate_canonical would, but with a fixed recipe
        // so a seed means the same game with every standard library.
        const std::uint64_t bits = engine_() >> 11;
        return static_cast<double>(bits) * (1.0 / 9007199254740992.0);
    }

    // A whole number in 0 .. n-1 (0 when n <= 0).
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() * n); }

    // The generator's whole state as text, so a game kept on disk goes on drawing the same
    // cards; restoreState gives false (and changes nothing) for text that is not a state.
    std::string state() const {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << engine_;
        return out.str();
    }
    bool restoreState(const std::string& text) {
        std::istringstream in(text);
        in.imbue(std::locale::classic());
        std::mt19937_64 read;
        in >> read;
        if (in.fail()) return false;
        engine_ = read;
        return true;
    }
    bool operator==(const Random&) const = default;

  private:
    std::mt19937_64 engine_;
};

}  // namespace ridavez
