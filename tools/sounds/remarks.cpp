#include "tools/sounds/remarks.h"

namespace ridavez {

// The cues, for every voice:
//  1 a black three tops the pile          9, 10 (and 6) a card must be drawn first
//  2 the pile or its card cannot be used  11 the first meld is too small
//  3 a game won                           12, 15 goodbye
//  4 an incomplete meld at the discard    13 the greeting
//  5 the frozen pile needs a natural pair 14 a refusal (its opening is cue 17, a game lost)
//  7 not enough yet                       16 permission to go out granted
//  8 the melds must be fixed
const std::array<VoiceScript, 3>& voiceScripts() {
    static const std::array<VoiceScript, 3> scripts{{
        {"Alvora",
         {"en-us+f3", 175, 62, 60},
         {"Sorry, a black three is blocking the pile.", "Hold on, that doesn't work yet.",
          "Hooray! We won the game!", "Wait, that meld isn't finished.",
          "The pile is frozen. You need a natural pair.", "Draw a card first, please.",
          "Not quite. Have another look.", "Those melds need fixing.",
          "You have to pick up a card first.", "Stockpile or discard pile first!",
          "Your first meld needs more points.", "Goodbye, and thanks for playing!",
          "Hello there! Ready for a game?", "I'm afraid you can't do that.", "See you next time!",
          "Yes, go right ahead!"},
         "Oh dear!"},
        {"Brenic",
         {"en-gb-scotland+m3", 160, 35, 40},
         {"No, no. There's a black three on that pile.", "Hold on, that won't do yet.",
          "Well played! That's the game!", "You've left a meld unfinished.",
          "Frozen pile. Two natural cards, mind.", "Take a card first, friend.",
          "Not enough yet. Try again.", "Have a look at those melds.",
          "You've not drawn a card yet.", "Pick from the stock or the pile first.",
          "That first meld is too small.", "Cheerio, then!", "Good day to you! Shall we play?",
          "You can't do that, I'm afraid.", "Safe home, now.", "Aye, off you go!"},
         "Ach, no!"},
        {"Cadmi",
         {"en-gb-x-rp+f4", 165, 75, 70},
         {"I'm sorry, the black three stops the pile.", "Not just yet, I'm afraid.",
          "Splendid! We've won!", "That meld is not complete.",
          "The pile is frozen. You need two natural cards.", "Do draw a card first.",
          "Almost, but not quite.", "Those melds won't do, I'm afraid.",
          "A card from the stock first, please.", "First things first: draw a card.",
          "You'll need more points to begin.", "Goodbye! Do come again.",
          "Hello! How lovely to see you.", "That's not allowed, I'm afraid.",
          "Farewell, and good luck!", "Of course, go out now!"},
         "Oh no!"},
    }};
    return scripts;
}

}  // namespace ridavez
