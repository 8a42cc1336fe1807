/*
 * Stands in for the game's input handlers and turns each callback from the table window into one
 * RecordedEvent, appended to a public list. A test acts on the window and then reads the list,
 * where the order of entries is the order of the calls. The callbacks build their record through
 * named() and the two add() overloads.
 */
#pragma once

// Records what the table window passes on, as the input handlers would receive it.

#include <string>
#include <vector>

#include "table/qt/table_events.h"

namespace ridavez {

// One record serves every callback: what tells which one it was, and fields that callback does not
// supply keep 0 or an empty string.
struct RecordedEvent {
    std::string what;
    int sprite = 0;
    std::string name;
    int button = 0;
    int x = 0;
    int y = 0;
    int key = 0;
};

class EventRecorder : public TableEvents {
  public:
    void spriteMouseDown(const SpriteMouse& m) override { add("spriteDown", m); }
    void spriteMouseMove(const SpriteMouse& m) override { add("spriteMove", m); }
    void spriteMouseUp(const SpriteMouse& m) override { add("spriteUp", m); }
    void controlMouseDown(const ControlMouse& m) override { add("controlDown", m); }
    void controlMouseUp(const ControlMouse& m) override { add("controlUp", m); }
    void controlClicked(const std::string& name) override {
        RecordedEvent e = named("clicked");
        e.name = name;
        events.push_back(e);
    }
    // Only the key is kept; the second argument is dropped.
    void keyReleased(int key, int) override {
        RecordedEvent e = named("key");
        e.key = key;
        events.push_back(e);
    }
    void endOfHandDismissed() override { events.push_back(named("endOfHand")); }
    void closeRequested() override { events.push_back(named("close")); }

    // Grows for as long as the recorder lives, so a test that acts twice has to count on from the
    // earlier entries.
    std::vector<RecordedEvent> events;

  private:
    static RecordedEvent named(const char* what) {
        RecordedEvent e;
        e.what = what;
        return e;
    }
    void add(const char* what, const SpriteMouse& m) {
        RecordedEvent e = named(what);
        e.sprite = m.sprite;
        e.button = m.button;
        e.x = m.x;
        e.y = m.y;
        events.push_back(e);
    }
    void add(const char* what, const ControlMouse& m) {
        RecordedEvent e = named(what);
        e.name = m.name;
        e.button = m.button;
        e.x = m.x;
        e.y = m.y;
        events.push_back(e);
    }
};

}  // namespace ridavez
