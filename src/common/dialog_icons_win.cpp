#include "common/dialog_icons_win.h"

#include "common/globals_win.h"
#include "common/late_bound_win.h"
#include "res/resource.h"

HICON LoadShellIcon(WORD id, bool large)
{
    const auto loadMetric = LateBound::LoadIconMetric();
    HICON hIcon = nullptr;
    if (loadMetric != nullptr &&
        SUCCEEDED(loadMetric(hInstance, MAKEINTRESOURCEW(id), large ? LIM_LARGE : LIM_SMALL, &hIcon)))
        return hIcon;
    const int size = GetSystemMetrics(large ? SM_CXICON : SM_CXSMICON);
    return static_cast<HICON>(LoadImageW(hInstance, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

void GiveDialogIcons(HWND hwnd)
{
    static const HICON hBig = LoadShellIcon(IDI_TRAY_BLACK, true);
    static const HICON hSmall = LoadShellIcon(IDI_TRAY_BLACK, false);
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hBig));
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hSmall));
}
