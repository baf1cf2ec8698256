// The Quick Link menu inside this process: which generations and power
// states gray "Mobility Center", and that the graying lasts for the run.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/globals_win.h"
#include "quicklink/quicklink_win.h"
#include "res/resource.h"
#include "replaced.h"
#include "win_test_support.h"

namespace {

// Closes whatever menu is open once the modal loop runs.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    EndMenu();
}

class QuickLinkMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        hInstance = GetModuleHandleW(nullptr);
        LoadQuickLinkMenu();
        hwndMain = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, hInstance, nullptr);
    }
    void TearDown() override
    {
        FreeQuickLinkMenu();
        DestroyWindow(hwndMain);
        hwndMain = nullptr;
    }

    bool ShowAndSeeGrayed()
    {
        SetTimer(nullptr, 0, 50, CloseMenu);
        ShowQuickLinkMenu(nullptr);
        return (GetMenuState(GetSubMenu(hQuickLinkMenu, 0), ID_QL_MOBILITY, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }

    // What the tests set, put back after each.
    testsupport::Replaced<Generation> generation_{WindowsGeneration, WindowsGeneration};
    testsupport::Replaced<bool> powerKnown_{PowerStatusKnown, PowerStatusKnown};
    testsupport::Replaced<bool> emulate_{Settings.EmulateQuickLink, true};
};

TEST_F(QuickLinkMenu, MobilityCenterGrayOnXpOrWithoutAPowerStatus)
{
    const struct {
        uint32_t generation;
        bool powerKnown;
        bool gray;
    } cases[] = {{1, true, true}, {1, false, true}, {2, true, false}, {3, true, false},
                 {3, false, true}, {0, true, false}, {0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "generation " << c.generation << ", power known " << c.powerKnown);
        FreeQuickLinkMenu();
        LoadQuickLinkMenu();
        WindowsGeneration = static_cast<Generation>(c.generation);
        PowerStatusKnown = c.powerKnown;
        EXPECT_EQ(ShowAndSeeGrayed(), c.gray);
        EXPECT_EQ(ShowAndSeeGrayed(), c.gray) << "the second showing";
    }
}

TEST_F(QuickLinkMenu, TheMenuHasSixteenItemsAndTwoSeparators)
{
    HMENU popup = GetSubMenu(hQuickLinkMenu, 0);
    ASSERT_EQ(GetMenuItemCount(popup), 18);
    EXPECT_EQ(GetMenuState(popup, 10, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(GetMenuState(popup, 16, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    UINT next = ID_QL_PROGRAMS;
    for (int i = 0; i < 18; ++i) {
        if (i != 10 && i != 16) {
            EXPECT_EQ(GetMenuItemID(popup, i), next++);
        }
    }
}

TEST_F(QuickLinkMenu, NothingShowsWhenTheEmulationIsOffOrTheMenuMissing)
{
    WindowsGeneration = kGenerationSeven;
    PowerStatusKnown = false;
    Settings.EmulateQuickLink = false;
    EXPECT_FALSE(ShowAndSeeGrayed()) << "not even the graying happens";
    Settings.EmulateQuickLink = true;
    FreeQuickLinkMenu();  // as when loading it failed at start-up
    // A menu that opened would be up when the timer fires inside its loop.
    static bool menuSeen = false, timerFired = false;
    menuSeen = timerFired = false;
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        HWND menu = FindWindowW(L"#32768", nullptr);
        menuSeen = menu != nullptr && IsWindowVisible(menu);
        timerFired = true;
        EndMenu();
    });
    ShowQuickLinkMenu(nullptr);
    EXPECT_TRUE(testsupport::WaitFor([] { return timerFired; }));
    EXPECT_FALSE(menuSeen) << "without the menu resource nothing opens";
}

}  // namespace
