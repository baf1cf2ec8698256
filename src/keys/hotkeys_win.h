#pragma once
// Holding and releasing the system-wide hot keys on the main window.
#include <windows.h>

#include "keys/hotkeys.h"
#include "settings/settings_record.h"

// The keys a settings record holds on this Windows.
HotKeySet HotKeysFor(const SettingsRecord& record);
// Registers the set the shared settings and the Windows generation select on
// hwnd and remembers it. Every key is attempted; one message however many
// fail, owned by hwndMessageOwner (the main window at start-up, Settings
// when it is confirmed), which waits for it.
void RegisterHotKeys(HWND hwnd, HWND hwndMessageOwner);
// The same without a message, for keys taken back after they stepped aside
// for another program: true when keys were missing that no registration has
// named yet; their names follow in newlyMissing, each after a line break.
bool RetakeHotKeys(HWND hwnd, wchar_t* newlyMissing, size_t cchNewlyMissing);
// Whether the last registration holds the key of this identifier.
bool HotKeyHeld(int id);
// Whether it holds every key it attempted.
bool AllHotKeysHeld();
// Releases exactly the set the last RegisterHotKeys attempted.
void UnregisterHotKeys(HWND hwnd);
