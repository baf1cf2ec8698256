#pragma once
// What a hot key does to the window in front: sample it and its monitor,
// decide (placement/placement.h), then move it once; the undo key puts it
// back. Win+X opens its menu from here, at the window's monitor.
#include <windows.h>

enum class KeyOutcome {
    Done,
    // The system refused to move or show the window because its program
    // runs with higher rights.
    RefusedForRights,
};

KeyOutcome PlaceForegroundWindow(int id);

// Loads, once the program runs, what the first key would otherwise wait
// for: dwmapi, from the system folder.
constexpr UINT WM_PREPAREKEYS = WM_APP + 101;
void PrepareKeyPath();

