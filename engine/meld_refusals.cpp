/*
 * Builds the messages that tell the human why a card cannot go on a meld, and shows them through
 * the port. The text functions only compose a string from the card, the rank or the meld's record
 * and change nothing in the game; showing it is a separate call.
 */
#include "engine/meld_refusals.h"

#include "engine/rule_text.h"
#include "model/meld_record.h"
#include "model/port.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

std::string pluralRank(int rank) {
    return rankName(rank) + "s";
}

}  // namespace

std::string otherPartnershipMeldText() {
    return joinLines({"That meld belongs to", " the other partnership.", "",
                      "   Lay your cards on your own", "     side's melds, under the",
                      "       caption with your name."});
}

std::string wrongRankText(CardCode card, int meldRank) {
    // Black threes are tested first because they have a rule of their own; the general text about
    // ranks would not tell the player when they can be melded.
    if (isBlackThree(card)) {
        return joinLines({"A black Three cannot join", " a meld of " + pluralRank(meldRank) + ".",
                          "", "   Black Threes are melded only", "     by themselves, by a player",
                          "       going out with them."});
    }
    return joinLines({"A " + rankName(rankOf(card)) + " does not fit",
                      " a meld of " + pluralRank(meldRank) + ".", "",
                      "   A meld holds cards of one rank", "     and wild cards only."});
}

std::string earlierMeldBrokenText(const GameState& g, int meld) {
    // The record already includes the refused card, so a full Ridavez shows here as one card more
    // than kRidavezSize. This test comes before the wild cards, so a meld that breaks both limits
    // gets this message.
    if (g.settings.exactSevenRidavez != 0 &&
        static_cast<int>(meldEntries(g.meldRecords[meld]).size()) > kRidavezSize) {
        return joinLines({"This Ridavez is complete.", "", "   With exact-seven Ridavezs",
                          "     it cannot take an eighth card."});
    }
    if (wildCount(g, meld) > kMaxWildsInMeld) {
        return joinLines({"A meld may hold at most", " three wild cards.", "",
                          "   This one already has three."});
    }
    return joinLines({"That card would make this", " meld break the rules.", "",
                      "   A meld laid in an earlier turn", "     must stay legal."});
}

void tellRefusal(Port& port, const std::string& text) {
    port.showMessage(text);
}

}  // namespace ridavez
