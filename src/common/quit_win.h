#pragma once
// The one way the program is asked to end: the tenth grid key, the tray
// menu's Exit, a newer copy's "Tessivo.Close" and a sent WM_QUIT. A pop-up
// menu's modal loop only looks at input, so a quit posted while a menu is
// open would wait for the user to close it; the menu is ended first.
void RequestQuit();
