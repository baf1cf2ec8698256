#pragma once
// Start-up decisions that depend only on what the system reports.
#include <cstdint>

enum class LaunchCommand {
    Normal,        // any other text, or none
    CloseOnly,     // "x": close the running copy and end
    ShowSettings,  // "c": normal start, then per-generation defaults and the Settings dialog
};

// The argument text of a full command line: what follows the program name
// (quoted or not) and the blanks behind it. Bytes above 0x7F are text, never
// blanks, whatever the signedness of char.
const char* ArgumentsOf(const char* pszCommandLine);

// pszArgs is the argument text the entry point receives (may be null).
// Blanks before the letter do not count; only an exact lower-case letter does.
LaunchCommand ClassifyCommandLine(const char* pszArgs);

// 1 XP/Server 2003 (5.1 and later 5.x), 2 Vista (6.0), 3 Windows 7 (6.1),
// 4 Windows 8 (6.2, and every later version without a supported-OS manifest), 0 other.
uint32_t ClassifyWindowsVersion(uint32_t major, uint32_t minor);

// The AC line status of GetSystemPowerStatus: only 0 (off line) and 1 (on line) are known.
bool IsPowerStatusKnown(uint8_t acLineStatus);

// The emulation defaults that "c" puts into memory; generation 0 keeps the flags.
void ApplyGenerationDefaults(uint32_t generation, bool& emulateSnap, bool& emulateQuickLink);
