// The About box inside this process, from the program's own resources: its
// link label may hold at most one underlined font and one brush, however
// often it paints and the system's colours change. GetGuiResources says
// nothing under Wine, so the test also checks that of every font and brush
// the label was given, one of each is still an object.
#include <windows.h>

#include <set>

#include <gtest/gtest.h>

#include "about/about_win.h"
#include "app/main_window_win.h"
#include "common/globals_win.h"
#include "common/system_calls_win.h"
#include "res/resource.h"
#include "replaced.h"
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

    // What Windows sends every top-level window when its colours or settings change.
    void SystemSaysItChanged(int i) { SendMessageW(hwndMain, i % 2 ? WM_SYSCOLORCHANGE : WM_SETTINGCHANGE, 0, 0); }

    void Repaint()
    {
        RedrawWindow(hwndMain, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        testsupport::PumpFor(1);
    }

    HWND label_ = nullptr;
    HFONT dialogFont_ = nullptr;
};

// Live objects of one type among the handles seen.
size_t LiveObjects(const std::set<HGDIOBJ>& seen, DWORD type)
{
    size_t live = 0;
    for (HGDIOBJ h : seen)
        live += GetObjectType(h) == type ? 1 : 0;
    return live;
}

TEST_F(AboutBox, OneUnderlinedFontAndOneBrushHoweverOftenItPaintsAndTheColoursChange)
{
    Repaint();
    ASSERT_NE(hLinkFont, nullptr);
    ASSERT_NE(hLinkBrush, nullptr);
    for (int i = 0; i < 50; ++i)
        Repaint();  // the heaps settle
    const SIZE_T before = testsupport::PrivateBytes(GetCurrentProcess());
    const DWORD gdiBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    std::set<HGDIOBJ> fonts, brushes;
    for (int i = 0; i < 2000; ++i) {
        if (i % 10 == 0)
            SystemSaysItChanged(i / 10);
        Repaint();
        fonts.insert(hLinkFont);
        brushes.insert(hLinkBrush);
        ASSERT_EQ(LiveObjects(fonts, OBJ_FONT), 1u) << "after " << i + 1 << " paints";
        ASSERT_EQ(LiveObjects(brushes, OBJ_BRUSH), 1u) << "after " << i + 1 << " paints";
    }
    // Windows counts the process's graphics objects (Wine answers 0 both times).
    EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdiBefore + 2);
    EXPECT_LT(testsupport::PrivateBytes(GetCurrentProcess()), before + 256 * 1024) << "2000 paints must not grow the process";
    EXPECT_GT(fonts.size(), 1u) << "a change of the system's settings makes the font afresh";
    EXPECT_GT(brushes.size(), 1u) << "a change of the system's colours makes the brush afresh";
    // The label uses the one underlined font, and the dialog's own font lives on.
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(label_, WM_GETFONT, 0, 0)), hLinkFont);
    EXPECT_EQ(GetObjectType(dialogFont_), static_cast<DWORD>(OBJ_FONT));
    LOGFONTW lf = {};
    GetObjectW(hLinkFont, sizeof lf, &lf);
    EXPECT_TRUE(lf.lfUnderline);
}

// The link's look is made once and kept from paint to paint, until the
// system says its settings or colours changed.
TEST_F(AboutBox, TheLinksFontAndBrushAreKeptUntilTheSystemSaysItChanged)
{
    Repaint();
    const HFONT font = hLinkFont;
    const HBRUSH brush = hLinkBrush;
    for (int i = 0; i < 20; ++i)
        Repaint();
    EXPECT_EQ(hLinkFont, font);
    EXPECT_EQ(hLinkBrush, brush);
    for (UINT message : {WM_SYSCOLORCHANGE, WM_SETTINGCHANGE}) {
        SCOPED_TRACE(message);
        const HFONT oldFont = hLinkFont;
        const HBRUSH oldBrush = hLinkBrush;
        SendMessageW(hwndMain, message, 0, 0);
        Repaint();
        EXPECT_EQ(GetObjectType(oldFont), 0u) << "the replaced font is gone";
        EXPECT_EQ(GetObjectType(oldBrush), 0u) << "the replaced brush is gone";
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(label_, WM_GETFONT, 0, 0)), hLinkFont);
    }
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

// How many pixels of the label on screen have exactly colour c.
int PixelsOfColour(HWND label, COLORREF c)
{
    RECT r = {};
    GetWindowRect(label, &r);
    HDC screen = GetDC(nullptr);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += GetPixel(screen, x, y) == c ? 1 : 0;
    ReleaseDC(nullptr, screen);
    return n;
}

bool HighContrastForTheTest()
{
    return true;
}

TEST_F(AboutBox, WithHighContrastTheLinkTakesTheHotTrackColour)
{
    // Wine refuses to turn high contrast on, so the question is answered here.
    const COLORREF hotTrack = GetSysColor(COLOR_HOTLIGHT);
    ASSERT_NE(hotTrack, static_cast<COLORREF>(0xFF0000)) << "the test needs the two colours apart";
    Repaint();
    EXPECT_GT(PixelsOfColour(label_, 0xFF0000), 0) << "the browser's blue without high contrast";
    // Windows tells every top-level window when high contrast goes on or off.
    {
        testsupport::Replaced highContrast(System.highContrastOn, HighContrastForTheTest);
        SendMessageW(hwndMain, WM_SYSCOLORCHANGE, 0, 0);
        Repaint();
        EXPECT_GT(PixelsOfColour(label_, hotTrack), 0);
        EXPECT_EQ(PixelsOfColour(label_, 0xFF0000), 0);
    }
    SendMessageW(hwndMain, WM_SYSCOLORCHANGE, 0, 0);
    Repaint();
    EXPECT_GT(PixelsOfColour(label_, 0xFF0000), 0) << "off again, the browser's colours stand";
}

}  // namespace
