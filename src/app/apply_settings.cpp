#include "app/apply_settings.h"

#include "common/globals.h"
#include "hotkeys/hotkey_registration.h"
#include "settings/settings_store.h"
#include "tray/tray_icon.h"

void ApplySettings(const SettingsRecord& confirmed)
{
    UnregisterHotKeys(hwndMain);
    Settings = confirmed;
    SaveSettings();
    RegisterHotKeys(hwndMain);
    UpdateTrayTip();
    SetTrayIcon(hwndMain, Settings.ColorScheme);
}
