#include "app/apply_settings_win.h"

#include "stepaside/step_aside_win.h"

#include "common/globals_win.h"
#include "common/text.h"
#include "common/user_text_win.h"
#include "keys/hotkeys_win.h"
#include "keys/key_clashes_win.h"
#include "res/resource.h"
#include "settings/startup_shortcut_win.h"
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

bool ApplySettings(const SettingsRecord& confirmed, bool startWithWindows)
{
    if (!ConfirmKeyClashes(hwndSettings, confirmed))
        return false;
    UnregisterHotKeys(hwndMain);
    Settings = confirmed;
    wchar_t szPlace[kSettingsPlaceChars] = L"";
    const bool saved = SaveSettings(szPlace);
    // Paused, or left to a program in front: stored now, held later.
    if (!KeysAside())
        RegisterHotKeys(hwndMain, hwndSettings);
    UpdateTrayTip();
    SetTrayIcon(hwndMain, Settings.ColorScheme);
    OnSettingsApplied();
    if (!saved)
        ReportFailure(IDS_SAVE_FAILED, szPlace);
    // After the save: the shortcut starts where the settings now are.
    wchar_t szShortcut[kShortcutPlaceChars] = L"";
    if (startWithWindows != StartupShortcutIsOurs() && !SetStartupShortcut(startWithWindows, szShortcut))
        ReportFailure(startWithWindows ? IDS_SHORTCUT_NOT_MADE : IDS_SHORTCUT_NOT_REMOVED, szShortcut);
    return true;
}
