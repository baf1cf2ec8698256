// Entry point: replace any running copy, create the two hidden dialogs, hold
// the hot keys, run the one message loop, and release everything in order.
#include <windows.h>
#include <commctrl.h>

#include "app/apply_settings.h"
#include "app/launch.h"
#include "app/main_window.h"
#include "common/dpi_awareness.h"
#include "common/globals.h"
#include "common/show_in_front.h"
#include "common/win_handles.h"
#include "common/windows_generation.h"
#include "hotkeys/hotkey_registration.h"
#include "hotkeys/hotkey_set.h"
#include "quicklink/quicklink_menu.h"
#include "res/resource.h"
#include "settings/settings_dialog.h"
#include "settings/settings_store.h"
#include "tray/tray_icon.h"

namespace {

// How long one window may take to answer the close broadcast, and how long a
// closing copy may take to let go of its hot keys.
constexpr UINT kBroadcastTimeoutMs = 2000;
constexpr DWORD kCloseWaitMs = 5000;

// The processes of running copies, found by their main window, so that
// start-up can wait until they have released the hot keys.
struct RunningCopies {
    OwnedHandle processes[MAXIMUM_WAIT_OBJECTS];
    DWORD count = 0;

    void Collect()
    {
        HWND hwnd = nullptr;
        while (count < MAXIMUM_WAIT_OBJECTS &&
               (hwnd = FindWindowExW(nullptr, hwnd, L"#32770", L"About Tessivo")) != nullptr) {
            DWORD processId = 0;
            GetWindowThreadProcessId(hwnd, &processId);
            if (processId == 0 || processId == GetCurrentProcessId())
                continue;
            HANDLE hProcess = OpenProcess(SYNCHRONIZE, FALSE, processId);
            if (hProcess != nullptr)
                processes[count++] = OwnedHandle(hProcess);
        }
    }

    void WaitUntilEnded() const
    {
        if (count == 0)
            return;
        HANDLE handles[MAXIMUM_WAIT_OBJECTS];
        for (DWORD i = 0; i < count; ++i)
            handles[i] = processes[i].get();
        WaitForMultipleObjects(count, handles, TRUE, kCloseWaitMs);
    }
};

void CloseRunningCopies(RunningCopies& copies)
{
    CloseMessage = RegisterWindowMessageW(L"Tessivo.Close");
    if (CloseMessage == 0)
        return;
    copies.Collect();
    // Bounded per window, so a frozen window of another program cannot hold
    // up start-up; a copy of ours answers at once.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, CloseMessage, 0, 0, SMTO_ABORTIFHUNG | SMTO_NORMAL,
                        kBroadcastTimeoutMs, &result);
}

void SampleSystem()
{
    SYSTEM_POWER_STATUS sps = {};
    if (GetSystemPowerStatus(&sps))
        PowerStatusKnown = IsPowerStatusKnown(sps.ACLineStatus);

    OSVERSIONINFOW osvi;
    ZeroMemory(&osvi, sizeof osvi);
    osvi.dwOSVersionInfoSize = sizeof osvi;
#ifdef _MSC_VER
#pragma warning(suppress : 4996)  // the manifest relies on the compatibility answer
#endif
    GetVersionExW(&osvi);
    WindowsGeneration = ClassifyWindowsVersion(osvi.dwMajorVersion, osvi.dwMinorVersion);
}

void CreateDialogs()
{
    hwndSettings = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_SETTINGS), nullptr,
                                      SettingsDlgProc, reinterpret_cast<LPARAM>(&ApplySettings));
    if (hwndSettings != nullptr)
        ShowWindow(hwndSettings, SW_HIDE);

    hwndMain = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_ABOUT), nullptr, MainDlgProc, 0);
    if (hwndMain != nullptr) {
        ShowWindow(hwndMain, SW_HIDE);
        AddTrayIcon(hwndMain);
    }
}

void RunMessageLoop()
{
    MSG msg;
    // GetMessageW answers -1 on failure; ending then beats spinning.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(hwndSettings, &msg) || IsDialogMessageW(hwndMain, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void Shutdown()
{
    UnregisterHotKeys(hwndMain);
    if (hQuickLinkMenu != nullptr) {
        FreeQuickLinkMenu();
        UnregisterHotKey(hwndMain, kHotKeyQuickLink);
    }
    if (hwndSettings != nullptr)
        DestroyWindow(hwndSettings);
    if (hwndMain != nullptr) {
        RemoveTrayIcon(hwndMain);
        DestroyWindow(hwndMain);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR, int)
{
    // The runtime's own argument pointer skips bytes above 0x7F as if they
    // were blanks where char is signed; the command line itself is exact.
    const LaunchCommand command = ClassifyCommandLine(ArgumentsOf(GetCommandLineA()));
    RunningCopies copies;
    CloseRunningCopies(copies);
    if (command == LaunchCommand::CloseOnly) {
        copies.WaitUntilEnded();
        return 0;
    }

    EnsureDpiAwareness();
    InitCommonControls();
    hInstance = hInst;
    LoadSettings();
    InitHotKeyTables();
    SampleSystem();
    TaskbarCreatedMessage = RegisterWindowMessageW(L"TaskbarCreated");
    CreateDialogs();
    copies.WaitUntilEnded();
    RegisterHotKeys(hwndMain);
    LoadQuickLinkMenu();

    if (hwndSettings == nullptr || hwndMain == nullptr) {
        // No icon stays behind for a program that is not running.
        if (hwndMain != nullptr)
            RemoveTrayIcon(hwndMain);
        MessageBoxW(hwndMain, L"Can't initialize Tessivo. The program will close.", L"Fatal Error",
                    MB_ICONERROR | MB_OK);
        return 0;
    }
    DeclareTrayVersion(hwndMain);
    if (command == LaunchCommand::ShowSettings) {
        ApplyGenerationDefaults(WindowsGeneration, Settings.EmulateSnap, Settings.EmulateQuickLink);
        ShowInFront(hwndSettings);
    } else if (command == LaunchCommand::Normal) {
        // Started by hand: say so and which keys to press, since the shell
        // may show nothing of a new icon. At logon, and with Settings open
        // ("c"), there is nothing to tell.
        ShowStartBalloon(hwndMain);
    }
    RunMessageLoop();
    Shutdown();
    return 0;
}
