#pragma once
// The program's own file, read into one size of buffer wherever it is
// needed: the copies running, the INI beside the program, the Startup
// shortcut's target.
#include <windows.h>

// A path as long as the shell's links and the older Windows' file calls take.
constexpr DWORD kOwnPathChars = MAX_PATH;

// False, with szPath empty, where the system cannot name it or it is longer.
bool ReadOwnPath(wchar_t (&szPath)[kOwnPathChars]);
