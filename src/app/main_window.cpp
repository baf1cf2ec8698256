/*
 * Routes each message of the main dialog to the module that acts on it. MainDlgProc switches on
 * the fixed message numbers, passes WM_COMMAND ids to RunMainCommand, and leaves other numbers to
 * HandleRegisteredMessage. Returning FALSE lets the dialog manager go on with its own handling.
 */
#include "app/main_window.h"

#include "about/about_box.h"
#include "app/globals.h"
#include "app/quit.h"
#include "hotkeys/window_placement.h"
#include "quicklink/quicklink_menu.h"
#include "res/resource.h"
#include "tray/tray_icon.h"

namespace {

void RunMainCommand(HWND hwnd, WORD wId)
{
    if (wId == IDCANCEL)
        ShowWindow(hwndMain, SW_HIDE);
    else if (wId == IDC_LINK)
        OnLinkClicked(GetDlgItem(hwnd, IDC_LINK));
    else if (wId >= ID_QL_PROGRAMS && wId <= ID_QL_DESKTOP)
        RunQuickLinkCommand(wId);
    else if (wId >= ID_TRAY_SETTINGS && wId <= ID_TRAY_EXIT)
        RunTrayCommand(wId);
}

// Registered messages lie at 0xC000 and above, so they never meet the fixed
// numbers of the switch.
INT_PTR HandleRegisteredMessage(UINT uMsg)
{
    // Registration yields 0 when it fails, and 0 is also WM_NULL, so an unregistered message must
    // not be compared.
    if (CloseMessage != 0 && uMsg == CloseMessage)
        RequestQuit();
    else if (TaskbarCreatedMessage != 0 && uMsg == TaskbarCreatedMessage)
        RestoreTrayIcon();
    return FALSE;
}

}  // namespace

INT_PTR CALLBACK MainDlgProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_INITDIALOG:
        InitAboutBox(hwnd);
        return TRUE;
    case WM_PAINT:
        PaintLink(GetDlgItem(hwnd, IDC_LINK));
        return FALSE;
    case WM_QUIT:  // only ever sent, never posted, to reach a dialog procedure
        RequestQuit();
        return FALSE;
    case WM_COMMAND:
        RunMainCommand(hwnd, LOWORD(wParam));
        return TRUE;
    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(lParam) != GetDlgItem(hwnd, IDC_LINK))
            return FALSE;
        // For this message a dialog procedure returns the brush itself as its result; FALSE above
        // leaves other static controls their default colours.
        return reinterpret_cast<INT_PTR>(LinkCtlColor(reinterpret_cast<HDC>(wParam), LinkVisited));
    case WM_HOTKEY:
        HandleHotKey(static_cast<int>(wParam));
        return TRUE;
    case WM_TRAYNOTIFY:
        HandleTrayNotify(wParam, lParam);
        return FALSE;
    default:
        return HandleRegisteredMessage(uMsg);
    }
}
