// A registry write refused while confirming Settings: the user is told
// where the settings could not go, and the new ones stay in force. Wine
// lets the user write a key he may open with full access, so the refusal
// is injected (a key he may only read counts as absent, and the INI is used).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/apply_settings_win.h"
#include "app/main_window_win.h"
#include "common/globals_win.h"
#include "common/registry_win.h"
#include "common/system_calls_win.h"
#include "res/resource.h"
#include "settings/settings_form_win.h"
#include "replaced.h"
#include "settings_records.h"
#include "win_test_support.h"

namespace {

const wchar_t kKey[] = L"Software\\Orvandel\\Tessivo";

LSTATUS WINAPI RefuseWrite(HKEY, LPCWSTR, DWORD, DWORD, const BYTE*, DWORD)
{
    return ERROR_ACCESS_DENIED;
}

struct SeenBox {
    std::wstring text;
    HWND owner = nullptr;
} Seen;

// Runs inside a message box's modal loop: keeps the save message's text
// and closes whatever box is up.
void CALLBACK ReadAndCloseBox(HWND, UINT, UINT_PTR, DWORD)
{
    HWND box = FindWindowW(L"#32770", L"Tessivo");
    if (box == nullptr || !IsWindowVisible(box))
        return;
    wchar_t text[512] = L"";
    GetDlgItemTextW(box, 0xFFFF, text, 512);
    if (std::wstring(text).find(L"Can't save") == 0) {
        Seen.text = text;
        Seen.owner = GetWindow(box, GW_OWNER);
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST(SaveFailure, ARefusedRegistryWriteIsSaidAndTheSettingsStayInForce)
{
    testsupport::DeleteKeyTree(kKey);
    testsupport::CreateKey(kKey);
    for (int i = 0; i < 5; ++i)
        testsupport::SetString(kKey, kSettingNames[i], kDefaultSettingTexts[i]);
    hInstance = GetModuleHandleW(nullptr);
    hwndSettings = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_SETTINGS), nullptr, SettingsDlgProc, 0);
    hwndMain = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_ABOUT), nullptr, MainDlgProc, 0);
    ASSERT_TRUE(hwndSettings && hwndMain);

    SettingsRecord chosen;
    chosen.Modifiers = MOD_CONTROL | MOD_ALT;
    {
        testsupport::Replaced refuse(System.regSetValue, RefuseWrite);
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadAndCloseBox);
        ApplySettings(chosen, StartChoice{false, false});
        KillTimer(nullptr, timer);
    }

    EXPECT_EQ(Seen.text, L"Can't save the settings. They stay in force until Tessivo ends.\n\n"
                         L"HKEY_CURRENT_USER\\Software\\Orvandel\\Tessivo\n\n"
                         L"Windows refused to write KeyboardLayout, Modifiers, EmulateSnap, EmulateQuickLink, "
                         L"ColorScheme, ExtraMoves, ExcludedPrograms, StepAsideForFullScreen, FillCell, "
                         L"PlaceAtPointer, PointerFollows, Language.");
    EXPECT_EQ(Seen.owner, hwndSettings);
    EXPECT_EQ(Settings.Modifiers, static_cast<uint32_t>(MOD_CONTROL | MOD_ALT)) << "in force for the run";
    EXPECT_EQ(testsupport::GetString(kKey, L"Modifiers"), L"10") << "nothing was written";

    DestroyWindow(hwndMain);
    DestroyWindow(hwndSettings);
    hwndMain = hwndSettings = nullptr;
    testsupport::DeleteKeyTree(kKey);
}

}  // namespace
