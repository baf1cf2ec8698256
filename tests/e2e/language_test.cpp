// The program under a user language other than English: the entry's
// TESSIVO_LANGUAGE, which the bench makes the locale Wine takes the user's
// language from. What the program shows is checked against its own
// resources in that language, read from its file.
#include "e2e_fixture.h"

#include <algorithm>
#include <functional>

#include "program_resources.h"

namespace e2e {
namespace {

using testsupport::WaitFor;
using namespace ids;

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// What the screen shows within a window's rectangle, a 32-bit pixel each.
std::vector<uint32_t> PixelsOf(HWND hwnd, SIZE& size)
{
    RECT r = {};
    GetWindowRect(hwnd, &r);
    size = SIZE{r.right - r.left, r.bottom - r.top};
    std::vector<uint32_t> pixels(static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy > 0 ? size.cy : 0));
    if (pixels.empty())
        return pixels;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, size.cx, size.cy, screen, r.left, r.top, SRCCOPY);
    SelectObject(memory, old);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(size.cy), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// A pop-up of the menus of the template in one language as this process
// shows it, with the program's default item or a grayed item where given,
// as pixels: another process cannot read a menu's items under Wine, but a
// menu with other texts looks otherwise.
std::vector<uint32_t> MenuPixelsOf(const testsupport::ProgramResources& resources, LANGID language, int popupIndex,
                                   UINT defaultItem, UINT grayedItem, SIZE& size)
{
    static std::vector<uint32_t> pixels;
    static SIZE shown;
    static int tries;
    pixels.clear();
    shown = SIZE{0, 0};
    tries = 0;
    HMENU menu = resources.MenuOf(kMenus, language);
    HWND owner = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (menu == nullptr || owner == nullptr)
        return {};
    HMENU popup = GetSubMenu(menu, popupIndex);
    if (defaultItem != 0)
        SetMenuDefaultItem(popup, defaultItem, FALSE);
    if (grayedItem != 0)
        EnableMenuItem(popup, grayedItem, MF_BYCOMMAND | MF_GRAYED);
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) {
        HWND menuWindow = FindWindowW(L"#32768", nullptr);
        // Open, and drawn: a moment after it shows.
        if ((menuWindow == nullptr || !IsWindowVisible(menuWindow) || tries++ < 3) && tries < 100)
            return;
        KillTimer(nullptr, id);
        if (menuWindow != nullptr)
            pixels = PixelsOf(menuWindow, shown);
        EndMenu();
    });
    TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY, 300, 200, 0, owner, nullptr);
    KillTimer(nullptr, timer);
    DestroyMenu(menu);
    DestroyWindow(owner);
    size = shown;
    return pixels;
}

class UserLanguage : public E2E {
protected:
    void SetUp() override
    {
        E2E::SetUp();
        ASSERT_TRUE(resources_.loaded());
        language_ = testsupport::LanguageOfTag(testsupport::SessionLanguageTag());
        ASSERT_NE(language_, 0) << "the entry names no language of the program's";
        ASSERT_NE(language_, kEnglish) << "these tests are for a language other than English";
        ASSERT_TRUE(resources_.Dialog(kSettingsDialog, language_).found) << "the program has no such language";
    }
    void TearDown() override
    {
        tessivo_.Stop();
        E2E::TearDown();
    }

    // The Settings dialog as the program made it against the template of
    // language: the caption and every text the template gives, and the
    // texts the program puts in at run time from that language's table.
    void ExpectSettingsIn(LANGID language, int languageEntry)
    {
        const testsupport::DialogTexts expected = resources_.Dialog(kSettingsDialog, language);
        const testsupport::DialogTexts shown = testsupport::ShownDialog(tessivo_.SettingsWindow());
        ASSERT_TRUE(expected.found && shown.found);
        EXPECT_EQ(shown.caption, expected.caption);
        ASSERT_EQ(shown.controls.size(), expected.controls.size());
        for (size_t i = 0; i < shown.controls.size(); ++i) {
            const testsupport::ControlText& s = shown.controls[i];
            const testsupport::ControlText& e = expected.controls[i];
            SCOPED_TRACE(testing::Message() << "control " << i << ", id " << e.id << ", "
                                            << testsupport::Narrow(e.text));
            EXPECT_EQ(s.id, e.id);
            if (lstrcmpiW(e.cls.c_str(), L"ListBox") == 0 || (e.style & SS_TYPEMASK) == SS_BITMAP)
                continue;  // the programs listed, the picture's accessible name
            if (e.id == kStartAsAdmin)
                EXPECT_EQ(s.text, resources_.Text(kAdminBoxText, language));
            else if (e.id == kLanguageBox)
                EXPECT_EQ(s.text, languageEntry == 0 ? resources_.Text(kLanguageAsWindowsText, language)
                                                     : OwnName(languageEntry - 1));
            else
                EXPECT_EQ(s.text, e.text);
        }
        DWORD_PTR entry = 0;
        SendMessageTimeoutW(GetDlgItem(tessivo_.SettingsWindow(), kLanguageBox), CB_GETCURSEL, 0, 0,
                            SMTO_ABORTIFHUNG, 5000, &entry);
        EXPECT_EQ(static_cast<int>(entry), languageEntry);
    }

    std::wstring OwnName(int language) const
    {
        return resources_.Text(kLanguageNameEnText + static_cast<UINT>(language),
                               MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
    }

    // The tip Wine's notification area shows while the pointer rests on
    // our icon, the only one, at its top-left.
    std::wstring HoveredTip() const
    {
        HWND tray = FindWindowW(nullptr, L"Wine System Tray");
        if (tray == nullptr)
            return L"<no notification area>";
        POINT pt = {GetSystemMetrics(SM_CXSMICON) / 2 + 2, GetSystemMetrics(SM_CYSMICON) / 2 + 2};
        ClientToScreen(tray, &pt);
        std::wstring tip;
        WaitFor([&] {
            SetCursorPos(pt.x + 1, pt.y);
            SetCursorPos(pt.x, pt.y);
            return WaitFor([&] { return !(tip = ShownBalloon()).empty(); }, 2000);
        });
        SetCursorPos(960, 540);
        return tip;
    }

    testsupport::ProgramResources resources_{BesideDriver(L"tessivo.exe")};
    LANGID language_ = 0;
    TessivoProcess tessivo_;
};

// Started with no Language stored, the program speaks the user's language:
// Settings' caption and controls, the language box's first entry, the tip.
TEST_F(UserLanguage, SettingsAndTheTipSpeakTheUsersLanguage)
{
    StartOn(tessivo_, "");
    ExpectSettingsIn(language_, 0);
    EXPECT_NE(resources_.Dialog(kSettingsDialog, language_).caption,
              resources_.Dialog(kSettingsDialog, kEnglish).caption)
        << "a caption that English has too proves nothing";

    // Windows' choice first, then every language in its own name.
    HWND box = GetDlgItem(tessivo_.SettingsWindow(), kLanguageBox);
    DWORD_PTR count = 0;
    SendMessageTimeoutW(box, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count);
    ASSERT_EQ(count, 7u);
    for (int i = 0; i < 6; ++i) {
        wchar_t text[64] = L"";
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(box, CB_GETLBTEXT, static_cast<WPARAM>(i + 1), reinterpret_cast<LPARAM>(text),
                            SMTO_ABORTIFHUNG, 5000, &copied);
        EXPECT_EQ(std::wstring(text), OwnName(i)) << i;
    }

    const std::wstring tip = HoveredTip();
    for (UINT word : {kAppTitleText, kKeyCtrlText, kKeyWindowsText}) {
        const std::wstring expected = resources_.Text(word, language_);
        EXPECT_NE(tip.find(expected), std::wstring::npos)
            << testsupport::Narrow(tip) << " lacks " << testsupport::Narrow(expected);
    }
}

// A menu as the screen shows it, opened by open: the same pixels as that
// pop-up of the language's own template (as one of the forms given), and
// not those of the English one.
void ExpectMenuDrawnAs(const TessivoProcess& tessivo, const std::function<void()>& open,
                       const std::vector<std::vector<uint32_t>>& forms, const std::vector<uint32_t>& english)
{
    ASSERT_FALSE(forms.empty());
    for (const std::vector<uint32_t>& form : forms) {
        ASSERT_FALSE(form.empty());
        ASSERT_NE(form, english);
    }
    open();
    HWND menu = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (menu = OpenMenu(tessivo.pid())) != nullptr && IsWindowVisible(menu); }));
    SIZE size = {};
    // Drawn a moment after it shows.
    EXPECT_TRUE(WaitFor([&] {
        const std::vector<uint32_t> shown = PixelsOf(menu, size);
        return std::find(forms.begin(), forms.end(), shown) != forms.end();
    }, 5000)) << "shown " << size.cx << "x" << size.cy;
    testsupport::PressChord(0, VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return OpenMenu(tessivo.pid()) == nullptr; }));
}

TEST_F(UserLanguage, TheTrayAndWinXMenusShowTheUsersLanguage)
{
    StartOn(tessivo_, "", L"win7");
    SetCursorPos(1900, 1000);  // on no item of any menu
    SIZE size = {};
    {
        SCOPED_TRACE("the tray menu");
        ExpectMenuDrawnAs(tessivo_, [&] { PostTrayRightClick(tessivo_.MainWindow(), 640, 480); },
                          {MenuPixelsOf(resources_, language_, 1, kTraySettings, 0, size)},
                          MenuPixelsOf(resources_, kEnglish, 1, kTraySettings, 0, size));
    }
    {
        // Mobility Center is grayed where the power status is unknown.
        SCOPED_TRACE("the Win+X menu");
        TestWindow window(500, 300, 400, 300);
        ExpectMenuDrawnAs(tessivo_, [] { testsupport::PressChord(MOD_WIN, 'X'); },
                          {MenuPixelsOf(resources_, language_, 0, 0, 0, size),
                           MenuPixelsOf(resources_, language_, 0, 0, kQuickLinkMobility, size)},
                          MenuPixelsOf(resources_, kEnglish, 0, 0, 0, size));
    }
}

// A stored Language wins over the user's; one the program does not speak
// is Windows' choice, and the box shows it so.
TEST_F(UserLanguage, AStoredLanguageOverridesTheUsersAndABadOneIsIgnored)
{
    const LANGID german = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
    const LANGID japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN);
    const bool inGerman = language_ == german;
    const struct {
        std::string stored;
        LANGID speaks;
        int entry;  // of the language box: 0 Windows' choice, then en, de, fr, it, ja, zh-CN
    } cases[] = {
        {inGerman ? "ja-JP" : "de-DE", inGerman ? japanese : german, inGerman ? 5 : 2},
        {"en-us", kEnglish, 1},
        {"xx-XX", language_, 0},
        {"", language_, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("Language=" + c.stored);
        StartOn(tessivo_, "[Tessivo]\r\nLanguage=" + c.stored + "\r\n");
        ExpectSettingsIn(c.speaks, c.entry);
        tessivo_.Stop();
    }
}

}  // namespace
}  // namespace e2e
