#pragma once

// Where the program's own data files (pictures, sounds, the default set-up file) are:
// next to the executable in a build tree, <prefix>/share/ridavez once installed.

#include <filesystem>

namespace ridavez {

// The folder for an executable at this path; the build tree's "data" folder when the
// executable sits in the build tree, else the installed share folder.
std::filesystem::path applicationFolderFor(const std::filesystem::path& executable);

}  // namespace ridavez
