#include "quicklink/quicklink_menu.h"

#include <shellapi.h>

#include "app/globals.h"
#include "common/text.h"
#include "quicklink/quicklink_commands.h"

namespace {

// Explorer may be busy; the menu must not freeze the program with it.
constexpr UINT kTaskbarTimeoutMs = 5000;

// The folders come from the system, not from %windir%, which the parent
// process controls. Empty text when the system cannot say.
void GetFolder(QuickLinkFolder folder, wchar_t (&wstrPath)[MAX_PATH])
{
    wstrPath[0] = L'\0';
    UINT cch = 0;
    if (folder == QuickLinkFolder::System32)
        cch = GetSystemDirectoryW(wstrPath, MAX_PATH);
    else if (folder == QuickLinkFolder::Windows)
        cch = GetWindowsDirectoryW(wstrPath, MAX_PATH);
    else if (folder == QuickLinkFolder::Home)
        cch = ExpandEnvironmentStringsW(L"%HOMEDRIVE%%HOMEPATH%", wstrPath, MAX_PATH);
    const bool bUsable = folder == QuickLinkFolder::Home ? IsUsableExpansion(wstrPath, cch, MAX_PATH)
                                                         : cch > 0 && cch < MAX_PATH;
    if (!bUsable)
        wstrPath[0] = L'\0';
}

void SendTaskbarRequest(UINT uCommand)
{
    HWND hwndTaskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    if (hwndTaskbar == nullptr)
        return;
    DWORD_PTR dwResult = 0;
    SendMessageTimeoutW(hwndTaskbar, WM_COMMAND, uCommand, 0, SMTO_ABORTIFHUNG, kTaskbarTimeoutMs,
                        &dwResult);
}

}  // namespace

void ShowQuickLinkMenu(const MONITORINFO* pmi)
{
    if (!Settings.EmulateQuickLink)
        return;
    HMENU hPopup = GetSubMenu(hQuickLinkMenu, 0);
    if (hPopup == nullptr)
        return;
    if (!PowerStatusKnown || WindowsGeneration == 1)
        EnableMenuItem(hPopup, kQuickLinkMobilityCenter, MF_BYCOMMAND | MF_GRAYED);
    SetForegroundWindow(hwndMain);
    // x stays at the primary monitor's left edge; the system lifts the menu
    // above the bottom edge it is given.
    const LONG y = pmi != nullptr ? pmi->rcMonitor.bottom : GetSystemMetrics(SM_CYSCREEN);
    TrackPopupMenu(hPopup, 0, 0, y, 0, hwndMain, nullptr);
}

void RunQuickLinkCommand(WORD wId)
{
    QuickLinkCommand command;
    if (!LookupQuickLinkCommand(wId, WindowsGeneration, &command))
        return;
    if (command.start == QuickLinkStart::TaskbarRequest) {
        SendTaskbarRequest(command.taskbarCommand);
        return;
    }

    wchar_t wstrFile[MAX_PATH];
    if (command.fileFolder == QuickLinkFolder::None) {
        CopyText(wstrFile, MAX_PATH, command.file);
    } else {
        wchar_t wstrFolder[MAX_PATH];
        GetFolder(command.fileFolder, wstrFolder);
        // Without the system's folder there is no safe way to name the tool.
        if (wstrFolder[0] == L'\0' || !JoinPath(wstrFile, MAX_PATH, wstrFolder, command.file))
            return;
    }
    wchar_t wstrDirectory[MAX_PATH];
    GetFolder(command.directory, wstrDirectory);
    const wchar_t* pszDirectory = wstrDirectory[0] != L'\0' ? wstrDirectory : nullptr;

    switch (command.start) {
    case QuickLinkStart::Shell:
        ShellExecuteW(nullptr, nullptr, wstrFile, command.parameters, pszDirectory, SW_SHOWNORMAL);
        break;
    case QuickLinkStart::ShellDesktopOwner:
        ShellExecuteW(GetDesktopWindow(), nullptr, wstrFile, command.parameters, pszDirectory,
                      SW_SHOWNORMAL);
        break;
    case QuickLinkStart::RunAsAdmin: {
        SHELLEXECUTEINFOW sei;
        ZeroMemory(&sei, sizeof sei);
        sei.cbSize = sizeof sei;
        sei.lpVerb = L"runas";
        sei.lpFile = wstrFile;
        sei.lpDirectory = pszDirectory;
        sei.nShow = SW_SHOWNORMAL;
        ShellExecuteExW(&sei);
        break;
    }
    case QuickLinkStart::TaskbarRequest:
        break;
    }
}
