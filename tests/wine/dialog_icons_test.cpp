// Both dialogs carry the program's icon, big (Alt+Tab) and small (caption,
// taskbar), once they are shown. Wine answers WM_GETICON from another
// process with 0, so the dialogs are made inside this process.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/main_window_win.h"
#include "common/globals_win.h"
#include "res/resource.h"
#include "settings/settings_form_win.h"

namespace {

TEST(DialogIcons, BothDialogsCarryTheProgramsIconBigAndSmall)
{
    hInstance = GetModuleHandleW(nullptr);
    HWND settings = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_SETTINGS), nullptr, SettingsDlgProc, 0);
    hwndMain = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_ABOUT), nullptr, MainDlgProc, 0);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(hwndMain, nullptr);
    for (HWND dialog : {settings, hwndMain}) {
        ShowWindow(dialog, SW_SHOW);
        for (WPARAM which : {ICON_BIG, ICON_SMALL})
            EXPECT_NE(SendMessageW(dialog, WM_GETICON, which, 0), 0) << (which == ICON_BIG ? "big" : "small");
        DestroyWindow(dialog);
    }
    hwndMain = nullptr;
}

}  // namespace
