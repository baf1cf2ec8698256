#pragma once
// What a screen reader hears of the About box's link: a link, named by its
// address, whose default action follows it. The system's own object for the
// label answers everything else.
#include <windows.h>

// The answer to WM_GETOBJECT sent to the label; 0 leaves it to the system.
LRESULT AnswerLinkObjectRequest(HWND hLabel, WPARAM wParam, LPARAM lParam);
