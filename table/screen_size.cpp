#include "table/screen_size.h"

#include <algorithm>
#include <cctype>

#include "table/view_mapping.h"

namespace ridavez {

namespace {

constexpr char kResolutionSwitch[] = "RESOLUTION";
constexpr size_t kSwitchLength = sizeof(kResolutionSwitch) - 1;
// Beyond any screen; keeps the reading of a long row of digits from overflowing.
constexpr int kLargestPixels = 100000;

std::string upperCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The number the text starts with (after spaces), 0 when it starts with none.
int leadingNumber(const std::string& text, size_t at) {
    while (at < text.size() && text[at] == ' ')
        ++at;
    int value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
        value = std::min(kLargestPixels, value * 10 + (text[at] - '0'));
        ++at;
    }
    return value;
}

}  // namespace

std::optional<ScreenSize> forcedScreenSize(const std::string& commandLine) {
    const std::string line = upperCase(commandLine);
    const size_t start = line.find(kResolutionSwitch);
    if (start == std::string::npos) return std::nullopt;
    const size_t widthAt = start + kSwitchLength;
    const size_t x = line.find('X', widthAt + 1);
    if (x == std::string::npos) return std::nullopt;
    const ScreenSize size{leadingNumber(line, widthAt), leadingNumber(line, x + 1)};
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

ScreenSize screenSizeInTwips(const std::optional<ScreenSize>& forced, ScreenSize screen,
                             int twipsPerPixel) {
    if (!forced) return {screen.width * twipsPerPixel, screen.height * twipsPerPixel};
    // A forced size is a screen like any other: beyond the limits it is laid out for the
    // largest screen of its shape within them, and the view shows that layout scaled.
    const ViewMapping mapping = viewMappingFor(forced->width, forced->height);
    return {std::min(kMaxScreenTwips, mapping.layoutWidth * twipsPerPixel),
            std::min(kMaxScreenTwips, mapping.layoutHeight * twipsPerPixel)};
}

}  // namespace ridavez
