// Entry point: replace any running copy, create the two hidden dialogs, hold
// the hot keys, run the one message loop, and release everything in order.
#include <windows.h>

#include <cstddef>
#include <cstdlib>
#include <exception>  // declares the terminate handler below

#include "app/apply_settings_win.h"
#include "app/launch.h"
#include "app/main_window_win.h"
#include "app/running_copies_win.h"
#include "app/script_command_win.h"
#include "app/single_copy_win.h"
#include "common/com_apartment_win.h"
#include "common/dpi_win.h"
#include "common/globals_win.h"
#include "common/language_win.h"
#include "common/late_bound_win.h"
#include "common/show_in_front_win.h"
#include "common/text.h"
#include "common/user_text_win.h"
#include "generation/windows_generation.h"
#include "keys/hotkeys.h"
#include "keys/hotkeys_win.h"
#include "placement/placement_win.h"
#include "quicklink/quicklink_win.h"
#include "res/resource.h"
#include "settings/logon_task_win.h"
#include "settings/settings_form_win.h"
#include "settings/startup_shortcut_win.h"
#include "settings/stored_settings_win.h"
#include "stepaside/step_aside_win.h"
#include "tray/tray_win.h"

#if defined(__GLIBCXX__)
// The program throws nothing, and nobody would read what libstdc++'s default
// terminate handler prints; that handler pulls in the demangler, about
// 67 KiB of the file. Defined here, the library's own is never linked.
namespace __gnu_cxx {
void __verbose_terminate_handler()
{
    std::abort();
}
}  // namespace __gnu_cxx
#endif

// The one object the program allocates (the About link's accessible
// object) comes from these: libstdc++'s own operator new throws bad_alloc,
// and with it comes the whole of the runtime's exception handling and the
// POSIX threads under it, about 30 KiB of a program that throws nothing.
void* operator new(std::size_t size)
{
    if (void* p = std::malloc(size != 0 ? size : 1))
        return p;
    std::abort();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// Before anything loads a library: only the system folder serves, never the
// program's own or the current folder, which any program the user runs may
// write (a portable copy's folder, the per-user install folder). Where the
// system lacks the call (XP, Vista and 7 without the update that added it),
// at least the current folder leaves the search; every library the program
// loads itself names the system folder then (LateBound::LoadSystemLibrary).
void RestrictLibrarySearch()
{
    if (const auto restrict = LateBound::SetDefaultDllDirectories())
        restrict(LOAD_LIBRARY_SEARCH_SYSTEM32);
    else if (const auto setDirectory = LateBound::SetDllDirectoryW())
        setDirectory(L"");
}

void SampleSystem()
{
    SYSTEM_POWER_STATUS sps = {};
    if (GetSystemPowerStatus(&sps))
        PowerStatusKnown = IsPowerStatusKnown(sps.ACLineStatus);

    OSVERSIONINFOW osvi;
    ZeroMemory(&osvi, sizeof osvi);
    osvi.dwOSVersionInfoSize = sizeof osvi;
#ifdef _MSC_VER
#pragma warning(suppress : 4996)  // the manifest relies on the compatibility answer
#endif
    GetVersionExW(&osvi);
    WindowsGeneration = ClassifyWindowsVersion(osvi.dwMajorVersion, osvi.dwMinorVersion);
}

void CreateDialogs()
{
    hwndSettings = CreateUserDialog(IDD_SETTINGS, nullptr, SettingsDlgProc, reinterpret_cast<LPARAM>(&ApplySettings));
    if (hwndSettings != nullptr)
        ShowWindow(hwndSettings, SW_HIDE);

    hwndMain = CreateUserDialog(IDD_ABOUT, nullptr, MainDlgProc, 0);
    if (hwndMain != nullptr) {
        ShowWindow(hwndMain, SW_HIDE);
        AllowCopyAndShellMessages(hwndMain);
    }
}

// A start overtaken by a newer one on its way ends before it shows an icon.
void DestroyDialogs()
{
    if (hwndSettings != nullptr)
        DestroyWindow(hwndSettings);
    if (hwndMain != nullptr)
        DestroyWindow(hwndMain);
    hwndSettings = hwndMain = nullptr;
}

// Said plainly, rather than a start that leaves two copies or blames the settings.
void SayRunningCopyStays(DWORD processId)
{
    wchar_t szId[16];
    wsprintfW(szId, L"%lu", static_cast<unsigned long>(processId));
    ShowUserMessage(nullptr, UserTextWith(IDS_COPY_DID_NOT_CLOSE, szId), MB_ICONWARNING | MB_OK);
}

void RunMessageLoop()
{
    MSG msg;
    // GetMessageW answers -1 on failure; ending then beats spinning.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(hwndSettings, &msg) || IsDialogMessageW(hwndMain, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The one text kept in the code as well as in the table: a dialog that
// cannot be made may mean that the program's own resources cannot be used,
// and then the table cannot be read either, while the user must still
// learn why the program ends.
void ShowFatalMessage()
{
    wchar_t szTitle[kUserTextChars], szText[kUserTextChars];
    if (LoadUserText(IDS_FATAL_TITLE, szTitle, kUserTextChars)[0] == L'\0')
        CopyText(szTitle, kUserTextChars, L"Fatal Error");
    if (LoadUserText(IDS_FATAL_TEXT, szText, kUserTextChars)[0] == L'\0')
        CopyText(szText, kUserTextChars, L"Can't initialize Tessivo. The program will close.");
    MessageBoxW(hwndMain, szText, szTitle, MB_ICONERROR | MB_OK);
}

void Shutdown()
{
    StopSteppingAside();
    UnregisterHotKeys(hwndMain);
    if (hQuickLinkMenu != nullptr)
        FreeQuickLinkMenu();
    if (hwndSettings != nullptr)
        DestroyWindow(hwndSettings);
    if (hwndMain != nullptr) {
        RemoveTrayIcon(hwndMain);
        DestroyWindow(hwndMain);
    }
    ReleaseTaskScheduler();
    ReleaseComApartment();
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR, int)
{
    RestrictLibrarySearch();
    // The runtime's own argument pointer skips bytes above 0x7F as if they
    // were blanks where char is signed; the command line itself is exact.
    const char* arguments = ArgumentsOf(GetCommandLineA());
    const LaunchCommand command = ClassifyCommandLine(arguments);
    hInstance = hInst;
    // Before the first text a user can see, a command's answer or the
    // message of a copy that would not close among them: the one setting
    // is read where all of them are read later, which costs a lookup.
    LoadSetting(SettingId::Language);
    ChooseUserLanguage(Settings.Language.text);
    if (command == LaunchCommand::RemoveStartup) {
        // As unticking "Start with Windows" does: another copy's shortcut
        // and task stay. A running copy is left running; 1 says the
        // shortcut or the task stays.
        wchar_t szPlace[kShortcutPlaceChars];
        const bool removed = SetStartupShortcut(false, szPlace);
        const int taskLeft = RemoveOwnLogonTask();
        ReleaseTaskScheduler();
        ReleaseComApartment();
        return removed && taskLeft == 0 ? 0 : 1;
    }
    if (command == LaunchCommand::Normal) {
        // A command for the running copy: it neither closes nor becomes one.
        ScriptCommand script;
        const CommandParse parse = ParseScriptCommand(ArgumentsOf(GetCommandLineW()), &script);
        if (parse != CommandParse::NotACommand)
            return RunScriptCommand(parse, script);
    }
    RunningCopies copies;
    // Queued before anything is registered: however many start at once,
    // the newest runs and the others end quietly.
    SingleCopy queue;
    const QueueOutcome place = queue.Queue(copies);
    if (command == LaunchCommand::CloseOnly)
        return 0;
    if (place == QueueOutcome::TimedOut)
        SayRunningCopyStays(queue.HolderId());
    if (place != QueueOutcome::Run)
        return 0;

    EnsureDpiAwareness();
    if (const auto initControls = LateBound::InitCommonControls())
        initControls();
    LoadSettings();
    SampleSystem();
    TaskbarCreatedMessage = RegisterWindowMessageW(L"TaskbarCreated");
    CreateDialogs();
    // From here on a newer start finds the window and asks it to close.
    if (queue.Superseded()) {
        DestroyDialogs();
        return 0;
    }
    if (hwndMain != nullptr)
        AddTrayIcon(hwndMain);
    RegisterHotKeys(hwndMain, hwndMain);
    LoadQuickLinkMenu();

    if (hwndSettings == nullptr || hwndMain == nullptr) {
        // No icon stays behind for a program that is not running.
        if (hwndMain != nullptr)
            RemoveTrayIcon(hwndMain);
        ShowFatalMessage();
        return 0;
    }
    DeclareTrayVersion(hwndMain);
    StartChoice startChoice = {};
    if (command == LaunchCommand::ShowSettings) {
        ApplyGenerationDefaults(WindowsGeneration, Settings.EmulateSnap, Settings.EmulateQuickLink);
        ShowInFront(hwndSettings);
    } else if (command == LaunchCommand::StartChoice && ReadStartChoiceArgument(arguments, startChoice)) {
        // Restarted as administrator to carry out the choice confirmed in
        // the copy before; Settings then shows how it came out.
        ApplyStartAtLogon(nullptr, startChoice, false);
        ShowInFront(hwndSettings);
    } else if (command == LaunchCommand::Normal) {
        // Started by hand: say so and which keys to press, since the shell
        // may show nothing of a new icon. At logon, and with Settings open
        // ("c"), there is nothing to tell.
        ShowStartBalloon(hwndMain);
    }
    // After the balloon, which names the keys a start holds.
    StartSteppingAside();
    // After start-up, not on its way: the loop takes it once it runs.
    PostMessageW(hwndMain, WM_PREPAREKEYS, 0, 0);
    RunMessageLoop();
    Shutdown();
    return 0;
}
