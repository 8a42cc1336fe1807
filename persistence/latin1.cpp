/*
 * Converts text between UTF-8 and Latin-1 and measures or cuts UTF-8 by characters instead of
 * bytes. The functions that take UTF-8 all step through it with nextCodePoint, so they agree on
 * what one character is and count a broken byte as one. Control characters, and whatever Latin-1
 * has no place for, come out as kUnrepresentableCharacter.
 */
#include "persistence/latin1.h"

#include <cstdint>

namespace ridavez {

namespace {

constexpr std::uint32_t kLastLatin1 = 0xFF;
constexpr std::uint32_t kFirstPrintable = 0x20;
constexpr std::uint32_t kDelete = 0x7F;
constexpr std::uint32_t kLastC1Control = 0x9F;
constexpr std::uint32_t kInvalid = 0xFFFFFFFF;

// Line ends and tabs count as controls too; 0xA0 is the first code after the upper range.
bool isControl(std::uint32_t code) {
    return code < kFirstPrintable || (code >= kDelete && code <= kLastC1Control);
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes one UTF-8 sequence at `at` and moves past it; kInvalid for a malformed sequence
// (then `at` moves one byte on, so each broken byte becomes one "?").
std::uint32_t nextCodePoint(const std::string& text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        ++at;
        return kInvalid;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (at + static_cast<size_t>(length) > text.size()) {
        ++at;
        return kInvalid;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
        if (!isContinuation(byte)) {
            // Only the lead byte is skipped: E2 82 41 gives two invalid bytes and then "A", so the
            // good letter is not swallowed.
            ++at;
            return kInvalid;
        }
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        code = (code << 6) | (byte & 0x3F);
    }
    at += static_cast<size_t>(length);
    return code;
}

}  // namespace

bool isUtf8(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        if (nextCodePoint(text, at) == kInvalid) return false;
    }
    return true;
}

std::size_t utf8Length(const std::string& text) {
    std::size_t characters = 0;
    for (size_t at = 0; at < text.size(); ++characters)
        nextCodePoint(text, at);
    return characters;
}

// Cuts only between characters, never inside a sequence; a text with fewer characters comes back
// whole.
std::string utf8Prefix(const std::string& text, std::size_t characters) {
    size_t at = 0;
    for (std::size_t taken = 0; taken < characters && at < text.size(); ++taken)
        nextCodePoint(text, at);
    return text.substr(0, at);
}

std::string utf8ToLatin1(const std::string& utf8) {
    std::string latin1;
    latin1.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        const std::uint32_t code = nextCodePoint(utf8, at);
        // kInvalid lies above kLastLatin1, so broken bytes need no test of their own.
        const bool storable = code <= kLastLatin1 && !isControl(code);
        latin1.push_back(storable ? static_cast<char>(code) : kUnrepresentableCharacter);
    }
    return latin1;
}

std::string latin1ToUtf8(const std::string& latin1) {
    std::string utf8;
    utf8.reserve(latin1.size() * 2);
    for (const char c : latin1) {
        const auto code = static_cast<unsigned char>(c);
        if (isControl(code)) {
            utf8.push_back(kUnrepresentableCharacter);
        } else if (code < 0x80) {
            utf8.push_back(c);
        } else {
            // Codes from 0xA0 up take two bytes, the top two bits going into the first: 0xE9
            // becomes C3 A9.
            utf8.push_back(static_cast<char>(0xC0 | (code >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return utf8;
}

}  // namespace ridavez
