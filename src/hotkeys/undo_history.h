#pragma once
// Where Tessivo's moves took windows from, so the undo key can put each back:
// up to kUndoSteps steps a window, for up to kUndoWindows windows; the window
// used longest ago makes room for a new one.
#include <cstddef>
#include <cstdint>

#include "common/geometry.h"

constexpr size_t kUndoSteps = 10;
constexpr size_t kUndoWindows = 32;

enum class ShowState : uint8_t { Normal, Maximized, Minimized };

// Where a window stood before a move: its rectangle and whether it was
// maximised or minimised.
struct WindowPlace {
    Rect rect;
    ShowState state;
};

class UndoHistory {
public:
    // window: any value that names a window while it exists (its handle).
    void Record(uint64_t window, const WindowPlace& before);
    // The place before the last move not yet undone; false when none is left.
    bool TakeLast(uint64_t window, WindowPlace* place);
    // Forgets every window for which alive answers false: the gone ones.
    void ForgetGone(bool (*alive)(uint64_t window));
    size_t Windows() const;
    size_t Steps(uint64_t window) const;

private:
    struct Entry {
        uint64_t window = 0;
        uint64_t lastUse = 0;  // 0: free
        WindowPlace steps[kUndoSteps] = {};
        size_t count = 0;
    };
    Entry* Find(uint64_t window);
    const Entry* Find(uint64_t window) const;

    Entry entries_[kUndoWindows];
    uint64_t clock_ = 0;
};
