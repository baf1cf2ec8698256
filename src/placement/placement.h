#pragma once
// What a placement key does to the foreground window. Pure arithmetic: the
// Win32 side gathers the rectangles, answers which monitor holds a point,
// and makes the calls.
#include "common/geometry.h"
#include "placement/undo_history.h"

#include <cstdint>

enum class PlacementAction {
    None,      // leave the window alone, no SetWindowPos
    Move,      // one SetWindowPos to x, y, cx, cy
    Maximize,
    Minimize,
    MaximizeAt,  // maximised on the monitor of x, y, cx, cy, the rectangle it is restored to
    RestoreMove,  // restored from maximised or minimised first, then moved to x, y, cx, cy
};

// The keys that place the window in front: the grid cells 1..9, the fill
// keys and the Snap keys. The quit key, Win+X and the undo key do other
// things, and the main window sends them elsewhere.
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

// Which monitor holds a point: false for none, otherwise its work area.
// The Win32 side asks the system; monitors is the caller's, passed back.
using MonitorAtCall = bool (*)(const void* monitors, Point at, Rect* work);

// The sizes a fill key goes through on repeated presses, 0 the cell.
constexpr int kFillSteps = 3;

// The rectangle of a fill key's step in a work area, exact to the pixel:
// cell 1 to 9 in reading order; step 0 the cell (a third each way), then
//   corners: the quarter at that corner, then two thirds each way there;
//   top and bottom centre: that third of the height at full width, then that half;
//   middle left and right: that third of the width at full height, then that half;
//   the centre: two thirds each way in the middle, then the whole work area.
// The thirds and halves of one work area meet without a gap or overlap.
Rect FillTarget(int cell, int step, const Rect& work);

// The step a fill key takes: the next one when the same key is pressed
// again on the same window while it still stands where the last fill put
// it, otherwise the cell.
struct LastFill {
    bool valid;
    WindowIdentity window;
    int id;
    int step;
    Rect rect;  // the window rectangle it was left at
};
int NextFillStep(const LastFill& last, const WindowIdentity& window, int id, const Rect& rect);

struct PlacementInput {
    int id;
    bool extraMoves;           // the undo key and the walk are on
    bool hasWindow;            // GetForegroundWindow found one
    Rect window;               // its window rectangle
    FrameInsets insets;        // where its visible frame lies inside
    bool hasWork;              // its monitor was found
    Rect work;                 // that monitor's work area
    MonitorAtCall monitorAt;   // asked for the neighbour beyond a probe point, and for the pointer's monitor
    const void* monitors;
    ShowState state;           // how it is shown
    Rect restored;             // maximised or minimised: where it goes when it is restored, in screen pixels
    bool atPointer;            // grid and fill keys place on the monitor under the pointer
    Point pointer;
    bool resizable;            // it has a sizing border; one without keeps its size when it fills
    int fillStep;              // a fill key's step (NextFillStep)
};

// A grid key moves a maximised window on its own monitor like any other,
// still maximised; walked on to a neighbouring monitor, or put on the
// monitor under the pointer, it is maximised there, as Windows' own
// Win+Shift+arrow does, its restored rectangle taken along into that
// monitor's work area. A fill key restores it first.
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
    // The window may end at another size than the one asked for, and is
    // then placed once more, keeping the size it took, in watchCell of
    // watchArea. Walked on to a neighbouring monitor and moved, not
    // maximised: a per-monitor-aware program resizes itself there for the
    // monitor's scale; the cell is the one facing the one it left (4 into
    // 6, 1 into 3, 2 into 8, ...), the area the neighbour's work area.
    // Filled: a window may refuse the size (its minimum or maximum track
    // size); it is aligned to the key's side of the fill's rectangle.
    bool watchesSize;
    int watchCell;
    Rect watchArea;
    // Where the visible frame ends, for the pointer to follow; false when
    // it does not move (or is minimised).
    bool hasFrameAfter;
    Rect frameAfter;
};
KeyPress DecideKeyPress(const PlacementInput& in);

// What the undo key does with a saved place: maximised again on the
// monitor it was maximised on, minimised again, or (restored first when it
// is maximised or minimised now) moved back to its rectangle; and where its
// visible frame then stands.
struct UndoStep {
    Placement placement;
    bool hasFrameAfter;
    Rect frameAfter;
};
UndoStep DecideUndo(const WindowPlace& place, ShowState now, const FrameInsets& insets, MonitorAtCall monitorAt,
                    const void* monitors);

// The point the pointer goes to: the middle of the frame.
Point CentreOf(const Rect& frame);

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
