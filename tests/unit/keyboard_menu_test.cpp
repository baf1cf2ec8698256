#include "common/keyboard_menu.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuFront, WhoHasTheFrontOnceAMenuHasClosed)
{
    const struct {
        const char* what;
        MenuClose close;
        bool back;
    } cases[] = {
        // chosen, shows a window, ours in front, previous shown, for that window
        {"tray: Escape", {false, false, true, true, false}, true},
        {"tray: a click elsewhere activated what it hit", {false, false, false, true, false}, false},
        {"tray: Settings takes the front itself", {true, true, true, true, false}, false},
        {"tray: Pause shows nothing", {true, false, true, true, false}, true},
        {"tray: nothing shown was in front (the hidden About box)", {false, false, true, false, false}, false},
        {"Win+X: Escape", {false, false, true, true, true}, true},
        {"Win+X: a click elsewhere", {false, false, false, true, true}, true},
        {"Win+X: a command", {true, false, true, true, true}, true},
        {"Win+X: the window has gone", {false, false, true, false, true}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GivesFrontBack(c.close), c.back) << c.what;
}

TEST(MenuFront, TheWindowAMouseUserWasIn)
{
    const struct {
        const char* what;
        WindowFacts window;
        bool users;
    } cases[] = {
        // shown, tool window, of the taskbar, ours
        {"a program's window", {true, false, false, false}, true},
        {"a hidden window", {false, false, false, false}, false},
        {"a tip or a palette", {true, true, false, false}, false},
        {"the notification area the click activated", {true, false, true, false}, false},
        {"the menu's anchor or a dialog of ours", {true, false, false, true}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanBeUsersWindow(c.window), c.users) << c.what;
}

}  // namespace
