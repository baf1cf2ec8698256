#pragma once
// The hot keys step aside when the user asks: all of them while paused
// (from the tray menu, never at a new start), and while the window in front
// belongs to a program of the ExcludedPrograms list, which then gets them.

// After start-up: watches which window comes to the front while the list
// has names, and judges the one in front now.
void StartSteppingAside();
void StopSteppingAside();

// The tray menu's item: lets go of every key, or takes them back and says
// which of them another program took meanwhile.
void TogglePause();

// Whether the keys are let go now; new settings are then only stored.
bool KeysAside();
// Whether the user paused the keys (the tray menu's item is checked).
bool KeysPaused();

// New settings are in force: the watch follows the list, and the window in
// front is judged by it.
void OnSettingsApplied();
