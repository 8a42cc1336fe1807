#pragma once

// Everything on the table, as plain data: the deck and its two piles, the hands, the
// meld records, the partnerships' counters, the score table, the play record and the
// per-turn flags of the rules. Rules, computer seats and the display are free functions
// over GameState; there is one game at a time and nothing here knows about a screen.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/cards.h"
#include "model/grid.h"
#include "model/random.h"
#include "model/settings.h"
#include "model/table_layout.h"

namespace ridavez {

inline constexpr int kMaxSeats = 6;
inline constexpr int kTeamCount = 2;
inline constexpr int kHumanNameEntry = 6;
inline constexpr int kMaxHandCapacity = 70;
inline constexpr int kScoreRows = 20;
// The team-1 value of the row pushed into the score table when a game ends.
inline constexpr int kGameEndMarker = 999;
// goOutPermission after a refusal in this turn.
inline constexpr int kPermissionRefused = 999;
// A meld becomes a ridavez at seven cards; teamMeldStatus counts them above this base.
inline constexpr int kRidavezStatusBase = 20;
inline constexpr int kRidavezSize = 7;
inline constexpr int kMeldedNoRidavez = 1;

// Flags of the 0/-1 style used by the rules' own state.
inline constexpr int kTrue = -1;
inline constexpr int kFalse = 0;

enum class GameStateCode : int {
    play = 0,
    mainMenuFirstTime = 1,
    dealing = 2,
    endOfHandBox = 3,
    reshowEndOfHand = 4,
    newGame = 5,
    reviewDuringPlay = 6,
};

// The stockpile sits at the low end of deckArray (top card at stockCount) and the discard
// pile at the high end (upcard at discardTop, bottom card at deckSize).
struct Deck {
    int deckSize = 0;
    std::vector<CardCode> deckArray;  // 1 .. deckSize; 0 unused
    int stockCount = 0;
    int discardTop = 1;

    int discardCount() const { return deckSize - discardTop + 1; }
    bool discardEmpty() const { return discardTop > deckSize; }

    bool operator==(const Deck&) const = default;
};

struct Hands {
    int handCapacity = 0;
    // (slot 1..handCapacity, seat 1..playerCount). handRank 0 is an empty slot; an empty
    // slot may keep in handSuit the trace rank*10+suit of the card that left it.
    Grid<int> handRank;
    Grid<int> handSuit;
    Grid<int> handCopy;
    // (cell 1..cardsDealt+1, seat): rank*10+suit of cards every player saw enter the hand.
    Grid<int> knownCards;

    bool operator==(const Hands&) const = default;
};

struct RedThreePlace {
    int sprite = 0;
    int left = 0;
    int top = 0;
    bool operator==(const RedThreePlace&) const = default;
};

struct TeamTables {
    std::array<int, kTeamCount> teamHasMelded{};
    std::array<int, kTeamCount> firstMeldTarget{};
    std::array<int, kTeamCount> teamMeldStatus{};
    std::array<int, kTeamCount> redThreeCount{};
    // Per team, entries 1 .. 2*deckCount.
    std::array<std::vector<RedThreePlace>, kTeamCount> redThreeRow;
    std::array<int, kTeamCount> pileTakes{};
    std::array<int, kTeamCount> permissionsGranted{};
    std::array<int, kTeamCount> refusedPlayer{};

    bool operator==(const TeamTables&) const = default;
};

struct PlayRecord {
    // Rows 1..5: sprite, destination, source, x, y; entries 1 .. deckSize*4.
    Grid<int> playRecord;
    int cardsPlayedCounter = 0;
    std::string dealSnapshot;
    std::string handStartScores;

    int capacity() const { return playRecord.columns(); }

    bool operator==(const PlayRecord&) const = default;
};

struct TurnState {
    int turnRound = 1;
    // Entries the play record held when this turn began. A full record logs nothing more,
    // so the other seats' moves no longer end the walk back over this turn's moves.
    int recordEntriesAtTurnStart = 0;
    int laidCardsThisTurn = 0;
    // The human laid a card other than the upcard just taken: the partner can no longer
    // be asked this turn.
    int laidCardBeforeAsking = kFalse;
    int playersWhoMelded = 0;
    int goOutPermission = 0;
    int mayGoOutThisTurn = kFalse;
    int goOutQuestionSettled = kFalse;
    int goOutBarredThisTurn = kFalse;
    // A partner's answer let the seat whose turn it is go out (it is counted and announced
    // only when the seat goes out), and a refusal under mustAskPartner not yet told.
    int partnerGrantedGoOut = kFalse;
    int goOutRefusalUnsaid = kFalse;
    // The human answered No to a computer partner's "May I go out now?": that seat keeps
    // its last card for the rest of the turn, whatever leave a later check hands it.
    int humanPartnerSaidNo = kFalse;
    int blackThreeOnPile = kFalse;
    int pileFrozen = kFalse;
    int redThreesToReplace = 0;
    int firstMeldThisTurn = 0;
    int firstMeldMode = 0;
    std::string meldSnapshot;
    int pickedUpUpcard = 0;
    int pileNeedsWild = 0;
    // Which part of the human's turn the loop waits in (kHumanNotWaiting outside it).
    int humanTurnPhase = 0;
    // The discard slot a melded plan fixed for this turn; forgotten at every turn start.
    int keptDiscardSlot = 0;
    int cardsDrawnThisTurn = 0;
    int lastStockRedThree = kFalse;
    int pileTakePhase = 0;
    double turnStartTime = 0;
    // The human's take of the discard pile, kept for the obligations tested before the
    // discard: the upcard, the natural cards of its rank counted when a pair was needed
    // (0 when none was), and the hand's size right after the take.
    CardCode upcardTakenCode = 0;
    int pileRankCount = 0;
    int handCountAfterPileTake = 0;
    // Sprites the human laid on melds this turn while the play record was full, so they
    // stay movable like the logged ones.
    std::vector<int> unloggedHumanLays;

    bool operator==(const TurnState&) const = default;
};

inline constexpr int kHumanNotWaiting = 0;
inline constexpr int kHumanDrawPhase = 1;
inline constexpr int kHumanMeldPhase = 2;

// Set by the table window, read and cleared by the game loop.
// The commands of the main menu, as its hotspots, buttons and Enter key report them.
enum class MainMenuCommand {
    none,
    start,
    cardOptions,
    rulesOptions,
    preferences,
    help,
    quit,
    statistics,
    learnToPlay
};

struct HumanInput {
    int pickedCard = 0;
    int pickedCardLeft = 0;
    int pickedCardTop = 0;
    // The picked card was dragged and let go with the pointer this far (twips) inside it:
    // the drop is judged at that point. Clear for a click or a key.
    bool heldByPointer = false;
    int holdOffsetX = 0;
    int holdOffsetY = 0;
    int engineBusy = 0;
    int tableLocked = kTrue;
    int loadGameRequested = kFalse;
    int dealAgainRequested = kFalse;
    int mainMenuRequested = kFalse;
    // The knock button was pressed: the loop asks the partner at its next poll.
    bool knockRequested = false;
    // "Auto Meld Cards" was chosen after the draw: the loop lays the cards at its next wait.
    bool autoMeldRequested = false;
    // Undo (Ctrl+Z or the popup menu): the loop takes back the last card laid this turn,
    // or says why it cannot.
    bool undoRequested = false;
    // M with cards marked: the loop lays these sprites, in order, on this meld (0: as a
    // new meld) through the rules a drop into the meld band passes.
    bool keyMeldRequested = false;
    std::vector<int> keyMeldSprites;
    int keyMeldTarget = 0;
    // The end-of-hand box was closed with OK.
    bool endOfHandDismissed = false;
    // The window was closed or Quit chosen: the loop unwinds from wherever it waits.
    bool quitRequested = false;
    // The guided hand is on the table: a request for the menu ends it, Escape asks for the
    // menu, and nothing is written to the player's files.
    bool lessonRunning = false;
    // The main menu's chosen command, waiting for the loop to carry it out.
    MainMenuCommand menuCommand = MainMenuCommand::none;

    bool operator==(const HumanInput&) const = default;
};

// The figures the replay panel's buttons and speed bar change while a replay runs.
struct ReplayFigures {
    // The pace, (101 - speed bar) / 10 seconds; 10000 more while the replay is stopped.
    float replayDelay = 2.1F;
    // Single-move rewinds still to make, negative while any are pending.
    int replayBackSteps = 0;
    // A replay owns the table: card input and the popup menu wait until it ends.
    bool running = false;
    bool operator==(const ReplayFigures&) const = default;
};

// Start (part 1) and end (part 2) in milliseconds of every voice cue, by voice set and cue.
inline constexpr int kVoiceSetCount = 3;
inline constexpr int kVoiceCueCount = 40;
using CueTable = std::array<std::array<std::array<int, kVoiceCueCount + 1>, kVoiceSetCount + 1>, 3>;
// Start and end in milliseconds of every effect in the effects file, by the effect's use
// (the order of sound/sound_effects.h).
inline constexpr int kEffectCount = 14;
struct EffectRange {
    int startMs = 0;
    int endMs = 0;
    bool operator==(const EffectRange&) const = default;
};
using EffectTable = std::array<EffectRange, kEffectCount>;

// The Expert: our own computer level above the three play styles, which looks ahead by
// playing the hand out on tables dealt from what the seat knows. It draws from a generator
// of its own, so choosing it never changes a deal.
inline constexpr int kExpertDefaultBudgetMs = 100;
struct ExpertChoice {
    // The seats (1 .. kMaxSeats, entry 0 unused) the Expert plays whenever a computer plays
    // them: a partnership may have one seat played by the Expert and the other by a style.
    std::array<bool, kMaxSeats + 1> seats{};
    std::uint64_t seed = 1;
    // Decisions taken so far in this program: each one seeds its own samples from it.
    std::uint64_t decisions = 0;
    // The thinking time one decision aims at; the hard cap is the Expert's own.
    int budgetMs = kExpertDefaultBudgetMs;
    // Wall-clock seconds of each decision, for the simulator's report.
    std::vector<double> decisionSeconds;

    bool playsSeat(int seat) const {
        return seat >= 1 && seat <= kMaxSeats && seats[static_cast<size_t>(seat)];
    }
    void playEverySeat(bool chosen) {
        seats.fill(chosen);
        seats[0] = false;
    }
    bool playsEverySeat() const {
        for (int seat = 1; seat <= kMaxSeats; ++seat) {
            if (!playsSeat(seat)) return false;
        }
        return true;
    }
};

struct GameState {
    Settings settings;
    Random random;
    ExpertChoice expert;
    // The human's seat takes this turn as a computer seat does (a match between players).
    bool humanSeatPlaysAsComputer = false;
    CueTable cueTable{};
    EffectTable effectTable{};

    int playerCount = 0;
    // Row 0: configured names (1..5) and "You" at 6; row 1: this game's seats.
    Grid<std::string> playerNames{1, kHumanNameEntry + 1};
    int dealer = 0;
    int currentPlayer = 0;
    GameStateCode gameState = GameStateCode::newGame;

    Deck deck;
    Hands hands;
    std::vector<std::string> meldRecords;  // 1 .. room; 0 unused
    int meldCount = 0;
    TeamTables teams;
    Grid<int> scoreTable{kScoreRows, 1};  // (row 1..20, team 0..1)
    std::vector<int> meldTurns;           // per seat
    PlayRecord record;
    TurnState turn;
    HumanInput input;
    ReplayFigures replay;
    // The last hand's account of points and the end-of-hand box's caption.
    std::string handReport;
    // What the table's centre message line says now.
    std::string centreMessage;
    std::string wellDoneText;
    // The table window's geometry and display order (scale, regions, seats, meld spacing).
    TableLayout layout;
    // "Replay This Hand" keeps the hand record here until the next load takes it.
    std::string replayRecord;
    // Started again after the screen turned: the next load reads the temporary file.
    bool restartReplay = false;
    // A hand record read for loading, dealt at the start of the next hand.
    std::optional<std::string> handToLoad;
    // The screen size was forced on the command line ("RESOLUTION...").
    bool screenSizeForced = false;
    // No question about a turned screen while set: the player refused to follow it (until
    // the screen is turned back), or the size was forced.
    bool orientationDeclined = false;
    // Where the program's installed files are read from, and where it keeps the user's files.
    std::filesystem::path appFolder;
    std::filesystem::path dataFolder;
    // The player's statistics file (empty: none is kept), the hands of the running game
    // it holds and when that game's first hand began (seconds since the epoch).
    std::filesystem::path historyFile;
    int historyHands = 0;
    std::int64_t historyGameStart = 0;
};

constexpr int teamOf(int seat) {
    return 1 - (seat % 2);
}
inline std::string teamText(int seat) {
    return std::string(1, static_cast<char>('0' + teamOf(seat)));
}
constexpr int nextSeat(int seat, int playerCount) {
    return seat >= playerCount ? 1 : seat + 1;
}
inline bool isHuman(const GameState& g, int seat) {
    return seat == g.playerCount;
}
// The seat's moves come from the table's input: the human's, unless the computer plays it.
inline bool playsByHand(const GameState& g, int seat) {
    return isHuman(g, seat) && !g.humanSeatPlaysAsComputer;
}

// Sizes every table for a new game from the settings (playerCount, cardsDealt, packs).
void setUpNewGame(GameState& g);
// Clears the per-hand tables at the start of a hand.
void clearForNewHand(GameState& g);
// Copies the configured names into this game's seats.
void assignSeatNames(GameState& g);

}  // namespace ridavez
