// What the icon says while the keys are paused: its picture, its tip and
// the menu's check, as the program hands them to the shell.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_window_win.h"
#include "common/globals_win.h"
#include "common/system_calls_win.h"
#include "main_window_with_icon.h"
#include "replaced.h"
#include "res/resource.h"
#include "tray/tray_win.h"
#include "win_test_support.h"

namespace {

decltype(SystemCalls::notifyIcon) RealNotify = nullptr;
std::wstring LastTip;
std::vector<BYTE> LastPicture;

// The colour bits of an icon at its own size.
std::vector<BYTE> PictureOf(HICON icon)
{
    ICONINFO info = {};
    if (icon == nullptr || !GetIconInfo(icon, &info))
        return {};
    BITMAP bm = {};
    GetObjectW(info.hbmColor, sizeof bm, &bm);
    std::vector<BYTE> bits(static_cast<size_t>(bm.bmWidthBytes) * bm.bmHeight);
    GetBitmapBits(info.hbmColor, static_cast<LONG>(bits.size()), bits.data());
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bits;
}

BOOL WINAPI RecordNotify(DWORD action, PNOTIFYICONDATAW nid)
{
    if ((nid->uFlags & NIF_TIP) != 0)
        LastTip = nid->szTip;
    if ((nid->uFlags & NIF_ICON) != 0)
        LastPicture = PictureOf(nid->hIcon);
    return RealNotify(action, nid);
}

// Whether the menu's pause item is checked, read inside its modal loop
// once the menu is open, which it then leaves.
bool PauseCheckedInMenu()
{
    bool checked = false;
    ReadOpenTrayMenu([&](HMENU menu) {
        checked = menu != nullptr && (GetMenuState(menu, ID_TRAY_PAUSE, MF_BYCOMMAND) & MF_CHECKED) != 0;
    });
    return checked;
}

// The main window with its icon, whose requests to the shell are recorded.
class TrayPaused : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = std::make_unique<MainWindowWithIcon>(RecordNotify, RealNotify);
        ASSERT_TRUE(window_->opened());
    }
    void TearDown() override
    {
        window_.reset();
        Settings = SettingsRecord();
    }

    std::unique_ptr<MainWindowWithIcon> window_;
};

TEST_F(TrayPaused, TheIconTipAndMenuSayPausedAndComeBackAfter)
{
    for (UINT color = 0; color < 3; ++color) {
        SCOPED_TRACE(color);
        Settings.ColorScheme = color;
        SetTrayIcon(hwndMain, color);
        const std::vector<BYTE> running = LastPicture;
        ASSERT_FALSE(running.empty());
        EXPECT_EQ(LastTip, L"Tessivo (Ctrl+Windows)");
        EXPECT_FALSE(PauseCheckedInMenu());

        ShowTrayPaused(hwndMain, true);
        EXPECT_EQ(LastTip, L"Tessivo (Ctrl+Windows) (paused)");
        EXPECT_FALSE(LastPicture.empty());
        EXPECT_NE(LastPicture, running) << "the pause mark";
        EXPECT_TRUE(PauseCheckedInMenu());
        // New settings while paused keep the mark.
        UpdateTrayTip();
        SetTrayIcon(hwndMain, color);
        EXPECT_EQ(LastTip, L"Tessivo (Ctrl+Windows) (paused)");
        EXPECT_NE(LastPicture, running);

        ShowTrayPaused(hwndMain, false);
        EXPECT_EQ(LastTip, L"Tessivo (Ctrl+Windows)");
        EXPECT_EQ(LastPicture, running);
        EXPECT_FALSE(PauseCheckedInMenu());
    }
}

// Each confirmation of Settings sets the icon again, and a pause changes it
// twice: however often, the process keeps its size, and each picture is
// still its own.
TEST_F(TrayPaused, NewColoursAndPausesLeaveTheProcessItsSize)
{
    std::vector<BYTE> first[2][3];
    auto cycle = [](int i) {
        ShowTrayPaused(hwndMain, i % 7 == 0);
        SetTrayIcon(hwndMain, static_cast<UINT>(i % 3));
    };
    for (int i = 0; i < 42; ++i) {  // every icon once, and the heaps settle
        cycle(i);
        first[i % 7 == 0 ? 1 : 0][i % 3] = LastPicture;
    }
    // What the shell keeps of the icons is its own business: the loop hands
    // them to nobody, so that it takes no time.
    SIZE_T before = 0;
    {
        testsupport::Replaced toNobody(System.notifyIcon, [](DWORD, PNOTIFYICONDATAW) -> BOOL { return TRUE; });
        before = testsupport::PrivateBytes(GetCurrentProcess());
        for (int i = 0; i < 3000; ++i)
            cycle(i);
    }
    EXPECT_LT(testsupport::PrivateBytes(GetCurrentProcess()), before + 64 * 1024)
        << "3000 new icons must not grow the process";
    for (int paused = 0; paused < 2; ++paused)
        for (UINT color = 0; color < 3; ++color) {
            ShowTrayPaused(hwndMain, paused != 0);
            SetTrayIcon(hwndMain, color);
            EXPECT_EQ(LastPicture, first[paused][color]) << paused << " " << color;
        }
}

}  // namespace
