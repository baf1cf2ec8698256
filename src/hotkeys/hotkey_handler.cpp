#include "hotkeys/hotkey_handler.h"

#include <windows.h>

#include "common/quit.h"
#include "hotkeys/hotkey_set.h"
#include "hotkeys/placement.h"
#include "quicklink/quicklink_menu.h"

static_assert(kSwpShowWindow == SWP_SHOWWINDOW, "flag values must match the system's");
static_assert(kSwpAsyncWindowPos == SWP_ASYNCWINDOWPOS, "flag values must match the system's");

namespace {

Rect FromRECT(const RECT& r)
{
    return Rect{r.left, r.top, r.right, r.bottom};
}

// Looks one pixel beyond a docked window for the neighbouring monitor.
void ProbeNeighbour(PlacementInput& in)
{
    Point pt;
    if (!in.hasWork || !DockingProbePoint(in.id, in.window, in.work, &pt))
        return;
    HMONITOR hMonitor = MonitorFromPoint(POINT{pt.x, pt.y}, MONITOR_DEFAULTTONULL);
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    if (hMonitor != nullptr && GetMonitorInfoW(hMonitor, &mi)) {
        in.hasNeighbour = true;
        in.neighbourWork = FromRECT(mi.rcWork);
    }
}

void Apply(HWND hwnd, const Placement& p)
{
    const bool otherThread = hwnd != nullptr && GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId();
    switch (p.action) {
    case PlacementAction::Move:
        SetWindowPos(hwnd, HWND_TOP, p.x, p.y, p.cx, p.cy, SetWindowPosFlagsFor(otherThread));
        break;
    case PlacementAction::Maximize:
    case PlacementAction::Minimize: {
        const int showCommand = p.action == PlacementAction::Maximize ? SW_SHOWMAXIMIZED : SW_MINIMIZE;
        if (UseShowWindowAsync(otherThread))
            ShowWindowAsync(hwnd, showCommand);
        else
            ShowWindow(hwnd, showCommand);
        break;
    }
    case PlacementAction::Quit:
        RequestQuit();
        break;
    case PlacementAction::None:
        break;
    }
}

}  // namespace

void HandleHotKey(int id)
{
    // Each call keeps its own values: a menu opened below may let another
    // hot key in before this one finishes.
    HWND hwndForeground = GetForegroundWindow();
    PlacementInput in = {};
    in.id = id;
    RECT rect;
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    if (hwndForeground != nullptr && GetWindowRect(hwndForeground, &rect)) {
        in.hasWindow = true;
        in.window = FromRECT(rect);
        HMONITOR hMonitor = MonitorFromWindow(hwndForeground, MONITOR_DEFAULTTONULL);
        in.hasWork = hMonitor != nullptr && GetMonitorInfoW(hMonitor, &mi);
        if (in.hasWork)
            in.work = FromRECT(mi.rcWork);
        ProbeNeighbour(in);
    }
    if (id == kHotKeyQuickLink)
        ShowQuickLinkMenu(in.hasWork ? &mi : nullptr);
    Apply(hwndForeground, DecidePlacement(in));
}
