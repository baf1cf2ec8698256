#pragma once
// The sixteen Quick Link commands as data: what to start and how, per
// Windows generation. Tools are named by folder and file so that the Win32
// side starts the system's own copy by full path, never one found in the
// current or working directory.
#include <cstddef>
#include <cstdint>

#include "res/resource.h"

enum class QuickLinkStart {
    Shell,             // ShellExecuteW with no owner and the default verb
    ShellDesktopOwner, // the same, owned by the desktop window
    RunAsAdmin,        // ShellExecuteExW with the "runas" verb
    TaskbarRequest,    // WM_COMMAND to Explorer's taskbar window
};

enum class QuickLinkFolder {
    None,      // no folder: a protocol, or no working directory
    System32,  // the system folder
    Windows,   // the Windows folder
    Home,      // the user's home folder (working directory only)
};

struct QuickLinkCommand {
    QuickLinkStart start;
    QuickLinkFolder fileFolder;   // where the file lives; None leaves it as written
    const wchar_t* file;          // null for taskbar requests
    const wchar_t* parameters;    // null for none
    QuickLinkFolder directory;    // the working directory
    uint32_t taskbarCommand;      // 420 Task Manager, 419 Desktop
};

// The menu's command identifiers, in menu order.
constexpr uint32_t kQuickLinkFirst = ID_QL_PROGRAMS;
constexpr uint32_t kQuickLinkLast = ID_QL_DESKTOP;
constexpr uint32_t kQuickLinkMobilityCenter = ID_QL_MOBILITY;

// Windows XP and Server 2003 (generation 1) take older routes for some tools.
bool LookupQuickLinkCommand(uint32_t id, uint32_t generation, QuickLinkCommand* command);

// Joins folder and file with one backslash; false (and empty text) when the
// result does not fit.
bool JoinPath(wchar_t* out, size_t cchOut, const wchar_t* folder, const wchar_t* file);

// A home folder expansion the Command Prompt can start in: the expansion
// succeeded (needed is the character count the call reported, 0 on failure),
// fit the buffer, and left no variable unexpanded.
bool IsUsableExpansion(const wchar_t* expanded, uint32_t needed, size_t cchBuffer);
