#include "common/keyboard_menu_win.h"

#include "common/globals_win.h"
#include "common/keyboard_menu.h"
#include "common/system_calls_win.h"

namespace {

constexpr UINT kStampTimeoutMs = 200;

// The anchor's pixel must lie on a monitor (a window wholly off screen is
// never mapped, and an unmapped window gets no focus); the menu covers it,
// since the system places the menu's corner at the anchor or, lifted above
// a bottom edge, right over it.
POINT PixelOnScreen(int x, int y)
{
    POINT pt = {x, y};
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    if (GetMonitorInfoW(MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST), &mi)) {
        if (pt.x >= mi.rcMonitor.right)
            pt.x = mi.rcMonitor.right - 1;
        if (pt.x < mi.rcMonitor.left)
            pt.x = mi.rcMonitor.left;
        if (pt.y >= mi.rcMonitor.bottom)
            pt.y = mi.rcMonitor.bottom - 1;
        if (pt.y < mi.rcMonitor.top)
            pt.y = mi.rcMonitor.top;
    }
    return pt;
}

// A focus request carries the time of the thread's last posted message, and
// a window system that orders requests by time (the X server under Wine)
// ignores one older than the last focus change. The tray's callback arrives
// sent, not posted, so that time can lie before the click that opened the
// menu; taking a posted message of our own makes it now.
void StampThreadWithNow(HWND hwnd)
{
    MSG msg;
    if (PostMessageW(hwnd, WM_NULL, 0, 0))
        PeekMessageW(&msg, hwnd, WM_NULL, WM_NULL, PM_REMOVE);
}

// Nothing but the program's own was activated: the anchor, or an invisible
// window of ours the system fell back to.
bool FrontIsOurs(HWND hwndAnchor)
{
    HWND hwndFront = GetForegroundWindow();
    if (hwndFront == nullptr || (hwndAnchor != nullptr && hwndFront == hwndAnchor))
        return true;
    return GetWindowThreadProcessId(hwndFront, nullptr) == GetCurrentThreadId() && !IsWindowVisible(hwndFront);
}

bool IsShownWindow(HWND hwnd)
{
    return hwnd != nullptr && IsWindow(hwnd) && IsWindowVisible(hwnd);
}

// Puts the window on top and in front again, where it stands.
void GiveFrontBack(HWND hwnd)
{
    const bool otherThread = GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId();
    if (otherThread) {
        // Under Wine a thread asks the X server for the focus with the time
        // of the last message it took from its queue, and the server drops
        // a request older than the last change of focus (the click on the
        // icon, the menu's anchor). A message posted now and one sent after
        // it leave that thread stamped with now; a hung program is not
        // waited for.
        PostMessageW(hwnd, WM_NULL, 0, 0);
        DWORD_PTR result = 0;
        SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kStampTimeoutMs, &result);
    }
    // The front, while this program still has it to give.
    SetForegroundWindow(hwnd);
    // On top; for another thread's window the request waits in its queue,
    // so that a hung program cannot hold this one.
    System.setWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | (otherThread ? SWP_ASYNCWINDOWPOS : 0));
}

// Decided while the anchor still holds the front: destroyed, it leaves the
// activation to whatever the system picks (under Wine the X focus goes to
// the window under the pointer, after a click on the icon the notification
// area).
void EndMenu(UINT command, HWND hwndAnchor, const MenuFront& front)
{
    const bool shows = command != 0 && front.commandShowsWindow != nullptr && front.commandShowsWindow(command);
    const MenuClose close = {command != 0, shows, FrontIsOurs(hwndAnchor), IsShownWindow(front.hwndPrevious),
                             front.forPreviousWindow};
    if (GivesFrontBack(close))
        GiveFrontBack(front.hwndPrevious);
}

// The menu owned by the shown anchor; the command chosen, or 0.
UINT TrackAtAnchor(HMENU hPopup, UINT flags, int x, int y, HWND hwndAnchor)
{
    StampThreadWithNow(hwndAnchor);
    ShowWindow(hwndAnchor, SW_SHOW);
    SetForegroundWindow(hwndAnchor);
    return static_cast<UINT>(TrackPopupMenu(hPopup, flags | TPM_RETURNCMD, x, y, 0, hwndAnchor, nullptr));
}

}  // namespace

bool TrackKeyboardMenu(HMENU hPopup, UINT flags, int x, int y, HWND hwndOwner, const MenuFront& front)
{
    // A tool window owned by the main window: no taskbar button.
    const POINT anchor = PixelOnScreen(x, y);
    HWND hwndAnchor = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP, anchor.x,
                                      anchor.y, 1, 1, hwndOwner, nullptr, hInstance, nullptr);
    UINT command = 0;
    if (hwndAnchor == nullptr) {
        command = static_cast<UINT>(TrackPopupMenu(hPopup, flags | TPM_RETURNCMD, x, y, 0, hwndOwner, nullptr));
        EndMenu(command, nullptr, front);
    } else {
        command = TrackAtAnchor(hPopup, flags, x, y, hwndAnchor);
        EndMenu(command, hwndAnchor, front);
        DestroyWindow(hwndAnchor);
    }
    // The task switch that keeps the next menu from closing as soon as it
    // opens, as TrackPopupMenu asks of a program without a window in front.
    PostMessageW(hwndOwner, WM_NULL, 0, 0);
    if (command != 0)
        PostMessageW(hwndOwner, WM_COMMAND, command, 0);
    return command != 0;
}
