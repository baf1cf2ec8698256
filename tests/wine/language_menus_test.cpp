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
    EXPECT_EQ(testsupport::MenuItemTexts(GetSubMenu(hQuickLinkMenu, 0)), winX);

    const MainWindowWithIcon window(PassNotify, RealNotify);
    ASSERT_TRUE(window.opened());
    std::vector<std::wstring> shown;
    ReadOpenTrayMenu([&](HMENU menu) { shown = testsupport::MenuItemTexts(menu); });
    EXPECT_EQ(shown, tray);
}

}  // namespace
