#pragma once

// The set-up file stores names in a single-byte code page (Latin-1). In memory names are
// UTF-8. A character that has no Latin-1 byte, or that would break the file's line (a
// control character), is stored as "?" so the file never holds broken bytes.

#include <cstddef>
#include <string>

namespace ridavez {

inline constexpr char kUnrepresentableCharacter = '?';

// True when the bytes are well-formed UTF-8.
bool isUtf8(const std::string& text);
// The number of characters of a UTF-8 text (a broken byte counts as one).
std::size_t utf8Length(const std::string& text);
// The first `characters` characters of a UTF-8 text.
std::string utf8Prefix(const std::string& text, std::size_t characters);

std::string utf8ToLatin1(const std::string& utf8);
std::string latin1ToUtf8(const std::string& latin1);

}  // namespace ridavez
