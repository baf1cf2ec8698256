#pragma once
#include <windows.h>

// pmi: the foreground window's monitor, or null when it has none.
void ShowQuickLinkMenu(const MONITORINFO* pmi);
void RunQuickLinkCommand(WORD wId);
