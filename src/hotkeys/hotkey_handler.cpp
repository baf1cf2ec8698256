#include "hotkeys/hotkey_handler.h"

#include "common/late_bound.h"
#include "common/quit.h"
#include "hotkeys/hotkey_set.h"
#include "hotkeys/placement.h"
#include "quicklink/quicklink_menu.h"

static_assert(kSwpShowWindow == SWP_SHOWWINDOW, "flag values must match the system's");
static_assert(kSwpAsyncWindowPos == SWP_ASYNCWINDOWPOS, "flag values must match the system's");
static_assert(kErrorAccessDenied == ERROR_ACCESS_DENIED, "error values must match the system's");

SetWindowPosCall MoveWindowCall = SetWindowPos;
ShowWindowCall ShowWindowAsyncCall = ShowWindowAsync;

namespace {

// Window class names are at most 256 characters.
constexpr int kClassNameChars = 257;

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

bool IsShellWindow(HWND hwnd)
{
    wchar_t szClass[kClassNameChars];
    return GetClassNameW(hwnd, szClass, kClassNameChars) > 0 && IsShellWindowClass(szClass);
}

// Looks one pixel beyond a docked frame for the neighbouring monitor.
void ProbeNeighbour(PlacementInput& in)
{
    Point pt;
    if (!in.hasWork || !DockingProbePoint(in.id, VisibleFrame(in.window, in.insets), in.work, &pt))
        return;
    HMONITOR hMonitor = MonitorFromPoint(POINT{pt.x, pt.y}, MONITOR_DEFAULTTONULL);
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    if (hMonitor != nullptr && GetMonitorInfoW(hMonitor, &mi)) {
        in.hasNeighbour = true;
        in.neighbourWork = FromRECT(mi.rcWork);
    }
}

// False when the system refused the move or show; the error is then the
// thread's last error.
bool Apply(HWND hwnd, const Placement& p)
{
    const bool otherThread = hwnd != nullptr && GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId();
    switch (p.action) {
    case PlacementAction::Move:
        return MoveWindowCall(hwnd, HWND_TOP, p.x, p.y, p.cx, p.cy, SetWindowPosFlagsFor(otherThread)) != FALSE;
    case PlacementAction::Maximize:
    case PlacementAction::Minimize: {
        const int showCommand = p.action == PlacementAction::Maximize ? SW_SHOWMAXIMIZED : SW_MINIMIZE;
        if (otherThread)
            return ShowWindowAsyncCall(hwnd, showCommand) != FALSE;
        ShowWindow(hwnd, showCommand);  // answers the previous visibility, not success
        return true;
    }
    case PlacementAction::Quit:
        RequestQuit();
        return true;
    case PlacementAction::None:
        return true;
    }
    return true;
}

}  // namespace

bool HandleHotKey(int id)
{
    // Each call keeps its own values: a menu opened below may let another
    // hot key in before this one finishes.
    HWND hwndForeground = GetForegroundWindow();
    if (hwndForeground != nullptr && IsShellWindow(hwndForeground))
        hwndForeground = nullptr;
    PlacementInput in = {};
    in.id = id;
    RECT rect;
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    if (hwndForeground != nullptr && GetWindowRect(hwndForeground, &rect)) {
        in.hasWindow = true;
        in.window = FromRECT(rect);
        in.insets = InsetsOf(hwndForeground, in.window);
        HMONITOR hMonitor = MonitorFromWindow(hwndForeground, MONITOR_DEFAULTTONULL);
        in.hasWork = hMonitor != nullptr && GetMonitorInfoW(hMonitor, &mi);
        if (in.hasWork)
            in.work = FromRECT(mi.rcWork);
        ProbeNeighbour(in);
    }
    if (id == kHotKeyQuickLink)
        ShowQuickLinkMenu(in.hasWork ? &mi : nullptr);
    SetLastError(ERROR_SUCCESS);
    const bool done = Apply(hwndForeground, DecidePlacement(in));
    return IsRefusedForRights(id, done, GetLastError());
}
