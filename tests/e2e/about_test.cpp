// The About box as a user sees it: shown and hidden, its link drawn in the
// browser's link colours, sized to its text, and opened through the shell.
#include "e2e_fixture.h"

#include <oleacc.h>

namespace e2e {
namespace {

using testsupport::WaitFor;

const wchar_t kInternetSettings[] = L"Software\\Microsoft\\Internet Explorer\\Settings";
using ids::kLink;

// How many pixels on screen inside r have exactly colour c.
int CountPixels(const RECT& r, COLORREF c)
{
    const int cx = r.right - r.left, cy = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = cx;
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(mem, 0, 0, cx, cy, screen, r.left, r.top, SRCCOPY);
    int n = 0;
    const DWORD want = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    for (int i = 0; i < cx * cy; ++i)
        if ((static_cast<const DWORD*>(bits)[i] & 0xFFFFFF) == want)
            ++n;
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return n;
}

class About : public E2E {
protected:
    void SetUp() override
    {
        E2E::SetUp();
        testsupport::DeleteKeyTree(kInternetSettings);
        DeleteFileW(OpenedUrlsFile().c_str());
        RegisterUrlRecorder();
    }
    void TearDown() override
    {
        testsupport::DeleteKeyTree(kInternetSettings);
        E2E::TearDown();
    }

    void StartAndShow()
    {
        StartOn(tessivo_, "");
        box_ = tessivo_.MainWindow();
        Show();
    }
    void Show()
    {
        PostMessageW(box_, WM_COMMAND, ids::kTrayAbout, 0);
        ASSERT_TRUE(WaitFor([&] { return IsShown(box_); }));
        // The focus the showing posted has been placed.
        ASSERT_TRUE(tessivo_.Barrier());
    }
    RECT LinkRect() const
    {
        RECT r = {};
        GetWindowRect(GetDlgItem(box_, kLink), &r);
        return r;
    }
    // Clicks the link, whatever the notification code, and waits until the
    // browser it opened has recorded the address and is gone: a browser
    // still starting when the test ends would outlive the session.
    void FollowLink(WORD code = 0)
    {
        const size_t before = RecordedUrls().size();
        PostMessageW(box_, WM_COMMAND, MAKEWPARAM(kLink, code), 0);
        EXPECT_TRUE(WaitFor([&] { return RecordedUrls().size() > before; }));
        EXPECT_TRUE(WaitFor([&] { return !ProcessRunning(L"tessivo_driver.exe"); }));
    }
    static std::string RecordedUrls() { return testsupport::ReadFileBytes(OpenedUrlsFile()); }
    // Waits until the link shows colour c (its underline at least).
    bool LinkDrawnIn(COLORREF c)
    {
        return WaitFor([&] { return CountPixels(LinkRect(), c) >= 20; });
    }

    TessivoProcess tessivo_;
    HWND box_ = nullptr;
};

TEST_F(About, OkEscapeAndTheCloseBoxHideIt)
{
    StartAndShow();
    for (const DismissWay& w : kDismissWays) {
        SCOPED_TRACE(w.name);
        w.dismiss(box_);
        EXPECT_TRUE(WaitFor([&] { return !IsShown(box_); }));
        EXPECT_FALSE(tessivo_.Exited(0));
        Show();
    }
}

TEST_F(About, TheLinkIsExactlyAsLargeAsItsText)
{
    StartAndShow();
    HWND link = GetDlgItem(box_, kLink);
    const std::wstring text = WindowText(link);
    ASSERT_EQ(text.rfind(L"https://", 0), 0u) << testsupport::Narrow(text);
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontW(-MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, TRUE, FALSE,
                             DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Shell Dlg 2");
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    // The label is fitted when the box paints, which may come a little later.
    RECT r = {};
    EXPECT_TRUE(WaitFor([&] {
        r = LinkRect();
        return r.right - r.left == size.cx && r.bottom - r.top == size.cy;
    })) << (r.right - r.left) << "x" << (r.bottom - r.top) << ", text " << size.cx << "x" << size.cy;
}

// The label is fitted with the font it is drawn with: given 40 pixels more
// room, the label draws the same text, underline and all (a label fitted
// too narrow for its font wraps the address and cuts it off).
TEST_F(About, TheLinkIsFittedWithTheFontItIsDrawnWith)
{
    StartAndShow();
    HWND link = GetDlgItem(box_, kLink);
    ASSERT_TRUE(LinkDrawnIn(RGB(0, 0, 255)));
    // The label's first paint comes before the fit's: counted once two looks
    // a moment apart agree.
    RECT fitted = LinkRect();
    int fittedInk = -1;
    ASSERT_TRUE(WaitFor([&] {
        fitted = LinkRect();
        const int ink = CountPixels(fitted, RGB(0, 0, 255));
        const bool settled = ink == fittedInk;
        fittedInk = ink;
        testsupport::PumpFor(100);
        return settled;
    }));
    // Wider, drawn again without a refit (the box does not paint, only the
    // label).
    SetWindowPos(link, nullptr, 0, 0, fitted.right - fitted.left + 40, fitted.bottom - fitted.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    RedrawWindow(link, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    testsupport::PumpFor(300);
    RECT room = fitted;
    room.right += 40;
    EXPECT_EQ(CountPixels(room, RGB(0, 0, 255)), fittedInk) << "link pixels with more room and as fitted";
    const RECT beyond = {fitted.right, fitted.top, room.right, room.bottom};
    EXPECT_EQ(CountPixels(beyond, RGB(0, 0, 255)), 0) << "drawn past the fitted label";
}

TEST_F(About, TheLinkUsesTheBrowsersDefaultColours)
{
    StartAndShow();
    EXPECT_TRUE(LinkDrawnIn(RGB(0, 0, 255)));
    FollowLink();
    EXPECT_TRUE(LinkDrawnIn(RGB(128, 0, 128)));
    EXPECT_EQ(CountPixels(LinkRect(), RGB(0, 0, 255)), 0);
}

TEST_F(About, TheLinkFollowsTheStoredColoursAndOpensTheAddress)
{
    testsupport::SetString(kInternetSettings, L"Anchor Color", L"200,0,0");
    testsupport::SetString(kInternetSettings, L"Anchor Color Visited", L"0,150,0");
    StartAndShow();
    EXPECT_TRUE(LinkDrawnIn(RGB(200, 0, 0)));
    // Kept from one redraw to the next, read afresh when the system says
    // settings changed, as it tells every top-level window.
    testsupport::SetString(kInternetSettings, L"Anchor Color", L"0,0,170");
    // Painted before RedrawWindow returns; on screen once the program is
    // back in its message loop.
    RedrawWindow(GetDlgItem(box_, kLink), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_TRUE(tessivo_.Barrier());
    EXPECT_TRUE(LinkDrawnIn(RGB(200, 0, 0)));
    DWORD_PTR result = 0;
    SendMessageTimeoutW(box_, WM_SETTINGCHANGE, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
    EXPECT_TRUE(LinkDrawnIn(RGB(0, 0, 170)));

    FollowLink(STN_CLICKED);
    EXPECT_TRUE(LinkDrawnIn(RGB(0, 150, 0)));
    EXPECT_TRUE(IsShown(box_));  // the box stays open
    EXPECT_EQ(RecordedUrls(), testsupport::Narrow(WindowText(GetDlgItem(box_, kLink))) + "\n");

    // Followed stays followed, hidden and shown again.
    PostMessageW(box_, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsShown(box_); }));
    Show();
    EXPECT_TRUE(LinkDrawnIn(RGB(0, 150, 0)));
}

// Another program can change the label's text; the link still opens only
// the program's own address, and never starts what the text names.
TEST_F(About, TheLinkOpensItsOwnAddressWhateverTheLabelSays)
{
    StartAndShow();
    HWND link = GetDlgItem(box_, kLink);
    const std::string address = testsupport::Narrow(WindowText(link));
    ASSERT_EQ(address.rfind("https://", 0), 0u);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(link, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"C:\\windows\\system32\\winver.exe"),
                        SMTO_ABORTIFHUNG, 5000, &result);
    ASSERT_EQ(WindowText(link), L"C:\\windows\\system32\\winver.exe");
    FollowLink(STN_CLICKED);
    EXPECT_EQ(RecordedUrls(), address + "\n");
    testsupport::PumpFor(500);
    EXPECT_FALSE(ProcessRunning(L"winver.exe"));
}

TEST_F(About, UnreadableColourTextsFallBackOrReadAsBlack)
{
    // An empty value is black; one too long to read gives the default.
    testsupport::SetString(kInternetSettings, L"Anchor Color", L"");
    testsupport::SetString(kInternetSettings, L"Anchor Color Visited", std::wstring(200, L'9').c_str());
    StartAndShow();
    EXPECT_TRUE(LinkDrawnIn(RGB(0, 0, 0)));
    FollowLink();
    EXPECT_TRUE(LinkDrawnIn(RGB(128, 0, 128)));
}

// What a screen reader hears of the link: a link, named and valued by its
// address, whose default action follows it.
TEST_F(About, AScreenReaderHearsALinkWithItsAddress)
{
    CoInitialize(nullptr);
    StartAndShow();
    HWND link = GetDlgItem(box_, kLink);
    // Looked up: oleacc's import library and uuid's both define IID_IAccessible.
    static const auto fromWindow = reinterpret_cast<decltype(&AccessibleObjectFromWindow)>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"oleacc.dll"), "AccessibleObjectFromWindow")));
    ASSERT_NE(fromWindow, nullptr);
    IAccessible* acc = nullptr;
    ASSERT_TRUE(SUCCEEDED(
        fromWindow(link, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&acc))));
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    EXPECT_TRUE(SUCCEEDED(acc->get_accRole(self, &role)));
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_LINK);
    const std::wstring address = WindowText(link);
    BSTR text = nullptr;
    EXPECT_TRUE(SUCCEEDED(acc->get_accName(self, &text)));
    EXPECT_EQ(std::wstring(text != nullptr ? text : L""), address);
    SysFreeString(text);
    text = nullptr;
    EXPECT_TRUE(SUCCEEDED(acc->get_accValue(self, &text)));
    EXPECT_EQ(std::wstring(text != nullptr ? text : L""), address);
    SysFreeString(text);
    VARIANT state;
    VariantInit(&state);
    EXPECT_TRUE(SUCCEEDED(acc->get_accState(self, &state)));
    EXPECT_NE(state.lVal & STATE_SYSTEM_LINKED, 0);
    EXPECT_NE(state.lVal & STATE_SYSTEM_FOCUSABLE, 0);
    // Its default action opens it, as a click does.
    const size_t before = RecordedUrls().size();
    EXPECT_TRUE(SUCCEEDED(acc->accDoDefaultAction(self)));
    EXPECT_TRUE(WaitFor([&] { return RecordedUrls().size() > before; }));
    EXPECT_TRUE(WaitFor([&] { return !ProcessRunning(L"tessivo_driver.exe"); }));
    acc->Release();
    CoUninitialize();
}

}  // namespace
}  // namespace e2e
