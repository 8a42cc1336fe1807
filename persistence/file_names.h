#pragma once

// Names of the files and folders the program reads and writes, exactly as it has always
// named them: saved data from older installations keeps working.

namespace ridavez {

inline constexpr char kSetupFileName[] = "scores.can";
inline constexpr char kSavedGamesFolderName[] = "saved games";
inline constexpr char kSampleSavedGameName[] = "my game";
inline constexpr char kErrorReportFileName[] = "Ridavez.err";

// Below the per-user data root.
inline constexpr char kPublisherFolderName[] = "Tamberlyn Software";
inline constexpr char kProgramFolderName[] = "Ridavez";

}  // namespace ridavez
