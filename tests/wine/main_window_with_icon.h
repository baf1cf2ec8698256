#pragma once
// The program's main window inside this process with its tray icon, every
// request to the shell passing first through a test's recorder, which hands
// it on to the call it replaced. The icon, the window and the recorder go
// with the object, on every path out of the test.
#include <windows.h>

#include <functional>

#include "app/main_window_win.h"
#include "common/globals_win.h"
#include "common/system_calls_win.h"
#include "replaced.h"
#include "res/resource.h"
#include "tray/tray_win.h"

class MainWindowWithIcon {
public:
    using NotifyCall = decltype(SystemCalls::notifyIcon);

    // real receives the shell's call that record stands in for, before the
    // first request reaches record.
    MainWindowWithIcon(NotifyCall record, NotifyCall& real) : notify_(System.notifyIcon, Remember(real, record))
    {
        hInstance = GetModuleHandleW(nullptr);
        hwndMain = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_ABOUT), nullptr, MainDlgProc, 0);
        if (hwndMain == nullptr)
            return;
        AddTrayIcon(hwndMain);
        DeclareTrayVersion(hwndMain);
    }
    ~MainWindowWithIcon()
    {
        if (hwndMain == nullptr)
            return;
        RemoveTrayIcon(hwndMain);
        DestroyWindow(hwndMain);
        hwndMain = nullptr;
    }
    MainWindowWithIcon(const MainWindowWithIcon&) = delete;
    MainWindowWithIcon& operator=(const MainWindowWithIcon&) = delete;

    // False when the window could not be made.
    bool opened() const { return hwndMain != nullptr; }

private:
    static NotifyCall Remember(NotifyCall& real, NotifyCall record)
    {
        real = System.notifyIcon;
        return record;
    }

    testsupport::Replaced<NotifyCall> notify_;
};

// Opens the tray menu as the shell's context-menu callback does and hands
// the open menu to read inside its modal loop, which it then leaves. On a
// loaded machine the menu can take a while to open; read gets null where
// it never did.
inline void ReadOpenTrayMenu(const std::function<void(HMENU)>& read)
{
    static const std::function<void(HMENU)>* reader = nullptr;
    static int tries = 0;
    reader = &read;
    tries = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) {
        HWND menuWindow = FindWindowW(L"#32768", nullptr);
        if ((menuWindow == nullptr || !IsWindowVisible(menuWindow)) && ++tries < 100)
            return;
        KillTimer(nullptr, id);
        (*reader)(menuWindow != nullptr ? reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0))
                                        : nullptr);
        EndMenu();
    });
    SendMessageW(hwndMain, WM_TRAYNOTIFY, MAKEWPARAM(400, 300), MAKELPARAM(WM_CONTEXTMENU, 0));
    KillTimer(nullptr, timer);  // a menu that never opened leaves no timer behind
}
