// A window whose program runs with higher rights refuses to be moved. Wine
// has no integrity levels and never refuses, so the refusal is injected in
// this process: the first one is explained in a balloon from the tray icon,
// later ones are not.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include "about/about_win.h"
#include "app/main_window_win.h"
#include "common/globals_win.h"
#include "common/system_calls_win.h"
#include "placement/placement_win.h"
#include "res/resource.h"
#include "tray/tray_win.h"
#include "win_test_support.h"

namespace {

unsigned RefusedCalls = 0;

BOOL WINAPI RefuseMove(HWND, HWND, int, int, int, int, UINT)
{
    ++RefusedCalls;
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

// Wine's notification area shows a balloon as a visible tool tip of the
// shell's process.
bool BalloonShown()
{
    struct Search {
        bool found = false;
    } search;
    EnumWindows(
        [](HWND hwnd, LPARAM lParam) -> BOOL {
            wchar_t cls[64] = L"";
            GetClassNameW(hwnd, cls, 64);
            DWORD pid = 0;
            GetWindowThreadProcessId(hwnd, &pid);
            if (lstrcmpW(cls, L"tooltips_class32") == 0 && IsWindowVisible(hwnd) && pid != GetCurrentProcessId())
                reinterpret_cast<Search*>(lParam)->found = true;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void HideBalloon()
{
    NOTIFYICONDATAW nid = {};
    nid.cbSize = sizeof nid;
    nid.hWnd = hwndMain;
    nid.uFlags = NIF_INFO;
    Shell_NotifyIconW(NIM_MODIFY, &nid);
}

TEST(RefusedMove, TheFirstRefusalIsExplainedInABalloonOnce)
{
    hInstance = GetModuleHandleW(nullptr);
    hwndMain = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_ABOUT), nullptr, MainDlgProc, 0);
    ASSERT_NE(hwndMain, nullptr);
    AddTrayIcon(hwndMain);
    HWND target = CreateWindowExW(0, L"STATIC", L"target", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300,
                                  nullptr, nullptr, hInstance, nullptr);
    SetForegroundWindow(target);
    ASSERT_TRUE(testsupport::WaitFor([&] { return GetForegroundWindow() == target; }));
    const auto real = System.setWindowPos;
    System.setWindowPos = RefuseMove;
    ASSERT_FALSE(BalloonShown());

    // Win+X without its menu, the undo key with nothing to undo and an
    // identifier nobody registers ask nothing of the window, so nothing is
    // refused.
    Settings.EmulateQuickLink = false;
    for (int id : {11, 16, 26})
        SendMessageW(hwndMain, WM_HOTKEY, static_cast<WPARAM>(id), 0);
    Settings.EmulateQuickLink = true;
    EXPECT_EQ(RefusedCalls, 0u);
    testsupport::PumpFor(1500);
    EXPECT_FALSE(BalloonShown()) << "no key that moves nothing raises a balloon";

    SendMessageW(hwndMain, WM_HOTKEY, 1, 0);
    EXPECT_EQ(RefusedCalls, 1u);
    EXPECT_TRUE(testsupport::WaitFor(BalloonShown)) << "the shell shows the balloon";
    HideBalloon();
    EXPECT_TRUE(testsupport::WaitFor([] { return !BalloonShown(); }));

    for (int id : {9, 5}) {
        SendMessageW(hwndMain, WM_HOTKEY, static_cast<WPARAM>(id), 0);
        testsupport::PumpFor(1500);
        EXPECT_FALSE(BalloonShown()) << "only once per run";
    }
    EXPECT_EQ(RefusedCalls, 3u);

    System.setWindowPos = real;
    RemoveTrayIcon(hwndMain);
    DestroyWindow(target);
    DestroyWindow(hwndMain);
    hwndMain = nullptr;
}

}  // namespace
