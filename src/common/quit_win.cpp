/*
 * Ends the calling thread's menu, then posts a quit with exit code 0.
 */
#include "common/quit_win.h"

#include <windows.h>

void RequestQuit()
{
    EndMenu();
    PostQuitMessage(0);
}
