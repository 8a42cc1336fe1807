#pragma once

// What a player sees of the table on the headless port: every shown sprite's place and
// picture, which of two overlapping sprites lies on top, and every control's text. Two
// pictures are equal when the table looks the same, whatever order the sprites were
// raised in.

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/headless_port.h"

namespace ridavez::testing {

struct ShownSprite {
    int left = 0;
    int top = 0;
    PictureClip picture;
    int z = 0;
};

struct TablePicture {
    std::map<int, ShownSprite> sprites;
    std::map<std::string, std::string> texts;
};

inline TablePicture pictureOf(const HeadlessPort& port) {
    TablePicture picture;
    for (const auto& [index, sprite] : port.sprites()) {
        if (sprite.visible)
            picture.sprites[index] = {sprite.left, sprite.top, sprite.picture, sprite.z};
    }
    for (const auto& [name, control] : port.controls())
        picture.texts[name] = control.text;
    return picture;
}

inline bool overlap(const ShownSprite& a, const ShownSprite& b) {
    constexpr int kTwipsPerPixel = 15;
    const int aw = a.picture.width * kTwipsPerPixel;
    const int ah = a.picture.height * kTwipsPerPixel;
    const int bw = b.picture.width * kTwipsPerPixel;
    const int bh = b.picture.height * kTwipsPerPixel;
    return a.left < b.left + bw && b.left < a.left + aw && a.top < b.top + bh && b.top < a.top + ah;
}

// Pairs of sprites whose stacking is not compared.
using StackingExempt = std::function<bool(const ShownSprite&, const ShownSprite&)>;

// Every difference, one per line; empty when the two tables look the same.
inline std::string differences(const TablePicture& before, const TablePicture& after,
                               const StackingExempt& exempt = {}) {
    std::ostringstream out;
    for (const auto& [index, was] : before.sprites) {
        const auto now = after.sprites.find(index);
        if (now == after.sprites.end()) {
            out << "sprite " << index << " hidden\n";
            continue;
        }
        if (now->second.left != was.left || now->second.top != was.top)
            out << "sprite " << index << " moved from " << was.left << "," << was.top << " to "
                << now->second.left << "," << now->second.top << "\n";
        if (!(now->second.picture == was.picture)) out << "sprite " << index << " repainted\n";
    }
    for (const auto& [index, now] : after.sprites) {
        if (before.sprites.count(index) == 0) out << "sprite " << index << " shown\n";
    }
    for (const auto& [a, wasA] : before.sprites) {
        for (const auto& [b, wasB] : before.sprites) {
            if (a >= b || !overlap(wasA, wasB) || (exempt && exempt(wasA, wasB))) continue;
            const auto nowA = after.sprites.find(a);
            const auto nowB = after.sprites.find(b);
            if (nowA == after.sprites.end() || nowB == after.sprites.end()) continue;
            if ((wasA.z < wasB.z) != (nowA->second.z < nowB->second.z))
                out << "sprites " << a << " (" << wasA.left << "," << wasA.top << ") and " << b
                    << " (" << wasB.left << "," << wasB.top << ") swapped places in the stack\n";
        }
    }
    for (const auto& [name, text] : before.texts) {
        const auto now = after.texts.find(name);
        const std::string nowText = now == after.texts.end() ? std::string() : now->second;
        if (nowText != text) out << name << ": \"" << text << "\" became \"" << nowText << "\"\n";
    }
    return out.str();
}

}  // namespace ridavez::testing
