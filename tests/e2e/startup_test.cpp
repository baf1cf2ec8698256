// Start-up, the command-line letters, instance replacement and shutdown, seen
// from outside: which hot keys are held, which windows exist, how it ends.
#include "e2e_fixture.h"

#include <objbase.h>
#include <shellapi.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace e2e {
namespace {

using testsupport::WaitFor;

const wchar_t kHotKeyFailure[] = L"Can't register some of the hot keys. Please check your settings.";

class Startup : public E2E {};

TEST_F(Startup, DefaultsOnWindows7HoldTheNumpadGridAndWinX)
{
    TessivoProcess t;
    ASSERT_TRUE(t.Start("", dir_.path()));
    ASSERT_TRUE(t.WaitReady());
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
    EXPECT_EQ(Held({QuickLinkKey()}), "1");
    EXPECT_EQ(Held(SnapKeys()), NoneHeld(4));
    // Nothing is shown but the icon: both dialogs exist hidden.
    EXPECT_NE(t.MainWindow(), nullptr);
    EXPECT_NE(t.SettingsWindow(), nullptr);
    EXPECT_FALSE(IsShown(t.MainWindow()));
    EXPECT_FALSE(IsShown(t.SettingsWindow()));
    EXPECT_TRUE(t.MessageBoxes(L"Tessivo").empty());
}

TEST_F(Startup, KeysFollowTheWindowsGeneration)
{
    // Both emulations asked for; each generation takes what applies to it.
    WriteIni("[Tessivo]\r\nEmulateSnap=True\r\nEmulateQuickLink=True\r\n");
    const struct {
        const wchar_t* version;
        const char* snap;
        const char* quickLink;
    } cases[] = {
        {L"win2k", "1111", "1"},    // unknown generation: the dialog offers both boxes
        {L"winxp64", "1111", "1"},
        {L"vista", "1111", "1"},
        {L"win7", "0000", "1"},
        {L"win8", "0000", "0"},
        {L"win10", "0000", "0"},    // reports 6.2 without a supported-OS manifest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::Narrow(c.version));
        SetReportedVersion(c.version);
        TessivoProcess t;
        ASSERT_TRUE(t.Start("", dir_.path()));
        ASSERT_TRUE(t.WaitReady());
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
        EXPECT_EQ(Held(SnapKeys()), c.snap);
        EXPECT_EQ(Held({QuickLinkKey()}), c.quickLink);
        t.Stop();
        // Shutdown gives every key back.
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), NoneHeld(10));
        EXPECT_EQ(Held(SnapKeys()), NoneHeld(4));
        EXPECT_EQ(Held({QuickLinkKey()}), "0");
    }
}

TEST_F(Startup, TheHeldKeysShowWhichSettingsWereRead)
{
    // The INI file alone: Windows+laptop keys.
    WriteIni("[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=8\r\n");
    {
        TessivoProcess t;
        ASSERT_TRUE(t.Start("", dir_.path()));
        ASSERT_TRUE(t.WaitReady());
        EXPECT_EQ(Held(GridKeys(MOD_WIN, 1)), AllHeld(10));
    }
    // With the registry key present, the INI file beside it is ignored.
    for (const wchar_t* name : {L"KeyboardLayout", L"Modifiers", L"EmulateSnap", L"EmulateQuickLink", L"ColorScheme"})
        testsupport::SetString(kSettingsKey, name, L"0");
    testsupport::SetString(kSettingsKey, L"Modifiers", L"3");
    TessivoProcess t;
    ASSERT_TRUE(t.Start("", dir_.path()));
    ASSERT_TRUE(t.WaitReady());
    EXPECT_EQ(Held(GridKeys(MOD_CONTROL | MOD_ALT, 0)), AllHeld(10));
    EXPECT_EQ(Held(GridKeys(MOD_WIN, 1)), NoneHeld(10));
    EXPECT_EQ(Held({QuickLinkKey()}), "0");  // EmulateQuickLink "0" is not "True"
}

TEST_F(Startup, CloseLetterWithoutARunningCopyEndsAtOnce)
{
    TessivoProcess t;
    ASSERT_TRUE(t.Start("x", dir_.path()));
    DWORD code = 99;
    ASSERT_TRUE(t.Exited(kPatienceMs, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), NoneHeld(10));
    EXPECT_FALSE(testsupport::FileExists(IniPath()));
}

TEST_F(Startup, CloseLetterEndsTheRunningCopy)
{
    TessivoProcess running;
    ASSERT_TRUE(running.Start("", dir_.path()));
    ASSERT_TRUE(running.WaitReady());
    for (const char* args : {"x", "xanything", "  x", "xstatus"}) {
        SCOPED_TRACE(args);
        TessivoProcess closer;
        ASSERT_TRUE(closer.Start(args, dir_.path()));
        DWORD code = 99;
        ASSERT_TRUE(closer.Exited(kPatienceMs, &code));
        EXPECT_EQ(code, 0u);
        if (running.process() != nullptr) {
            DWORD runningCode = 99;
            ASSERT_TRUE(running.Exited(kPatienceMs, &runningCode));
            EXPECT_EQ(runningCode, 0u);
            running.Stop();
        }
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), NoneHeld(10));
        EXPECT_TRUE(closer.MainWindow() == nullptr);
    }
}

// What a package manager runs before it deletes a portable copy: this
// copy's Startup shortcut goes, another copy's stays, and nothing starts.
TEST_F(Startup, RemoveStartupRemovesOnlyThisCopysShortcut)
{
    CoInitialize(nullptr);
    const std::wstring shortcut = StartupShortcut();
    const struct {
        const wchar_t* target;
        const wchar_t* arguments;
        bool removed;
    } cases[] = {
        {L"tessivo.exe", L"logon", true},  // this copy's, as Settings makes it
        {L"other\\tessivo.exe", L"logon", false},
        {L"tessivo.exe", L"c", false},  // this copy, but not started quietly at logon
    };
    TessivoProcess running;
    ASSERT_TRUE(running.Start("", dir_.path()));
    ASSERT_TRUE(running.WaitReady());
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::Narrow(c.target));
        Shortcut link;
        link.target = BesideDriver(c.target);
        link.arguments = c.arguments;
        link.directory = dir_.path();
        ASSERT_TRUE(WriteShortcut(shortcut, link));
        TessivoProcess remover;
        ASSERT_TRUE(remover.Start("remove-startup", dir_.path()));
        DWORD code = 99;
        ASSERT_TRUE(remover.Exited(kPatienceMs, &code));
        EXPECT_EQ(code, 0u);
        EXPECT_EQ(testsupport::FileExists(shortcut), !c.removed);
        EXPECT_TRUE(remover.MainWindow() == nullptr);
    }
    EXPECT_FALSE(running.Exited(0)) << "a running copy is left running";
    EXPECT_FALSE(testsupport::FileExists(IniPath()));
    // Where the shortcut cannot go, the exit code says so.
    DeleteFileW(shortcut.c_str());
    Shortcut link;
    link.target = BesideDriver(L"tessivo.exe");
    link.arguments = L"logon";
    ASSERT_TRUE(WriteShortcut(shortcut, link));
    HANDLE held = CreateFileW(shortcut.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    TessivoProcess remover;
    ASSERT_TRUE(remover.Start("remove-startup", dir_.path()));
    DWORD code = 99;
    ASSERT_TRUE(remover.Exited(kPatienceMs, &code));
    CloseHandle(held);
    EXPECT_EQ(code, 1u);
    EXPECT_TRUE(testsupport::FileExists(shortcut));
    DeleteFileW(shortcut.c_str());
    CoUninitialize();
}

TEST_F(Startup, OtherTextStartsNormally)
{
    for (const char* args : {"X", "C", "-x", "/c", "hello", "\xe7x", "\"x\""}) {
        SCOPED_TRACE(args);
        TessivoProcess t;
        ASSERT_TRUE(t.Start(args, dir_.path()));
        ASSERT_TRUE(t.WaitReady());
        EXPECT_FALSE(t.Exited(0));
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
        EXPECT_FALSE(IsShown(t.SettingsWindow()));
    }
}

TEST_F(Startup, ANewCopyReplacesTheRunningOneWithoutComplaint)
{
    StartCopiesOverEachOther(8);
}

TEST_F(Startup, CloseMessageAndMessage18EndTheProgram)
{
    const UINT close = RegisterWindowMessageW(L"Tessivo.Close");
    const struct {
        const char* name;
        UINT message;
        bool broadcast;
    } cases[] = {{"broadcast Tessivo.Close", close, true}, {"Tessivo.Close", close, false}, {"message 18", 0x12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TessivoProcess t;
        ASSERT_TRUE(t.Start("", dir_.path()));
        ASSERT_TRUE(t.WaitReady());
        if (c.broadcast)
            SendMessageTimeoutW(HWND_BROADCAST, c.message, 0, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
        else
            SendMessageTimeoutW(t.MainWindow(), c.message, 0, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
        DWORD code = 99;
        ASSERT_TRUE(t.Exited(kPatienceMs, &code));
        EXPECT_EQ(code, 0u);
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), NoneHeld(10));
    }
}

TEST_F(Startup, WmNullDoesNotEndTheProgram)
{
    TessivoProcess t;
    ASSERT_TRUE(t.Start("", dir_.path()));
    ASSERT_TRUE(t.WaitReady());
    SendMessageTimeoutW(t.MainWindow(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
    EXPECT_FALSE(t.Exited(300));
}

TEST_F(Startup, SettingsLetterShowsTheDialogWithGenerationDefaults)
{
    const struct {
        const wchar_t* version;
        bool snapChecked, quickLinkChecked;
    } cases[] = {
        {L"winxp64", true, true},
        {L"vista", true, true},
        {L"win7", false, true},
        {L"win8", false, false},
        {L"win2k", false, false},  // an unknown generation keeps the stored flags
    };
    // Stored flags opposite to the defaults where a box is enabled.
    WriteIni("[Tessivo]\r\nEmulateSnap=False\r\nEmulateQuickLink=False\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::Narrow(c.version));
        SetReportedVersion(c.version);
        TessivoProcess t;
        ASSERT_TRUE(t.Start("c", dir_.path()));
        ASSERT_TRUE(t.WaitReady());
        HWND settings = t.SettingsWindow();
        ASSERT_TRUE(WaitFor([&] { return IsShown(settings); }));
        EXPECT_EQ(IsDlgButtonChecked(settings, ids::kEmulateSnap) == BST_CHECKED, c.snapChecked);
        EXPECT_EQ(IsDlgButtonChecked(settings, ids::kEmulateQuickLink) == BST_CHECKED, c.quickLinkChecked);
        // The keys follow what was stored, not the defaults.
        EXPECT_EQ(Held({QuickLinkKey()}), "0");
        // Cancel leaves storage as it was.
        PostMessageW(settings, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsShown(settings); }));
        EXPECT_EQ(ReadIni(), "[Tessivo]\r\nEmulateSnap=False\r\nEmulateQuickLink=False\r\n");
    }
}

TEST_F(Startup, AKeyHeldElsewhereIsReportedOnceAndTheRestRegistered)
{
    // This thread holds two of the grid keys.
    ASSERT_TRUE(RegisterHotKey(nullptr, 1, kCtrlWin, VK_NUMPAD5));
    ASSERT_TRUE(RegisterHotKey(nullptr, 2, kCtrlWin, VK_NUMPAD1));
    TessivoProcess t;
    ASSERT_TRUE(t.Start("", dir_.path()));
    HWND box = t.WaitMessageBox(L"Tessivo");
    ASSERT_NE(box, nullptr);
    // The message names the keys that could not be held.
    // A name a line, a no-break space inside each: no name breaks.
    EXPECT_EQ(MessageBoxText(box),
              std::wstring(kHotKeyFailure) + L"\n\nNot held:\nCtrl+Win+Num\u00a05\nCtrl+Win+Num\u00a01");
    // Every other key was still attempted: two are this thread's, eight the program's.
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
    EXPECT_EQ(Held({QuickLinkKey()}), "1");
    Dismiss(box);
    ASSERT_TRUE(WaitFor([&] { return t.MessageBoxes(L"Tessivo").empty(); }));
    ASSERT_TRUE(t.Barrier());
    EXPECT_TRUE(t.MessageBoxes(L"Tessivo").empty());  // once, however many failed
    EXPECT_FALSE(t.Exited(0));
    // The balloon offers only the keys held, and says that some are missing.
    std::wstring shown;
    EXPECT_TRUE(WaitFor([&] {
        return (shown = ShownBalloon()) ==
               L"Ctrl+Win + keypad 2 3 4 6 7 8 9 place the window in front, Ctrl+Win + keypad . undoes a move, "
               L"Ctrl+Win + keypad 0 quits. "
               L"Ctrl+Win+Shift + keypad 1\u20139 fill the cell. "
               L"Other programs hold some of its keys. Right-click this icon for Settings.";
    })) << testsupport::Narrow(shown);
    UnregisterHotKey(nullptr, 1);
    UnregisterHotKey(nullptr, 2);
}

TEST_F(Startup, ADialogThatCannotBeCreatedIsFatal)
{
    // The same program without its resources: neither dialog can be made.
    TessivoProcess t;
    ASSERT_TRUE(t.Start("", dir_.path(), L"tessivo_nores.exe"));
    HWND box = t.WaitMessageBox(L"Fatal Error");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), L"Can't initialize Tessivo. The program will close.");
    Dismiss(box);
    DWORD code = 99;
    ASSERT_TRUE(t.Exited(kPatienceMs, &code));
    EXPECT_EQ(code, 0u);
}

// Whether the shell holds an icon of that window: a modify of it succeeds only then.
bool TrayIconOf(HWND owner)
{
    NOTIFYICONDATAW nid = {};
    nid.cbSize = sizeof nid;
    nid.hWnd = owner;
    return owner != nullptr && Shell_NotifyIconW(NIM_MODIFY, &nid) != FALSE;
}

TEST_F(Startup, WithoutTheSettingsDialogTheIconIsGoneBeforeTheFatalMessage)
{
    // A copy of the program whose Settings dialog names a window class
    // nobody registered: the About box, and with it the tray icon, are
    // made; the Settings dialog cannot be. (Wine's UpdateResource does not
    // delete a resource, so the template is replaced.)
    const std::wstring copy = dir_.File(L"tessivo-nosettings.exe");
    ASSERT_TRUE(CopyFileW(BesideDriver(L"tessivo.exe").c_str(), copy.c_str(), FALSE));
    std::vector<WORD> unmakeable(sizeof(DLGTEMPLATE) / sizeof(WORD) + 1 + 12 + 1, 0);  // menu, class, title
    reinterpret_cast<DLGTEMPLATE*>(unmakeable.data())->style = WS_POPUP;
    const wchar_t kNoClass[] = L"NoSuchClass";
    std::copy(kNoClass, kNoClass + 12, unmakeable.begin() + sizeof(DLGTEMPLATE) / sizeof(WORD) + 1);
    HANDLE update = BeginUpdateResourceW(copy.c_str(), FALSE);
    ASSERT_NE(update, nullptr);
    ASSERT_TRUE(UpdateResourceW(update, RT_DIALOG, MAKEINTRESOURCEW(106), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                                unmakeable.data(), static_cast<DWORD>(unmakeable.size() * sizeof(WORD))));
    ASSERT_TRUE(EndUpdateResourceW(update, FALSE));

    TessivoProcess t;
    ASSERT_TRUE(t.Start("", dir_.path(), copy.c_str()));
    HWND box = t.WaitMessageBox(L"Fatal Error");
    ASSERT_NE(box, nullptr);
    HWND main = t.MainWindow();
    ASSERT_NE(main, nullptr) << "the About box was made";
    EXPECT_FALSE(TrayIconOf(main)) << "no icon of a program that is ending";
    Dismiss(box);
    EXPECT_TRUE(t.Exited(kPatienceMs));
}

// The notification area's width: Wine's tray grows by one icon's width
// for each icon it shows.
int TrayWidth()
{
    RECT r = {};
    GetWindowRect(FindWindowW(nullptr, L"Wine System Tray"), &r);
    return r.right - r.left;
}

// Copies started at once, with no copy running and then over the one left
// running: one runs, holding every key with one icon, and the others end
// quietly, with 0 and without a message.
TEST_F(Startup, CopiesStartedAtOnceLeaveExactlyOneRunning)
{
    WriteIni("");
    auto survivor = std::make_unique<TessivoProcess>();
    ASSERT_TRUE(survivor->Start("", dir_.path()));
    ASSERT_TRUE(survivor->WaitReady());
    ASSERT_TRUE(WaitFor([&] { return TrayIconOf(survivor->MainWindow()); }));
    const int oneIcon = TrayWidth();
    survivor->Stop();
    survivor.reset();
    for (int count : {2, 4, 8}) {
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(std::to_string(count) + " copies, round " + std::to_string(round));
            std::vector<std::unique_ptr<TessivoProcess>> copies;
            for (int i = 0; i < count; ++i) {
                copies.push_back(std::make_unique<TessivoProcess>());
                ASSERT_TRUE(copies.back()->Start("", dir_.path()));
            }
            if (survivor)
                copies.push_back(std::move(survivor));
            auto running = [&] {
                return std::count_if(copies.begin(), copies.end(), [](const auto& t) { return !t->Exited(0); });
            };
            ASSERT_TRUE(WaitFor([&] { return running() <= 1; }, 3 * kPatienceMs)) << running() << " still run";
            for (auto& t : copies) {
                DWORD code = 99;
                if (!t->Exited(0, &code))
                    survivor = std::move(t);
                else
                    EXPECT_EQ(code, 0u);
            }
            ASSERT_TRUE(survivor != nullptr) << "none runs";
            ASSERT_TRUE(survivor->WaitReady());
            testsupport::PumpFor(300);
            EXPECT_FALSE(survivor->Exited(0));
            EXPECT_TRUE(survivor->MessageBoxes(L"Tessivo").empty());
            EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
            EXPECT_EQ(Held({QuickLinkKey()}), "1");
            EXPECT_TRUE(TrayIconOf(survivor->MainWindow()));
            EXPECT_TRUE(WaitFor([&] { return TrayWidth() == oneIcon; })) << TrayWidth() << " for " << oneIcon;
        }
    }
    survivor->Stop();
}

// A copy that keeps the lock (here the driver, holding it as a running copy
// would, and hung in the program's eyes: it has no window to ask) makes a
// new start say so, naming it, once the close's time is up; "x" ends quietly.
TEST_F(Startup, ACopyThatKeepsTheLockIsNamedByItsProcessId)
{
    HANDLE lock = CreateMutexW(nullptr, TRUE, L"Local\\Tessivo.Running");
    ASSERT_NE(lock, nullptr);
    HANDLE starts = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, L"Local\\Tessivo.Starts");
    ASSERT_NE(starts, nullptr);
    auto* shared = static_cast<volatile LONG*>(MapViewOfFile(starts, FILE_MAP_WRITE, 0, 0, 8));
    ASSERT_NE(shared, nullptr);
    shared[1] = static_cast<LONG>(GetCurrentProcessId());

    TessivoProcess closer;
    ASSERT_TRUE(closer.Start("x", dir_.path()));
    DWORD code = 99;
    EXPECT_TRUE(closer.Exited(3 * kPatienceMs, &code));
    EXPECT_EQ(code, 0u);

    TessivoProcess t;
    ASSERT_TRUE(t.Start("", dir_.path()));
    HWND box = t.WaitMessageBox(L"Tessivo", 3 * kPatienceMs);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), L"Tessivo is already running (process " + std::to_wstring(GetCurrentProcessId()) +
                                       L") and did not close in time, so this copy ends. Quit the running copy "
                                       L"from its tray icon, or end it in Task Manager, and start Tessivo again.");
    EXPECT_EQ(t.MainWindow(), nullptr) << "nothing of it runs";
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), NoneHeld(10));
    Dismiss(box);
    EXPECT_TRUE(t.Exited(kPatienceMs, &code));
    EXPECT_EQ(code, 0u);

    // Let go, the lock serves the next start at once.
    ReleaseMutex(lock);
    TessivoProcess next;
    ASSERT_TRUE(next.Start("", dir_.path()));
    ASSERT_TRUE(next.WaitReady());
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
    next.Stop();
    UnmapViewOfFile(const_cast<LONG*>(shared));
    CloseHandle(starts);
    CloseHandle(lock);
}

TEST_F(Startup, AStartByHandSaysWhichKeysToPressAndAStartAtLogonDoesNot)
{
    const struct {
        const char* args;
        const char* ini;
        const wchar_t* balloon;  // null: none
    } cases[] = {
        {"", "",
         L"Ctrl+Win + keypad 1\u20139 place the window in front, Ctrl+Win + keypad . undoes a move, "
         L"Ctrl+Win + keypad 0 quits. Ctrl+Win+Shift + keypad 1\u20139 fill the cell. "
         L"Right-click this icon for Settings."},
        {"", "[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=3\r\n",
         L"Ctrl+Alt + 7 8 9, U I O, J K L place the window in front, Ctrl+Alt + . undoes a move, "
         L"Ctrl+Alt + M quits. Ctrl+Alt+Shift + 7 8 9, U I O, J K L fill the cell. "
         L"Right-click this icon for Settings."},
        {"", "[Tessivo]\r\nFillCell=0\r\n",
         L"Ctrl+Win + keypad 1\u20139 place the window in front, Ctrl+Win + keypad . undoes a move, "
         L"Ctrl+Win + keypad 0 quits. Right-click this icon for Settings."},
        // Without the undo key, the balloon does not name it.
        {"", "[Tessivo]\r\nFillCell=0\r\nExtraMoves=0\r\n",
         L"Ctrl+Win + keypad 1\u20139 place the window in front, Ctrl+Win + keypad 0 quits. "
         L"Right-click this icon for Settings."},
        {"logon", "", nullptr},  // the Startup shortcut's argument
        {"c", "", nullptr},      // Settings shows the keys itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("arguments \"") + c.args + "\", " + c.ini);
        TessivoProcess t;
        StartOn(t, c.ini, nullptr, c.args);
        if (c.balloon != nullptr) {
            std::wstring shown;
            EXPECT_TRUE(WaitFor([&] { return (shown = ShownBalloon()) == c.balloon; })) << testsupport::Narrow(shown);
        } else {
            EXPECT_EQ(BalloonAskedForBefore(), L"");
        }
        t.Stop();
        WaitFor([&] { return ShownBalloon().empty(); });
    }
}

// A portable copy started from another folder (a shortcut without "Start
// in", a command prompt elsewhere, Explorer as administrator with System32)
// keeps its settings beside itself, and never in a system folder.
TEST_F(Startup, WithoutAnIniWhereItStartsAPortableCopyUsesTheOneBesideItself)
{
    testsupport::TempDir programFolder;
    const std::wstring copy = programFolder.File(L"tessivo.exe");
    ASSERT_TRUE(CopyFileW(BesideDriver(L"tessivo.exe").c_str(), copy.c_str(), FALSE));
    const std::wstring besideIni = programFolder.File(L"Tessivo.ini");
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring systemIni = std::wstring(system) + L"\\Tessivo.ini";
    // One planted in System32 is never read nor written.
    const std::string planted = "[Tessivo]\r\nModifiers=1\r\n";
    testsupport::WriteFileBytes(systemIni, planted);

    for (const std::wstring& cwd : {dir_.path(), std::wstring(system)}) {
        SCOPED_TRACE(testsupport::Narrow(cwd));
        testsupport::WriteFileBytes(besideIni, "[Tessivo]\r\nModifiers=3\r\n");
        TessivoProcess t;
        ASSERT_TRUE(t.Start("", cwd, copy.c_str()));
        ASSERT_TRUE(t.WaitReady());
        EXPECT_EQ(Held(GridKeys(MOD_CONTROL | MOD_ALT, 0)), AllHeld(10)) << "read from beside the program";
        // A confirmed Settings dialog writes there too.
        HWND settings = t.SettingsWindow();
        PostMessageW(t.MainWindow(), WM_COMMAND, ids::kTraySettings, 0);
        ASSERT_TRUE(WaitFor([&] { return IsShown(settings); }));
        Click(settings, ids::kModWin);
        PostMessageW(settings, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsShown(settings); }));
        EXPECT_NE(testsupport::ReadFileBytes(besideIni).find("Modifiers=11\r\n"), std::string::npos);
        EXPECT_FALSE(testsupport::FileExists(IniPath()));
        EXPECT_EQ(testsupport::ReadFileBytes(systemIni), planted);
        t.Stop();
    }
    // With no INI anywhere, the first save creates the one beside it.
    DeleteFileW(besideIni.c_str());
    TessivoProcess t;
    ASSERT_TRUE(t.Start("", dir_.path(), copy.c_str()));
    ASSERT_TRUE(t.WaitReady());
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
    HWND settings = t.SettingsWindow();
    PostMessageW(t.MainWindow(), WM_COMMAND, ids::kTraySettings, 0);
    ASSERT_TRUE(WaitFor([&] { return IsShown(settings); }));
    PostMessageW(settings, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsShown(settings); }));
    EXPECT_NE(testsupport::ReadFileBytes(besideIni).find("[Tessivo]\r\nKeyboardLayout=0\r\nModifiers=10\r\n"),
              std::string::npos);
    EXPECT_FALSE(testsupport::FileExists(IniPath()));
    t.Stop();
    DeleteFileW(systemIni.c_str());
}

}  // namespace
}  // namespace e2e
