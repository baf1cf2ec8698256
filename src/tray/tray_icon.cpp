#include "tray/tray_icon.h"

#include <shellapi.h>

#include "common/globals.h"
#include "common/keyboard_menu.h"
#include "common/late_bound.h"
#include "common/quit.h"
#include "common/win_handles.h"
#include "res/resource.h"
#include "tray/tray_tip.h"

#ifdef _WIN64
static_assert(sizeof(NOTIFYICONDATAW) == 976, "the newest NOTIFYICONDATAW layout");
#endif

namespace {

HICON hTrayIcon = nullptr;
wchar_t TrayTip[kTrayTipChars] = L"";

// The small-icon size of the current scale: comctl32's metric loader (from
// Vista on) reduces a larger image where none has that size.
HICON LoadTrayIcon(UINT colorScheme)
{
    // Only 0, 1 and 2 name an icon group; any other value loads nothing.
    const WORD id = static_cast<WORD>(IDI_TRAY_BLACK + colorScheme);
    const auto loadMetric = LateBound::LoadIconMetric();
    HICON hIcon = nullptr;
    if (loadMetric != nullptr && SUCCEEDED(loadMetric(hInstance, MAKEINTRESOURCEW(id), LIM_SMALL, &hIcon)))
        return hIcon;
    const int size = GetSystemMetrics(SM_CXSMICON);
    return static_cast<HICON>(LoadImageW(hInstance, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

// balloon: the text of a warning balloon, or null for none.
BOOL NotifyTrayIcon(HWND hwnd, DWORD action, const wchar_t* balloon = nullptr)
{
    NOTIFYICONDATAW nid;
    ZeroMemory(&nid, sizeof nid);
    nid.cbSize = sizeof nid;
    nid.hWnd = hwnd;
    nid.uID = 0;
    nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    nid.uCallbackMessage = WM_TRAYNOTIFY;
    nid.hIcon = hTrayIcon;
    lstrcpynW(nid.szTip, TrayTip, kTrayTipChars);
    if (balloon != nullptr) {
        nid.uFlags |= NIF_INFO;
        lstrcpynW(nid.szInfo, balloon, ARRAYSIZE(nid.szInfo));
        lstrcpynW(nid.szInfoTitle, L"Tessivo", ARRAYSIZE(nid.szInfoTitle));
        nid.dwInfoFlags = NIIF_WARNING;
    }
    return Shell_NotifyIconW(action, &nid);
}

void ShowTrayMenu(HWND hwnd)
{
    POINT pt = {};
    GetCursorPos(&pt);
    OwnedMenu hMenu(LoadMenuW(hInstance, MAKEINTRESOURCEW(IDM_MENUS)));
    if (!hMenu)
        return;
    HMENU hPopup = GetSubMenu(hMenu.get(), 1);
    if (hPopup == nullptr)
        return;
    SetMenuDefaultItem(hPopup, ID_TRAY_SETTINGS, FALSE);
    TrackKeyboardMenu(hPopup, 0, pt.x, pt.y, hwnd);
}

}  // namespace

void UpdateTrayTip()
{
    BuildTrayTip(Settings.Modifiers, TrayTip, kTrayTipChars);
}

void SetTrayIcon(HWND hwnd, UINT colorScheme)
{
    if (hTrayIcon != nullptr)
        DestroyIcon(hTrayIcon);
    hTrayIcon = LoadTrayIcon(colorScheme);
    NotifyTrayIcon(hwnd, NIM_MODIFY);
}

BOOL ShowTrayBalloon(HWND hwnd, const wchar_t* text)
{
    return NotifyTrayIcon(hwnd, NIM_MODIFY, text);
}

void HandleTrayNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam != 0)
        return;
    if (lParam == WM_LBUTTONDBLCLK) {
        ShowWindow(hwndSettings, SW_SHOW);
    } else if (lParam == WM_RBUTTONUP) {
        // A pop-up menu closes on a click elsewhere only while its owner is
        // the foreground window. The call after the menu has closed makes
        // the task switch that keeps the next right-click's menu from
        // vanishing at once.
        SetForegroundWindow(hwndMain);
        ShowTrayMenu(hwndMain);
        SetForegroundWindow(hwndMain);
    }
}

void RunTrayCommand(WORD id)
{
    switch (id) {
    case ID_TRAY_SETTINGS: ShowWindow(hwndSettings, SW_SHOW); break;
    case ID_TRAY_ABOUT: ShowWindow(hwndMain, SW_SHOW); break;
    case ID_TRAY_EXIT: RequestQuit(); break;
    default: break;
    }
}

void AddTrayIcon(HWND hwnd)
{
    hTrayIcon = LoadTrayIcon(Settings.ColorScheme);
    UpdateTrayTip();
    NotifyTrayIcon(hwnd, NIM_ADD);
}

void RemoveTrayIcon(HWND hwnd)
{
    NotifyTrayIcon(hwnd, NIM_DELETE);
    if (hTrayIcon != nullptr)
        DestroyIcon(hTrayIcon);
    hTrayIcon = nullptr;
}

void RestoreTrayIcon()
{
    if (hwndMain != nullptr)
        NotifyTrayIcon(hwndMain, NIM_ADD);
}
