// A dialog moved to a monitor of another scale gets WM_DPICHANGED. Wine
// never sends it (every monitor has one dpi there), so the test sends it
// inside this process and looks at what the dialogs show then.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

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

// The picture a frame of the dialog's font gets at a scale: the art drawn
// for it where that fits, else reduced into the frame, aspect kept.
void ExpectFitted(SIZE picture, SIZE art, SIZE frame)
{
    if (art.cx <= frame.cx && art.cy <= frame.cy) {
        EXPECT_EQ(picture.cx, art.cx);
        EXPECT_EQ(picture.cy, art.cy);
        return;
    }
    EXPECT_LE(picture.cx, frame.cx);
    EXPECT_LE(picture.cy, frame.cy);
    EXPECT_TRUE(picture.cx >= frame.cx - 1 || picture.cy >= frame.cy - 1) << "it fills the frame one way";
    EXPECT_LE(std::abs(picture.cx * 165 - picture.cy * 230), 230) << "the aspect is kept";
}

TEST(DpiChange, TheLayoutPictureIsChosenAgainAndTheOldOneFreed)
{
    if (GetDeviceCaps(GetDC(nullptr), LOGPIXELSY) != 96)
        GTEST_SKIP() << "the scales below start from a session at 96 dpi";
    hInstance = GetModuleHandleW(nullptr);
    HWND dialog = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_SETTINGS), nullptr, SettingsDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    HWND picture = GetDlgItem(dialog, IDC_PICTURE);
    // Until its first picture the control has the size the dialog's font
    // gives the template's frame.
    RECT frameAt96 = {};
    GetClientRect(picture, &frameAt96);
    ShowWindow(dialog, SW_SHOW);  // the pictures are made for the user's eyes
    auto shown = [&] { return reinterpret_cast<HBITMAP>(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0)); };
    const HBITMAP at96 = shown();
    ExpectFitted(BitmapSize(at96), SIZE{230, 165}, SIZE{frameAt96.right, frameAt96.bottom});

    // The art for each scale, and scales that make no sense, read as 96.
    const struct {
        UINT dpi;
        LONG cx, cy;
    } cases[] = {{192, 460, 330}, {144, 345, 248}, {120, 288, 206}, {96, 230, 165}, {0, 230, 165}, {1000, 230, 165}};
    HBITMAP previous = at96;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        SendDpiChanged(dialog, c.dpi);
        const HBITMAP now = shown();
        const UINT scale = c.dpi == 0 || c.dpi == 1000 ? 96 : c.dpi;
        ExpectFitted(BitmapSize(now), SIZE{c.cx, c.cy},
                     SIZE{static_cast<LONG>(frameAt96.right * scale / 96), static_cast<LONG>(frameAt96.bottom * scale / 96)});
        EXPECT_EQ(GetObjectType(previous), 0u) << "the replaced picture is freed";
        previous = now;
    }
    // The laptop picture follows the scale too.
    SendDpiChanged(dialog, 144);
    const SIZE defaultAt144 = BitmapSize(shown());
    SendMessageW(dialog, WM_COMMAND, IDC_LAYOUT_LAPTOP, 0);
    EXPECT_EQ(BitmapSize(shown()).cx, defaultAt144.cx);
    EXPECT_GT(BitmapSize(shown()).cx, 230);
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
