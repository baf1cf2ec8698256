#pragma once
// The program's main window inside this process with its tray icon, every
// request to the shell passing first through a test's recorder, which hands
// it on to the call it replaced.
#include <windows.h>

#include "app/main_window_win.h"
#include "common/globals_win.h"
#include "common/system_calls_win.h"
#include "res/resource.h"
#include "tray/tray_win.h"

// False when the window could not be made; real receives the shell's call
// that record stands in for.
inline bool OpenMainWindowWithIcon(decltype(SystemCalls::notifyIcon) record,
                                   decltype(SystemCalls::notifyIcon)& real)
{
    hInstance = GetModuleHandleW(nullptr);
    hwndMain = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_ABOUT), nullptr, MainDlgProc, 0);
    if (hwndMain == nullptr)
        return false;
    real = System.notifyIcon;
    System.notifyIcon = record;
    AddTrayIcon(hwndMain);
    DeclareTrayVersion(hwndMain);
    return true;
}

inline void CloseMainWindowWithIcon(decltype(SystemCalls::notifyIcon) real)
{
    RemoveTrayIcon(hwndMain);
    System.notifyIcon = real;
    DestroyWindow(hwndMain);
    hwndMain = nullptr;
}
