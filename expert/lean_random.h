#pragma once

// The Expert's own generator: small and fast, seeded per decision, and apart from the
// game's, so that thinking never moves the deal or the computer seats' own choices.

#include <cstdint>

namespace ridavez::expert {

class LeanRandom {
  public:
    explicit LeanRandom(std::uint64_t seed) : state_(seed) {}

    // splitmix64: every seed, 0 included, gives a full-period stream.
    std::uint64_t next() {
        std::uint64_t z = (state_ += kGolden);
        z = (z ^ (z >> kShiftA)) * kMixA;
        z = (z ^ (z >> kShiftB)) * kMixB;
        return z ^ (z >> kShiftC);
    }
    // 0 .. n-1 (0 when n <= 0), by multiply-shift: no division in the rollouts' hot loop.
    int below(int n) {
        if (n <= 0) return 0;
        return static_cast<int>(((next() >> kHighBits) * static_cast<std::uint64_t>(n)) >>
                                kLowBits);
    }

  private:
    static constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15ULL;
    static constexpr std::uint64_t kMixA = 0xbf58476d1ce4e5b9ULL;
    static constexpr std::uint64_t kMixB = 0x94d049bb133111ebULL;
    static constexpr int kShiftA = 30;
    static constexpr int kShiftB = 27;
    static constexpr int kShiftC = 31;
    static constexpr int kHighBits = 32;
    static constexpr int kLowBits = 32;
    std::uint64_t state_;
};

}  // namespace ridavez::expert
