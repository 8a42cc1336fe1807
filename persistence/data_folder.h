#pragma once

// The two folders the program uses: the application folder holds the installed files and is
// only read; the per-user data folder holds the set-up file, the saved hands and the error
// report. Only when the environment names no per-user root does the application folder
// serve instead.

#include <filesystem>
#include <optional>
#include <string>

namespace ridavez {

class Port;
struct GameState;

// The variables that name the per-user data root, as the process saw them.
struct UserFolderVariables {
    std::optional<std::string> appData;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
};

UserFolderVariables userFolderVariablesFromEnvironment();

// $APPDATA, else $XDG_DATA_HOME, else $HOME/.local/share. A value that is not an absolute
// path is passed over, so a stray relative value never scatters files into whatever folder
// the program was started from. Empty when none is usable.
std::filesystem::path userDataRoot(const UserFolderVariables& variables);

// Chooses the data folder below userRoot and seeds it on the first run from the
// application folder; a seed that cannot be copied (a full disk) leaves nothing behind and
// the folder is used all the same. Only without any userRoot is the application folder the
// data folder. Gives a folder path ending in a separator.
std::filesystem::path findDataFolder(const std::filesystem::path& appFolder,
                                     const std::filesystem::path& userRoot, Port& port);
// Sets g.dataFolder from g.appFolder and the process environment.
void findDataFolder(GameState& g, Port& port);

// True when the date of the file or folder can be read.
bool fileExists(const std::filesystem::path& path);
// Gives the owner write permission back when it is missing; keeps the other permissions.
void clearReadOnly(const std::filesystem::path& path);

// The folder as a path that ends in a separator, for joining to a file name in messages.
std::filesystem::path asFolder(const std::filesystem::path& folder);

}  // namespace ridavez
