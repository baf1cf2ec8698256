// The menus as the program loads and shows them under the session's user
// language (the entry's TESSIVO_LANGUAGE, the locale Wine reads): menus are
// per process under Wine, so another process cannot read their items.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/globals_win.h"
#include "common/language.h"
#include "common/language_win.h"
#include "main_window_with_icon.h"
#include "program_resources.h"
#include "quicklink/quicklink_win.h"
#include "res/resource.h"
#include "win_test_support.h"

namespace {

decltype(SystemCalls::notifyIcon) RealNotify = nullptr;

BOOL WINAPI PassNotify(DWORD action, PNOTIFYICONDATAW nid)
{
    return RealNotify(action, nid);
}

std::vector<std::wstring> ItemsOf(HMENU menu)
{
    std::vector<std::wstring> items;
    for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = L"";
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        items.push_back(text);
    }
    return items;
}

// The items of the tray menu as it stands open, read inside its modal loop,
// which it then leaves.
std::vector<std::wstring> OpenTrayMenuItems()
{
    static std::vector<std::wstring> items;
    static int tries = 0;
    items.clear();
    tries = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) {
        HWND menuWindow = FindWindowW(L"#32768", nullptr);
        if ((menuWindow == nullptr || !IsWindowVisible(menuWindow)) && ++tries < 100)
            return;
        KillTimer(nullptr, id);
        items = ItemsOf(reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0)));
        EndMenu();
    });
    SendMessageW(hwndMain, WM_TRAYNOTIFY, MAKEWPARAM(400, 300), MAKELPARAM(WM_CONTEXTMENU, 0));
    KillTimer(nullptr, timer);
    return items;
}

class LanguageMenus : public ::testing::Test {
protected:
    void SetUp() override { ChooseUserLanguage(L""); }
    void TearDown() override
    {
        FreeQuickLinkMenu();
        ChooseUserLanguage(L"en-US");
    }
};

TEST_F(LanguageMenus, TheTrayAndWinXMenusAreInTheUsersLanguage)
{
    const LANGID language = testsupport::LanguageOfTag(testsupport::SessionLanguageTag());
    ASSERT_NE(language, 0);
    EXPECT_EQ(LanguageId(kLanguages[UserLanguage()]), language) << "the language Windows (Wine) says the user has";
    const testsupport::ProgramResources resources(GetModuleHandleW(nullptr));
    const std::vector<std::wstring> winX = resources.MenuItems(IDM_MENUS, 0, language),
                                    tray = resources.MenuItems(IDM_MENUS, 1, language);
    ASSERT_EQ(winX.size(), 18u) << "the program has no Win+X menu in this language";
    ASSERT_EQ(tray.size(), 5u);

    LoadQuickLinkMenu();
    EXPECT_EQ(ItemsOf(GetSubMenu(hQuickLinkMenu, 0)), winX);

    const MainWindowWithIcon window(PassNotify, RealNotify);
    ASSERT_TRUE(window.opened());
    EXPECT_EQ(OpenTrayMenuItems(), tray);
}

}  // namespace
