#pragma once

// The run's own per-user data root: a fresh folder under the system's temporary folder,
// removed with everything in it when the run ends. A run seeds its set-up file from the
// installed one, so the same seed and options play the same games wherever and however
// often they are run, and a player's own set-up file and saved hands stay untouched.

#include <filesystem>

namespace ridavez::sim {

class PrivateDataRoot {
  public:
    PrivateDataRoot();
    ~PrivateDataRoot();
    PrivateDataRoot(const PrivateDataRoot&) = delete;
    PrivateDataRoot& operator=(const PrivateDataRoot&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace ridavez::sim
