#pragma once

// The statistics file's records are JSON objects of one level, one a line: keys with
// string, integer or true/false values. This writes and reads exactly that much JSON,
// so the core keeps no library for it and any JSON tool can still read the file.

#include <map>
#include <optional>
#include <string>

namespace ridavez {

class FlatJsonWriter {
  public:
    FlatJsonWriter& add(const std::string& key, const std::string& value);
    FlatJsonWriter& add(const std::string& key, const char* value);
    FlatJsonWriter& add(const std::string& key, long long value);
    FlatJsonWriter& add(const std::string& key, int value);
    FlatJsonWriter& add(const std::string& key, bool value);
    // The object, without a line end.
    std::string text() const { return "{" + body_ + "}"; }

  private:
    void addRaw(const std::string& key, const std::string& json);
    std::string body_;
};

// A parsed object: each value as text (strings unescaped; numbers and true/false as
// written). Empty when the line is not such an object.
using FlatJsonObject = std::map<std::string, std::string>;
std::optional<FlatJsonObject> parseFlatJson(const std::string& line);

// A value read as an integer; fallback when the key is missing or not a number.
long long flatJsonInt(const FlatJsonObject& object, const std::string& key, long long fallback = 0);

}  // namespace ridavez
