#pragma once
// "Start with Windows" for every copy, installed, portable or Scoop's: the
// shortcut the installer makes in the user's Startup folder, with the same
// name, the quiet "logon" argument, and the folder to start in that finds
// this copy's settings. The shortcut is the state; nothing is stored.
#include <cstddef>

constexpr size_t kShortcutPlaceChars = 300;

// Whether the Startup folder holds the shortcut and it starts this copy
// with "logon".
bool StartupShortcutIsOurs();

// Whether another shortcut stands where this copy's goes: one that starts
// another copy, or this one otherwise than quietly at logon. szTarget then
// names the program it starts. (A file there that is no shortcut is
// simply replaced.)
bool StartupShortcutOfAnother(wchar_t (&szTarget)[kShortcutPlaceChars]);

// Why making or removing the shortcut failed.
enum class ShortcutFailure {
    None,
    NoFolder,      // the shell could neither give nor create the Startup folder
    NotWritten,    // the shortcut could not be saved there
    ReadBackWrong, // saved, but read back it does not start this copy: removed again
    NotRemoved,    // this copy's shortcut could not be deleted
};

// Makes the shortcut start this copy, or removes it where it starts this
// copy with "logon" (any other is left alone). False when that failed;
// szPlace then names the shortcut's path (where the folder is missing, the
// path it would have), and why, where given, says why.
bool SetStartupShortcut(bool wanted, wchar_t (&szPlace)[kShortcutPlaceChars], ShortcutFailure* why = nullptr);
