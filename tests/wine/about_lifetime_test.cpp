// The About box inside this process, from the program's own resources: its
// link label may hold at most one underlined font and one brush, however
// often it paints. GetGuiResources says nothing under Wine, so the test
// checks each replaced handle is no longer an object.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/globals.h"
#include "about/about_box.h"
#include "app/main_window.h"
#include "res/resource.h"
#include "win_test_support.h"

namespace {

class AboutBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        hInstance = GetModuleHandleW(nullptr);
        hwndMain = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_ABOUT), nullptr, MainDlgProc, 0);
        ASSERT_NE(hwndMain, nullptr);
        label_ = GetDlgItem(hwndMain, IDC_LINK);
        dialogFont_ = reinterpret_cast<HFONT>(SendMessageW(hwndMain, WM_GETFONT, 0, 0));
        ShowWindow(hwndMain, SW_SHOW);
        testsupport::PumpFor(100);
    }
    void TearDown() override
    {
        DestroyWindow(hwndMain);
        hwndMain = nullptr;
    }

    void Repaint()
    {
        RedrawWindow(hwndMain, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        testsupport::PumpFor(1);
    }

    HWND label_ = nullptr;
    HFONT dialogFont_ = nullptr;
};

TEST_F(AboutBox, OneUnderlinedFontAndOneBrushHoweverOftenItPaints)
{
    Repaint();
    ASSERT_NE(hLinkFont, nullptr);
    ASSERT_NE(hLinkBrush, nullptr);
    int fontsReplaced = 0, brushesReplaced = 0;
    for (int i = 0; i < 200; ++i) {
        const HFONT font = hLinkFont;
        const HBRUSH brush = hLinkBrush;
        Repaint();
        EXPECT_EQ(GetObjectType(hLinkFont), static_cast<DWORD>(OBJ_FONT));
        EXPECT_EQ(GetObjectType(hLinkBrush), static_cast<DWORD>(OBJ_BRUSH));
        if (hLinkFont != font) {
            ++fontsReplaced;
            EXPECT_EQ(GetObjectType(font), 0u) << "an earlier underlined font is still alive";
        }
        if (hLinkBrush != brush) {
            ++brushesReplaced;
            EXPECT_EQ(GetObjectType(brush), 0u) << "an earlier brush is still alive";
        }
    }
    // The paints really made new objects, and the label uses the newest font.
    EXPECT_GT(fontsReplaced, 100);
    EXPECT_GT(brushesReplaced, 100);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(label_, WM_GETFONT, 0, 0)), hLinkFont);
    // The dialog's own font is never deleted.
    EXPECT_EQ(GetObjectType(dialogFont_), static_cast<DWORD>(OBJ_FONT));
    LOGFONTW lf = {};
    GetObjectW(hLinkFont, sizeof lf, &lf);
    EXPECT_TRUE(lf.lfUnderline);
}

TEST_F(AboutBox, TheLinkHasAHandCursorAndTheBigIcon)
{
    const HCURSOR cursor = reinterpret_cast<HCURSOR>(GetClassLongPtrW(label_, GCLP_HCURSOR));
    EXPECT_NE(cursor, nullptr);
    EXPECT_NE(cursor, LoadCursorW(nullptr, IDC_ARROW));
    HWND picture = GetDlgItem(hwndMain, IDC_PICTURE);
    RECT r = {};
    GetWindowRect(picture, &r);
    EXPECT_EQ(r.right - r.left, 64);
    EXPECT_EQ(r.bottom - r.top, 64);
    HICON icon = reinterpret_cast<HICON>(SendMessageW(picture, STM_GETIMAGE, IMAGE_ICON, 0));
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bm = {};
    GetObjectW(info.hbmColor, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 64);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

}  // namespace
