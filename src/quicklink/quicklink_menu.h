#pragma once
// The Win+X menu of system tools and the commands it starts.
#include <windows.h>

// Menu resource loaded once for the run; its popup 0 is the menu. A test
// may replace it.
extern HMENU hQuickLinkMenu;
void LoadQuickLinkMenu();
void FreeQuickLinkMenu();

// monitorInfo: the foreground window's monitor, or null when it has none.
void ShowQuickLinkMenu(const MONITORINFO* monitorInfo);
void RunQuickLinkCommand(WORD id);
