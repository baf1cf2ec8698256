/*
 * Reads and changes what starts the program at logon, using the Task Scheduler's COM interfaces
 * and the Startup shortcut. The public functions first find the signed-in user, build the task's
 * name from that account and read the task; ApplyStartAtLogon then has the change planned and
 * carries it out, undoing a first step when the second fails. Scheduler and elevation steps are
 * called through the LogonCalls table. The scheduler functions share one connection, kept in
 * Service, which is made on demand and has to be released while COM is still running.
 */
#include "settings/logon_task_win.h"

#include <windows.h>
#include <shellapi.h>
#include <taskschd.h>

#include "common/com_apartment_win.h"
#include "common/handles_win.h"
#include "common/late_bound_win.h"
#include "common/text.h"
#include "common/user_text_win.h"
#include "res/resource.h"
#include "res/shared_names.h"
#include "settings/startup_shortcut_win.h"
#include "settings/stored_settings_win.h"

static_assert(kClassNotRegistered == static_cast<uint32_t>(REGDB_E_CLASSNOTREG), "REGDB_E_CLASSNOTREG");
static_assert(kSchedulerNotRunning == static_cast<uint32_t>(SCHED_E_SERVICE_NOT_RUNNING), "not running");
static_assert(kServiceDisabled == static_cast<uint32_t>(HRESULT_FROM_WIN32(ERROR_SERVICE_DISABLED)), "disabled");
static_assert(kServiceNotActive == static_cast<uint32_t>(HRESULT_FROM_WIN32(ERROR_SERVICE_NOT_ACTIVE)), "inactive");
static_assert(kRpcUnavailable == static_cast<uint32_t>(HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE)), "RPC");
static_assert(kAccessDenied == static_cast<uint32_t>(E_ACCESSDENIED), "E_ACCESSDENIED");

namespace {

// CLSID_TaskScheduler: the SDK gives it in a library of its own, which
// the program does not link.
const CLSID kTaskSchedulerClass = {0x0f87369f, 0xa4e5, 0x4cfc, {0xbd, 0x3e, 0x73, 0xe6, 0x15, 0x45, 0x72, 0xdd}};
// What looking up a task gives when there is none of that name; ReadOwnTask turns it into a
// successful read with no task.
const HRESULT kNoSuchTask = HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);

// A BSTR the call that takes it borrows.
class Bstr {
public:
    explicit Bstr(const wchar_t* text)
    {
        const auto alloc = LateBound::SysAllocString();
        // The string stays null when the function cannot be had or the allocation fails, and get()
        // then returns null.
        b_ = alloc != nullptr ? alloc(text) : nullptr;
    }
    Bstr() = default;
    ~Bstr()
    {
        if (b_ != nullptr)
            if (const auto release = LateBound::SysFreeString())
                release(b_);
    }
    // A copy would free the same string a second time.
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    BSTR get() const { return b_; }
    // For a call that hands back a string, which this object then frees. Use it only on an empty
    // Bstr: a string already held would be overwritten and never freed.
    BSTR* out() { return &b_; }

private:
    BSTR b_ = nullptr;
};

// Stands for an argument that is left out of a scheduler call.
VARIANT Empty()
{
    VARIANT v = {};
    v.vt = VT_EMPTY;
    return v;
}

template <typename T>
using Com = Owned<T*, ComRelease>;

// The scheduler, connected once for the run at its first need (taskschd.dll
// is loaded then, never at start-up): under Wine every new connection kept
// about 260 bytes, and Settings asks at every showing and confirmation.
// Released by ReleaseTaskScheduler before COM ends.
ITaskService* Service = nullptr;

// Lends the shared connection, so the caller must not release it. The pointer is good only until
// ReleaseTaskScheduler runs.
HRESULT ConnectedService(ITaskService** service)
{
    if (Service == nullptr) {
        const auto create = LateBound::CoCreateInstance();
        // The thread needs its COM apartment before any object can be created.
        if (create == nullptr || !EnsureComApartment())
            return E_FAIL;
        ITaskService* made = nullptr;
        HRESULT hr = create(kTaskSchedulerClass, nullptr, CLSCTX_INPROC_SERVER, __uuidof(ITaskService),
                            reinterpret_cast<void**>(&made));
        if (FAILED(hr))
            return hr;
        hr = made->Connect(Empty(), Empty(), Empty(), Empty());
        if (FAILED(hr)) {
            // Service is set only after a successful connect, so this object has no other owner;
            // the next call starts again from nothing.
            made->Release();
            return hr;
        }
        Service = made;
    }
    *service = Service;
    return S_OK;
}

// The scheduler's root folder, connected as this user on this computer. A
// connection that no longer answers (the service restarted) is made anew
// once.
HRESULT RootFolder(Com<ITaskFolder>& root)
{
    HRESULT hr = E_FAIL;
    // The first round may meet a connection that has gone stale. Releasing it sets Service to
    // null, so the second round connects afresh. A failure to connect at all returns at once
    // without another try.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ITaskService* service = nullptr;
        hr = ConnectedService(&service);
        if (FAILED(hr))
            return hr;
        const Bstr path(L"\\");
        ITaskFolder* folder = nullptr;
        hr = service->GetFolder(path.get(), &folder);
        if (SUCCEEDED(hr)) {
            root = Com<ITaskFolder>(folder);
            return hr;
        }
        ReleaseTaskScheduler();
    }
    return hr;
}

// The path of the task's first program action.
HRESULT ExecPath(IRegisteredTask* task, wchar_t (&szProgram)[kOwnPathChars])
{
    ITaskDefinition* definition = nullptr;
    HRESULT hr = task->get_Definition(&definition);
    if (FAILED(hr))
        return hr;
    const Com<ITaskDefinition> ownedDefinition(definition);
    IActionCollection* actions = nullptr;
    hr = definition->get_Actions(&actions);
    if (FAILED(hr))
        return hr;
    const Com<IActionCollection> ownedActions(actions);
    LONG count = 0;
    actions->get_Count(&count);
    // The scheduler's collections count from 1, not 0.
    for (LONG i = 1; i <= count; ++i) {
        IAction* action = nullptr;
        if (FAILED(actions->get_Item(i, &action)))
            continue;
        const Com<IAction> ownedAction(action);
        IExecAction* exec = nullptr;
        // Actions of other kinds do not have this interface and are passed over.
        if (FAILED(action->QueryInterface(__uuidof(IExecAction), reinterpret_cast<void**>(&exec))))
            continue;
        const Com<IExecAction> ownedExec(exec);
        Bstr path;
        // The first action that yields a path decides. One that is too long becomes "?", which no
        // Windows path can contain, so it is classed as Elsewhere; left empty, it would pass for
        // this copy's own task.
        if (SUCCEEDED(exec->get_Path(path.out())) && path.get() != nullptr) {
            // A path that does not fit is no path of this copy.
            if (!CopyText(szProgram, kOwnPathChars, path.get()))
                CopyText(szProgram, kOwnPathChars, L"?");
            return S_OK;
        }
    }
    // No program action is still a successful read: szProgram keeps the empty text ReadTask gave
    // it, and ClassifyLogonTask counts that as Here.
    return S_OK;
}

HRESULT ReadTask(const wchar_t* name, wchar_t (&szProgram)[kOwnPathChars])
{
    // Emptied first because ExecPath writes only when it finds a path.
    szProgram[0] = L'\0';
    Com<ITaskFolder> root;
    HRESULT hr = RootFolder(root);
    if (FAILED(hr))
        return hr;
    const Bstr taskName(name);
    IRegisteredTask* task = nullptr;
    hr = root.get()->GetTask(taskName.get(), &task);
    if (FAILED(hr))
        return hr;
    const Com<IRegisteredTask> owned(task);
    return ExecPath(task, szProgram);
}

HRESULT RegisterTaskXml(const wchar_t* name, const wchar_t* xml, const wchar_t* user)
{
    Com<ITaskFolder> root;
    HRESULT hr = RootFolder(root);
    if (FAILED(hr))
        return hr;
    // These must live until RegisterTask returns, since the call works on their strings.
    const Bstr taskName(name), text(xml), account(user);
    // Named here too, the signed-in user, never the caller's account (an
    // elevation by another administrator's); with the token of that user's
    // logon, so no password is stored.
    VARIANT userId = Empty();
    userId.vt = VT_BSTR;
    // Only borrowed: account frees the string, so clearing the variant as well would free it
    // twice.
    userId.bstrVal = account.get();
    IRegisteredTask* task = nullptr;
    // Also overwrites a task of this name that has appeared since the last read. The registered
    // task it hands back is not needed and is released below.
    hr = root.get()->RegisterTask(taskName.get(), text.get(), TASK_CREATE_OR_UPDATE, userId, Empty(),
                                  TASK_LOGON_INTERACTIVE_TOKEN, Empty(), &task);
    if (task != nullptr)
        task->Release();
    return hr;
}

HRESULT RemoveTask(const wchar_t* name)
{
    Com<ITaskFolder> root;
    HRESULT hr = RootFolder(root);
    if (FAILED(hr))
        return hr;
    const Bstr taskName(name);
    return root.get()->DeleteTask(taskName.get(), 0);
}

// The account that owns the token, "DOMAIN\name".
bool AccountOfToken(HANDLE hToken, wchar_t (&szUser)[kTaskNameChars])
{
    // The call writes a TOKEN_USER followed by the SID it points to. Room for the largest SID
    // makes a first call to ask for the size unnecessary, and the alignment lets the bytes be read
    // as the structure.
    alignas(TOKEN_USER) BYTE buffer[SECURITY_MAX_SID_SIZE + sizeof(TOKEN_USER)];
    DWORD size = 0;
    if (!GetTokenInformation(hToken, TokenUser, buffer, sizeof buffer, &size))
        return false;
    wchar_t szName[kTaskNameChars], szDomain[kTaskNameChars];
    DWORD cchName = kTaskNameChars, cchDomain = kTaskNameChars;
    SID_NAME_USE use;
    if (!LookupAccountSidW(nullptr, reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, szName, &cchName, szDomain,
                           &cchDomain, &use))
        return false;
    // An account that does not fit counts as a failure; a shortened one would lead to another task
    // name.
    return CopyText(szUser, kTaskNameChars, szDomain) && AppendChar(szUser, kTaskNameChars, L'\\') &&
           AppendText(szUser, kTaskNameChars, szName);
}

bool ProcessUser(HANDLE hProcess, wchar_t (&szUser)[kTaskNameChars])
{
    HANDLE hToken = nullptr;
    if (!OpenProcessToken(hProcess, TOKEN_QUERY, &hToken))
        return false;
    const OwnedHandle token(hToken);
    return AccountOfToken(hToken, szUser);
}

bool TaskNameFor(const wchar_t* user, wchar_t (&szName)[kTaskNameChars])
{
    // The title is part of the name, so tasks registered under a different title are no longer
    // found.
    return BuildLogonTaskName(UserText(IDS_APP_TITLE), user, szName, kTaskNameChars);
}

// A failed hr means the task's state is unknown; a successful one with LogonTask::None means there
// is no task. Callers must check hr before they rely on task.
struct TaskRead {
    HRESULT hr;
    LogonTask task;
    wchar_t szProgram[kOwnPathChars];
};

TaskRead ReadOwnTask(const wchar_t* name)
{
    TaskRead r = {};
    wchar_t szExe[kOwnPathChars];
    if (!ReadOwnPath(szExe)) {
        r.hr = E_FAIL;
        return r;
    }
    r.hr = LogonCalls.read(name, r.szProgram);
    // A missing task is an ordinary answer. The member task keeps its zero value, which is None.
    if (r.hr == kNoSuchTask)
        r.hr = S_OK;
    else if (SUCCEEDED(r.hr))
        r.task = ClassifyLogonTask(true, r.szProgram, szExe);
    return r;
}

constexpr size_t kTaskMessageChars = 1200;

// The cause's words, then the task and what it starts.
void ReportTaskFailure(HWND hwndOwner, UINT cause, const wchar_t* name, const wchar_t* detail)
{
    wchar_t szMessage[kTaskMessageChars];
    LoadUserText(cause, szMessage, kTaskMessageChars);
    AppendText(szMessage, kTaskMessageChars, L"\n\n");
    AppendText(szMessage, kTaskMessageChars, UserText(IDS_ADMIN_TASK_NAMED));
    AppendText(szMessage, kTaskMessageChars, name);
    if (detail != nullptr && *detail != L'\0') {
        AppendText(szMessage, kTaskMessageChars, L"\n");
        AppendText(szMessage, kTaskMessageChars, detail);
    }
    ShowUserMessage(hwndOwner, szMessage, MB_ICONWARNING | MB_OK);
}

// A cause the classification knows replaces otherCause, which is shown for the rest. The code is
// added in either case, as 0x80004005 for E_FAIL.
void ReportTaskError(HWND hwndOwner, HRESULT hr, UINT otherCause, const wchar_t* name)
{
    UINT cause = otherCause;
    switch (ClassifyTaskError(static_cast<uint32_t>(hr))) {
    case TaskFailure::NoScheduler: cause = IDS_ADMIN_NO_SCHEDULER; break;
    case TaskFailure::NoService: cause = IDS_ADMIN_NO_SERVICE; break;
    case TaskFailure::AccessDenied: cause = IDS_ADMIN_ACCESS_DENIED; break;
    case TaskFailure::Other: break;
    }
    wchar_t szCode[32];
    wsprintfW(szCode, L"0x%08lX", static_cast<unsigned long>(hr));
    wchar_t szDetail[64];
    CopyText(szDetail, ARRAYSIZE(szDetail), UserText(IDS_ADMIN_ERROR_CODE));
    AppendText(szDetail, ARRAYSIZE(szDetail), szCode);
    ReportTaskFailure(hwndOwner, cause, name, szDetail);
}

// Returns 0 when there is no reason to give, and the message then goes without that paragraph.
UINT ShortcutFailureText(ShortcutFailure failure)
{
    switch (failure) {
    case ShortcutFailure::NoFolder:      return IDS_SHORTCUT_WHY_NO_FOLDER;
    case ShortcutFailure::NotWritten:    return IDS_SHORTCUT_WHY_NOT_WRITTEN;
    case ShortcutFailure::ReadBackWrong: return IDS_SHORTCUT_WHY_READ_BACK_WRONG;
    case ShortcutFailure::NotRemoved:    return IDS_SHORTCUT_WHY_NOT_DELETED;
    case ShortcutFailure::None:          break;
    }
    return 0;
}

void ReportShortcutFailure(HWND hwndOwner, UINT what, const wchar_t* place, ShortcutFailure why)
{
    wchar_t szMessage[kTaskMessageChars];
    LoadUserText(what, szMessage, kTaskMessageChars);
    AppendText(szMessage, kTaskMessageChars, L"\n\n");
    AppendText(szMessage, kTaskMessageChars, place);
    if (const UINT reason = ShortcutFailureText(why)) {
        AppendText(szMessage, kTaskMessageChars, L"\n\n");
        AppendText(szMessage, kTaskMessageChars, UserText(reason));
    }
    ShowUserMessage(hwndOwner, szMessage, MB_ICONWARNING | MB_OK);
}

// Another copy's shortcut (or another of this copy's) is replaced only when
// the user says so.
bool MayReplaceStartupShortcut(HWND hwndOwner)
{
    wchar_t szTarget[kShortcutPlaceChars];
    // With no foreign shortcut there is nothing to ask, and the answer is yes.
    if (!StartupShortcutOfAnother(szTarget))
        return true;
    return ShowUserMessage(hwndOwner, UserTextWith(IDS_STARTUP_OTHER_COPY, szTarget), MB_ICONQUESTION | MB_YESNO) ==
           IDYES;
}

// A token that cannot be read counts as not elevated, so a task change leads to the request for
// elevation and not to a call likely to be denied.
bool RunsElevated()
{
    HANDLE hToken = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &hToken))
        return false;
    const OwnedHandle token(hToken);
    TOKEN_ELEVATION elevation = {};
    DWORD size = 0;
    return GetTokenInformation(hToken, TokenElevation, &elevation, sizeof elevation, &size) &&
           elevation.TokenIsElevated != 0;
}

// Starts this program again through the elevation prompt. A null exitCode means do not wait. True
// says only that the copy was started; how it fared is in exitCode, which keeps the caller's value
// if the process gives no handle or no code.
bool StartElevated(HWND hwndOwner, const wchar_t* arguments, DWORD* exitCode)
{
    const bool wait = exitCode != nullptr;
    wchar_t szExe[kOwnPathChars];
    wchar_t szFolder[kOwnPathChars];
    const auto execute = LateBound::ShellExecuteExW();
    // The current folder is handed on because it can decide which settings the new copy uses. A
    // result of 0 is a failure, and one as large as the buffer or larger means the path did not
    // fit.
    const DWORD cchFolder = GetCurrentDirectoryW(kOwnPathChars, szFolder);
    if (execute == nullptr || !ReadOwnPath(szExe) || cchFolder == 0 || cchFolder >= kOwnPathChars)
        return false;
    SHELLEXECUTEINFOW sei = {};
    sei.cbSize = sizeof sei;
    // Without SEE_MASK_NOCLOSEPROCESS no process handle comes back and there would be nothing to
    // wait for. SEE_MASK_NOASYNC completes the start before the call returns, which matters when
    // this process ends soon afterwards.
    sei.fMask = wait ? SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC : SEE_MASK_NOASYNC;
    sei.hwnd = hwndOwner;
    sei.lpVerb = L"runas";
    sei.lpFile = szExe;
    sei.lpParameters = arguments;
    sei.lpDirectory = szFolder;
    sei.nShow = SW_SHOWNORMAL;
    // This fails too when the user declines the prompt.
    if (!execute(&sei))
        return false;
    if (wait && sei.hProcess != nullptr) {
        const OwnedHandle process(sei.hProcess);
        WaitForSingleObject(sei.hProcess, INFINITE);
        GetExitCodeProcess(sei.hProcess, exitCode);
    }
    return true;
}

void OfferElevatedRestart(HWND hwndOwner, StartChoice wanted)
{
    if (ShowUserMessage(hwndOwner, UserText(IDS_ADMIN_RESTART), MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    // The whole choice travels on the command line, and nothing has been changed here. The null
    // exit code below means no waiting, which would hold up this copy while the new one is trying
    // to close it.
    wchar_t szArgument[kStartChoiceArgumentChars];
    // The copy started closes this one as any new start does.
    if (!BuildStartChoiceArgument(wanted, szArgument, kStartChoiceArgumentChars) ||
        !LogonCalls.startElevated(hwndOwner, szArgument, nullptr))
        ShowUserMessage(hwndOwner, UserText(IDS_ADMIN_NOT_RESTARTED), MB_ICONINFORMATION | MB_OK);
}

HRESULT RegisterOwnTask(const wchar_t* user, const wchar_t* name)
{
    wchar_t szExe[kOwnPathChars];
    wchar_t szFolder[kSettingsPlaceChars];
    // Static because 6000 wide characters are a lot for the stack; two calls at the same time
    // would overwrite each other's text.
    static wchar_t szXml[kTaskXmlChars];
    // The fields point at buffers that are still unfilled. The condition below fills both before
    // BuildLogonTaskXml reads them, so its order must stay.
    const LogonTaskFields fields = {user, szExe, L"" TESSIVO_LOGON_ARGUMENT, szFolder};
    if (!ReadOwnPath(szExe) || !SettingsFolder(szFolder) || !BuildLogonTaskXml(fields, szXml, kTaskXmlChars))
        return E_FAIL;
    return LogonCalls.registerXml(name, szXml, user);
}

}  // namespace

// Callers in this file reach these five functions only through the table, so replacing an entry
// redirects every use of that step.
LogonTaskCalls LogonCalls = {ReadTask, RegisterTaskXml, RemoveTask, RunsElevated, StartElevated};

// Takes the owner of the shell's process as the signed-in user, because this process may have been
// elevated with another administrator's account. Without a shell window, or when its process
// cannot be queried, the account of this process has to do.
bool InteractiveUser(wchar_t (&szUser)[kTaskNameChars])
{
    DWORD shellProcess = 0;
    if (HWND hShell = GetShellWindow())
        GetWindowThreadProcessId(hShell, &shellProcess);
    if (shellProcess != 0) {
        HANDLE hProcess = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, shellProcess);
        if (hProcess != nullptr) {
            const OwnedHandle process(hProcess);
            if (ProcessUser(hProcess, szUser))
                return true;
        }
    }
    return ProcessUser(GetCurrentProcess(), szUser);
}

StartAtLogon ReadStartAtLogon()
{
    StartAtLogon now = {LogonTask::None, StartupShortcutIsOurs()};
    wchar_t szUser[kTaskNameChars];
    wchar_t szName[kTaskNameChars];
    if (InteractiveUser(szUser) && TaskNameFor(szUser, szName)) {
        const TaskRead r = ReadOwnTask(szName);
        // A task that could not be read is shown as none, without a message; ApplyStartAtLogon
        // reports the failure once the task is asked for.
        if (SUCCEEDED(r.hr))
            now.task = r.task;
    }
    return now;
}

// Checks and questions come first, changes after. To go from shortcut to task, an elevated run
// registers the task and then removes the shortcut; if that removal fails, it deletes the new task
// again. The function returns nothing, so the user learns of a failure only from the messages
// shown here.
void ApplyStartAtLogon(HWND hwndOwner, StartChoice wanted, bool offerRestart)
{
    wchar_t szUser[kTaskNameChars];
    wchar_t szName[kTaskNameChars] = L"";
    const bool named = InteractiveUser(szUser) && TaskNameFor(szUser, szName);
    StartAtLogon now = {LogonTask::None, StartupShortcutIsOurs()};
    if (named) {
        const TaskRead r = ReadOwnTask(szName);
        // Unread, the task is unknown: asked for, that is the failure; not
        // asked for, the shortcut alone is seen to.
        if (FAILED(r.hr) && wanted.start && wanted.admin) {
            ReportTaskError(hwndOwner, r.hr, IDS_ADMIN_NOT_MADE, szName);
            return;
        }
        // Taken as none, an unread task is never planned for removal.
        now.task = SUCCEEDED(r.hr) ? r.task : LogonTask::None;
        // Caught here because the other program's path is at hand for the message. It is the one
        // case PlanStartAtLogon refuses, so no refused plan gets past this point.
        if (now.task == LogonTask::Elsewhere && wanted.start && wanted.admin) {
            wchar_t szDetail[kOwnPathChars + 40];
            CopyText(szDetail, ARRAYSIZE(szDetail), UserText(IDS_ADMIN_TASK_STARTS));
            AppendText(szDetail, ARRAYSIZE(szDetail), r.szProgram);
            ReportTaskFailure(hwndOwner, IDS_ADMIN_ELSEWHERE, szName, szDetail);
            return;
        }
    } else if (wanted.start && wanted.admin) {
        // Without an account there is no task name. Choices that need only the shortcut still go
        // on.
        ReportTaskError(hwndOwner, E_FAIL, IDS_ADMIN_NOT_MADE, L"");
        return;
    }
    const StartPlan plan = PlanStartAtLogon(now, wanted, LogonCalls.runsElevated());
    // Nothing has changed yet, so an elevated copy finds the same state and can plan the same
    // steps. When no restart may be offered, the failure is reported as denied access.
    if (plan.needsElevation) {
        if (offerRestart)
            OfferElevatedRestart(hwndOwner, wanted);
        else
            ReportTaskError(hwndOwner, E_ACCESSDENIED, IDS_ADMIN_NOT_MADE, szName);
        return;
    }
    // Asked before the first change, so that a No leaves everything as it was.
    if (plan.writeShortcut && !MayReplaceStartupShortcut(hwndOwner))
        return;
    wchar_t szShortcut[kShortcutPlaceChars] = L"";
    ShortcutFailure why = ShortcutFailure::None;
    // A plan never both registers and removes a task, so at most one of the two ways of starting
    // is new when something has to be undone.
    if (plan.registerTask) {
        const HRESULT hr = RegisterOwnTask(szUser, szName);
        if (FAILED(hr)) {
            ReportTaskError(hwndOwner, hr, IDS_ADMIN_NOT_MADE, szName);
            return;
        }
    }
    // The old task, if there is one, has not been touched yet and goes on starting the program.
    if (plan.writeShortcut && !SetStartupShortcut(true, szShortcut, &why)) {
        ReportShortcutFailure(hwndOwner, IDS_SHORTCUT_NOT_MADE, szShortcut, why);
        return;
    }
    if (plan.removeTask) {
        const HRESULT hr = LogonCalls.remove(szName);
        if (FAILED(hr)) {
            // The shortcut just made goes again: the task still starts it.
            if (plan.writeShortcut)
                SetStartupShortcut(false, szShortcut);
            ReportTaskError(hwndOwner, hr, IDS_ADMIN_NOT_REMOVED, szName);
            return;
        }
    }
    // If the task was there before, the plan did not register it and it stays; only the failure is
    // reported.
    if (plan.removeShortcut && !SetStartupShortcut(false, szShortcut, &why)) {
        // Both would start it: the task just made goes again.
        if (plan.registerTask)
            LogonCalls.remove(szName);
        ReportShortcutFailure(hwndOwner, IDS_SHORTCUT_NOT_REMOVED, szShortcut, why);
    }
}

// The result serves as an exit code: 0 when no task of this copy is left to remove, or when the
// task belongs to another copy, and 1 when that could not be established or done.
int RemoveOwnLogonTask()
{
    wchar_t szUser[kTaskNameChars];
    wchar_t szName[kTaskNameChars];
    if (!InteractiveUser(szUser) || !TaskNameFor(szUser, szName))
        return 1;
    const TaskRead r = ReadOwnTask(szName);
    // Where there is no scheduler there can be no task, which counts as done; any other failed
    // read leaves the question open.
    if (FAILED(r.hr))
        return ClassifyTaskError(static_cast<uint32_t>(r.hr)) == TaskFailure::NoScheduler ? 0 : 1;
    if (r.task != LogonTask::Here)
        return 0;
    const HRESULT hr = LogonCalls.remove(szName);
    if (SUCCEEDED(hr))
        return 0;
    // Starts at 1 so that an elevated copy whose exit code cannot be read counts as failed. The
    // check for elevation below keeps a copy that is already elevated from starting yet another.
    DWORD exitCode = 1;
    if (hr == E_ACCESSDENIED && !LogonCalls.runsElevated() &&
        LogonCalls.startElevated(nullptr, L"" TESSIVO_REMOVE_STARTUP_ARGUMENT, &exitCode))
        return static_cast<int>(exitCode);
    return 1;
}

// A second call does nothing, and a later scheduler call connects anew. RootFolder relies on this
// for its second attempt.
void ReleaseTaskScheduler()
{
    if (Service != nullptr)
        Service->Release();
    Service = nullptr;
}
