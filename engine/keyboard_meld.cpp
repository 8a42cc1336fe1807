#include "engine/keyboard_meld.h"

#include <vector>

#include "engine/human_turn.h"
#include "engine/melding.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/sprites.h"

namespace ridavez {

namespace {

// The meld that holds the card with this sprite now.
int meldHolding(const GameState& g, int sprite) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        for (const MeldEntry& entry : meldEntries(g.meldRecords[meld]))
            if (cardSpriteIndex(g, entry.ownCode()) == sprite) return meld;
    }
    return 0;
}

}  // namespace

bool serveKeyboardMeld(GameState& g, Port& port) {
    HumanInput& in = g.input;
    const std::vector<int> sprites = std::move(in.keyMeldSprites);
    int meld = in.keyMeldTarget;
    in.keyMeldRequested = false;
    in.keyMeldSprites.clear();
    in.keyMeldTarget = 0;
    if (g.turn.humanTurnPhase != kHumanMeldPhase) return false;
    bool laid = false;
    for (int sprite : sprites) {
        const int slot = humanSlotOfSprite(g, sprite);
        if (slot == 0) continue;
        // A refused card flies back to where it lies in the hand.
        in.pickedCardLeft = port.spriteLeft(sprite);
        in.pickedCardTop = port.spriteTop(sprite);
        in.engineBusy = 1;
        port.raiseSprite(sprite);
        if (!humanLayOnMeld(g, port, slot, meld)) break;
        laid = true;
        // The cards after the first join the meld the first one started.
        meld = meldHolding(g, sprite);
        if (handCount(g, g.playerCount) == 0) break;
    }
    in.engineBusy = 0;
    return laid;
}

}  // namespace ridavez
