#include "sound/sound_cues.h"

#include <array>

#include "model/table_state.h"

namespace ridavez {

namespace {

struct CueRange {
    int startMs;
    int endMs;
};

// Cue 17 of every set is the opening of its cue 14, cut short.
constexpr std::array<std::array<CueRange, kTabledCueCount>, kVoiceSetCount> kCueRanges{{
    {{{0, 1431},
      {1431, 2609},
      {2609, 3945},
      {3945, 5649},
      {5649, 7536},
      {7536, 8606},
      {8606, 9924},
      {9924, 11694},
      {11694, 12670},
      {12670, 13965},
      {13965, 15347},
      {15347, 16100},
      {16100, 16811},
      {16811, 19236},
      {19236, 19954},
      {19954, 21287},
      {16811, 17300}}},
    {{{0, 793},
      {793, 1486},
      {1486, 2851},
      {2851, 4094},
      {4094, 5242},
      {5242, 5986},
      {5986, 7348},
      {7348, 8730},
      {8730, 9664},
      {9664, 10794},
      {10794, 12017},
      {12017, 12626},
      {12626, 13538},
      {13538, 14658},
      {14658, 15297},
      {15297, 16318},
      {13538, 13983}}},
    {{{0, 1890},
      {1890, 2690},
      {4330, 5230},
      {5230, 6660},
      {6660, 8150},
      {8170, 9100},
      {10300, 11640},
      {11640, 13180},
      {13180, 14360},
      {14360, 15670},
      {15670, 17120},
      {17120, 17940},
      {17940, 18800},
      {18800, 21620},
      {21620, 22350},
      {22350, 23900},
      {18800, 19784}}},
}};

constexpr int kVoiceFileBase = 20;

}  // namespace

std::string voiceFileName(int voiceSet) {
    return std::to_string(voiceSet + kVoiceFileBase) + ".crd";
}

void initSoundCues(GameState& g) {
    g.cueTable = {};
    for (int set = 1; set <= kVoiceSetCount; ++set) {
        for (int cue = 1; cue <= kTabledCueCount; ++cue) {
            const CueRange& range = kCueRanges[set - 1][cue - 1];
            g.cueTable[kCueStart][set][cue] = range.startMs;
            g.cueTable[kCueEnd][set][cue] = range.endMs;
        }
    }
}

}  // namespace ridavez
