#pragma once
// The warning of keys that Windows itself uses or that type a character,
// given before new settings are applied.
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "settings/settings_record.h"

// The record's keys that Windows uses on this generation or that type a
// character on this layout; at most the size of a key set.
struct KeyClash;
size_t FindKeyClashes(const SettingsRecord& record, KeyClash* clashes);

// Names each clash of the record's keys that the settings in force do not
// have already, in a message box owned by hwnd; true when there is none or
// the user wants the settings applied anyway, false to go back to the dialog.
bool ConfirmKeyClashes(HWND hwnd, const SettingsRecord& record);
