#pragma once
// The Win+X menu of system tools and the commands it starts.
#include <windows.h>

// Menu resource loaded once for the run; its popup 0 is the menu; null
// when loading it failed.
extern HMENU hQuickLinkMenu;
void LoadQuickLinkMenu();
void FreeQuickLinkMenu();

// At the bottom of the monitor of hwndFront, the window the keys act on;
// of the primary monitor when it is null or stands on none.
void ShowQuickLinkMenu(HWND hwndFront);
void RunQuickLinkCommand(WORD id);
