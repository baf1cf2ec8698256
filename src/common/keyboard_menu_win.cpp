#include "common/keyboard_menu_win.h"

#include "common/globals_win.h"

namespace {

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

// The menu owned by the shown anchor; the command chosen, or 0.
UINT TrackAtAnchor(HMENU hPopup, UINT flags, int x, int y, HWND hwndAnchor)
{
    HWND hwndPrevious = GetForegroundWindow();
    StampThreadWithNow(hwndAnchor);
    ShowWindow(hwndAnchor, SW_SHOW);
    SetForegroundWindow(hwndAnchor);
    const UINT id = static_cast<UINT>(TrackPopupMenu(hPopup, flags | TPM_RETURNCMD, x, y, 0, hwndAnchor, nullptr));
    // Dismissed (Escape, Alt, the menu key), the menu leaves the anchor
    // active; destroying it leaves the activation to whatever the system
    // picks, which need not be a window that can hold the keyboard (none of
    // ours is visible). So the foreground goes back to the window the user
    // was in, as after the system's own menus. A click elsewhere has
    // activated what it hit, and a command leaves the focus to what it
    // opens, which that program may take only while this one is in front.
    if (id == 0 && GetForegroundWindow() == hwndAnchor && hwndPrevious != nullptr && IsWindow(hwndPrevious))
        SetForegroundWindow(hwndPrevious);
    return id;
}

}  // namespace

bool TrackKeyboardMenu(HMENU hPopup, UINT flags, int x, int y, HWND hwndOwner)
{
    // A tool window owned by the main window: no taskbar button.
    const POINT anchor = PixelOnScreen(x, y);
    HWND hwndAnchor = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP, anchor.x,
                                      anchor.y, 1, 1, hwndOwner, nullptr, hInstance, nullptr);
    UINT id = 0;
    if (hwndAnchor == nullptr) {
        id = static_cast<UINT>(TrackPopupMenu(hPopup, flags | TPM_RETURNCMD, x, y, 0, hwndOwner, nullptr));
    } else {
        id = TrackAtAnchor(hPopup, flags, x, y, hwndAnchor);
        DestroyWindow(hwndAnchor);
    }
    if (id != 0)
        PostMessageW(hwndOwner, WM_COMMAND, id, 0);
    return id != 0;
}
