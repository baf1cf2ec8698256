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
#include "win_test_support.h"

namespace {

constexpr UINT kBlockMessage = WM_APP + 1;
// Far longer than a key may take, far shorter than the test's patience.
constexpr DWORD kHangMs = 3000;

class OtherThreadWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        hInstance = GetModuleHandleW(nullptr);
        release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        thread_ = std::thread([this, ready] {
            threadId_ = GetCurrentThreadId();
            window_ = CreateWindowExW(0, L"STATIC", L"other thread", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                      400, 300, nullptr, nullptr, hInstance, nullptr);
            SetEvent(ready);
            MSG msg;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
                if (msg.message == kBlockMessage)
                    WaitForSingleObject(release_, kHangMs);  // a hung program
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
    }

    // Handles the key while the window's thread hangs; the milliseconds it took.
    DWORD HandleWhileHung(int id, bool* refused = nullptr)
    {
        PostMessageW(window_, kBlockMessage, 0, 0);
        Sleep(100);  // the thread is inside the wait now
        const DWORD start = GetTickCount();
        const bool result = PlaceForegroundWindow(id) == KeyOutcome::RefusedForRights;
        const DWORD took = GetTickCount() - start;
        if (refused != nullptr)
            *refused = result;
        SetEvent(release_);
        return took;
    }

    HANDLE release_ = nullptr;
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
    const auto real = System.showWindowAsync;
    System.showWindowAsync = RefuseShow;
    bool refused = false;
    HandleWhileHung(kHotKeySnapDown, &refused);
    System.showWindowAsync = real;
    EXPECT_TRUE(refused);
    testsupport::PumpFor(300);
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
