#pragma once
// What a WM_HOTKEY does: sample the foreground window and its monitor, run
// the branch for the identifier (the Quick Link menu for Win+X), then move
// the window once.
void HandleHotKey(int id);
