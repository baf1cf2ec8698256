#include "app/apply_settings_win.h"

#include "stepaside/step_aside_win.h"

#include "common/globals_win.h"
#include "common/text.h"
#include "common/user_text_win.h"
#include "keys/hotkeys_win.h"
#include "keys/key_clashes_win.h"
#include "res/resource.h"
#include "settings/logon_task_win.h"
#include "settings/stored_settings_win.h"
#include "tray/tray_win.h"

namespace {

constexpr size_t kSaveFailureChars = 400;

// A choice that is lost at the next start must not look saved.
void ReportFailure(UINT what, const wchar_t* place)
{
    wchar_t szMessage[kSaveFailureChars];
    LoadUserText(what, szMessage, kSaveFailureChars);
    AppendText(szMessage, kSaveFailureChars, L"\n\n");
    AppendText(szMessage, kSaveFailureChars, place);
    ShowUserMessage(hwndSettings, szMessage, MB_ICONWARNING | MB_OK);
}

}  // namespace

bool ApplySettings(const SettingsRecord& confirmed, StartChoice startAtLogon)
{
    if (!ConfirmKeyClashes(hwndSettings, confirmed))
        return false;
    UnregisterHotKeys(hwndMain);
    Settings = confirmed;
    wchar_t szPlace[kSettingsPlaceChars] = L"";
    const bool saved = SaveSettings(szPlace);
    // Stepped aside (paused, or for the program in front): stored now, held later.
    if (!KeysSteppedAside())
        RegisterHotKeys(hwndMain, hwndSettings);
    UpdateTrayTip();
    SetTrayIcon(hwndMain, Settings.ColorScheme);
    OnSettingsApplied();
    if (!saved)
        ReportFailure(IDS_SAVE_FAILED, szPlace);
    // After the save: the shortcut or the task starts where the settings
    // now are.
    ApplyStartAtLogon(hwndSettings, startAtLogon, true);
    return true;
}
