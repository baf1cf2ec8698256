// The tray icon for a keyboard user: once a menu opened from the keyboard
// has closed, the focus goes back to the notification area. Wine's shell
// ignores NIM_SETFOCUS, so the program's requests to the shell are seen
// through its one call to it, inside this process.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <vector>

#include "common/system_calls_win.h"
#include "main_window_with_icon.h"
#include "tray/tray_win.h"
#include "win_test_support.h"

namespace {

std::vector<DWORD> Requests;
decltype(SystemCalls::notifyIcon) RealNotify = nullptr;

BOOL WINAPI RecordNotify(DWORD action, PNOTIFYICONDATAW nid)
{
    Requests.push_back(action);
    return RealNotify(action, nid);
}

// Closes the menu the callback opens, from inside its modal loop.
void CloseMenuSoon()
{
    SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        EndMenu();
    });
}

TEST(TrayKeyboard, AMenuOpenedFromTheKeyboardGivesTheFocusBackToTheIcon)
{
    MainWindowWithIcon window(RecordNotify, RealNotify);
    ASSERT_TRUE(window.opened());
    ASSERT_GE(Requests.size(), 2u);
    EXPECT_EQ(Requests[0], static_cast<DWORD>(NIM_ADD));
    EXPECT_EQ(Requests[1], static_cast<DWORD>(NIM_SETVERSION)) << "the icon says which version it speaks";

    const struct {
        const char* how;
        std::vector<UINT> events;
        bool focusBack;
    } cases[] = {
        {"Shift+F10 or the menu key", {WM_CONTEXTMENU}, true},
        {"a right click", {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Requests.clear();
        CloseMenuSoon();
        for (UINT event : c.events)
            SendMessageW(hwndMain, WM_TRAYNOTIFY, MAKEWPARAM(400, 300), MAKELPARAM(event, 0));
        bool focused = false;
        for (DWORD r : Requests)
            focused = focused || r == NIM_SETFOCUS;
        EXPECT_EQ(focused, c.focusBack);
    }
}

}  // namespace
