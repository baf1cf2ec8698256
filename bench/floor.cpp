// The start-up floor: what any program must do that starts the way Tessivo
// must, and nothing else. Tessivo's own two dialog templates (from its
// resources), created hidden and neither activated; the Settings controls
// set to the defaults, one message each; the icon in the notification
// area; the twelve keys of a default start on Windows 7 (the grid, quit,
// undo, Win+X). Tessivo's start-up and idle memory are held against it.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <initializer_list>

#include "res/resource.h"

namespace {

// Neither dialog takes the focus at creation, which would activate it.
INT_PTR CALLBACK FloorDlgProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

void Check(HWND dlg, int id)
{
    SendDlgItemMessageW(dlg, id, BM_SETCHECK, BST_CHECKED, 0);
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR, int)
{
    InitCommonControls();
    HWND settings = CreateDialogParamW(hInst, MAKEINTRESOURCEW(IDD_SETTINGS), nullptr, FloorDlgProc, 0);
    for (int id : {IDC_LAYOUT_DEFAULT, IDC_MOD_CTRL, IDC_MOD_WIN, IDC_EMULATE_QUICKLINK, IDC_EXTRA_MOVES,
                   IDC_COLOR_BLACK})
        Check(settings, id);
    HWND about = CreateDialogParamW(hInst, MAKEINTRESOURCEW(IDD_ABOUT), nullptr, FloorDlgProc, 0);
    NOTIFYICONDATAW nid = {};
    nid.cbSize = sizeof nid;
    nid.hWnd = about;
    nid.uFlags = NIF_ICON | NIF_TIP;
    nid.hIcon = static_cast<HICON>(LoadImageW(hInst, MAKEINTRESOURCEW(IDI_TRAY_BLACK), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    lstrcpynW(nid.szTip, L"Tessivo (Ctrl+Windows)", ARRAYSIZE(nid.szTip));
    Shell_NotifyIconW(NIM_ADD, &nid);
    const UINT keys[10] = {VK_NUMPAD7, VK_NUMPAD8, VK_NUMPAD9, VK_NUMPAD4, VK_NUMPAD5,
                           VK_NUMPAD6, VK_NUMPAD1, VK_NUMPAD2, VK_NUMPAD3, VK_NUMPAD0};
    for (int id = 1; id <= 10; ++id)
        RegisterHotKey(about, id, MOD_CONTROL | MOD_WIN, keys[id - 1]);
    RegisterHotKey(about, 16, MOD_CONTROL | MOD_WIN, VK_DECIMAL);
    RegisterHotKey(about, 11, MOD_WIN, 'X');
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(settings, &msg) && !IsDialogMessageW(about, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    Shell_NotifyIconW(NIM_DELETE, &nid);
    DestroyIcon(nid.hIcon);
    return 0;
}
