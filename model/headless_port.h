#pragma once

// The port without a screen, for tests and the simulator: a virtual clock that pump()
// advances by 10 ms, sprites and controls kept in plain tables, message boxes answered
// from a script and every message recorded.

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/port.h"

namespace ridavez {

struct SpriteRecord {
    PictureClip picture;
    int left = 0;
    int top = 0;
    bool visible = false;
    int z = 0;
    std::string toolTip;
    bool operator==(const SpriteRecord&) const = default;
};

struct ControlRecord {
    std::string text;
    bool visible = true;
    bool enabled = true;
    int color = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    FontSpec font;
    TextAlign align = TextAlign::left;
    PictureClip picture;
    std::string toolTip;
};

struct SurfacePaint {
    int color = 0;
    PictureClip tile;
    std::vector<SurfacePoint> scattered;
};

struct ShownMessage {
    std::string text;
    std::string title;  // empty for the scrolled message window
    MessageButtons buttons = MessageButtons::ok;
    MessageIcon icon = MessageIcon::none;
    bool scrolled = false;
    bool operator==(const ShownMessage&) const = default;
};

struct SoundCall {
    std::string file;
    int fromMs = 0;
    int toMs = 0;
    bool operator==(const SoundCall&) const = default;
};

class HeadlessPort : public Port {
  public:
    static constexpr int kPumpStepMs = 10;
    // Noon, so short runs never meet the midnight guard unless a test asks for it.
    static constexpr std::int64_t kDefaultStartMs = 12LL * 3600 * 1000;

    explicit HeadlessPort(std::int64_t startMs = kDefaultStartMs) : clockMs_(startMs) {}

    std::int64_t tickCount() override { return clockMs_; }
    double timer() override;
    void pump() override;
    void sleepMs(int milliseconds) override;

    MessageAnswer messageBox(const std::string& text, const std::string& title,
                             MessageButtons buttons, MessageIcon icon) override;
    void showMessage(const std::string& text) override;

    void setSpritePicture(int sprite, const PictureClip& picture) override;
    void moveSprite(int sprite, int left, int top) override;
    void showSprite(int sprite, bool visible) override;
    void raiseSprite(int sprite) override;
    void lowerSprite(int sprite) override;
    void setSpriteToolTip(int sprite, const std::string& text) override;
    int spriteLeft(int sprite) override { return sprites_[sprite].left; }
    int spriteTop(int sprite) override { return sprites_[sprite].top; }
    bool spriteVisible(int sprite) override { return sprites_[sprite].visible; }
    double spriteStackLevel(int sprite) override { return sprites_[sprite].z; }
    void removeSprite(int sprite) override { sprites_.erase(sprite); }

    void setControlText(const std::string& name, const std::string& text) override;
    void showControl(const std::string& name, bool visible) override;
    void enableControl(const std::string& name, bool enabled) override;
    bool controlEnabled(const std::string& name) override;
    void setControlColor(const std::string& name, int color) override;
    void setControlGeometry(const std::string& name, int left, int top, int width,
                            int height) override;
    void setControlFont(const std::string& name, const FontSpec& font) override;
    void setControlAlignment(const std::string& name, TextAlign align) override;
    void setControlPicture(const std::string& name, const PictureClip& picture) override;
    void setControlToolTip(const std::string& name, const std::string& text) override;
    // A fixed-pitch estimate: every character 0.6 of the point size wide.
    TextExtent measureText(const std::string& name, const std::string& text) override;

    void paintTableSurface(int color, const PictureClip& tile,
                           const std::vector<SurfacePoint>& scattered) override;

    ScreenSize screenSize() override { return screen_; }
    void showEndOfHand(const std::string& caption, const std::string& text) override;
    void showDiscardPile(const DiscardPileListing& listing) override;

    std::string chooseSavedHand(const SavedHandDialogRequest& request) override;
    void showTaskBar(bool visible) override { taskBarShown_.push_back(visible); }
    bool restartProgram(const std::string& marker) override;
    bool showScoreCard(const ScoreCardDrawing& card) override;
    void showReplayPanel(bool visible, int speedValue) override;

    void showSplash() override { ++splashesShown_; }
    void showMainMenu(const std::string& startCaption) override;
    void closeMainMenu(bool buttonsFlyAway) override;
    void showTableWindow(bool visible) override { tableWindowVisible_ = visible; }
    void showHelp(int topic) override { helpTopics_.push_back(topic); }
    void showStatistics(const std::string& historyFile) override {
        statisticsShown_.push_back(historyFile);
    }
    void closeHelp() override { ++helpClosed_; }

    void setBusyPointer(bool busy) override { busyPointer_ = busy; }

    // A sound lasts its range on the virtual clock, unless its file is one of the missing.
    void playSoundSegment(const std::string& file, int fromMs, int toMs) override;
    bool soundPlaying() override { return clockMs_ < soundEndsMs_; }
    void closeSoundDevices() override;

    // --- Script and record ---
    // Names the save and load dialog gives, in order; after that it is cancelled.
    void queueSavedHandName(const std::string& name) { savedHandNames_.push_back(name); }
    const std::vector<SavedHandDialogRequest>& savedHandDialogs() const {
        return savedHandDialogs_;
    }
    // Every showTaskBar call, in order.
    const std::vector<bool>& taskBarCalls() const { return taskBarShown_; }
    const std::vector<std::string>& restarts() const { return restarts_; }
    // The new instance cannot be started (its executable is gone).
    void setRestartFails(bool fails) { restartFails_ = fails; }
    void setScreenSize(ScreenSize size) { screen_ = size; }
    // The end-of-hand boxes shown, caption and text.
    const std::vector<ShownMessage>& endOfHandBoxes() const { return endOfHandBoxes_; }
    const std::vector<DiscardPileListing>& discardPileListings() const {
        return discardPileListings_;
    }
    // Every score card drawn, in order; a failing card is drawn and then refused.
    const std::vector<ScoreCardDrawing>& scoreCards() const { return scoreCards_; }
    void setScoreCardFails(bool fails) { scoreCardFails_ = fails; }
    bool replayPanelVisible() const { return replayPanelVisible_; }
    int replayPanelSpeed() const { return replayPanelSpeed_; }
    void setClock(std::int64_t ms) { clockMs_ = ms; }
    void advance(std::int64_t ms) { clockMs_ += ms; }
    // Answers given to the next message boxes, in order; after that, defaultAnswer.
    void queueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    void setDefaultAnswer(std::function<MessageAnswer(const ShownMessage&)> answer) {
        defaultAnswer_ = std::move(answer);
    }
    // Hears every box and scrolled message as it is shown (a trace of the game).
    void setOnShown(std::function<void(const ShownMessage&)> handler) {
        onShown_ = std::move(handler);
    }
    // Runs at every pump(), as the window's input handlers would: the scripted human.
    void setOnPump(std::function<void()> handler) { onPump_ = std::move(handler); }

    const std::vector<ShownMessage>& messages() const { return messages_; }
    void clearMessages() { messages_.clear(); }
    // The sounds that played (a missing file's are not among them).
    const std::vector<SoundCall>& sounds() const { return sounds_; }
    void setSoundFileMissing(const std::string& file) { missingSoundFiles_.insert(file); }
    int soundDevicesClosed() const { return soundDevicesClosed_; }
    const SpriteRecord& sprite(int index) { return sprites_[index]; }
    // The whole table of sprites and of controls, to compare a table before and after.
    const std::map<int, SpriteRecord>& sprites() const { return sprites_; }
    const std::map<std::string, ControlRecord>& controls() const { return controls_; }
    const ControlRecord& control(const std::string& name) { return controls_[name]; }
    bool hasSprite(int index) const { return sprites_.count(index) != 0; }
    const std::vector<SurfacePaint>& surfacePaints() const { return surfacePaints_; }
    bool busyPointer() const { return busyPointer_; }
    int splashesShown() const { return splashesShown_; }
    // The main menu: open or not, the caption its first command was given, and whether
    // its buttons flew away when it last closed.
    bool mainMenuOpen() const { return mainMenuOpen_; }
    const std::string& mainMenuCaption() const { return mainMenuCaption_; }
    int mainMenuShows() const { return mainMenuShows_; }
    bool menuButtonsFlew() const { return menuButtonsFlew_; }
    bool tableWindowVisible() const { return tableWindowVisible_; }
    const std::vector<int>& helpTopics() const { return helpTopics_; }
    // The history file of every time the statistics window was asked for.
    const std::vector<std::string>& statisticsShown() const { return statisticsShown_; }
    int helpClosed() const { return helpClosed_; }
    std::int64_t pumpCount() const { return pumps_; }

  private:
    std::int64_t clockMs_;
    std::int64_t soundEndsMs_ = 0;
    std::int64_t pumps_ = 0;
    int topZ_ = 0;
    int bottomZ_ = 0;
    bool busyPointer_ = false;
    int splashesShown_ = 0;
    bool mainMenuOpen_ = false;
    std::string mainMenuCaption_;
    int mainMenuShows_ = 0;
    bool menuButtonsFlew_ = false;
    bool tableWindowVisible_ = false;
    std::vector<int> helpTopics_;
    std::vector<std::string> statisticsShown_;
    int helpClosed_ = 0;
    bool scoreCardFails_ = false;
    bool restartFails_ = false;
    bool replayPanelVisible_ = false;
    int replayPanelSpeed_ = 0;
    std::vector<ScoreCardDrawing> scoreCards_;
    std::deque<MessageAnswer> answers_;
    std::deque<std::string> savedHandNames_;
    std::vector<SavedHandDialogRequest> savedHandDialogs_;
    std::vector<bool> taskBarShown_;
    std::vector<std::string> restarts_;
    std::function<MessageAnswer(const ShownMessage&)> defaultAnswer_;
    std::function<void()> onPump_;
    std::function<void(const ShownMessage&)> onShown_;
    std::vector<ShownMessage> messages_;
    std::vector<ShownMessage> endOfHandBoxes_;
    std::vector<DiscardPileListing> discardPileListings_;
    ScreenSize screen_{1024, 768};
    std::vector<SoundCall> sounds_;
    std::set<std::string> missingSoundFiles_;
    int soundDevicesClosed_ = 0;
    std::map<int, SpriteRecord> sprites_;
    std::map<std::string, ControlRecord> controls_;
    std::vector<SurfacePaint> surfacePaints_;
};

}  // namespace ridavez
