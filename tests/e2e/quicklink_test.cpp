// Win+X and the Quick Link commands: where the menu opens, what it grays,
// and which tools start in which folders.
#include "e2e_fixture.h"

#include <winternl.h>

namespace e2e {
namespace {

using testsupport::PressChord;
using testsupport::WaitFor;

// The current directory a process was started in, read from its process
// parameters (the x64 layout: PEB+0x20, then CurrentDirectory at +0x38).
std::wstring CurrentDirectoryOf(DWORD pid)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (process == nullptr)
        return L"<no access>";
    std::wstring dir = L"<unreadable>";
    using Query = LONG(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION pbi = {};
    ULONG got = 0;
    BYTE* params = nullptr;
    struct {
        USHORT length, maximum;
        ULONG pad;
        ULONG64 buffer;
    } path = {};
    SIZE_T read = 0;
    if (query && query(process, ProcessBasicInformation, &pbi, sizeof pbi, &got) == 0 &&
        ReadProcessMemory(process, static_cast<BYTE*>(static_cast<void*>(pbi.PebBaseAddress)) + 0x20, &params,
                          sizeof params, &read) &&
        ReadProcessMemory(process, params + 0x38, &path, sizeof path, &read)) {
        std::wstring text(path.length / sizeof(wchar_t), L'\0');
        if (ReadProcessMemory(process, reinterpret_cast<void*>(path.buffer), &text[0], path.length, &read))
            dir = text;
    }
    CloseHandle(process);
    return dir;
}

std::wstring WithoutTrailingSlash(std::wstring s)
{
    while (s.size() > 3 && s.back() == L'\\')
        s.pop_back();
    return s;
}

std::wstring Lower(std::wstring s)
{
    CharLowerBuffW(&s[0], static_cast<DWORD>(s.size()));
    return s;
}

class QuickLink : public E2E {
protected:
    void StartWith(const std::string& ini, const wchar_t* version = L"win7") { StartOn(tessivo_, ini, version); }
    void TearDown() override
    {
        TerminateChildrenOf(tessivo_.pid());
        tessivo_.Stop();
        E2E::TearDown();
    }

    // Runs a command as the menu would and waits for the tool it starts.
    Child Run(UINT id, const wchar_t* exe)
    {
        PostMessageW(tessivo_.MainWindow(), WM_COMMAND, id, 0);
        Child found;
        WaitFor([&] {
            for (const Child& c : ChildrenOf(tessivo_.pid()))
                if (lstrcmpiW(c.exe.c_str(), exe) == 0)
                    found = c;
            return found.pid != 0;
        });
        return found;
    }

    TessivoProcess tessivo_;
};

TEST_F(QuickLink, WinXOpensTheMenuAtTheBottomLeftAndEscapeGivesTheWindowBack)
{
    StartWith("");
    TestWindow window(500, 300, 400, 300);
    const RECT before = window.Rect();
    const unsigned requests = TestWindow::PositionRequests();
    PressChord(MOD_WIN, 'X');
    HWND menu = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (menu = OpenMenu(tessivo_.pid())) != nullptr; }));
    RECT r = {};
    GetWindowRect(menu, &r);
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    GetMonitorInfoW(MonitorFromWindow(window.hwnd(), MONITOR_DEFAULTTOPRIMARY), &mi);
    EXPECT_EQ(r.left, 0);
    EXPECT_LE(r.bottom, mi.rcMonitor.bottom);
    EXPECT_GT(r.bottom, mi.rcMonitor.bottom - 40) << "the menu opens just above the monitor's bottom edge";

    PressChord(0, VK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return OpenMenu(tessivo_.pid()) == nullptr; }));
    // The window is put on top and made active again, where it stood.
    EXPECT_TRUE(WaitFor([&] { return TestWindow::PositionRequests() > requests; }));
    EXPECT_TRUE(window.WaitRect(before));
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == window.hwnd(); }));
    EXPECT_TRUE(ChildrenOf(tessivo_.pid()).empty()) << "dismissing runs no command";
}

TEST_F(QuickLink, NotTakenWhereItDoesNotApply)
{
    for (const char* ini : {"[Tessivo]\r\nEmulateQuickLink=False\r\n", ""}) {
        StartWith(ini, *ini ? L"win7" : L"win8");
        TestWindow window(500, 300, 400, 300);
        PressChord(MOD_WIN, 'X');
        // A key the program held would have opened the menu by now; the
        // barrier then arrives inside the menu's loop.
        ASSERT_TRUE(tessivo_.Barrier()) << ini;
        EXPECT_EQ(OpenMenu(tessivo_.pid()), nullptr) << ini;
        tessivo_.Stop();
    }
}

TEST_F(QuickLink, ToolsStartByFullPathInTheirFolders)
{
    StartWith("");
    wchar_t system[MAX_PATH], windows[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    GetWindowsDirectoryW(windows, MAX_PATH);
    wchar_t home[MAX_PATH];
    ExpandEnvironmentStringsW(L"%HOMEDRIVE%%HOMEPATH%", home, MAX_PATH);
    const struct {
        UINT id;
        const wchar_t* exe;
        std::wstring directory;
    } cases[] = {
        {ids::kQuickLinkCmd, L"cmd.exe", home},
        {ids::kQuickLinkCmdAdmin, L"cmd.exe", system},
        {ids::kQuickLinkControl, L"control.exe", dir_.path()},  // keeps the program's own current directory
        {ids::kQuickLinkExplorer, L"explorer.exe", windows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Child child = Run(c.id, c.exe);
        ASSERT_NE(child.pid, 0u);
        // A child is listed as soon as Wine has made the process, before the
        // process has built its parameters; until then they read as empty.
        std::wstring directory;
        WaitFor([&] {
            directory = CurrentDirectoryOf(child.pid);
            return !directory.empty() && directory[0] != L'<';
        });
        EXPECT_EQ(Lower(WithoutTrailingSlash(directory)), Lower(WithoutTrailingSlash(c.directory)));
        // Ended and gone before the next case, which could otherwise take
        // this cmd.exe, still listed while it dies, for the one it starts.
        TerminateChildrenOf(tessivo_.pid());
    }
}

TEST_F(QuickLink, APlantedToolInTheCurrentDirectoryIsNeverStarted)
{
    // A copy of the driver named like the tools, where a bare name would find it.
    const std::wstring driver = BesideDriver(L"tessivo_driver.exe");
    for (const wchar_t* name : {L"cmd.exe", L"control.exe", L"rundll32.exe"})
        CopyFileW(driver.c_str(), dir_.File(name).c_str(), FALSE);
    StartWith("");
    for (UINT id : {ids::kQuickLinkPrograms, ids::kQuickLinkCmd, ids::kQuickLinkControl})
        PostMessageW(tessivo_.MainWindow(), WM_COMMAND, id, 0);
    ASSERT_TRUE(tessivo_.Barrier()) << "each command has started its tool";
    for (const Child& c : ChildrenOf(tessivo_.pid())) {
        // Listed as soon as Wine has made the process, named once it has
        // mapped its file; one that has ended already is not looked at.
        wchar_t path[MAX_PATH] = L"";
        WaitFor([&] {
            HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, c.pid);
            if (h == nullptr)
                return true;
            DWORD n = MAX_PATH;
            const bool named = QueryFullProcessImageNameW(h, 0, path, &n) && path[0] != L'\0';
            CloseHandle(h);
            return named;
        });
        EXPECT_EQ(Lower(path).find(Lower(dir_.path())), std::wstring::npos) << testsupport::Narrow(path);
    }
}

TEST_F(QuickLink, MissingToolsAndAMissingTaskbarAreSilent)
{
    StartWith("");
    // Wine has no Mobility Center, and without a desktop no taskbar window.
    for (UINT id : {ids::kQuickLinkMobility, ids::kQuickLinkTaskManager, ids::kQuickLinkDesktop, ids::kQuickLinkEvents, ids::kQuickLinkDisks})
        PostMessageW(tessivo_.MainWindow(), WM_COMMAND, id, 0);
    // A message about a failed start would be open by now.
    ASSERT_TRUE(tessivo_.Barrier());
    for (HWND hwnd : WindowsOf(tessivo_.pid(), nullptr, nullptr)) {
        if (hwnd != tessivo_.MainWindow() && hwnd != tessivo_.SettingsWindow()) {
            EXPECT_FALSE(IsWindowVisible(hwnd)) << testsupport::Narrow(WindowText(hwnd));
        }
    }
    EXPECT_FALSE(tessivo_.Exited(0));
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
}

class QuickLinkTwoMonitors : public QuickLink {};

TEST_F(QuickLinkTwoMonitors, TheMenuStaysAtTheLeftEdgeOfThePrimary)
{
    if (GetSystemMetrics(SM_CMONITORS) < 2)
        GTEST_SKIP() << "needs a second monitor";
    StartWith("");
    // The window sits on the second monitor, right of the primary; the menu
    // still opens at x 0. (Its height comes from the window's monitor, but
    // the system then fits the menu onto the primary's screen, so that is
    // all that can be seen from outside.)
    TestWindow window(2100, 200, 400, 300);
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    GetMonitorInfoW(MonitorFromWindow(window.hwnd(), MONITOR_DEFAULTTONULL), &mi);
    ASSERT_GT(mi.rcMonitor.left, 0);
    PressChord(MOD_WIN, 'X');
    HWND menu = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (menu = OpenMenu(tessivo_.pid())) != nullptr; }));
    RECT r = {};
    GetWindowRect(menu, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_LE(r.bottom, GetSystemMetrics(SM_CYSCREEN));
    PressChord(0, VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == window.hwnd(); }));
}

}  // namespace
}  // namespace e2e
