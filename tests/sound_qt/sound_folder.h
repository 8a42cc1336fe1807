#pragma once

// A folder of small sound files written by the test: a steady tone, so any range of it
// is sound, in the format the game's files have.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>

namespace ridavez::testing {

inline constexpr int kToneRate = 22050;
inline constexpr int kToneSeconds = 4;

inline void writeTone(const QString& path) {
    QByteArray samples;
    const int count = kToneRate * kToneSeconds;
    for (int i = 0; i < count; ++i) {
        const auto v = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / kToneRate));
        samples.append(static_cast<char>(v & 0xFF));
        samples.append(static_cast<char>((v >> 8) & 0xFF));
    }
    auto le32 = [](QByteArray& out, std::uint32_t x) {
        for (int i = 0; i < 4; ++i)
            out.append(static_cast<char>((x >> (8 * i)) & 0xFF));
    };
    auto le16 = [](QByteArray& out, std::uint16_t x) {
        out.append(static_cast<char>(x & 0xFF));
        out.append(static_cast<char>(x >> 8));
    };
    QByteArray file("RIFF");
    le32(file, 36 + samples.size());
    file.append("WAVEfmt ");
    le32(file, 16);
    le16(file, 1);
    le16(file, 1);
    le32(file, kToneRate);
    le32(file, kToneRate * 2);
    le16(file, 2);
    le16(file, 16);
    file.append("data");
    le32(file, samples.size());
    file.append(samples);
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(file);
}

// "2.crd" and "21.crd" hold the tone; "22.crd" is not a sound file; "23.crd" is missing.
struct SoundFolder {
    QTemporaryDir dir;
    SoundFolder() {
        writeTone(dir.filePath("2.crd"));
        writeTone(dir.filePath("21.crd"));
        QFile junk(dir.filePath("22.crd"));
        junk.open(QIODevice::WriteOnly);
        junk.write("not a sound");
    }
    QDir folder() const { return QDir(dir.path()); }
};

}  // namespace ridavez::testing
