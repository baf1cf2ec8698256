#pragma once
// Start-up decisions that depend only on what the system reports.
#include <cstdint>

#include "res/shared_names.h"

enum class LaunchCommand {
    Normal,        // any other text, or none
    CloseOnly,     // "x": close the running copy and end
    ShowSettings,  // "c": normal start, then per-generation defaults and the Settings dialog
    AtLogon,       // "logon", as the Startup shortcut passes it: a normal start that shows no balloon
    RemoveStartup, // "remove-startup": remove this copy's Startup shortcut and end, starting nothing
};

// The word the Startup shortcut passes; it starts with neither "x" nor "c".
constexpr char kAtLogonWord[] = TESSIVO_LOGON_ARGUMENT;
// The word a package manager's uninstall script passes before it deletes a
// portable copy's folder.
constexpr char kRemoveStartupWord[] = "remove-startup";

// The argument text of a full command line: what follows the program name
// (quoted or not) and the blanks behind it. Bytes above 0x7F are text, never
// blanks, whatever the signedness of char.
const char* ArgumentsOf(const char* commandLine);

// args is the argument text (may be null). Blanks before the letter do not
// count; only an exact lower-case "x" or "c" does, and "logon" and
// "remove-startup" only as words of their own, in any case ("Logon", "LOGON").
LaunchCommand ClassifyCommandLine(const char* args);

// Whether a process's program file (a full or a device path) is a copy of
// Tessivo: named tessivo.exe, or named as this copy's own file (a renamed
// copy closes its own kind), without regard to ASCII case.
bool IsCopyOfTessivo(const wchar_t* imagePath, const wchar_t* ownPath);

// The AC line status of GetSystemPowerStatus: only 0 (off line) and 1 (on line) are known.
bool IsPowerStatusKnown(uint8_t acLineStatus);
