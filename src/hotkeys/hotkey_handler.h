#pragma once
// What a WM_HOTKEY does: sample the foreground window and its monitor, run
// the branch for the identifier (the Quick Link menu for Win+X), then move
// the window once.
#include <windows.h>

// True when the system refused to move or show the window because its
// program runs with higher rights.
bool HandleHotKey(int id);

// Loads, once the program runs, what the first key would otherwise wait
// for: dwmapi, from the system folder.
constexpr UINT WM_PREPAREKEYS = WM_APP + 101;
void PrepareKeyPath();

