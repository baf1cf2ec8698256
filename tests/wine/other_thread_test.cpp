// A hot key moves, maximises or minimises a window of another thread without
// waiting for that thread: a program that hangs must not freeze the keys.
// Here the window's thread is blocked on an event while the key is handled;
// once it runs again the window stands where the key put it.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "common/globals_win.h"
#include "common/system_calls_win.h"
#include "keys/hotkeys.h"
#include "placement/placement_win.h"
#include "replaced.h"
#include "win_test_support.h"

namespace {

constexpr UINT kBlockMessage = WM_APP + 1;
// Handled after every message sent or posted to the thread before it.
constexpr UINT kMarkMessage = WM_APP + 2;
// Far longer than a key may take, far shorter than the test's patience.
constexpr DWORD kHangMs = 3000;

class OtherThreadWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        hInstance = GetModuleHandleW(nullptr);
        release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        blocked_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        marked_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        thread_ = std::thread([this, ready] {
            threadId_ = GetCurrentThreadId();
            window_ = CreateWindowExW(0, L"STATIC", L"other thread", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                      400, 300, nullptr, nullptr, hInstance, nullptr);
            SetEvent(ready);
            MSG msg;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
                if (msg.message == kBlockMessage) {
                    // A hung program: from here on it looks at no message.
                    SetEvent(blocked_);
                    WaitForSingleObject(release_, kHangMs);
                } else if (msg.message == kMarkMessage) {
                    SetEvent(marked_);
                }
                DispatchMessageW(&msg);
            }
            DestroyWindow(window_);
        });
        WaitForSingleObject(ready, 5000);
        CloseHandle(ready);
        ASSERT_NE(window_, nullptr);
        SetForegroundWindow(window_);
        ASSERT_TRUE(testsupport::WaitFor([&] { return GetForegroundWindow() == window_; }));
    }

    void TearDown() override
    {
        SetEvent(release_);
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
        CloseHandle(release_);
        CloseHandle(blocked_);
        CloseHandle(marked_);
    }

    // Waits until the window's thread has handled everything sent or
    // posted to it so far.
    bool ThreadCaughtUp()
    {
        PostMessageW(window_, kMarkMessage, 0, 0);
        return WaitForSingleObject(marked_, testsupport::kPatienceMs) == WAIT_OBJECT_0;
    }

    // Handles the key while the window's thread hangs; the milliseconds it took.
    DWORD HandleWhileHung(int id, bool* refused = nullptr)
    {
        PostMessageW(window_, kBlockMessage, 0, 0);
        EXPECT_EQ(WaitForSingleObject(blocked_, testsupport::kPatienceMs), static_cast<DWORD>(WAIT_OBJECT_0))
            << "the thread hangs";
        const DWORD start = GetTickCount();
        const bool result = PlaceForegroundWindow(id) == KeyOutcome::RefusedForRights;
        const DWORD took = GetTickCount() - start;
        if (refused != nullptr)
            *refused = result;
        SetEvent(release_);
        return took;
    }

    HANDLE release_ = nullptr;
    HANDLE blocked_ = nullptr;
    HANDLE marked_ = nullptr;
    HWND window_ = nullptr;
    DWORD threadId_ = 0;
    std::thread thread_;
};

TEST_F(OtherThreadWindow, AGridKeyDoesNotWaitForAHungWindow)
{
    EXPECT_LT(HandleWhileHung(5), kHangMs / 3);
    // The centre of the bench's 1920 x 1080 screen, once the thread runs.
    RECT r = {};
    EXPECT_TRUE(testsupport::WaitFor([&] {
        GetWindowRect(window_, &r);
        return r.left == 760 && r.top == 390 && r.right == 1160 && r.bottom == 690;
    })) << r.left << "," << r.top << " " << r.right << "," << r.bottom;
}

TEST_F(OtherThreadWindow, MaximiseDoesNotWaitForAHungWindow)
{
    EXPECT_LT(HandleWhileHung(kHotKeySnapUp), kHangMs / 3);
    EXPECT_TRUE(testsupport::WaitFor([&] { return IsZoomed(window_) != FALSE; }));
}

BOOL WINAPI RefuseShow(HWND, int)
{
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

TEST_F(OtherThreadWindow, ARefusedShowCountsAsRefusedForRights)
{
    bool refused = false;
    {
        testsupport::Replaced refuse(System.showWindowAsync, RefuseShow);
        HandleWhileHung(kHotKeySnapDown, &refused);
    }
    EXPECT_TRUE(refused);
    ASSERT_TRUE(ThreadCaughtUp());
    EXPECT_FALSE(IsIconic(window_)) << "the refused call did nothing";
}

TEST(ThisThreadWindow, StandsInItsCellWhenTheKeyReturns)
{
    hInstance = GetModuleHandleW(nullptr);
    HWND window = CreateWindowExW(0, L"STATIC", L"this thread", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400,
                                  300, nullptr, nullptr, hInstance, nullptr);
    SetForegroundWindow(window);
    ASSERT_TRUE(testsupport::WaitFor([&] { return GetForegroundWindow() == window; }));
    EXPECT_EQ(PlaceForegroundWindow(9), KeyOutcome::Done);
    RECT r = {};
    GetWindowRect(window, &r);  // no message pumped in between
    EXPECT_EQ(r.left, 1520);
    EXPECT_EQ(r.top, 780);
    DestroyWindow(window);
}

}  // namespace
