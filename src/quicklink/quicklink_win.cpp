#include "quicklink/quicklink_win.h"

#include <shellapi.h>

#include "common/globals_win.h"
#include "common/keyboard_menu_win.h"
#include "common/language_win.h"
#include "common/late_bound_win.h"
#include "common/text.h"
#include "generation/windows_generation.h"
#include "quicklink/quicklink.h"
#include "res/resource.h"

HMENU hQuickLinkMenu = nullptr;

namespace {

// Explorer may be busy; the menu must not freeze the program with it.
constexpr UINT kTaskbarTimeoutMs = 5000;

// The folders come from the system, not from %windir%, which the parent
// process controls. Empty text when the system cannot say.
void GetFolder(QuickLinkFolder folder, wchar_t (&szPath)[MAX_PATH])
{
    szPath[0] = L'\0';
    UINT cch = 0;
    if (folder == QuickLinkFolder::System32)
        cch = GetSystemDirectoryW(szPath, MAX_PATH);
    else if (folder == QuickLinkFolder::Windows)
        cch = GetWindowsDirectoryW(szPath, MAX_PATH);
    else if (folder == QuickLinkFolder::Home)
        cch = ExpandEnvironmentStringsW(L"%HOMEDRIVE%%HOMEPATH%", szPath, MAX_PATH);
    const bool usable = folder == QuickLinkFolder::Home ? IsUsableExpansion(szPath, cch, MAX_PATH)
                                                        : cch > 0 && cch < MAX_PATH;
    if (!usable)
        szPath[0] = L'\0';
}

void SendTaskbarRequest(UINT command)
{
    HWND hwndTaskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    if (hwndTaskbar == nullptr)
        return;
    DWORD_PTR result = 0;
    SendMessageTimeoutW(hwndTaskbar, WM_COMMAND, command, 0, SMTO_ABORTIFHUNG, kTaskbarTimeoutMs,
                        &result);
}

}  // namespace

void LoadQuickLinkMenu()
{
    hQuickLinkMenu = LoadUserMenu(IDM_MENUS);
}

void FreeQuickLinkMenu()
{
    if (hQuickLinkMenu != nullptr)
        DestroyMenu(hQuickLinkMenu);
    hQuickLinkMenu = nullptr;
}

void ShowQuickLinkMenu(HWND hwndFront)
{
    if (!Settings.EmulateQuickLink)
        return;
    HMENU hPopup = GetSubMenu(hQuickLinkMenu, 0);
    if (hPopup == nullptr)
        return;
    if (!MobilityCenterAvailable(WindowsGeneration, PowerStatusKnown))
        EnableMenuItem(hPopup, kQuickLinkMobilityCenter, MF_BYCOMMAND | MF_GRAYED);
    SetForegroundWindow(hwndMain);
    // x stays at the primary monitor's left edge; the system lifts the menu
    // above the bottom edge it is given.
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    HMONITOR hMonitor = hwndFront != nullptr ? MonitorFromWindow(hwndFront, MONITOR_DEFAULTTONULL) : nullptr;
    const LONG y = hMonitor != nullptr && GetMonitorInfoW(hMonitor, &mi) ? mi.rcMonitor.bottom
                                                                          : GetSystemMetrics(SM_CYSCREEN);
    // The window the user pressed Win+X in is put on top and made active
    // again where it stands, whatever was chosen.
    const MenuFront front = {hwndFront, true, nullptr};
    TrackKeyboardMenu(hPopup, 0, 0, y, hwndMain, front);
}

void RunQuickLinkCommand(WORD id)
{
    QuickLinkCommand command;
    if (!LookupQuickLinkCommand(id, WindowsGeneration, &command))
        return;
    if (command.start == QuickLinkStart::TaskbarRequest) {
        SendTaskbarRequest(command.taskbarCommand);
        return;
    }

    wchar_t szFile[MAX_PATH];
    if (command.fileFolder == QuickLinkFolder::None) {
        CopyText(szFile, MAX_PATH, command.file);
    } else {
        wchar_t szFolder[MAX_PATH];
        GetFolder(command.fileFolder, szFolder);
        // Without the system's folder there is no safe way to name the tool.
        if (szFolder[0] == L'\0' || !JoinPath(szFile, MAX_PATH, szFolder, command.file))
            return;
    }
    wchar_t szDirectory[MAX_PATH];
    GetFolder(command.directory, szDirectory);
    const wchar_t* directory = szDirectory[0] != L'\0' ? szDirectory : nullptr;

    const auto shellExecute = LateBound::ShellExecuteW();
    const auto shellExecuteEx = LateBound::ShellExecuteExW();
    if (shellExecute == nullptr || shellExecuteEx == nullptr)
        return;
    switch (command.start) {
    case QuickLinkStart::Shell:
        shellExecute(nullptr, nullptr, szFile, command.parameters, directory, SW_SHOWNORMAL);
        break;
    case QuickLinkStart::ShellDesktopOwner:
        shellExecute(GetDesktopWindow(), nullptr, szFile, command.parameters, directory, SW_SHOWNORMAL);
        break;
    case QuickLinkStart::RunAsAdmin: {
        SHELLEXECUTEINFOW sei;
        ZeroMemory(&sei, sizeof sei);
        sei.cbSize = sizeof sei;
        sei.lpVerb = L"runas";
        sei.lpFile = szFile;
        sei.lpDirectory = directory;
        sei.nShow = SW_SHOWNORMAL;
        shellExecuteEx(&sei);
        break;
    }
    case QuickLinkStart::TaskbarRequest:
        break;
    }
}
