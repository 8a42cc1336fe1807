#pragma once

// Hands the review's commands of the table's popup menu to the menu: the score card and
// the two reviews of the cards played.

namespace ridavez {

void handInReviewActions();

}  // namespace ridavez
