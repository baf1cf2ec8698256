#pragma once
// Holding and releasing the system-wide hot keys on the main window.
#include <windows.h>

#include "common/settings_record.h"
#include "hotkeys/hotkey_set.h"

// Fills the key tables once, before the first registration.
void InitHotKeyTables();
// The keys a settings record holds on this Windows.
HotKeySet HotKeysFor(const SettingsRecord& record);
// Registers the set the shared settings and the Windows generation select and
// remembers it. Every key is attempted; one message (owned by hwnd) however
// many fail.
void RegisterHotKeys(HWND hwnd);
// Releases exactly the set the last RegisterHotKeys attempted.
void UnregisterHotKeys(HWND hwnd);
