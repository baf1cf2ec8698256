#pragma once
// "Start with Windows" for every copy, installed, portable or Scoop's: the
// shortcut the installer makes in the user's Startup folder, with the same
// name, the quiet "logon" argument, and the folder to start in that finds
// this copy's settings. The shortcut is the state; nothing is stored.
#include <cstddef>

constexpr size_t kShortcutPlaceChars = 300;

// Whether the Startup folder holds the shortcut and it starts this copy.
bool StartupShortcutIsOurs();

// Makes the shortcut start this copy, or removes it where it starts this
// copy (one to another copy is left alone). False when that failed;
// szPlace then names the shortcut's path.
bool SetStartupShortcut(bool wanted, wchar_t (&szPlace)[kShortcutPlaceChars]);
