/*
 * Decides what a control is from its name alone, with any index in brackets cut off first. Tests
 * run in order and the first match wins; a name that fits none becomes a label, so a misspelt one
 * raises no error.
 */
#include "table/qt/control_kind.h"

#include <initializer_list>

#include "table/control_names.h"

namespace ridavez {

namespace {

// A text shorter than the prefix compares as unequal, so no length test is needed.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test must come first, as the subtraction would wrap round for a shorter text.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The base name without an index in brackets.
std::string baseName(const std::string& name) {
    const auto bracket = name.find('(');
    return bracket == std::string::npos ? name : name.substr(0, bracket);
}

bool isOneOf(const std::string& base, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (base == name) return true;
    }
    return false;
}

}  // namespace

ControlKind controlKindOf(const std::string& name) {
    // "Command1(3)" becomes "Command1" and so a button.
    const std::string base = baseName(name);
    if (isOneOf(base, {kReviewButton, kKnockButton, kReplayForward, kReplayReverse, kReplayStop}) ||
        startsWith(base, "Command") || endsWith(base, "Button")) {
        return ControlKind::button;
    }
    if (base == kDropMarkShape) return ControlKind::mark;
    if (base == kPileShape || startsWith(base, "Shape")) return ControlKind::outline;
    if (isOneOf(base, {kMeldImage, kReplayFrame, kScoreCardPanel})) return ControlKind::area;
    return ControlKind::label;
}

bool startsHidden(const std::string& name) {
    return isOneOf(baseName(name), {kScoreCardPanel, kReplayFrame, kReplayCaption, kReplayForward,
                                    kReplayReverse, kReplayStop, kDropMarkShape});
}

}  // namespace ridavez
