/*
 * Plays the window's side of the game in memory, so that what would be drawn, heard or asked ends
 * up in tables and lists that can be read back. Time moves in pump(), and the day clock and the
 * end of a sound are both worked out from that one clock. Setters for sprites and controls create
 * the record at its first use, so they can come in any order. A message box is recorded first,
 * then shown to the listener, and only then answered.
 */
#include "model/headless_port.h"

namespace ridavez {

namespace {

constexpr std::int64_t kMsPerDay = 24LL * 3600 * 1000;
constexpr double kTwipsPerPoint = 20.0;
constexpr double kCharWidthPerPoint = 0.6;
constexpr double kLineHeightPerPoint = 1.2;

// The answer a person would most likely give when a script says nothing: the first button.
MessageAnswer firstButton(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::ok:
        case MessageButtons::okCancel:
            return MessageAnswer::ok;
        case MessageButtons::abortRetryIgnore:
            return MessageAnswer::abort;
        case MessageButtons::yesNoCancel:
        case MessageButtons::yesNo:
            return MessageAnswer::yes;
        case MessageButtons::retryCancel:
            return MessageAnswer::retry;
    }
    return MessageAnswer::ok;
}

}  // namespace

double HeadlessPort::timer() {
    // The remainder makes the seconds start again at midnight while tickCount() runs on: the
    // default start of 43,200,000 ms gives 43200.0, and 86,400,000 ms gives 0.0.
    return static_cast<double>(clockMs_ % kMsPerDay) / 1000.0;
}

void HeadlessPort::pump() {
    ++pumps_;
    clockMs_ += kPumpStepMs;
    // The handler runs last, so it already sees the new time and pump count.
    if (onPump_) onPump_();
}

void HeadlessPort::sleepMs(int) {
    // The virtual clock moves only in pump(), so a poll of "pump, sleep 10 ms" costs 10 ms.
}

MessageAnswer HeadlessPort::messageBox(const std::string& text, const std::string& title,
                                       MessageButtons buttons, MessageIcon icon) {
    ShownMessage shown{text, title, buttons, icon, false};
    // Recorded before the listener and the answer callback run, so both find this box at the end
    // of messages().
    messages_.push_back(shown);
    if (onShown_) onShown_(shown);
    // The queue is looked at after onShown_, so the listener can still queue the answer to the
    // very box it is hearing about.
    if (!answers_.empty()) {
        const MessageAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    // With the queue empty the callback decides, and without a callback the button set alone does.
    return defaultAnswer_ ? defaultAnswer_(shown) : firstButton(buttons);
}

void HeadlessPort::showMessage(const std::string& text) {
    // A scrolled message takes nothing from the answer queue, so scripts need no answer for it.
    messages_.push_back(ShownMessage{text, {}, MessageButtons::ok, MessageIcon::none, true});
    if (onShown_) onShown_(messages_.back());
}

void HeadlessPort::showEndOfHand(const std::string& caption, const std::string& text) {
    // Kept apart from messages_, and onShown_ is not called for it.
    endOfHandBoxes_.push_back(
        ShownMessage{text, caption, MessageButtons::ok, MessageIcon::none, false});
}

void HeadlessPort::showDiscardPile(const DiscardPileListing& listing) {
    discardPileListings_.push_back(listing);
}

std::string HeadlessPort::chooseSavedHand(const SavedHandDialogRequest& request) {
    savedHandDialogs_.push_back(request);
    // The request is recorded even when no name is left; the empty string is the cancelled dialog.
    if (savedHandNames_.empty()) return {};
    std::string name = savedHandNames_.front();
    savedHandNames_.pop_front();
    return name;
}

void HeadlessPort::showMainMenu(const std::string& startCaption) {
    mainMenuOpen_ = true;
    mainMenuCaption_ = startCaption;
    ++mainMenuShows_;
}

void HeadlessPort::closeMainMenu(bool buttonsFlyAway) {
    mainMenuOpen_ = false;
    menuButtonsFlew_ = buttonsFlyAway;
}

bool HeadlessPort::restartProgram(const std::string& marker) {
    // The marker is recorded even when the restart is then refused.
    restarts_.push_back(marker);
    return !restartFails_;
}

bool HeadlessPort::showScoreCard(const ScoreCardDrawing& card) {
    scoreCards_.push_back(card);
    return !scoreCardFails_;
}

void HeadlessPort::showReplayPanel(bool visible, int speedValue) {
    replayPanelVisible_ = visible;
    replayPanelSpeed_ = speedValue;
}

void HeadlessPort::setSpritePicture(int sprite, const PictureClip& picture) {
    sprites_[sprite].picture = picture;
}

void HeadlessPort::moveSprite(int sprite, int left, int top) {
    sprites_[sprite].left = left;
    sprites_[sprite].top = top;
}

void HeadlessPort::showSprite(int sprite, bool visible) {
    sprites_[sprite].visible = visible;
}
void HeadlessPort::raiseSprite(int sprite) {
    // Both counters start at 0 and move apart, so the sprite raised last lies above all others and
    // the one lowered last below them. Two raises and a lower give 1, 2 and -1, with untouched
    // sprites at 0 between.
    sprites_[sprite].z = ++topZ_;
}
void HeadlessPort::lowerSprite(int sprite) {
    sprites_[sprite].z = --bottomZ_;
}

void HeadlessPort::setSpriteToolTip(int sprite, const std::string& text) {
    sprites_[sprite].toolTip = text;
}

void HeadlessPort::setControlText(const std::string& name, const std::string& text) {
    controls_[name].text = text;
}

void HeadlessPort::showControl(const std::string& name, bool visible) {
    controls_[name].visible = visible;
}

void HeadlessPort::enableControl(const std::string& name, bool enabled) {
    controls_[name].enabled = enabled;
}

// A control the game never touched stands as the window first shows it: enabled.
bool HeadlessPort::controlEnabled(const std::string& name) {
    // A lookup with find() leaves controls_ as it was, where operator[] would add a record just
    // for asking.
    const auto found = controls_.find(name);
    return found == controls_.end() || found->second.enabled;
}

void HeadlessPort::setControlColor(const std::string& name, int color) {
    controls_[name].color = color;
}

void HeadlessPort::setControlGeometry(const std::string& name, int left, int top, int width,
                                      int height) {
    ControlRecord& c = controls_[name];
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
}

void HeadlessPort::setControlFont(const std::string& name, const FontSpec& font) {
    controls_[name].font = font;
}

void HeadlessPort::setControlAlignment(const std::string& name, TextAlign align) {
    controls_[name].align = align;
}

void HeadlessPort::setControlPicture(const std::string& name, const PictureClip& picture) {
    controls_[name].picture = picture;
}

void HeadlessPort::setControlToolTip(const std::string& name, const std::string& text) {
    controls_[name].toolTip = text;
}

TextExtent HeadlessPort::measureText(const std::string& name, const std::string& text) {
    // Works in twips, 20 to the point: five characters at 10 points give 200 twips a line unit, so
    // 600 wide and 240 high. The length counts bytes, and a name not met before gets a record with
    // the default font.
    const double point = controls_[name].font.pointSize * kTwipsPerPoint;
    return TextExtent{
        static_cast<int>(static_cast<double>(text.size()) * point * kCharWidthPerPoint),
        static_cast<int>(point * kLineHeightPerPoint)};
}

void HeadlessPort::paintTableSurface(int color, const PictureClip& tile,
                                     const std::vector<SurfacePoint>& scattered) {
    surfacePaints_.push_back(SurfacePaint{color, tile, scattered});
}

void HeadlessPort::playSoundSegment(const std::string& file, int fromMs, int toMs) {
    if (missingSoundFiles_.count(file) != 0) {
        // A missing file also ends the sound that was running, because soundPlaying() compares the
        // clock with this one value.
        soundEndsMs_ = 0;
        return;
    }
    sounds_.push_back(SoundCall{file, fromMs, toMs});
    // The new sound's end replaces the former one's. A range from 500 to 800 plays for 300 ms,
    // which is 30 pumps; an empty or reversed range is recorded but is over at once.
    soundEndsMs_ = clockMs_ + (toMs > fromMs ? toMs - fromMs : 0);
}

void HeadlessPort::closeSoundDevices() {
    ++soundDevicesClosed_;
    soundEndsMs_ = 0;
}

}  // namespace ridavez
