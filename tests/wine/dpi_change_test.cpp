// A dialog moved to a monitor of another scale gets WM_DPICHANGED. Wine
// never sends it (every monitor has one dpi there), so the test sends it
// inside this process and looks at what the dialogs show then.
#include <windows.h>

#include <gtest/gtest.h>

#include "about/about_win.h"
#include "app/main_window_win.h"
#include "common/globals_win.h"
#include "res/resource.h"
#include "settings/settings_form_win.h"
#include "win_test_support.h"

namespace {

constexpr UINT kDpiChanged = 0x02E0;

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP bm = {};
    GetObjectW(bitmap, sizeof bm, &bm);
    return SIZE{bm.bmWidth, bm.bmHeight};
}

void SendDpiChanged(HWND dialog, UINT dpi)
{
    RECT suggested = {};
    GetWindowRect(dialog, &suggested);
    SendMessageW(dialog, kDpiChanged, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

TEST(DpiChange, TheLayoutPictureIsChosenAgainAndTheOldOneFreed)
{
    if (GetDeviceCaps(GetDC(nullptr), LOGPIXELSY) != 96)
        GTEST_SKIP() << "the sizes below are for a session at 96 dpi";
    hInstance = GetModuleHandleW(nullptr);
    HWND dialog = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_SETTINGS), nullptr, SettingsDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);  // the pictures are made for the user's eyes
    HWND picture = GetDlgItem(dialog, IDC_PICTURE);
    auto shown = [&] { return reinterpret_cast<HBITMAP>(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0)); };
    const HBITMAP at96 = shown();
    EXPECT_EQ(BitmapSize(at96).cx, 230);
    EXPECT_EQ(BitmapSize(at96).cy, 165);

    // Wine's dialog font leaves the picture frame 268 x 166 at 96 dpi: at
    // 200 % the art drawn for 200 % fits it exactly.
    const struct {
        UINT dpi;
        LONG cx, cy;
    } cases[] = {{192, 460, 330}, {144, 345, 248}, {120, 288, 206}, {96, 230, 165}, {0, 230, 165}, {1000, 230, 165}};
    HBITMAP previous = at96;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        SendDpiChanged(dialog, c.dpi);
        const HBITMAP now = shown();
        EXPECT_EQ(BitmapSize(now).cx, c.cx);
        EXPECT_EQ(BitmapSize(now).cy, c.cy);
        EXPECT_EQ(GetObjectType(previous), 0u) << "the replaced picture is freed";
        previous = now;
    }
    // The laptop picture follows the scale too.
    SendDpiChanged(dialog, 144);
    SendMessageW(dialog, WM_COMMAND, IDC_LAYOUT_LAPTOP, 0);
    EXPECT_EQ(BitmapSize(shown()).cx, 345);
    DestroyWindow(dialog);
}

TEST(DpiChange, TheAboutIconIsSixtyFourLogicalPixels)
{
    hInstance = GetModuleHandleW(nullptr);
    hwndMain = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_ABOUT), nullptr, MainDlgProc, 0);
    ASSERT_NE(hwndMain, nullptr);
    ShowWindow(hwndMain, SW_SHOW);
    HWND picture = GetDlgItem(hwndMain, IDC_PICTURE);
    for (UINT dpi : {192u, 120u, 144u, 96u}) {
        SCOPED_TRACE(dpi);
        SendDpiChanged(hwndMain, dpi);
        const int size = static_cast<int>(64 * dpi / 96);
        RECT r = {};
        GetWindowRect(picture, &r);
        EXPECT_EQ(r.right - r.left, size);
        HICON icon = reinterpret_cast<HICON>(SendMessageW(picture, STM_GETIMAGE, IMAGE_ICON, 0));
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bm = {};
        GetObjectW(info.hbmColor, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    DestroyWindow(hwndMain);
    hwndMain = nullptr;
}

}  // namespace
