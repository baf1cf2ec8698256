#include "app/main_window_win.h"

#include "about/about_win.h"
#include "common/dpi_win.h"
#include "common/globals_win.h"
#include "common/quit_win.h"
#include "common/user_text_win.h"
#include "keys/hotkeys.h"
#include "placement/placement.h"
#include "placement/placement_win.h"
#include "quicklink/quicklink.h"
#include "quicklink/quicklink_win.h"
#include "res/resource.h"
#include "stepaside/step_aside_win.h"
#include "tray/tray_win.h"

namespace {

bool RefusedMoveExplained = false;

// The user hears once per run why a key did nothing to such a window.
void ExplainRefusedMove()
{
    if (RefusedMoveExplained)
        return;
    RefusedMoveExplained = true;
    ShowTrayBalloon(hwndMain, UserText(IDS_REFUSED_MOVE));
}

void OnHotKey(int id)
{
    if (id == kHotKeyQuit)
        RequestQuit();
    else if (id == kHotKeyQuickLink)
        ShowQuickLinkMenu(WindowInFront());
    else if (id == kHotKeyUndo)
        UndoForegroundMove();
    else if (IsPlacementKey(id) && PlaceForegroundWindow(id) == KeyOutcome::RefusedForRights)
        ExplainRefusedMove();
}

void RunMainCommand(HWND hwnd, WORD id)
{
    // OK is the box's default button, so Enter closes it as Escape does.
    if (id == IDCANCEL || id == IDOK)
        ShowWindow(hwndMain, SW_HIDE);
    else if (id == IDC_LINK)
        OnLinkClicked(GetDlgItem(hwnd, IDC_LINK));
    else if (id >= kQuickLinkFirst && id <= kQuickLinkLast)
        RunQuickLinkCommand(id);
    else if (id == ID_TRAY_PAUSE)
        TogglePause();
    else if (id >= ID_TRAY_SETTINGS && id <= ID_TRAY_EXIT)
        RunTrayCommand(id);
}

// Registered messages lie at 0xC000 and above, so they never meet the fixed
// numbers of the switch.
INT_PTR HandleRegisteredMessage(UINT message)
{
    if (CloseMessage != 0 && message == CloseMessage)
        RequestQuit();
    else if (TaskbarCreatedMessage != 0 && message == TaskbarCreatedMessage)
        RestoreTrayIcon();
    return FALSE;
}

}  // namespace

INT_PTR CALLBACK MainDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        // No default focus: a focus set now would activate the hidden box.
        InitAboutBox(hwnd);
        return FALSE;
    case WM_SHOWWINDOW:
        if (wParam)
            OnAboutShown(hwnd);
        return FALSE;
    case WM_ACTIVATE:
        return OnAboutActivated(hwnd, LOWORD(wParam) != WA_INACTIVE) ? TRUE : FALSE;
    case WM_PAINT:
        UseUnderlinedLinkFont(GetDlgItem(hwnd, IDC_LINK));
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
        return reinterpret_cast<INT_PTR>(LinkCtlColor(reinterpret_cast<HDC>(wParam)));
    case WM_HOTKEY:
        OnHotKey(static_cast<int>(wParam));
        return TRUE;
    case WM_TRAYNOTIFY:
        HandleTrayNotify(wParam, lParam);
        return FALSE;
    case WM_PREPAREKEYS:
        PrepareKeyPath();
        return TRUE;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
        OnAboutLookChanged(hwnd);
        return FALSE;
    case WM_DPICHANGED:  // the system scales the dialog itself
        OnAboutDpiChanged(hwnd, HIWORD(wParam));
        return FALSE;
    default:
        return HandleRegisteredMessage(message);
    }
}
