// The least a program of this kind can do: one hidden dialog, the hot keys,
// one message loop; a hot key moves the foreground window with one
// SetWindowPos. The benchmark measures Tessivo against it.
//
// Built a second time as bare_platform.exe with BARE_WITH_PLATFORM, the design
// floor: the same, plus the platform pieces Tessivo's design asks for at
// start-up (common controls 6 through the manifest, so the hidden dialog is
// themed, and an icon in the notification area), built stripped with a
// page-aligned file as Tessivo is. Tessivo's start-up and memory are held
// against it.
#include <windows.h>
#ifdef BARE_WITH_PLATFORM
#include <commctrl.h>
#include <shellapi.h>
#endif

namespace {

INT_PTR CALLBACK BareDlgProc(HWND, UINT uMsg, WPARAM wParam, LPARAM)
{
    if (uMsg != WM_HOTKEY)
        return uMsg == WM_INITDIALOG;
    HWND hwnd = GetForegroundWindow();
    RECT r;
    if (hwnd == nullptr || !GetWindowRect(hwnd, &r))
        return TRUE;
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &mi);
    const int cx = r.right - r.left, cy = r.bottom - r.top;
    // Hot key 1 is the top-left cell, 3 the top-right one, as in Tessivo.
    const int x = wParam == 1 ? mi.rcWork.left : mi.rcWork.right - cx;
    SetWindowPos(hwnd, HWND_TOP, x, mi.rcWork.top, cx, cy,
                 SWP_SHOWWINDOW | (GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId() ? SWP_ASYNCWINDOWPOS : 0));
    return TRUE;
}

// A dialog template in memory: no resources at all.
struct Template {
    DLGTEMPLATE dlg;
    WORD menu, cls, title;
};

}  // namespace

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR lpCmdLine, int)
{
    // The modifiers of its two keys, as a number on the command line (the
    // benchmark runs it beside Tessivo on another set); Ctrl+Windows else.
    UINT modifiers = 0;
    for (const char* p = lpCmdLine; p != nullptr && *p >= '0' && *p <= '9'; ++p)
        modifiers = modifiers * 10 + static_cast<UINT>(*p - '0');
    if ((modifiers & (MOD_ALT | MOD_CONTROL | MOD_WIN)) == 0)
        modifiers = MOD_CONTROL | MOD_WIN;
    static const Template tmpl = {{WS_POPUP | WS_CAPTION, 0, 0, 0, 0, 100, 50}, 0, 0, 0};
    HWND hwnd = CreateDialogIndirectParamW(hInst, &tmpl.dlg, nullptr, BareDlgProc, 0);
    SetWindowTextW(hwnd, L"Tessivo bare benchmark");
#ifdef BARE_WITH_PLATFORM
    InitCommonControls();
    NOTIFYICONDATAW nid = {};
    nid.cbSize = sizeof nid;
    nid.hWnd = hwnd;
    nid.uFlags = NIF_ICON;
    nid.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    Shell_NotifyIconW(NIM_ADD, &nid);
#endif
    RegisterHotKey(hwnd, 1, modifiers, VK_NUMPAD7);
    RegisterHotKey(hwnd, 3, modifiers, VK_NUMPAD9);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(hwnd, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
#ifdef BARE_WITH_PLATFORM
    Shell_NotifyIconW(NIM_DELETE, &nid);
#endif
    return 0;
}
