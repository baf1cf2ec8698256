#pragma once
// The program's main window inside this process with its tray icon, every
// request to the shell passing first through a test's recorder, which hands
// it on to the call it replaced. The icon, the window and the recorder go
// with the object, on every path out of the test.
#include <windows.h>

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
