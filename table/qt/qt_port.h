#pragma once

// The port on the screen: the engine's sprites, controls, surface and message boxes shown
// in the table window FormCan, its clock read from Qt, and its pump Qt's event loop run
// once. Sounds play through the sound subsystem's player devices and never block.

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>

#include "model/port.h"
#include "sound/qt/sound_devices.h"
#include "table/qt/picture_cache.h"
#include "table/qt/review_panels.h"
#include "table/qt/scroll_message.h"
#include "table/qt/shell_windows.h"

namespace ridavez {

class EndOfHandBox;
class FirstMeldPopup;
class FormCan;

class QtPort : public Port {
  public:
    QtPort(FormCan& window, const QDir& pictureFolder);
    ~QtPort() override;

    std::int64_t tickCount() override;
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
    int spriteLeft(int sprite) override;
    int spriteTop(int sprite) override;
    bool spriteVisible(int sprite) override;
    double spriteStackLevel(int sprite) override;
    void removeSprite(int sprite) override;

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
    TextExtent measureText(const std::string& name, const std::string& text) override;

    void paintTableSurface(int color, const PictureClip& tile,
                           const std::vector<SurfacePoint>& scattered) override;

    // The size in pixels of the screen the table is laid out for: the screen the window
    // stands on, or on a screen beyond the layout's limits the largest of its shape within
    // them (the window's view scales that up).
    ScreenSize screenSize() override;
    // The end-of-hand box over the table, not waited for; its OK is reported to the
    // window's TableEvents (endOfHandDismissed).
    void showEndOfHand(const std::string& caption, const std::string& text) override;
    void showDiscardPile(const DiscardPileListing& listing) override;

    // The save and load dialog over the table; its warnings and questions are the port's
    // message boxes.
    std::string chooseSavedHand(const SavedHandDialogRequest& request) override;
    void showTaskBar(bool visible) override;
    // Starts this executable again, detached and without a shell.
    bool restartProgram(const std::string& marker) override;

    // Drawn by the review panels the program handed over; without them the score card
    // cannot be shown and the replay runs without its panel.
    bool showScoreCard(const ScoreCardDrawing& card) override;
    void showReplayPanel(bool visible, int speedValue) override;
    void setReviewPanels(ReviewPanels* panels) { reviewPanels_ = panels; }

    // The splash, the main menu and the help belong to the shell's windows the program
    // handed over; without them there is no splash and no help, and the menu stands
    // aside (the program goes on only when told through the input flags).
    void showSplash() override;
    void showMainMenu(const std::string& startCaption) override;
    void closeMainMenu(bool buttonsFlyAway) override;
    void showHelp(int topic) override;
    void closeHelp() override;
    void showStatistics(const std::string& historyFile) override;
    void setShellWindows(ShellWindows* windows) { shellWindows_ = windows; }
    // The table window full screen (waiting until it stands at its size), or hidden.
    void showTableWindow(bool visible) override;

    void setBusyPointer(bool busy) override;
    bool busyPointer() const { return busy_; }

    void playSoundSegment(const std::string& file, int fromMs, int toMs) override;
    bool soundPlaying() override { return sounds_.playing(); }
    void closeSoundDevices() override { sounds_.closeAll(); }

    // Unattended runs (screenshots, demonstrations) must not wait for a person: every
    // message box then takes its first button and every scrolled message its OK at once,
    // and the text is written to standard error instead.
    void setUnattended(bool unattended) { unattended_ = unattended; }
    // The table's scale factors, for the fonts and sizes of the message windows. Those
    // windows stand outside the table's scene, so they take the view's factor on top.
    void setScale(double scaleX, double scaleY, double fontScale);
    PictureCache& pictures() { return pictures_; }
    FormCan& window() { return window_; }
    SoundDevices& sounds() { return sounds_; }

  private:
    // The scroll's pictures and outline, read the first time a message is shown.
    const ScrollArt& scrollArt();
    void showFirstMeldPopup(bool visible);
    const QImage& firstMeldPicture();
    // A picture cut for a sprite or control, drawn at the window's picture density.
    QPixmap tablePicture(const PictureClip& picture);

    FormCan& window_;
    PictureCache pictures_;
    SoundDevices sounds_;
    QElapsedTimer clock_;
    ScrollScale scale_;
    ScrollArt scrollArt_;
    bool scrollArtLoaded_ = false;
    QPointer<EndOfHandBox> endOfHand_;
    QPointer<FirstMeldPopup> firstMeld_;
    QString firstMeldText_;
    ReviewPanels* reviewPanels_ = nullptr;
    ShellWindows* shellWindows_ = nullptr;
    bool busy_ = false;
    bool unattended_ = false;
};

}  // namespace ridavez
