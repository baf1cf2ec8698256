#pragma once
// The settings as the whole program sees them; the settings store loads
// and saves this record, the Settings dialog edits it.
#include <cstdint>

struct SettingsRecord {
    uint32_t KeyboardLayout = 0;   // 0 numeric keypad, 1 laptop
    uint32_t Modifiers = 0x000A;   // MOD_CONTROL | MOD_WIN: Ctrl+Windows
    bool EmulateSnap = false;
    bool EmulateQuickLink = true;
    uint32_t ColorScheme = 0;      // 0 black, 1 gray, 2 white
    uint32_t ExtraMoves = 1;       // the undo key and the walk to the next monitor; 0 off
};
