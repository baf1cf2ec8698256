/*
 * Ends the calling thread's active menu before queuing its quit message.
 */
#include "common/quit.h"

#include <windows.h>

void RequestQuit()
{
    EndMenu();
    PostQuitMessage(0);
}
