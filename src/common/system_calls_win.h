#pragma once
// The system calls the tests replace, in one place. The program makes them
// through System; its members start as the system's own, or as a forwarder
// to a call looked up at run time. A test replaces a member while it runs
// and puts it back, to see what Wine cannot show: a refused move or show,
// a request the shell ignores, a refused registry write, another keyboard
// layout, high contrast, the message filter.
#include <windows.h>
#include <shellapi.h>

#include <cstdint>

// The calls that open the message filter: per window (Windows 7 on) and per
// process (Vista); null where the system has none.
struct MessageFilterCalls {
    decltype(&ChangeWindowMessageFilterEx) perWindow;
    decltype(&ChangeWindowMessageFilter) perProcess;
};

struct SystemCalls {
    decltype(&SetWindowPos) setWindowPos;
    decltype(&ShowWindowAsync) showWindowAsync;
    decltype(&Shell_NotifyIconW) notifyIcon;
    decltype(&RegSetValueExW) regSetValue;
    // The character a key types with these modifiers on the keyboard layout
    // in use (ToUnicodeEx); false when it types none.
    bool (*keyTypes)(uint32_t vk, uint32_t modifiers, wchar_t (&typed)[4]);
    // Whether high contrast is on, asked when the About link's colours are
    // read afresh.
    bool (*highContrastOn)();
    MessageFilterCalls (*messageFilterCalls)();
    // How a command reaches the running copy; a test makes it fail as the
    // system's message isolation does.
    decltype(&SendMessageTimeoutW) sendMessageTimeout;
};

extern SystemCalls System;
