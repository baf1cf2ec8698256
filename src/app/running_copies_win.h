#pragma once
// The other running copies of the program: found by their main window and
// the program file of its process, asked to close, and waited for; and the
// two messages that reach this copy from processes Windows' message
// isolation would otherwise keep out.
#include <windows.h>

#include "common/handles_win.h"

// How long a closing copy may take to let go of its hot keys.
constexpr DWORD kCloseWaitMs = 5000;

class RunningCopies {
public:
    // Registers "Tessivo.Close", finds the running copies and asks each to
    // quit. Only their windows are asked: a window of another program that
    // merely looks like ours is neither sent the request nor waited for.
    // Called again, it asks only copies not asked yet; stillAsking, where
    // given, is asked after each copy is found and before it is asked, and
    // false leaves it alone.
    void Close(bool (*stillAsking)(void* context) = nullptr, void* context = nullptr);
    // Waits, bounded, until every copy asked has ended and let go of its keys.
    void WaitUntilEnded() const;

private:
    OwnedHandle processes_[MAXIMUM_WAIT_OBJECTS];
    DWORD processIds_[MAXIMUM_WAIT_OBJECTS] = {};
    DWORD count_ = 0;
};

// The main window of a running copy, found as Close finds them, and its
// process; null when no copy runs. Nothing is sent to it.
HWND FindRunningCopy(DWORD* processId);

// Lets "Tessivo.Close" (from a copy, the installer or the uninstaller) and
// "TaskbarCreated" (from Explorer) reach hwnd from a process of a lower
// integrity level, as when this copy runs as administrator; nothing else.
void AllowCopyAndShellMessages(HWND hwnd);

