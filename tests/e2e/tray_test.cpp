// The tray callback and the File menu, driven by the messages the shell
// sends to an icon of version 4 (Wine's shell speaks it too), and the
// icon's presence as the shell sees it.
#include "e2e_fixture.h"

#include <shellapi.h>

namespace e2e {
namespace {

using testsupport::WaitFor;

using ids::kTrayNotify;

// Whether the shell holds the program's icon: a modify of it succeeds only then.
bool IconPresent(HWND owner)
{
    NOTIFYICONDATAW nid = {};
    nid.cbSize = sizeof nid;
    nid.hWnd = owner;
    nid.uID = 0;
    return Shell_NotifyIconW(NIM_MODIFY, &nid) != FALSE;
}

class Tray : public E2E {
protected:
    void SetUp() override
    {
        E2E::SetUp();
        StartOn(tessivo_, "");
        main_ = tessivo_.MainWindow();
        settings_ = tessivo_.SettingsWindow();
    }

    TessivoProcess tessivo_;
    HWND main_ = nullptr;
    HWND settings_ = nullptr;
};

TEST_F(Tray, TheIconIsAddedAtStartAndRemovedAtExit)
{
    EXPECT_TRUE(IconPresent(main_));
    PostMessageW(main_, WM_COMMAND, ids::kTrayExit, 0);  // E&xit
    DWORD code = 99;
    ASSERT_TRUE(tessivo_.Exited(kPatienceMs, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(IconPresent(main_));
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), NoneHeld(10));
}

TEST_F(Tray, ADoubleClickOrEnterOpensSettingsAndNothingElseDoes)
{
    // A single click (NIN_SELECT), the other buttons, the right button
    // without the shell's context-menu event, and any event of another icon.
    const struct {
        UINT event;
        UINT iconId;
    } ignored[] = {{WM_LBUTTONDOWN, 0}, {WM_LBUTTONUP, 0}, {NIN_SELECT, 0}, {WM_MOUSEMOVE, 0},
                   {WM_MBUTTONUP, 0}, {WM_RBUTTONDOWN, 0}, {WM_RBUTTONUP, 0}, {WM_LBUTTONDBLCLK, 1},
                   {NIN_KEYSELECT, 7}, {WM_CONTEXTMENU, 7}};
    for (const auto& m : ignored)
        PostTrayEvent(main_, m.event, 0, 0, m.iconId);
    ASSERT_TRUE(tessivo_.Barrier());
    EXPECT_FALSE(IsShown(settings_));
    EXPECT_EQ(OpenMenu(tessivo_.pid()), nullptr);

    for (UINT event : {WM_LBUTTONDBLCLK, NIN_KEYSELECT}) {
        SCOPED_TRACE(event);
        PostTrayEvent(main_, event, 1900, 10);
        EXPECT_TRUE(WaitFor([&] { return IsShown(settings_); }));
        PostMessageW(settings_, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitFor([&] { return !IsShown(settings_); }));
    }
}

TEST_F(Tray, TheKeyboardOpensTheMenuAtTheIcon)
{
    // Shift+F10 or the menu key on the icon: the context-menu event alone,
    // anchored at the icon.
    SetCursorPos(200, 700);
    PostTrayEvent(main_, WM_CONTEXTMENU, 900, 300);
    HWND menu = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (menu = OpenMenu(tessivo_.pid())) != nullptr; }));
    RECT r = {};
    GetWindowRect(menu, &r);
    EXPECT_EQ(r.left, 900) << "at the anchor, not at the pointer";
    EXPECT_EQ(r.top, 300);
    testsupport::PressChord(0, VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return OpenMenu(tessivo_.pid()) == nullptr; }));
}

TEST_F(Tray, ARightClickOpensTheMenuOnceAndEscapeClosesIt)
{
    PostTrayRightClick(main_, 640, 480);
    HWND menu = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (menu = OpenMenu(tessivo_.pid())) != nullptr; }));
    testsupport::PressChord(0, VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return OpenMenu(tessivo_.pid()) == nullptr; }));
    // A second menu for the same click would open from a callback still queued.
    ASSERT_TRUE(tessivo_.Barrier());
    EXPECT_EQ(OpenMenu(tessivo_.pid()), nullptr) << "one right click, one menu";
    // The program goes on as before.
    EXPECT_FALSE(tessivo_.Exited(0));
    EXPECT_FALSE(IsShown(settings_));
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
}

TEST_F(Tray, TheMenuOpensAtTheCursor)
{
    SetCursorPos(700, 500);
    PostTrayRightClick(main_, 700, 500);
    HWND menu = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (menu = OpenMenu(tessivo_.pid())) != nullptr; }));
    RECT r = {};
    GetWindowRect(menu, &r);
    EXPECT_EQ(r.left, 700);
    EXPECT_EQ(r.top, 500);
    testsupport::PressChord(0, VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return OpenMenu(tessivo_.pid()) == nullptr; }));
}

TEST_F(Tray, SettingsAndAboutCommandsShowTheirWindows)
{
    PostMessageW(main_, WM_COMMAND, ids::kTraySettings, 0);
    EXPECT_TRUE(WaitFor([&] { return IsShown(settings_); }));
    PostMessageW(main_, WM_COMMAND, ids::kTrayAbout, 0);
    EXPECT_TRUE(WaitFor([&] { return IsShown(main_); }));
    // OK and a command nobody names end nothing; the unnamed one changes
    // nothing.
    PostMessageW(main_, WM_COMMAND, IDOK, 0);
    PostMessageW(main_, WM_COMMAND, 40099, 0);
    ASSERT_TRUE(tessivo_.Barrier());
    EXPECT_FALSE(tessivo_.Exited(0));
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10)) << "not paused";
}

TEST_F(Tray, ExitWhileSettingsIsOpenStoresNothing)
{
    PostMessageW(main_, WM_COMMAND, ids::kTraySettings, 0);
    ASSERT_TRUE(WaitFor([&] { return IsShown(settings_); }));
    Click(settings_, ids::kLayoutLaptop);
    PostMessageW(main_, WM_COMMAND, ids::kTrayExit, 0);
    ASSERT_TRUE(tessivo_.Exited(kPatienceMs));
    EXPECT_EQ(ReadIni(), "");
}

TEST_F(Tray, TheIconComesBackWhenTheTaskbarIsCreatedAnew)
{
    ASSERT_TRUE(IconPresent(main_));
    // As if Explorer had restarted and lost every icon.
    NOTIFYICONDATAW nid = {};
    nid.cbSize = sizeof nid;
    nid.hWnd = main_;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &nid));
    ASSERT_FALSE(IconPresent(main_));
    SendMessageTimeoutW(main_, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
    EXPECT_TRUE(WaitFor([&] { return IconPresent(main_); }));
}

TEST_F(Tray, AColourThatNamesNoIconStillRuns)
{
    tessivo_.Stop();
    TessivoProcess t;
    StartOn(t, "[Tessivo]\r\nColorScheme=7\r\n");
    EXPECT_TRUE(IconPresent(t.MainWindow()));
    PostMessageW(t.MainWindow(), WM_COMMAND, ids::kTrayExit, 0);
    DWORD code = 99;
    ASSERT_TRUE(t.Exited(kPatienceMs, &code));
    EXPECT_EQ(code, 0u);
}

}  // namespace
}  // namespace e2e
