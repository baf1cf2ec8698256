#pragma once
// Where Tessivo's moves took windows from, so the undo key can put each back:
// up to kUndoSteps steps a window, for up to kUndoWindows windows; the window
// used longest ago makes room for a new one.
#include <cstddef>
#include <cstdint>

#include "common/geometry.h"

constexpr size_t kUndoSteps = 10;
constexpr size_t kUndoWindows = 32;

// Where a window stood before a move: its rectangle, whether it was
// maximised or minimised, and for a maximised one the rectangle it is
// restored to, which says on which monitor it is maximised.
struct WindowPlace {
    Rect rect;
    ShowState state;
    Rect restored;
};

// A window as the history knows it: a handle value names a window only
// while it exists, and the system may give it to a new window of another
// program later, so its process and thread belong to it too.
struct WindowIdentity {
    uint64_t window;
    uint32_t process;
    uint32_t thread;
};

inline bool SameWindow(const WindowIdentity& a, const WindowIdentity& b)
{
    return a.window == b.window && a.process == b.process && a.thread == b.thread;
}

// Whether a window the history knows still exists as that window.
using WindowAliveCall = bool (*)(const WindowIdentity& window);

class UndoHistory {
public:
    // A new window needs room when every entry is taken: closed windows
    // (those alive answers false for) make it first, the one used longest
    // ago only then. Without alive, only the latter.
    void Record(const WindowIdentity& window, const WindowPlace& before, WindowAliveCall alive = nullptr);
    // The place before the last move not yet undone; false when none is
    // left. A handle now of another process or thread is another window:
    // what was kept for it is forgotten, and nothing is given.
    bool TakeLast(const WindowIdentity& window, WindowPlace* place);
    // Forgets every window for which alive answers false: the gone ones.
    void ForgetGone(WindowAliveCall alive);
    size_t Windows() const;
    size_t Steps(const WindowIdentity& window) const;
    // Whether a step for this window would go into an entry it has already.
    bool Knows(const WindowIdentity& window) const;

private:
    struct Entry {
        WindowIdentity window = {};
        uint64_t lastUse = 0;  // 0: free
        WindowPlace steps[kUndoSteps] = {};
        size_t count = 0;
    };
    Entry* Find(const WindowIdentity& window);
    const Entry* Find(const WindowIdentity& window) const;

    Entry entries_[kUndoWindows];
    uint64_t clock_ = 0;
};
