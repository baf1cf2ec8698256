#include "placement/placement_win.h"

#include "common/globals_win.h"
#include "common/late_bound_win.h"
#include "common/system_calls_win.h"
#include "keys/hotkeys.h"
#include "placement/placement.h"
#include "placement/undo_history.h"

static_assert(kSwpShowWindow == SWP_SHOWWINDOW, "flag values must match the system's");
static_assert(kSwpAsyncWindowPos == SWP_ASYNCWINDOWPOS, "flag values must match the system's");
static_assert(kErrorAccessDenied == ERROR_ACCESS_DENIED, "error values must match the system's");

namespace {

Rect FromRECT(const RECT& r)
{
    return Rect{r.left, r.top, r.right, r.bottom};
}

// Zero insets where the system draws no invisible border or cannot say.
FrameInsets InsetsOf(HWND hwnd, const Rect& window)
{
    // dwmapi exists from Vista on; loaded for the run at the first key. The
    // extended frame bounds are the visible frame, in physical pixels.
    const auto call = LateBound::DwmGetWindowAttribute();
    RECT frame = {};
    if (call == nullptr || FAILED(call(hwnd, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame)))
        return FrameInsets{0, 0, 0, 0};
    return InsetsOfFrame(window, FromRECT(frame));
}

// The system's answer to which monitor holds a point.
bool MonitorAtPoint(const void*, Point at, Rect* work)
{
    HMONITOR hMonitor = MonitorFromPoint(POINT{at.x, at.y}, MONITOR_DEFAULTTONULL);
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    if (hMonitor == nullptr || !GetMonitorInfoW(hMonitor, &mi))
        return false;
    *work = FromRECT(mi.rcWork);
    return true;
}

// A window to move, and whether it belongs to another thread, which takes
// the asynchronous calls; asked once a key, since under Wine asking about
// another program's window is a trip to its server.
struct Target {
    HWND hwnd;
    bool otherThread;
};

}  // namespace

bool IsOtherThread(DWORD threadId)
{
    return threadId != GetCurrentThreadId();
}

bool IsOtherThreads(HWND hwnd)
{
    return hwnd != nullptr && IsOtherThread(GetWindowThreadProcessId(hwnd, nullptr));
}

namespace {

// The system keeps a window's restored rectangle in workspace coordinates
// for a window that is no tool window: off from the screen's by the taskbar
// where it stands at the primary monitor's left or top.
POINT WorkspaceOffset(HWND hwnd)
{
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    if ((GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0 ||
        !GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &mi))
        return POINT{0, 0};
    return POINT{mi.rcWork.left - mi.rcMonitor.left, mi.rcWork.top - mi.rcMonitor.top};
}

// False when the system refused; the error is then the thread's last error.
bool Show(const Target& target, int showCommand)
{
    if (target.otherThread)
        return System.showWindowAsync(target.hwnd, showCommand) != FALSE;
    ShowWindow(target.hwnd, showCommand);  // answers the previous visibility, not success
    return true;
}

bool MoveTo(const Target& target, const Placement& p)
{
    const uint32_t flags = SetWindowPosFlagsFor(target.otherThread);
    return System.setWindowPos(target.hwnd, HWND_TOP, p.x, p.y, p.cx, p.cy, flags) != FALSE;
}

// Restored, moved to the rectangle given and maximised there: the system
// maximises a window on the monitor it stands on, and a window already
// maximised stays where it is. For another thread's window the three
// requests wait in its queue in this order.
bool MaximizeAt(const Target& target, const Placement& p)
{
    if ((IsZoomed(target.hwnd) || IsIconic(target.hwnd)) && !Show(target, SW_RESTORE))
        return false;
    return MoveTo(target, Placement{PlacementAction::Move, p.x, p.y, p.cx, p.cy}) && Show(target, SW_SHOWMAXIMIZED);
}

// False when the system refused the move or show; the error is then the
// thread's last error.
bool Apply(const Target& target, const Placement& p)
{
    switch (p.action) {
    case PlacementAction::Move:
        return MoveTo(target, p);
    case PlacementAction::MaximizeAt:
        return MaximizeAt(target, p);
    case PlacementAction::RestoreMove:
        // Restored first; the move follows in the same queue of its thread.
        return Show(target, SW_RESTORE) && MoveTo(target, p);
    case PlacementAction::Maximize:
        return Show(target, SW_SHOWMAXIMIZED);
    case PlacementAction::Minimize:
        return Show(target, SW_MINIMIZE);
    case PlacementAction::None:
        return true;
    }
    return true;
}

// Where each window stood before Tessivo's moves of it.
UndoHistory History;

WindowIdentity IdentityOf(HWND hwnd)
{
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(hwnd, &process);
    return WindowIdentity{static_cast<uint64_t>(reinterpret_cast<UINT_PTR>(hwnd)), process, thread};
}

// Gone, or its handle now names a window of another process or thread.
bool IsWindowAlive(const WindowIdentity& window)
{
    HWND hwnd = reinterpret_cast<HWND>(static_cast<UINT_PTR>(window.window));
    if (!IsWindow(hwnd))
        return false;
    const WindowIdentity now = IdentityOf(hwnd);
    return now.process == window.process && now.thread == window.thread;
}

// A window's class never changes, so the answer is kept for the window in
// front until another one comes; asking costs a trip to the system.
bool IsShellWindow(const WindowIdentity& window)
{
    static WindowIdentity asked = {};
    static bool shell = false;
    if (window.window != asked.window || window.thread != asked.thread) {
        wchar_t szClass[kClassNameChars];
        HWND hwnd = reinterpret_cast<HWND>(static_cast<UINT_PTR>(window.window));
        shell = GetClassNameW(hwnd, szClass, kClassNameChars) > 0 && IsShellWindowClass(szClass);
        asked = window;
    }
    return shell;
}

// The window the keys act on, as the history knows it.
struct Front {
    HWND hwnd;
    WindowIdentity window;
};

Front TakeFront()
{
    HWND hwnd = GetForegroundWindow();
    if (hwnd == nullptr)
        return Front{nullptr, WindowIdentity{}};
    const WindowIdentity window = IdentityOf(hwnd);
    // A hidden window of ours (the About box, after the system fell back to
    // it) is nobody's window in front: a move would show it.
    const bool hiddenOfOurs = window.thread == GetCurrentThreadId() && !IsWindowVisible(hwnd);
    return Front{IsShellWindow(window) || hiddenOfOurs ? nullptr : hwnd, window};
}

// The rectangle a maximised window is restored to, in screen pixels.
Rect RestoredRectOf(HWND hwnd, const RECT& rect)
{
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof wp;
    if (!GetWindowPlacement(hwnd, &wp))
        return FromRECT(rect);
    const POINT offset = WorkspaceOffset(hwnd);
    const Rect r = FromRECT(wp.rcNormalPosition);
    return Rect{r.left + offset.x, r.top + offset.y, r.right + offset.x, r.bottom + offset.y};
}

WindowPlace PlaceOf(HWND hwnd, const RECT& rect, LONG_PTR style)
{
    const ShowState state = (style & WS_MAXIMIZE) != 0   ? ShowState::Maximized
                            : (style & WS_MINIMIZE) != 0 ? ShowState::Minimized
                                                         : ShowState::Normal;
    const Rect r = FromRECT(rect);
    return WindowPlace{r, state, state != ShowState::Normal ? RestoredRectOf(hwnd, rect) : r};
}

// The last fill, so that the same fill key pressed again grows the window.
LastFill LastFilled = {};

void FollowWithPointer(bool hasFrame, const Rect& frame)
{
    if (Settings.PointerFollows == 0 || !hasFrame)
        return;
    const Point centre = CentreOf(frame);
    SetCursorPos(centre.x, centre.y);
}

// Puts the window back where it stood before Tessivo's last move of it,
// wherever the user has dragged it since; false when none is left or the
// system refused.
bool UndoLastMove(HWND hwnd, const WindowIdentity& window)
{
    // Gone windows are forgotten only when a new one needs their room: what
    // is kept for them takes no more room meanwhile, and TakeLast gives
    // nothing to another program's window that got the handle since.
    WindowPlace place;
    RECT rect;
    if (hwnd == nullptr || !GetWindowRect(hwnd, &rect) || !History.TakeLast(window, &place))
        return false;
    LastFilled.valid = false;
    const Target target{hwnd, IsOtherThread(window.thread)};
    const ShowState now = PlaceOf(hwnd, rect, GetWindowLongPtrW(hwnd, GWL_STYLE)).state;
    const UndoStep step = DecideUndo(place, now, InsetsOf(hwnd, FromRECT(rect)), MonitorAtPoint, nullptr);
    if (!Apply(target, step.placement))
        return false;
    FollowWithPointer(step.hasFrameAfter, step.frameAfter);
    return true;
}

// A per-monitor-aware program resizes itself when it lands on a monitor of
// another scale (WM_DPICHANGED), and a window may refuse the size a fill
// asks for; the window is then placed once more in its cell, keeping the
// size it took. Watched for a second after the move.
struct SizeWatch {
    HWND hwnd = nullptr;
    int cell = 0;
    Rect work = {};
    int32_t cx = 0, cy = 0;
    bool filled = false;  // the last fill's rectangle follows
    int checksLeft = 0;
    UINT_PTR timer = 0;
};
SizeWatch Watched;
constexpr UINT kRescaleCheckMs = 200;
constexpr int kRescaleChecks = 5;

void StopWatching()
{
    if (Watched.timer != 0)
        KillTimer(nullptr, Watched.timer);
    Watched = SizeWatch();
}

void CALLBACK CheckRescale(HWND, UINT, UINT_PTR, DWORD)
{
    RECT rect;
    if (!IsWindow(Watched.hwnd) || !GetWindowRect(Watched.hwnd, &rect)) {
        StopWatching();
        return;
    }
    if (rect.right - rect.left == Watched.cx && rect.bottom - rect.top == Watched.cy) {
        if (--Watched.checksLeft <= 0)
            StopWatching();
        return;
    }
    PlacementInput in = {};
    in.id = Watched.cell;
    in.hasWindow = true;
    in.window = FromRECT(rect);
    in.insets = InsetsOf(Watched.hwnd, in.window);
    in.hasWork = true;
    in.work = Watched.work;
    const Target target{Watched.hwnd, IsOtherThreads(Watched.hwnd)};
    const bool filled = Watched.filled;
    StopWatching();
    const KeyPress again = DecideKeyPress(in);
    if (!Apply(target, again.placement))
        return;
    const Placement& p = again.placement;
    if (filled && LastFilled.valid && LastFilled.window.window == reinterpret_cast<UINT_PTR>(target.hwnd))
        LastFilled.rect = Rect{p.x, p.y, p.x + p.cx, p.y + p.cy};
    FollowWithPointer(again.hasFrameAfter, again.frameAfter);
}

void WatchSize(HWND hwnd, const KeyPress& press, bool filled)
{
    StopWatching();
    Watched.hwnd = hwnd;
    Watched.cell = press.watchCell;
    Watched.work = press.watchArea;
    Watched.cx = press.placement.cx;
    Watched.cy = press.placement.cy;
    Watched.filled = filled;
    Watched.checksLeft = kRescaleChecks;
    Watched.timer = SetTimer(nullptr, 0, kRescaleCheckMs, CheckRescale);
}

}  // namespace

void PrepareKeyPath()
{
    LateBound::DwmGetWindowAttribute();
}

HWND WindowInFront()
{
    return TakeFront().hwnd;
}

void UndoForegroundMove()
{
    // Whatever moves the window now ends the watch of its size.
    StopWatching();
    const Front front = TakeFront();
    UndoLastMove(front.hwnd, front.window);
}

namespace {

// The window's rectangle, frame, place and monitor, as a key needs them;
// false when it has no rectangle. mi gets the monitor's information.
bool SampleWindow(HWND hwnd, PlacementInput& in, WindowPlace& before, MONITORINFO& mi)
{
    RECT rect;
    if (hwnd == nullptr || !GetWindowRect(hwnd, &rect))
        return false;
    in.monitorAt = MonitorAtPoint;
    in.hasWindow = true;
    in.window = FromRECT(rect);
    in.insets = InsetsOf(hwnd, in.window);
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    before = PlaceOf(hwnd, rect, style);
    in.state = before.state;
    in.restored = before.restored;
    in.resizable = (style & WS_THICKFRAME) != 0;
    mi.cbSize = sizeof mi;
    // The monitor of the rectangle at hand, which is the window's own
    // unless it is minimised (then the system takes the rectangle it is
    // restored to): MonitorFromWindow would ask about the window again,
    // which under Wine costs about as much as the move itself.
    HMONITOR hMonitor = before.state == ShowState::Minimized ? MonitorFromWindow(hwnd, MONITOR_DEFAULTTONULL)
                                                              : MonitorFromRect(&rect, MONITOR_DEFAULTTONULL);
    in.hasWork = hMonitor != nullptr && GetMonitorInfoW(hMonitor, &mi);
    if (in.hasWork)
        in.work = FromRECT(mi.rcWork);
    return true;
}

KeyOutcome OutcomeOf(bool done, DWORD error, const PlacementInput& in, const Placement& p)
{
    if (IsRefusedForRights(done, error))
        return KeyOutcome::RefusedForRights;
    return done && in.hasWindow && ChangesWindow(p, in.window, in.state) ? KeyOutcome::Done : KeyOutcome::Unchanged;
}

KeyOutcome PlaceFront(const Front& front, int id)
{
    // Each call keeps its own values: a menu's modal loop may let another
    // hot key in before this one finishes.
    StopWatching();
    HWND hwnd = front.hwnd;
    PlacementInput in = {};
    in.id = id;
    in.extraMoves = Settings.ExtraMoves != 0;
    WindowPlace before = {};
    MONITORINFO mi = {};
    if (SampleWindow(hwnd, in, before, mi)) {
        POINT cursor;
        in.atPointer = Settings.PlaceAtPointer != 0 && GetCursorPos(&cursor);
        if (in.atPointer)
            in.pointer = Point{cursor.x, cursor.y};
        in.fillStep = NextFillStep(LastFilled, front.window, id, in.window);
    }
    const KeyPress press = DecideKeyPress(in);
    SetLastError(ERROR_SUCCESS);
    const bool done = Apply(Target{hwnd, IsOtherThread(front.window.thread)}, press.placement);
    const DWORD error = GetLastError();
    const bool filled = CellOfFillKey(id) != 0 && done && press.placement.action != PlacementAction::None;
    const Placement& p = press.placement;
    LastFilled = filled ? LastFill{true, front.window, id, in.fillStep, Rect{p.x, p.y, p.x + p.cx, p.y + p.cy}}
                        : LastFill{};
    if (done && press.recordsUndo)
        History.Record(front.window, before, IsWindowAlive);
    if (done && press.watchesSize)
        WatchSize(hwnd, press, filled);
    // The grid and fill keys (and so the walk) take the pointer along; the
    // emulated docking keys leave it, as Windows' own do.
    if (done && (IsCellKey(id) || filled))
        FollowWithPointer(press.hasFrameAfter, press.frameAfter);
    return OutcomeOf(done, error, in, press.placement);
}

}  // namespace

KeyOutcome PlaceForegroundWindow(int id)
{
    return PlaceFront(TakeFront(), id);
}

KeyOutcome PlaceWindow(HWND target, int id)
{
    return PlaceFront(Front{target, IdentityOf(target)}, id);
}

KeyOutcome UndoWindowMove(HWND target)
{
    StopWatching();
    SetLastError(ERROR_SUCCESS);
    if (UndoLastMove(target, IdentityOf(target)))
        return KeyOutcome::Done;
    return GetLastError() == ERROR_ACCESS_DENIED ? KeyOutcome::RefusedForRights : KeyOutcome::Unchanged;
}

KeyOutcome MoveToNextMonitor(HWND target, bool right)
{
    StopWatching();
    const Front front{target, IdentityOf(target)};
    PlacementInput in = {};
    in.extraMoves = Settings.ExtraMoves != 0;
    WindowPlace before = {};
    MONITORINFO mi = {};
    SampleWindow(target, in, before, mi);
    const NextMonitor next = DecideNextMonitor(in, FromRECT(mi.rcMonitor), right);
    if (in.hasWindow && in.hasWork && !next.hasNeighbour)
        return KeyOutcome::NoMonitor;
    const Placement& p = next.placement;
    const bool changes = in.hasWindow && ChangesWindow(p, in.window, in.state);
    SetLastError(ERROR_SUCCESS);
    const bool done = Apply(Target{target, IsOtherThread(front.window.thread)}, p);
    const DWORD error = GetLastError();
    LastFilled.valid = false;
    if (done && changes && in.extraMoves)
        History.Record(front.window, before, IsWindowAlive);
    if (done && changes && p.action == PlacementAction::Move)
        FollowWithPointer(true, VisibleFrame(Rect{p.x, p.y, p.x + p.cx, p.y + p.cy}, in.insets));
    return OutcomeOf(done, error, in, p);
}
