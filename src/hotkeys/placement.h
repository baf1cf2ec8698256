#pragma once
// What a hot key does to the foreground window. Pure arithmetic: the Win32
// side gathers the rectangles, asks the probe question, and makes the calls.
#include "common/geometry.h"

#include <cstdint>

enum class PlacementAction {
    None,      // leave the window alone, no SetWindowPos
    Move,      // one SetWindowPos to x, y, cx, cy
    Maximize,
    Minimize,
    Quit,
};

struct Placement {
    PlacementAction action;
    int32_t x, y, cx, cy;
};

// Signed division by two, truncating toward zero.
inline int32_t Half(int32_t n) { return n / 2; }

// The docking keys look one pixel beyond an already docked window for a
// neighbouring monitor. Returns false when no probe is needed (the window is
// not docked on that side, or id is not a docking key).
bool DockingProbePoint(int id, const Rect& window, const Rect& work, Point* probe);

struct PlacementInput {
    int id;
    bool hasWindow;            // GetForegroundWindow found one
    Rect window;               // its window rectangle
    bool hasWork;              // its monitor was found
    Rect work;                 // that monitor's work area
    bool hasNeighbour;         // the probe point lies on a monitor
    Rect neighbourWork;        // the work area of the monitor under the probe point
};

Placement DecidePlacement(const PlacementInput& in);

// Windows makes SetWindowPos and ShowWindow wait for the target window's
// thread; for another thread's window the asynchronous forms keep a hung
// application from freezing every hot key.
constexpr uint32_t kSwpShowWindow = 0x0040;
constexpr uint32_t kSwpAsyncWindowPos = 0x4000;
uint32_t SetWindowPosFlagsFor(bool windowOfOtherThread);
bool UseShowWindowAsync(bool windowOfOtherThread);
