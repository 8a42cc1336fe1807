#include "table/qt/table_input.h"

#include <QAction>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>

#include <string>

#include "model/table_state.h"
#include "sound/sound_events.h"
#include "table/control_names.h"
#include "table/qt/form_can.h"
#include "table/qt/screen_mapping.h"
#include "table/review_menu.h"
#include "table/status_labels.h"
#include "table/table_activation.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

constexpr char kChooseMenuItem[] = "Choose a menu item to continue";
constexpr int kKeyMarksRefreshMs = 60;

CardPointer cardPointer(const SpriteMouse& mouse) {
    return CardPointer{mouse.sprite, (mouse.button & kLeftButton) != 0,
                       (mouse.button & kRightButton) != 0, mouse.x, mouse.y};
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The places of the table where a right click opens the popup menu: the background, the
// seat names, the meld areas and the red-three box, the meld captions and the message
// lines, the Options button and the first-meld popup.
bool opensMenuOnRightClick(const std::string& name) {
    return name.empty() || startsWith(name, kNameLabel) || startsWith(name, kMeldImage) ||
           startsWith(name, kMeldCaption) || startsWith(name, kMessageLabel) ||
           name == kReviewButton || name == kFirstMeldWindow;
}

}  // namespace

TableInput::TableInput(GameState& g, Port& port, FormCan& window)
    : g_(g), port_(port), window_(window), cards_(g, port), keys_(g, port), marks_(g, window) {
    QObject::connect(&keyMarksTimer_, &QTimer::timeout, &window_, [this] { showKeyMarks(); });
    keyMarksTimer_.start(kKeyMarksRefreshMs);
}

void TableInput::showKeyMarks() {
    if (!g_.layout.spritesReady) return;
    if (g_.replay.running) {
        marks_.hide();
        return;
    }
    keys_.settle();
    marks_.show(keys_);
}

bool TableInput::keyPressed(int key, int shift) {
    if (g_.replay.running) return false;
    if (key == kKeyMenu || (key == kKeyF10 && (shift & kShiftKey) != 0)) {
        popUpReviewMenu(optionsMenuCorner());
        return true;
    }
    const bool used = keys_.keyPressed(key, shift);
    showKeyMarks();
    return used;
}

void TableInput::spriteMouseDown(const SpriteMouse& mouse) {
    if (!g_.replay.running) cards_.mouseDown(cardPointer(mouse));
}

void TableInput::spriteMouseMove(const SpriteMouse& mouse) {
    if (!g_.replay.running) cards_.mouseMove(cardPointer(mouse));
}

void TableInput::spriteMouseUp(const SpriteMouse& mouse) {
    if (g_.replay.running) return;
    if (cards_.mouseUp(cardPointer(mouse))) popUpReviewMenu(QCursor::pos());
}

void TableInput::controlMouseUp(const ControlMouse& mouse) {
    if ((mouse.button & kRightButton) != 0 && opensMenuOnRightClick(mouse.name)) {
        popUpReviewMenu(QCursor::pos());
    }
}

void TableInput::controlClicked(const std::string& name) {
    if (name == kReviewButton) {
        popUpReviewMenu(optionsMenuCorner());
    } else if (name == kKnockButton) {
        // The loop asks the question at its next poll, inside the human's turn.
        if (g_.input.tableLocked == kFalse) g_.input.knockRequested = true;
    }
}

void TableInput::keyReleased(int key, int) {
    cards_.keyReleased(key);
}

void TableInput::windowActivated() {
    // Before the first layout there is nothing of the table to set right yet.
    if (g_.layout.spritesReady) onTableActivated(g_, port_);
}

void TableInput::endOfHandDismissed() {
    g_.gameState = GameStateCode::play;
    g_.input.endOfHandDismissed = true;
}

void TableInput::endOfHandReview() {
    setCentreMessage(g_, port_, kChooseMenuItem);
    port_.showControl(kScoreCardPanel, false);
    redrawTable(g_, port_, kRedrawHandAndPiles);
    popUpReviewMenu(optionsMenuCorner());
    playSoundFor(g_, port_, SoundEvent::reviewMenuClosed);
    setCentreMessage(g_, port_, "");
    // Unless the menu ended the hand, the game shows the box again.
    if (g_.input.dealAgainRequested == kFalse) g_.gameState = GameStateCode::reshowEndOfHand;
}

void TableInput::closeRequested() {
    g_.input.quitRequested = true;
}

QPoint TableInput::optionsMenuCorner() const {
    const QPushButton* options = window_.findButton(kReviewButton);
    if (options == nullptr) return QCursor::pos();
    return options->mapToGlobal(QPoint(options->width(), 0));
}

void TableInput::popUpReviewMenu(const QPoint& where) {
    // A replay owns the table until it ends; its panel steers it.
    if (g_.replay.running) return;
    QMenu menu(&window_);
    menu.setTitle(QString::fromUtf8(kReviewMenuTitle));
    // Beside a table enlarged by the view, the menu's writing grows with it.
    const double factor = screenViewMapping(window_).factor;
    if (factor != 1.0) {
        QFont font = menu.font();
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor);
        else
            font.setPixelSize(static_cast<int>(font.pixelSize() * factor + 0.5));
        menu.setFont(font);
    }
    for (const ReviewMenuEntry& entry : reviewMenuEntries()) {
        if (entry.separatorBefore) menu.addSeparator();
        QAction* action = menu.addAction(QString::fromStdString(entry.text));
        if (entry.command == ReviewCommand::undo) action->setShortcut(QKeySequence::Undo);
        action->setData(static_cast<int>(entry.command));
        if (reviewCommandChecked(g_, entry.command)) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
    const QAction* chosen = menu.exec(where);
    if (chosen != nullptr) {
        runReviewCommand(g_, port_, static_cast<ReviewCommand>(chosen->data().toInt()));
    }
}

}  // namespace ridavez
