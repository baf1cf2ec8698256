#pragma once
// Which program a window belongs to, by the file its process runs.
#include <windows.h>

#include "common/handles_win.h"

constexpr DWORD kImagePathChars = 1024;

// The program file of the process, as a full path (or, on XP, a device
// path): only its last part is looked at.
bool ImagePathOf(HANDLE hProcess, wchar_t (&szPath)[kImagePathChars]);

// The process opened to be named, with extraAccess besides. Across
// integrity levels only the limited query is granted; XP knows only the
// full one.
OwnedHandle OpenToName(DWORD processId, DWORD extraAccess = 0);

// The program file of the window's process. A Store app's frame belongs to
// the process that draws every such frame; its own program is that of the
// child window another process made inside it.
bool ProgramOfWindow(HWND hwnd, wchar_t (&szPath)[kImagePathChars]);
// The same for a window whose process the caller knows already;
// wholeProcess: whether the answer holds for every window of that process
// (all but the frames of Store apps).
bool ProgramOfWindow(HWND hwnd, DWORD processId, wchar_t (&szPath)[kImagePathChars], bool* wholeProcess);
