#pragma once
// Start as administrator at logon: the task in the Task Scheduler's root
// folder, registered through its COM interface, and the Startup shortcut
// kept in step with it (settings/logon_task.h has the decisions).
#include <windows.h>

#include "common/own_path_win.h"
#include "settings/logon_task.h"

// The scheduler's calls, and the elevation, which a test replaces to record
// them and to see what Wine's scheduler and its always-elevated token never
// show. The scheduler's answer their HRESULT.
struct LogonTaskCalls {
    // The program the task of this name starts (empty: none);
    // HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) where there is no such task.
    HRESULT (*read)(const wchar_t* name, wchar_t (&szProgram)[kOwnPathChars]);
    // Registers the definition under the name, or replaces the task of it,
    // for the user named (the one its principal names).
    HRESULT (*registerXml)(const wchar_t* name, const wchar_t* xml, const wchar_t* user);
    HRESULT (*remove)(const wchar_t* name);
    // Whether this process runs elevated (an administrator's full token).
    bool (*runsElevated)();
    // Starts this exe as administrator (ShellExecuteEx, "runas") with the
    // arguments, in this copy's current folder, where its settings are
    // found; waits for it where exitCode is given. False when it did not
    // start (the prompt refused).
    bool (*startElevated)(HWND hwndOwner, const wchar_t* arguments, DWORD* exitCode);
};

extern LogonTaskCalls LogonCalls;

// The user who is signed in at this desktop, "DOMAIN\name": the owner of
// the shell, which an elevation by another administrator's account does
// not change; this process's own user where there is no shell.
bool InteractiveUser(wchar_t (&szUser)[kTaskNameChars]);

// What starts this copy at logon now. A task that cannot be read counts
// as none.
StartAtLogon ReadStartAtLogon();

// Carries out a confirmed choice: the task registered or removed and the
// shortcut with it, or nothing at all where a step fails, with a message
// owned by hwndOwner that names the cause. Where the task must change and
// this copy is not elevated, offers (when offerRestart) to start Tessivo
// as administrator to carry the choice out.
void ApplyStartAtLogon(HWND hwndOwner, StartChoice wanted, bool offerRestart);

// The uninstaller's: removes the task of this user's name where it starts
// this copy, as administrator if it must. Answers the exit code: 0 when no
// such task is left.
int RemoveOwnLogonTask();

// Lets go of the scheduler's connection, which is kept for the run; before
// COM ends.
void ReleaseTaskScheduler();
