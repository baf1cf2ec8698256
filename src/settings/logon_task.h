#pragma once
// Starting as administrator at logon. A Startup shortcut cannot start an
// elevated program without a prompt at every logon, so that choice is a
// Task Scheduler task instead: a logon trigger for the signed-in user, run
// with highest privileges as that user. While the task exists the Startup
// shortcut is gone, so the program starts once. These are the decisions;
// logon_task_win.cpp makes the calls.
#include <cstddef>
#include <cstdint>

// The task of the program's name for this user, as the scheduler holds it.
enum class LogonTask {
    None,
    Here,       // it starts this copy
    Elsewhere,  // it starts another program: another copy's, left alone
};

// What starts this copy at logon now.
struct StartAtLogon {
    LogonTask task;
    bool shortcut;  // the Startup folder's shortcut starts this copy
};

// What the two check boxes say: "Start with Windows" and, under it,
// "as administrator".
struct StartChoice {
    bool start;
    bool admin;
};

// The boxes as the state is: the task is a start with Windows too.
StartChoice ShownChoice(StartAtLogon now);

// What a confirmed choice must do, in this order: register the task, then
// remove the shortcut; or write the shortcut, then remove the task; so
// that a failure half-way can be undone and at no time does nothing start
// the program where something did.
struct StartPlan {
    bool refused;         // the task's name is taken by another copy's: nothing is done
    bool needsElevation;  // the task must change and only an administrator may
    bool registerTask;
    bool removeTask;
    bool writeShortcut;
    bool removeShortcut;
};

StartPlan PlanStartAtLogon(StartAtLogon now, StartChoice wanted, bool elevated);

// Which task a registered one is, from the program its action starts
// (null or empty: none; a quoted path counts without its quotes) and this
// copy's own file, compared as Windows compares paths' ASCII letters.
LogonTask ClassifyLogonTask(bool found, const wchar_t* actionPath, const wchar_t* ownPath);

// Why a call of the Task Scheduler failed, from its HRESULT.
enum class TaskFailure { NoScheduler, NoService, AccessDenied, Other };
TaskFailure ClassifyTaskError(uint32_t hresult);

// The HRESULTs ClassifyTaskError knows, as the system's headers have them
// (logon_task_win.cpp ties them).
constexpr uint32_t kClassNotRegistered = 0x80040154;    // REGDB_E_CLASSNOTREG: no Task Scheduler 2.0
constexpr uint32_t kSchedulerNotRunning = 0x80041315;   // SCHED_E_SERVICE_NOT_RUNNING
constexpr uint32_t kServiceDisabled = 0x80070422;       // ERROR_SERVICE_DISABLED
constexpr uint32_t kServiceNotActive = 0x80070426;      // ERROR_SERVICE_NOT_ACTIVE
constexpr uint32_t kRpcUnavailable = 0x800706BA;        // RPC_S_SERVER_UNAVAILABLE
constexpr uint32_t kAccessDenied = 0x80070005;          // E_ACCESSDENIED

// The task's name: the program's, then the user's account with the
// domain's backslash made a dash (a backslash would name a folder), as
// "Tessivo (PC-anna)". False when it does not fit.
constexpr size_t kTaskNameChars = 300;
bool BuildLogonTaskName(const wchar_t* program, const wchar_t* user, wchar_t* name, size_t cchName);

// What the task holds. The user is the signed-in user ("DOMAIN\name"),
// not whoever approved the elevation; the action is this exe with the
// logon argument, started in the folder whose settings it uses.
struct LogonTaskFields {
    const wchar_t* user;
    const wchar_t* exe;
    const wchar_t* argument;
    const wchar_t* folder;
};

// The fixed parts of the definition, each a trap of the scheduler's own
// defaults: no start on battery and a stop when unplugged, a 72-hour time
// limit, below-normal priority 7 (hot keys lag), a second instance.
constexpr wchar_t kTaskDelay[] = L"PT5S";      // the desktop settles first
constexpr wchar_t kTaskTimeLimit[] = L"PT0S";  // none
constexpr int kTaskPriority = 4;               // normal, as a program started by hand

// The task's XML, every field's text escaped. False when it does not fit.
constexpr size_t kTaskXmlChars = 6000;
bool BuildLogonTaskXml(const LogonTaskFields& fields, wchar_t* xml, size_t cchXml);

// The argument an elevated copy is started with to carry out a choice
// ("at-logon task|shortcut|none"), and its reading from a command line's
// argument text; false when the text is no such request.
constexpr size_t kStartChoiceArgumentChars = 32;
bool BuildStartChoiceArgument(StartChoice choice, wchar_t* argument, size_t cchArgument);
bool ReadStartChoiceArgument(const char* args, StartChoice& choice);
