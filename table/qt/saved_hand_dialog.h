#pragma once

// The save and load dialog: a borderless window over the saved-hands picture with its
// heading, a box for the name, the files of the saved-games folder and Delete, Cancel and
// OK below them. It keeps the player's name inside that folder, refuses the characters a
// file name cannot carry and asks before writing over a saved hand. It is dragged by its
// picture or heading.

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/port.h"
#include "persistence/saved_hand_files.h"
#include "persistence/saved_hand_list.h"
#include "table/qt/scroll_message.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ridavez {

inline constexpr char kSavedHandBackground[] = "saved-hands.png";
inline constexpr char kDefaultSavedHandName[] = "my game";
inline constexpr char kNoSavedHandsText[] = "I'm sorry, but there are no Saved Games to load.";
inline constexpr char kNoSavedHandsTitle[] = "Save one first, then you can load it";
inline constexpr char kRefusedNameText[] =
    "This Saved Game name contains characters which I cannot handle!!!!";
inline constexpr char kRefusedNameTitle[] = "Give 'er another name....";
inline constexpr char kOverwriteText[] = "Really over write this existing Saved Game?";
inline constexpr char kOverwriteTitle[] = "Last chance....";
inline constexpr char kMissingSavedHandText[] = "This Saved Game does not exist!!!!";
inline constexpr char kMissingSavedHandTitle[] = "Give 'er another go....";
inline const std::string kLongNameText =
    "This Saved Game name is too long for me!!!!   Keep it to " +
    std::to_string(kLongestSavedGameNameBytes) +
    " letters (an accented letter counts as two, some signs as three or four).";
inline constexpr char kLongNameTitle[] = "Give 'er a shorter name....";
inline constexpr char kDeleteFailedText[] = "I could not delete this file";
inline constexpr char kDeleteFailedTitle[] = "never mind";

class SavedHandDialog : public QDialog {
    Q_OBJECT
  public:
    // The dialog's own questions and warnings go through `ask`, so the game's message boxes
    // (and an unattended run's answers) are used.
    using Ask = std::function<MessageAnswer(const std::string& text, const std::string& title,
                                            MessageButtons buttons, MessageIcon icon)>;

    SavedHandDialog(QWidget* parent, const SavedHandDialogRequest& request,
                    const QImage& background, ScrollScale scale, Ask ask);

    // Opens the dialog centred over `table` (global pixels; the parent's area when empty)
    // and waits: the trimmed name chosen, or empty when cancelled (and when there is
    // nothing to load, after saying so).
    std::string choose(const QRect& table = {});
    // For a run nobody watches: the name the dialog opens with, as if OK were pressed at once.
    std::string chooseAtOnce();

    QLabel* heading() const { return heading_; }
    QLineEdit* nameBox() const { return name_; }
    QListWidget* fileList() const { return files_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* okButton() const { return ok_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

  private:
    void layOut(ScrollScale scale);
    // Lists the folder and sets the name as on opening; false when loading finds nothing.
    bool refresh();
    void nameEdited();
    void entryClicked(QListWidgetItem* item);
    void entryDoubleClicked(QListWidgetItem* item);
    // The file the (trimmed) name in the box stands for: the listed file shown under that
    // name, which keeps its own bytes, else the name as typed.
    std::string fileNameFor(const std::string& shown) const;
    void okPressed();
    void deletePressed();
    void warn(const char* text, const char* title);
    bool loading() const { return request_.mode == SavedHandDialogMode::load; }

    bool dragPress(const QPoint& global);
    bool dragMove(const QPoint& global);
    bool dragRelease();

    SavedHandDialogRequest request_;
    std::filesystem::path folder_;
    std::vector<SavedHandEntry> entries_;
    QImage background_;
    Ask ask_;
    QLabel* heading_;
    QLineEdit* name_;
    QListWidget* files_;
    QPushButton* delete_;
    QPushButton* cancel_;
    QPushButton* ok_;
    std::string chosen_;
    bool dragging_ = false;
    bool dragMoved_ = false;
    QPoint dragStart_;
    QPoint windowStart_;
};

}  // namespace ridavez
