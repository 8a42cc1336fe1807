#pragma once

// The game's message boxes as Qt message boxes: the exact title and text, the icon, the
// buttons in the game's order with the first one the default, and the button pressed as
// the game's answer.

#include <QMessageBox>
#include <QString>

#include <vector>

#include "model/port.h"

namespace ridavez {

// The buttons of a set, in the order they are offered (the first is the default).
std::vector<QMessageBox::StandardButton> standardButtonsOf(MessageButtons buttons);
QMessageBox::Icon messageIconOf(MessageIcon icon);
MessageAnswer answerOf(QMessageBox::StandardButton button);
// The answer when the box is dismissed without a button (Escape, the close box).
MessageAnswer dismissedAnswer(MessageButtons buttons);
// CR LF line breaks as Qt shows them.
QString messageText(const std::string& text);

// Builds the box, modal over parent; the caller shows it with exec() (tests reach in).
QMessageBox* makeMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                            MessageButtons buttons, MessageIcon icon);
MessageAnswer runMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                            MessageButtons buttons, MessageIcon icon);

}  // namespace ridavez
