#pragma once
// The keypad's fill keys, taken from the keys as they arrive through a
// low-level keyboard hook (keys/keypad_fill.h says why): each chord reaches
// the target window as the WM_HOTKEY of its fill key, and the key goes no
// further, as a hot key's would not.
#include <windows.h>

#include <cstdint>

// True when the hook is in place; holding again replaces the modifiers.
bool HoldKeypadFillKeys(HWND hwndTarget, uint32_t modifiers);
void ReleaseKeypadFillKeys();
