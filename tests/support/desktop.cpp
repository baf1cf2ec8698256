/*
 * Gives the tests their grip on the desktop: helper programs and windows to act on, lists of
 * processes and key chords, tray and dialog input, and readers for menus, balloons, monitors and
 * shortcuts. Whatever another process or the shell does late is polled through WaitFor and
 * reported as a bool or a plain value, so the caller decides what a timeout means. Process cleanup
 * rests on one snapshot function, and windows made here share one window procedure and one counter
 * of position requests.
 */
#include "desktop.h"

#include "tessivo_ids.h"

#include "tessivo_process.h"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <tlhelp32.h>

namespace e2e {

namespace {

struct ProcessEntry {
    DWORD pid, parent;
    std::wstring exe;
};

// Copies the entries out of one snapshot and closes it, so a listed process may already have ended
// when the caller looks at it.
std::vector<ProcessEntry> Processes()
{
    std::vector<ProcessEntry> out;
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W pe = {};
    // Process32FirstW fails unless the size is set beforehand.
    pe.dwSize = sizeof pe;
    for (BOOL ok = Process32FirstW(snap, &pe); ok; ok = Process32NextW(snap, &pe))
        out.push_back(ProcessEntry{pe.th32ProcessID, pe.th32ParentProcessID, pe.szExeFile});
    CloseHandle(snap);
    return out;
}

}  // namespace

// Takes the command line by value because CreateProcessW may write into the buffer it is given.
// False also means that no visible window came in time; the process is then still held in
// process_, and End is needed to stop it.
bool ProgramWithWindow::Run(std::wstring commandLine, const wchar_t* windowClass)
{
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &process_))
        return false;
    return testsupport::WaitFor([&] {
        // There is no early exit: with several visible windows of the class, the last one listed
        // is kept.
        for (HWND hwnd : WindowsOf(process_.dwProcessId, windowClass, nullptr))
            if (IsWindowVisible(hwnd))
                hwnd_ = hwnd;
        return hwnd_ != nullptr;
    });
}

// Does nothing without a process, and clears both members at the end, so a second call is harmless
// and the object can run another program. The wait comes before the handle is closed, since it
// needs that handle.
void ProgramWithWindow::End()
{
    if (process_.hProcess == nullptr)
        return;
    TerminateProcess(process_.hProcess, 0);
    WaitForSingleObject(process_.hProcess, kPatienceMs);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
    process_ = {};
    hwnd_ = nullptr;
}

bool Notepad::Start(int x, int y, int cx, int cy)
{
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    if (!Run(std::wstring(system) + L"\\notepad.exe", L"Notepad"))
        return false;
    SetWindowPos(hwnd_, nullptr, x, y, cx, cy, SWP_NOZORDER);
    // Only the top left corner is compared; the size reached is not part of the answer.
    return testsupport::WaitFor([&] {
        RECT r = {};
        GetWindowRect(hwnd_, &r);
        return r.left == x && r.top == y;
    });
}

// Runs a copy of the driver under the caller's file name, so that a window can belong to a program
// of any name and folder. An older copy there is overwritten, and the quotes keep a path with
// spaces in one piece.
bool ProgramWindow::Start(const std::wstring& folder, const wchar_t* fileName)
{
    const std::wstring exe = folder + L"\\" + fileName;
    return CopyFileW(BesideDriver(L"tessivo_driver.exe").c_str(), exe.c_str(), FALSE) &&
           Run(L"\"" + exe + L"\" --window", L"TessivoTestWindow");
}

namespace {

// When the process began, or 0 when it cannot be asked.
ULONGLONG StartTimeOf(DWORD pid)
{
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (h == nullptr)
        return 0;
    FILETIME created = {}, exited = {}, kernel = {}, user = {};
    const BOOL got = GetProcessTimes(h, &created, &exited, &kernel, &user);
    CloseHandle(h);
    // Joins the two halves into one count of 100 ns steps, which can be compared directly. The
    // cast must come before the shift, as a DWORD cannot be shifted by 32.
    return got ? (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime : 0;
}

}  // namespace

std::vector<Child> ChildrenOf(DWORD parent)
{
    // A process keeps the number of the parent that started it after that
    // parent has ended, and Wine soon gives the number to a new process:
    // one Wine's start-up left behind (services.exe, whose wineboot.exe is
    // gone) then looks like a child of a program started later. A child
    // begins after its parent.
    const ULONGLONG parentStart = StartTimeOf(parent);
    std::vector<Child> out;
    for (const ProcessEntry& p : Processes()) {
        if (p.parent != parent)
            continue;
        const ULONGLONG start = StartTimeOf(p.pid);
        // A start time of 0 is unknown and proves nothing, so such a process stays in the list, as
        // does one with a time equal to the parent's.
        if (parentStart != 0 && start != 0 && start < parentStart)
            continue;
        out.push_back(Child{p.pid, p.exe});
    }
    return out;
}

// Compares the file name alone, without regard to case, and passes over the calling process, which
// may bear the same name.
bool ProcessRunning(const wchar_t* exe)
{
    for (const ProcessEntry& p : Processes())
        if (p.pid != GetCurrentProcessId() && lstrcmpiW(p.exe.c_str(), exe) == 0)
            return true;
    return false;
}

// Goes depth first: grandchildren are looked up while their parent still runs, because its start
// time, which ChildrenOf compares with, can be read then.
void TerminateChildrenOf(DWORD parent)
{
    for (const Child& c : ChildrenOf(parent)) {
        TerminateChildrenOf(c.pid);  // a console program's console host, say
        HANDLE h = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, c.pid);
        if (h) {
            TerminateProcess(h, 0);
            WaitForSingleObject(h, testsupport::kPatienceMs);
            CloseHandle(h);
        }
    }
}

// Layout 0 gives the number pad, any other value the letters. Both tables run row by row from the
// top left, with the bottom key last, so an index means the same place in either: index 3 is
// numpad 4 or U.
std::vector<Chord> GridKeys(UINT modifiers, int layout)
{
    static const UINT numpad[10] = {VK_NUMPAD7, VK_NUMPAD8, VK_NUMPAD9, VK_NUMPAD4, VK_NUMPAD5,
                                    VK_NUMPAD6, VK_NUMPAD1, VK_NUMPAD2, VK_NUMPAD3, VK_NUMPAD0};
    static const UINT laptop[10] = {'7', '8', '9', 'U', 'I', 'O', 'J', 'K', 'L', 'M'};
    std::vector<Chord> keys;
    for (int i = 0; i < 10; ++i)
        keys.push_back(Chord{modifiers, layout == 0 ? numpad[i] : laptop[i]});
    return keys;
}

std::vector<Chord> SnapKeys()
{
    return {{MOD_WIN, VK_LEFT}, {MOD_WIN, VK_UP}, {MOD_WIN, VK_RIGHT}, {MOD_WIN, VK_DOWN}};
}

Chord QuickLinkKey()
{
    return Chord{MOD_WIN, 'X'};
}

// One digit for each chord, in the order given, so a failed comparison shows which key differs: if
// only the second of the four SnapKeys is held, the result is "0100".
std::string Held(const std::vector<Chord>& chords)
{
    std::string s;
    for (const Chord& c : chords)
        s += testsupport::HotKeyHeldElsewhere(c.modifiers, c.vk) ? '1' : '0';
    return s;
}

std::string AllHeld(size_t n)
{
    return std::string(n, '1');
}

std::string NoneHeld(size_t n)
{
    return std::string(n, '0');
}

namespace {

// Shared by all windows of TestWindowProc and never set back, so a test has to compare the count
// before and after a step.
unsigned g_positionRequests = 0;

LRESULT CALLBACK TestWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_WINDOWPOSCHANGING)
        ++g_positionRequests;
    // A letter key pressed in the window is added to its caption, which
    // another process can read: the window has had every key before it.
    if (msg == WM_KEYDOWN && wParam >= 'A' && wParam <= 'Z') {
        wchar_t title[256] = L"";
        // At most 254 characters are read, which leaves index 254 for the new letter and 255 for
        // the terminator.
        const int length = GetWindowTextW(hwnd, title, 255);
        title[length] = static_cast<wchar_t>(L'a' + (wParam - 'A'));
        title[length + 1] = L'\0';
        SetWindowTextW(hwnd, title);
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Registers the class once; a second registration fails harmlessly.
const wchar_t* TestWindowClass(const wchar_t* name)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = TestWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = name;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&wc);
    return name;
}

}  // namespace

// "#32768" is the system's window class for popup menus. Null means that no menu is visible at
// this moment; callers poll for one.
HWND OpenMenu(DWORD pid)
{
    for (HWND hwnd : WindowsOf(pid, L"#32768", nullptr))
        if (IsWindowVisible(hwnd))
            return hwnd;
    return nullptr;
}

// Sent rather than posted, so the click has normally been handled on return; a hung dialog holds
// the test up for 5 seconds at most.
void Click(HWND dlg, int id)
{
    SendMessageTimeoutW(GetDlgItem(dlg, id), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
}

bool BringToFront(HWND hwnd)
{
    SetForegroundWindow(hwnd);
    return testsupport::WaitFor([hwnd] { return GetForegroundWindow() == hwnd; });
}

// Asks through the window's thread because GetFocus knows only the caller's own input queue.
GUITHREADINFO ThreadInfo(HWND window)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info;
}

// Only a direct child of the dialog counts. Focus elsewhere, or inside a control's own child such
// as a combo box's edit field, gives 0.
int FocusedId(HWND dialog)
{
    HWND focus = ThreadInfo(dialog).hwndFocus;
    return focus != nullptr && GetParent(focus) == dialog ? GetDlgCtrlID(focus) : 0;
}

// The balloon text Wine's notification area shows: a visible tool tip of
// the shell's process, which answers WM_GETTEXT with the text it shows
// (GetWindowText from another process reads only its empty caption).
std::wstring ShownBalloon()
{
    std::wstring found;
    EnumWindows(
        [](HWND hwnd, LPARAM lParam) -> BOOL {
            wchar_t cls[64] = L"", text[512] = L"";
            GetClassNameW(hwnd, cls, 64);
            DWORD_PTR length = 0;
            if (lstrcmpW(cls, L"tooltips_class32") == 0 && IsWindowVisible(hwnd) &&
                SendMessageTimeoutW(hwnd, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                                    &length) && length > 0)
                *reinterpret_cast<std::wstring*>(lParam) = text;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Tells whether another balloon was waiting, by asking for one of its own and looking at which
// text shows first. Empty means its own came first; otherwise the result is the earlier text, or a
// bracketed note when the probe itself failed.
std::wstring BalloonAskedForBefore()
{
    static const wchar_t kOwnBalloon[] = L"The driver's own balloon";
    HWND owner = CreateWindowExW(0, L"STATIC", L"Tessivo test balloon", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    NOTIFYICONDATAW nid = {};
    nid.cbSize = sizeof nid;
    nid.hWnd = owner;
    nid.uID = 1;
    // A balloon shows only from an icon the area shows.
    nid.uFlags = NIF_ICON;
    nid.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    std::wstring shown;
    if (Shell_NotifyIconW(NIM_ADD, &nid)) {
        nid.uFlags = NIF_INFO;
        lstrcpynW(nid.szInfo, kOwnBalloon, ARRAYSIZE(nid.szInfo));
        lstrcpynW(nid.szInfoTitle, L"Tessivo test", ARRAYSIZE(nid.szInfoTitle));
        Shell_NotifyIconW(NIM_MODIFY, &nid);
        if (!testsupport::WaitFor([&] { return !(shown = ShownBalloon()).empty(); }))
            shown = L"<no balloon showed at all>";
        Shell_NotifyIconW(NIM_DELETE, &nid);
        // Waits until the balloon has gone, so that the next probe does not read this one.
        testsupport::WaitFor([&] { return ShownBalloon().empty(); });
    } else {
        shown = L"<the driver's icon could not be added>";
    }
    DestroyWindow(owner);
    return shown == kOwnBalloon ? L"" : shown;
}

// Packs an event as icon version 4 does: the anchor in wParam, the event and icon number in the
// low and high words of lParam. For 900, 300 wParam is 0x012C0384. The WORD casts keep a negative
// coordinate from spilling into the other half.
void PostTrayEvent(HWND main, UINT event, int x, int y, UINT iconId)
{
    PostMessageW(main, ids::kTrayNotify, MAKEWPARAM(static_cast<WORD>(x), static_cast<WORD>(y)),
                 MAKELPARAM(event, iconId));
}

void PostTrayRightClick(HWND main, int x, int y)
{
    for (UINT event : {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU})
        PostTrayEvent(main, event, x, y);
}

RECT Sized(int x, int y, int cx, int cy)
{
    return RECT{x, y, x + cx, y + cy};
}

std::string Describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) +
           "x" + std::to_string(r.bottom - r.top) + ")";
}

RECT WorkAreaAt(int x, int y)
{
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    GetMonitorInfoW(MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONEAREST), &mi);
    return mi.rcWork;
}

// Stays an empty rectangle when the primary monitor is the only one; with several others the last
// one listed wins.
RECT OtherMonitorWork()
{
    RECT other = {};
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR m, HDC, LPRECT, LPARAM l) -> BOOL {
            MONITORINFO info = {};
            info.cbSize = sizeof info;
            GetMonitorInfoW(m, &info);
            if (!(info.dwFlags & MONITORINFOF_PRIMARY))
                *reinterpret_cast<RECT*>(l) = info.rcWork;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&other));
    return other;
}

// The window belongs to the calling thread, so its messages are handled only while that thread
// pumps them.
TestWindow::TestWindow(int x, int y, int cx, int cy, const wchar_t* className)
{
    hwnd_ = CreateWindowExW(0, TestWindowClass(className), L"Tessivo test window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y,
                            cx, cy, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    testsupport::PumpFor(0);
    Foreground();
}

TestWindow::~TestWindow()
{
    DestroyWindow(hwnd_);
    testsupport::PumpFor(0);
}

RECT TestWindow::Rect() const
{
    RECT r = {};
    GetWindowRect(hwnd_, &r);
    return r;
}

void TestWindow::MoveTo(int x, int y, int cx, int cy)
{
    // Restored first, so that a maximized or minimized window takes the new rectangle as an
    // ordinary one.
    ShowWindow(hwnd_, SW_RESTORE);
    SetWindowPos(hwnd_, HWND_TOP, x, y, cx, cy, SWP_SHOWWINDOW);
    testsupport::PumpFor(0);
}

bool TestWindow::Foreground()
{
    return BringToFront(hwnd_);
}

unsigned TestWindow::PositionRequests()
{
    return g_positionRequests;
}

bool TestWindow::WaitRect(const RECT& expected, DWORD ms) const
{
    return testsupport::WaitFor(
        [&] {
            const RECT r = Rect();
            return EqualRect(&expected, &r) != FALSE;
        },
        ms);
}

// Needs COM initialized on the calling thread. Until the file has been read, loaded stays as
// Shortcut sets it and the texts stay empty.
Shortcut ReadShortcut(const std::wstring& path)
{
    Shortcut s;
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return s;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        wchar_t text[MAX_PATH] = L"";
        if (SUCCEEDED(file->Load(path.c_str(), STGM_READ))) {
            s.loaded = true;
            PIDLIST_ABSOLUTE list = nullptr;
            // The item list is asked first, and the stored path only when the list yields no file
            // system path.
            if (!(SUCCEEDED(link->GetIDList(&list)) && list != nullptr && SHGetPathFromIDListW(list, text)))
                link->GetPath(text, MAX_PATH, nullptr, 0);
            CoTaskMemFree(list);
            s.target = text;
            // Cleared before each call, so a failing one leaves an empty text and not the field
            // read before.
            text[0] = L'\0';
            link->GetWorkingDirectory(text, MAX_PATH);
            s.directory = text;
            text[0] = L'\0';
            link->GetArguments(text, MAX_PATH);
            s.arguments = text;
        }
        file->Release();
    }
    link->Release();
    return s;
}

bool WriteShortcut(const std::wstring& path, const Shortcut& s)
{
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return false;
    bool saved = false;
    IPersistFile* file = nullptr;
    // The chain stops at the first failure, so file is held, and released, only if the last query
    // succeeded.
    if (SUCCEEDED(link->SetPath(s.target.c_str())) && SUCCEEDED(link->SetArguments(s.arguments.c_str())) &&
        SUCCEEDED(link->SetWorkingDirectory(s.directory.c_str())) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        saved = SUCCEEDED(file->Save(path.c_str(), TRUE));
        file->Release();
    }
    link->Release();
    return saved;
}

std::wstring StartupShortcut()
{
    wchar_t path[MAX_PATH] = L"";
    SHGetFolderPathW(nullptr, CSIDL_STARTUP, nullptr, SHGFP_TYPE_CURRENT, path);
    return std::wstring(path) + L"\\Tessivo.lnk";
}

std::wstring StoredLogonTask()
{
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    // TOKEN_USER points to a SID stored behind it in the same buffer, hence room for both; the
    // buffer must outlive the lookup below.
    BYTE buffer[SECURITY_MAX_SID_SIZE + sizeof(TOKEN_USER)];
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size);
    CloseHandle(token);
    wchar_t name[256] = L"", domain[256] = L"";
    DWORD cchName = 256, cchDomain = 256;
    SID_NAME_USE use;
    LookupAccountSidW(nullptr, reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, name, &cchName, domain, &cchDomain,
                      &use);
    wchar_t system[MAX_PATH] = L"";
    GetSystemDirectoryW(system, MAX_PATH);
    // For the user Ann on the domain PC the name ends in "Tessivo (PC-Ann)". Only the path is
    // built; whether the file exists is left to the caller.
    return std::wstring(system) + L"\\tasks\\Tessivo (" + domain + L"-" + name + L")";
}

}  // namespace e2e
