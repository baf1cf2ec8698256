#pragma once
// What a placement key does to the foreground window. Pure arithmetic: the
// Win32 side gathers the rectangles, asks the probe question, and makes the
// calls.
#include "common/geometry.h"

#include <cstdint>

enum class PlacementAction {
    None,      // leave the window alone, no SetWindowPos
    Move,      // one SetWindowPos to x, y, cx, cy
    Maximize,
    Minimize,
    MaximizeAt,  // maximised on the monitor of x, y, cx, cy, the rectangle it is restored to
};

// The keys that place the window in front: the grid cells 1..9 and the Snap
// keys. The quit key, Win+X and the undo key do other things, and the main
// window sends them elsewhere.
bool IsPlacementKey(int id);

struct Placement {
    PlacementAction action;
    int32_t x, y, cx, cy;
    bool walked = false;  // a grid key took the window on to the neighbouring monitor
};

// Signed division by two, truncating toward zero.
inline int32_t Half(int32_t n) { return n / 2; }

// How far the visible frame lies inside the window rectangle on each side.
// Windows 10 and 11 draw invisible resize borders around most windows; the
// keys place the visible frame. All zero: the frame is the window rectangle.
struct FrameInsets {
    int32_t left, top, right, bottom;
};

// Insets larger than this are no frame a system would draw.
constexpr int32_t kMaxFrameInset = 64;

// The insets of a visible frame the system reported for a window rectangle;
// all zero when the frame is not wholly inside the rectangle, is empty, or
// lies further in than kMaxFrameInset on any side.
FrameInsets InsetsOfFrame(const Rect& window, const Rect& frame);

// The visible frame of a window rectangle.
Rect VisibleFrame(const Rect& window, const FrameInsets& insets);

// The docking keys look one pixel beyond an already docked frame for a
// neighbouring monitor. Returns false when no probe is needed (the frame is
// not docked on that side, or id is not a docking key).
bool DockingProbePoint(int id, const Rect& frame, const Rect& work, Point* probe);

// A grid key pressed on a frame that already stands in its cell walks it
// on to the monitor beyond that side (identifiers in reading order, keypad
// keys in brackets): the left column 1, 4, 7 (7, 4, 1) to the left, the
// right column 3, 6, 9 (9, 6, 3) to the right, the top centre 2 (8) up, the
// bottom centre 8 (2) down; the centre stays. Returns
// false when the frame is not in the key's cell or the key does not walk;
// otherwise the point one pixel beyond the frame's edge, at the edge's
// middle, where the neighbouring monitor is looked for.
bool WalkProbePoint(int id, const Rect& frame, const Rect& work, Point* probe);

// Where to look for a neighbouring monitor for this key, if anywhere: the
// docking keys' probe, and with the extra moves on, the walk's.
bool NeighbourProbePoint(int id, const Rect& frame, const Rect& work, bool extraMoves, Point* probe);

struct PlacementInput {
    int id;
    bool extraMoves;           // the undo key and the walk are on
    bool hasWindow;            // GetForegroundWindow found one
    Rect window;               // its window rectangle
    FrameInsets insets;        // where its visible frame lies inside
    bool hasWork;              // its monitor was found
    Rect work;                 // that monitor's work area
    bool hasNeighbour;         // the probe point lies on a monitor
    Rect neighbourWork;        // the work area of the monitor under the probe point
    ShowState state;           // how it is shown
    Rect restored;             // maximised: where it goes when it is restored, in screen pixels
};

// A grid key moves a maximised window on its own monitor like any other,
// still maximised; walked on to a neighbouring monitor, it is maximised
// there, as Windows' own Win+Shift+arrow does, its restored rectangle taken
// along into that monitor's work area.
Placement DecidePlacement(const PlacementInput& in);

// One press of a placement key: the placement, and what the Win32 side does
// around it.
struct KeyPress {
    Placement placement;
    // The window's place before the press is kept for the undo key: with the
    // extra moves on, and only when the placement changes where the window
    // stands or how it is shown, so that each press of the undo key undoes
    // something.
    bool recordsUndo;
    // Walked on to a neighbouring monitor and moved, not maximised: a
    // per-monitor-aware program resizes itself there for the monitor's
    // scale, and the window is then placed once more in rescaleCell, the
    // cell facing the one it left (4 into 6, 1 into 3, 2 into 8, ...).
    bool watchesRescale;
    int rescaleCell;
};
KeyPress DecideKeyPress(const PlacementInput& in);

// A rectangle taken from one work area to another: the same offset from the
// top-left corner, then moved and cut, if need be, to lie within it.
Rect MovedIntoWork(const Rect& r, const Rect& fromWork, const Rect& toWork);

// Whether carrying out p changes where a window stands or how it is shown:
// a step that changes neither is no step for the undo key.
bool ChangesWindow(const Placement& p, const Rect& window, ShowState state);

// The desktop ("Progman", "WorkerW") and the taskbars ("Shell_TrayWnd",
// "Shell_SecondaryTrayWnd") are never moved, maximised or minimised.
bool IsShellWindowClass(const wchar_t* className);
// Window class names are at most 256 characters.
constexpr int kClassNameChars = 257;

// A window of a program running with higher rights refuses to be moved or
// shown: the call fails with ERROR_ACCESS_DENIED.
constexpr uint32_t kErrorAccessDenied = 5;
bool IsRefusedForRights(bool moved, uint32_t lastError);

// Windows makes SetWindowPos and ShowWindow wait for the target window's
// thread; for another thread's window the asynchronous forms keep a hung
// application from freezing every hot key.
constexpr uint32_t kSwpShowWindow = 0x0040;
constexpr uint32_t kSwpAsyncWindowPos = 0x4000;
uint32_t SetWindowPosFlagsFor(bool windowOfOtherThread);
