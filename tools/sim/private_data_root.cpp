/*
 * Makes a uniquely named folder on construction and deletes it on destruction, taking filesystem
 * failures as error codes rather than exceptions.
 */
#include "private_data_root.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace ridavez::sim {

namespace {

constexpr const char* kFolderPattern = "ridavez-sim-XXXXXX";

}  // namespace

PrivateDataRoot::PrivateDataRoot() {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) return;
    // mkdtemp writes the final name over the X's in place, so it needs a writable string; on
    // failure path_ stays empty.
    std::string pattern = (temporary / kFolderPattern).string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

PrivateDataRoot::~PrivateDataRoot() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace ridavez::sim
