#pragma once

// The set-up file stores names in a single-byte code page (Latin-1). In memory names are
// UTF-8. A character that has no Latin-1 byte, or that would break the file's line (a
// control character), is stored as "?" so the file never holds broken bytes.

#include <string>

namespace ridavez {

inline constexpr char kUnrepresentableCharacter = '?';

std::string utf8ToLatin1(const std::string& utf8);
std::string latin1ToUtf8(const std::string& latin1);

}  // namespace ridavez
