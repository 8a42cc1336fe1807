#pragma once

// The engine's one door to the screen, the speakers and the clock. The game loop, the
// rules and the computer seats never call a window system: they ask this interface, so
// every rule runs the same in the table window, in the tests and in the simulator.
// Positions are in twips; the implementation maps them to pixels.

#include <cstdint>
#include <string>
#include <vector>

namespace ridavez {

enum class MessageButtons { ok, okCancel, abortRetryIgnore, yesNoCancel, yesNo, retryCancel };
enum class MessageIcon { none, critical, question, warning, information };
enum class MessageAnswer { ok = 1, cancel = 2, abort = 3, retry = 4, ignore = 5, yes = 6, no = 7 };

// A rectangle cut out of one of the program's picture files, in the file's pixels.
struct PictureClip {
    std::string file;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PictureClip&) const = default;
};

enum class TextAlign { left, centre, right };

struct FontSpec {
    std::string family;
    double pointSize = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

// A text's size in a control's font, in twips.
struct TextExtent {
    int width = 0;
    int height = 0;
    bool operator==(const TextExtent&) const = default;
};

// The screen the table window fills, in pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

struct SurfacePoint {
    int left = 0;
    int top = 0;
    bool operator==(const SurfacePoint&) const = default;
};

// The cards of the discard pile as the discard pile window lists them: the text, whose
// rows each end with a line feed and a carriage return, and a suit symbol after every
// rank but a joker's, cut from the card sheet of the screen's size.
struct DiscardPileListing {
    struct SuitMark {
        int row = 0;     // 0..12
        int column = 0;  // 0..3
        int suit = 0;    // 1..4
        bool operator==(const SuitMark&) const = default;
    };
    std::string text;
    std::vector<SuitMark> marks;
    std::vector<PictureClip> suitSymbols;  // suit 1..4 at index 0..3
    bool operator==(const DiscardPileListing&) const = default;
};

enum class SavedHandDialogMode { save, load };

// The save and load dialog over the saved-games folder, with its caption and heading.
struct SavedHandDialogRequest {
    SavedHandDialogMode mode = SavedHandDialogMode::save;
    std::string caption;
    std::string heading;
    std::string folder;
};

// The score card's writing in the character grid of its text box: a column is one
// character of the box's fixed-pitch font; a piece stands on a printed line (1 the first,
// one line of the box's font each), a ruled line between points given in columns and in
// lines of 240 twips from the box's top. The panel writes it over the score card picture
// so that the dark text shows.
struct ScoreCardDrawing {
    struct Piece {
        double column = 0;
        double line = 0;
        std::string text;
        bool operator==(const Piece&) const = default;
    };
    struct Rule {
        double fromColumn = 0;
        double fromLine = 0;
        double toColumn = 0;
        double toLine = 0;
        bool operator==(const Rule&) const = default;
    };
    std::vector<Piece> pieces;
    std::vector<Rule> rules;
    // The text box's width in columns, as its measured headings set it.
    double boxColumns = 0;
    // Where the text box lands on the panel and how much of it is copied, in pixels.
    int textLeft = 0;
    int textTop = 0;
    int textWidth = 0;
    int textHeight = 0;
    bool operator==(const ScoreCardDrawing&) const = default;
};

// The help's table of contents, as opposed to a numbered topic.
inline constexpr int kHelpContents = 0;

class Port {
  public:
    virtual ~Port() = default;

    // --- Clock and events ---
    virtual std::int64_t tickCount() = 0;  // milliseconds, for pacing
    virtual double timer() = 0;            // seconds since midnight, for turn waits
    // Lets the window system process pending events once; input handlers run here.
    virtual void pump() = 0;
    virtual void sleepMs(int milliseconds) = 0;

    // --- Messages ---
    virtual MessageAnswer messageBox(const std::string& text, const std::string& title,
                                     MessageButtons buttons, MessageIcon icon) = 0;
    // The scrolled message window; modal; lines joined by CR LF.
    virtual void showMessage(const std::string& text) = 0;

    // --- Sprites, by index ---
    virtual void setSpritePicture(int sprite, const PictureClip& picture) = 0;
    virtual void moveSprite(int sprite, int left, int top) = 0;
    virtual void showSprite(int sprite, bool visible) = 0;
    virtual void raiseSprite(int sprite) = 0;
    virtual void lowerSprite(int sprite) = 0;
    virtual void setSpriteToolTip(int sprite, const std::string& text) = 0;
    virtual int spriteLeft(int sprite) = 0;
    virtual int spriteTop(int sprite) = 0;
    virtual bool spriteVisible(int sprite) = 0;
    // Where the sprite lies in the drawing order: a higher level lies over a lower one.
    virtual double spriteStackLevel(int sprite) = 0;
    // The sprite goes away; using its index again creates it anew.
    virtual void removeSprite(int sprite) = 0;

    // --- Labels, buttons and other named controls ---
    virtual void setControlText(const std::string& name, const std::string& text) = 0;
    virtual void showControl(const std::string& name, bool visible) = 0;
    virtual void enableControl(const std::string& name, bool enabled) = 0;
    virtual bool controlEnabled(const std::string& name) = 0;
    virtual void setControlColor(const std::string& name, int color) = 0;  // 0x00BBGGRR
    virtual void setControlGeometry(const std::string& name, int left, int top, int width,
                                    int height) = 0;
    virtual void setControlFont(const std::string& name, const FontSpec& font) = 0;
    virtual void setControlAlignment(const std::string& name, TextAlign align) = 0;
    virtual void setControlPicture(const std::string& name, const PictureClip& picture) = 0;
    virtual void setControlToolTip(const std::string& name, const std::string& text) = 0;
    virtual TextExtent measureText(const std::string& name, const std::string& text) = 0;

    // --- The table surface, painted once into the window's background ---
    // The colour fills the window; the tile (empty file: none) is tiled from (0, 0) and
    // drawn once more at each scattered point (twips).
    virtual void paintTableSurface(int color, const PictureClip& tile,
                                   const std::vector<SurfacePoint>& scattered) = 0;

    // --- The screen and the end-of-hand box ---
    virtual ScreenSize screenSize() = 0;
    // Shows the end-of-hand box without waiting; its OK sets endOfHandDismissed in the
    // human-input flags, which the game loop polls.
    virtual void showEndOfHand(const std::string& caption, const std::string& text) = 0;

    // The discard pile window, modal; returns when the player closes it.
    virtual void showDiscardPile(const DiscardPileListing& listing) = 0;

    // --- Saved hands ---
    // Modal; gives the trimmed name the player chose in the folder, empty when cancelled.
    // The dialog itself refuses the names it cannot handle and asks before overwriting.
    virtual std::string chooseSavedHand(const SavedHandDialogRequest& request) = 0;

    // --- The program's place on the screen ---
    // Visible: the table window leaves full screen so the desktop's panels show (on
    // minimising and whenever the program ends); hidden: it fills the screen again.
    virtual void showTaskBar(bool visible) = 0;
    // Starts a new instance of the program with the marker as its only argument; the
    // running instance must end at once afterwards.
    virtual bool restartProgram(const std::string& marker) = 0;

    // --- The score card and the replay panel ---
    // Draws the score card picture, its cleared corners and the writing on the score card
    // panel and raises it above the table; the caller shows it. False when the card could
    // not be drawn (the panel then stays as it was).
    virtual bool showScoreCard(const ScoreCardDrawing& card) = 0;
    // The floating replay panel, its speed bar at speedValue (-20 .. 100). Its buttons and
    // bar change the game's replay figures, which the replay reads between its steps.
    virtual void showReplayPanel(bool visible, int speedValue) = 0;

    // --- The shell's windows: splash, main menu, help ---
    // The splash, modal: returns once it has closed (after its time, or a click or key).
    virtual void showSplash() = 0;
    // Shows the main menu, not waited for; its first command reads startCaption. The menu
    // reports the command the player chose in the human-input flags (menuCommand).
    virtual void showMainMenu(const std::string& startCaption) = 0;
    // Closes the menu; with buttonsFlyAway its buttons first fly off the screen.
    virtual void closeMainMenu(bool buttonsFlyAway) = 0;
    // The table window on the screen (full screen) or hidden while the menu stands.
    virtual void showTableWindow(bool visible) = 0;
    // The program's help at one of its topics (kHelpContents: the table of contents).
    virtual void showHelp(int topic) = 0;
    // Closes every help window the program opened.
    virtual void closeHelp() = 0;

    // --- Pointer ---
    virtual void setBusyPointer(bool busy) = 0;

    // --- Sound: a millisecond range of one of the program's sound files, not waited for ---
    // A file that is missing or cannot be played, or no audio device, plays nothing.
    virtual void playSoundSegment(const std::string& file, int fromMs, int toMs) = 0;
    // True from the start of the last sound until its end is reported.
    virtual bool soundPlaying() = 0;
    // Stops any sound and lets the files go; the next sound opens them afresh.
    virtual void closeSoundDevices() = 0;

    // --- The player's statistics ---
    // The statistics window over the history file (empty: none is kept), modal. Ports
    // without windows have nothing to show.
    virtual void showStatistics(const std::string& /*historyFile*/) {}
};

}  // namespace ridavez
