#pragma once

// Where the program's own data files (pictures, sounds, the default set-up file) are:
// next to the executable in a build tree, <prefix>/share/ridavez once installed. The game
// and the simulator both find it from the real path of their executable.

#include <filesystem>

namespace ridavez {

// The folder for an executable at this absolute path; the build tree's "data" folder when
// the executable sits in the build tree, else the installed share folder. Empty for a
// relative path: the folder never depends on where the program was started from.
std::filesystem::path applicationFolderFor(const std::filesystem::path& executable);

// The real path of the running program's executable, whatever it was started as (a name
// found on PATH, a link); empty when the system does not tell.
std::filesystem::path runningExecutable();
// The application folder of the running program; empty when the executable is unknown.
std::filesystem::path applicationFolder();

}  // namespace ridavez
