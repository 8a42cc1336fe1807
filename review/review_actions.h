#pragma once

// Hands the review's commands of the table's popup menu to the menu: the score card, the
// two reviews of the cards played and the suggested meld.

namespace ridavez {

void handInReviewActions();

}  // namespace ridavez
