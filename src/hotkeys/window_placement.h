#pragma once

// Everything a WM_HOTKEY does: sample the foreground window and its monitor,
// run the branch for the identifier, then move the window once.
void HandleHotKey(int id);
