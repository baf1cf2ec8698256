#pragma once
// The program's icon at the sizes the shell draws it.
#include <windows.h>

// Icon group id at the small-icon size (tray, caption) or the large one
// (Alt+Tab) of the current scale: comctl32's metric loader (from Vista on)
// reduces a larger image where none has that size. The caller owns it.
HICON LoadShellIcon(WORD id, bool large);

// The program's icon, big and small, for a dialog's caption, taskbar button
// and Alt+Tab. The icons live for the run.
void GiveDialogIcons(HWND hwnd);
