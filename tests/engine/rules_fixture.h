#pragma once

// A laid-out table on the headless port for rule tests: a game of the given size, the
// window loaded and the backs laid out as at the start of a hand, voices on so every
// sound call is recorded, and small helpers to stack the piles and read the messages.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/melding.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "sound/sound_cues.h"
#include "table/layout_geometry.h"
#include "table/meld_display.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/window_layout.h"
#include "test_game.h"
#include "test_sound_cues.h"

namespace ridavez::testing {

inline constexpr int kTestTwipsPerPixel = 15;

class RulesTest : public ::testing::Test {
  protected:
    void layOut(int players = 4, int dealt = 11, int widthPx = 640, int heightPx = 480) {
        g = makeGame(players, dealt);
        g.gameState = GameStateCode::play;
        useTestSoundCues(g);
        g.settings.soundSet = 2;
        computeScale(g.layout, widthPx * kTestTwipsPerPixel, heightPx * kTestTwipsPerPixel,
                     kTestTwipsPerPixel, kTestTwipsPerPixel);
        layOutWindow(g, port);
        newbackcolor(g, port);
        resetMeldColumnSpacing(g);
        port.clearMessages();
        human = players;
    }

    // The stockpile from the bottom up (the last code is drawn first) and the discard
    // pile from the upcard down.
    void setPiles(const std::vector<CardCode>& stock, const std::vector<CardCode>& pile) {
        Deck& d = g.deck;
        for (size_t i = 0; i < stock.size(); ++i)
            d.deckArray[i + 1] = stock[i];
        d.stockCount = static_cast<int>(stock.size());
        d.discardTop = d.deckSize - static_cast<int>(pile.size()) + 1;
        for (size_t i = 0; i < pile.size(); ++i)
            d.deckArray[d.discardTop + static_cast<int>(i)] = pile[i];
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const ShownMessage& m : port.messages())
            all.push_back(m.text);
        return all;
    }

    bool handHolds(int seat, CardCode code) const {
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            if (handCode(g, seat, slot) == code) return true;
        }
        return false;
    }

    // A voice cue of voice set 1 (the one sound set 2 speaks in), or an effect.
    bool cuePlayed(int cue) const {
        return played(SoundCall{"21.crd", testCueStart(1, cue), testCueEnd(1, cue)});
    }
    bool effectPlayed(Effect effect) const {
        const EffectRange range = testEffectRange(effect);
        return played(SoundCall{"2.crd", range.startMs, range.endMs});
    }
    bool played(const SoundCall& sound) const {
        for (const SoundCall& call : port.sounds()) {
            if (call == sound) return true;
        }
        return false;
    }

    HeadlessPort port;
    GameState g;
    int human = 4;
};

// The human's melds: cards dropped into the meld band at a column's left (or far from
// every column, which starts a new meld).
class HumanMeldTest : public RulesTest {
  protected:
    int team() const { return teamOf(human); }
    int farLeft() const { return g.layout.meldArea[team()].right() - 400; }
    int slotOf(CardCode code) const {
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            if (handCode(g, human, slot) == code) return slot;
        }
        return 0;
    }
    int leftOf(int meld) const { return meldLeftPosition(g.meldRecords[meld]); }

    bool drop(CardCode code, int left) {
        const int slot = slotOf(code);
        const int sprite = cardSpriteIndex(g, code);
        g.input.pickedCardLeft = 1200;
        g.input.pickedCardTop = 6300;
        port.moveSprite(sprite, left, g.layout.meldArea[team()].top + 300);
        return humanDropOnMeldBand(g, port, slot);
    }
    bool wentBack(CardCode code) {
        const int sprite = cardSpriteIndex(g, code);
        return port.sprite(sprite).left == 1200 && port.sprite(sprite).top == 6300 &&
               slotOf(code) != 0;
    }
    // The partnership has melded before this turn: no first-meld check.
    int olderMeld(std::initializer_list<CardCode> cards) {
        const int column = g.layout.meldArea[team()].left + 600 + 1200 * g.meldCount;
        return addMeld(g, team(), cards, column);
    }
};

}  // namespace ridavez::testing
