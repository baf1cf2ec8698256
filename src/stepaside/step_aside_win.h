#pragma once
// The hot keys step aside: all of them while paused (from the tray menu,
// never at a new start), while the window in front belongs to a program of
// the ExcludedPrograms list, and while a full-screen window is in front;
// that program then gets them. When is decided in stepaside/step_aside.h.

// After start-up: watches which window comes to the front, and how the one
// in front changes, while the list has names or full-screen windows count,
// and judges the one in front now.
void StartSteppingAside();
void StopSteppingAside();

// The tray menu's item: lets go of every key, or takes them back and says
// which of them another program took meanwhile.
void TogglePause();

// Whether the keys stand aside now; new settings are then only stored.
bool KeysSteppedAside();

// New settings are in force: the watch follows them, and the window in
// front is judged by them.
void OnSettingsApplied();
