#pragma once
// What the placement keys and the undo key do to the window in front:
// sample it and its monitor, decide (placement/placement.h), then move it
// once; the undo key puts it back.
#include <windows.h>

enum class KeyOutcome {
    Done,
    // The system refused to move or show the window because its program
    // runs with higher rights.
    RefusedForRights,
};

// A placement key (IsPlacementKey) pressed.
KeyOutcome PlaceForegroundWindow(int id);
// The undo key pressed: the window in front goes back to where it stood
// before Tessivo's last move of it, wherever the user has dragged it since.
void UndoForegroundMove();
// Whether a window, or a window of the thread, belongs to another thread
// than this one: such a window takes the asynchronous calls, so that a hung
// program cannot hold this one.
bool IsOtherThread(DWORD threadId);
bool IsOtherThreads(HWND hwnd);
// The window the keys act on: the one in front, unless that is the desktop
// or a taskbar; null when there is none.
HWND WindowInFront();

// Loads, once the program runs, what the first key would otherwise wait
// for: dwmapi, from the system folder.
constexpr UINT WM_PREPAREKEYS = WM_APP + 101;
void PrepareKeyPath();

