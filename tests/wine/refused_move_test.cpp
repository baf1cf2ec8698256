// A window whose program runs with higher rights refuses to be moved. Wine
// has no integrity levels and never refuses, so the refusal is injected in
// this process: the first one is explained in a balloon from the tray icon,
// later ones are not.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <memory>

#include "about/about_win.h"
#include "app/main_window_win.h"
#include "common/globals_win.h"
#include "common/system_calls_win.h"
#include "main_window_with_icon.h"
#include "placement/placement_win.h"
#include "replaced.h"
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

// What the program asks the shell for a balloon, handed on to the shell.
unsigned BalloonRequests = 0;
decltype(SystemCalls::notifyIcon) ShellNotify = nullptr;

BOOL WINAPI CountBalloons(DWORD action, PNOTIFYICONDATAW nid)
{
    if (nid->uFlags & NIF_INFO)
        ++BalloonRequests;
    return ShellNotify(action, nid);
}

class RefusedMove : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = std::make_unique<MainWindowWithIcon>(CountBalloons, ShellNotify);
        ASSERT_TRUE(window_->opened());
        target_ = CreateWindowExW(0, L"STATIC", L"target", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300,
                                  nullptr, nullptr, hInstance, nullptr);
        SetForegroundWindow(target_);
        ASSERT_TRUE(testsupport::WaitFor([&] { return GetForegroundWindow() == target_; }));
    }
    void TearDown() override
    {
        DestroyWindow(target_);
        window_.reset();
    }

    std::unique_ptr<MainWindowWithIcon> window_;
    HWND target_ = nullptr;
};

TEST_F(RefusedMove, TheFirstRefusalIsExplainedInABalloonOnce)
{
    testsupport::Replaced refuse(System.setWindowPos, RefuseMove);
    ASSERT_FALSE(BalloonShown());

    // Win+X without its menu, the undo key with nothing to undo and an
    // identifier nobody registers ask nothing of the window, so nothing is
    // refused.
    {
        testsupport::Replaced noMenu(Settings.EmulateQuickLink, false);
        for (int id : {11, 16, 26})
            SendMessageW(hwndMain, WM_HOTKEY, static_cast<WPARAM>(id), 0);
    }
    EXPECT_EQ(RefusedCalls, 0u);
    // The shell shows a balloon seconds after it is asked; the program asks
    // while it handles the key.
    EXPECT_EQ(BalloonRequests, 0u) << "no key that moves nothing asks for a balloon";
    EXPECT_FALSE(BalloonShown()) << "no key that moves nothing raises a balloon";

    SendMessageW(hwndMain, WM_HOTKEY, 1, 0);
    EXPECT_EQ(RefusedCalls, 1u);
    EXPECT_EQ(BalloonRequests, 1u);
    EXPECT_TRUE(testsupport::WaitFor(BalloonShown)) << "the shell shows the balloon";
    HideBalloon();
    EXPECT_TRUE(testsupport::WaitFor([] { return !BalloonShown(); }));

    for (int id : {9, 5}) {
        SendMessageW(hwndMain, WM_HOTKEY, static_cast<WPARAM>(id), 0);
        EXPECT_EQ(BalloonRequests, 1u) << "only once per run";
        EXPECT_FALSE(BalloonShown()) << "only once per run";
    }
    EXPECT_EQ(RefusedCalls, 3u);
}

}  // namespace
