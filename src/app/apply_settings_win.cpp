#include "app/apply_settings_win.h"

#include "stepaside/step_aside_win.h"

#include "common/globals_win.h"
#include "common/text.h"
#include "keys/hotkeys_win.h"
#include "keys/key_clashes_win.h"
#include "settings/startup_shortcut_win.h"
#include "settings/stored_settings_win.h"
#include "tray/tray_win.h"

namespace {

constexpr size_t kSaveFailureChars = 400;

// A choice that is lost at the next start must not look saved.
void ReportFailure(const wchar_t* what, const wchar_t* place)
{
    wchar_t szMessage[kSaveFailureChars];
    CopyText(szMessage, kSaveFailureChars, what);
    AppendText(szMessage, kSaveFailureChars, L"\n\n");
    AppendText(szMessage, kSaveFailureChars, place);
    MessageBoxW(hwndSettings, szMessage, L"Tessivo", MB_ICONWARNING | MB_OK);
}

}  // namespace

bool ApplySettings(const SettingsRecord& confirmed, bool startWithWindows)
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
        ReportFailure(L"Can't save the settings. They stay in force until Tessivo ends.", szPlace);
    // After the save: the shortcut starts where the settings now are.
    wchar_t szShortcut[kShortcutPlaceChars] = L"";
    if (startWithWindows != StartupShortcutIsOurs() && !SetStartupShortcut(startWithWindows, szShortcut))
        ReportFailure(startWithWindows ? L"Can't make the shortcut that starts Tessivo with Windows."
                                       : L"Can't remove the shortcut that starts Tessivo with Windows.",
                      szShortcut);
    return true;
}
