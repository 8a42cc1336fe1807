/*
 * Writes one-level JSON objects as text and reads them back into a map of strings. The writer
 * collects "key":value pairs in one body and adds the braces only when the text is asked for. The
 * reader walks the line once with a single position, and the first thing it does not accept makes
 * the whole parse come back empty. Value types are not kept after parsing, so callers turn the
 * text into numbers themselves.
 */
#include "persistence/flat_json.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace ridavez {

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            // An escape is six characters and a terminating zero, which fits in 8.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A parser for one object. Each step moves at_ past what it accepted; there is no going back,
// because the first refusal ends the parse.
class Reader {
  public:
    explicit Reader(const std::string& text) : text_(text) {}

    std::optional<FlatJsonObject> object() {
        FlatJsonObject result;
        skipSpace();
        if (!take('{')) return std::nullopt;
        skipSpace();
        if (take('}')) return atEnd() ? std::optional(result) : std::nullopt;
        // A comma always leads to another key, so {"a":1,} is refused.
        do {
            skipSpace();
            const auto key = string();
            skipSpace();
            if (!key || !take(':')) return std::nullopt;
            skipSpace();
            const auto value = peek('"') ? string() : bareValue();
            if (!value) return std::nullopt;
            // When a key comes twice, the later value replaces the earlier one.
            result[*key] = *value;
            skipSpace();
        } while (take(','));
        if (!take('}')) return std::nullopt;
        return atEnd() ? std::optional(result) : std::nullopt;
    }

  private:
    bool peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
    bool take(char c) {
        if (!peek(c)) return false;
        ++at_;
        return true;
    }
    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t'))
            ++at_;
    }
    bool atEnd() {
        skipSpace();
        return at_ == text_.size();
    }

    // Takes a string from its opening quote to its closing one and returns it unescaped. Text that
    // ends before the closing quote is refused, and so are escapes such as \n that the writer does
    // not produce.
    std::optional<std::string> string() {
        if (!take('"')) return std::nullopt;
        std::string out;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return std::nullopt;
            const char escaped = text_[at_++];
            if (escaped == 'u') {
                if (at_ + 4 > text_.size()) return std::nullopt;
                unsigned code = 0;
                const auto [end, error] =
                    std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
                if (error != std::errc() || end != text_.data() + at_ + 4 || code > 0x7f)
                    return std::nullopt;
                out += static_cast<char>(code);
                at_ += 4;
            } else if (escaped == '"' || escaped == '\\' || escaped == '/') {
                out += escaped;
            } else {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // An integer, true or false.
    std::optional<std::string> bareValue() {
        const size_t start = at_;
        while (at_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '-')) {
            ++at_;
        }
        const std::string word = text_.substr(start, at_ - start);
        if (word == "true" || word == "false") return word;
        long long number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be one number that fits a long long, so "12a" is refused. For 1.5
        // the word ends at the point and gives "1"; object() then refuses the line, finding
        // neither a comma nor a brace.
        if (word.empty() || error != std::errc() || end != word.data() + word.size())
            return std::nullopt;
        return word;
    }

    // Only a reference is held, so the text must outlive the Reader; parseFlatJson uses it up
    // within one expression.
    const std::string& text_;
    size_t at_ = 0;
};

}  // namespace

void FlatJsonWriter::addRaw(const std::string& key, const std::string& json) {
    if (!body_.empty()) body_ += ',';
    body_ += quoted(key) + ':' + json;
}

FlatJsonWriter& FlatJsonWriter::add(const std::string& key, const std::string& value) {
    addRaw(key, quoted(value));
    return *this;
}

// Without this overload a string literal would go to the bool one, since pointer to bool is a
// built-in conversion and is preferred to building a std::string.
FlatJsonWriter& FlatJsonWriter::add(const std::string& key, const char* value) {
    return add(key, std::string(value));
}

FlatJsonWriter& FlatJsonWriter::add(const std::string& key, long long value) {
    addRaw(key, std::to_string(value));
    return *this;
}

FlatJsonWriter& FlatJsonWriter::add(const std::string& key, int value) {
    return add(key, static_cast<long long>(value));
}

FlatJsonWriter& FlatJsonWriter::add(const std::string& key, bool value) {
    addRaw(key, value ? "true" : "false");
    return *this;
}

std::optional<FlatJsonObject> parseFlatJson(const std::string& line) {
    return Reader(line).object();
}

long long flatJsonInt(const FlatJsonObject& object, const std::string& key, long long fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    long long number = 0;
    const std::string& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Trailing characters, empty text and numbers out of range all give the fallback. A quoted
    // "12" reads as 12, because the map no longer tells strings from numbers.
    if (error != std::errc() || end != text.data() + text.size()) return fallback;
    return number;
}

}  // namespace ridavez
