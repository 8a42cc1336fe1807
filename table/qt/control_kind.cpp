#include "table/qt/control_kind.h"

namespace ridavez {

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The base name without an index in brackets.
std::string baseName(const std::string& name) {
    const auto bracket = name.find('(');
    return bracket == std::string::npos ? name : name.substr(0, bracket);
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

ControlKind controlKindOf(const std::string& name) {
    const std::string base = baseName(name);
    if (startsWith(base, "Command") || endsWith(base, "Button")) return ControlKind::button;
    if (startsWith(base, "displayshape") || startsWith(base, "Shape")) return ControlKind::outline;
    if (startsWith(base, "ImageMeld")) return ControlKind::area;
    return ControlKind::label;
}

}  // namespace ridavez
