#include "tray/tray_win.h"

#include <shellapi.h>

#include "common/dialog_icons_win.h"
#include "common/globals_win.h"
#include "common/handles_win.h"
#include "common/keyboard_menu.h"
#include "common/keyboard_menu_win.h"
#include "common/language_win.h"
#include "common/quit_win.h"
#include "common/show_in_front_win.h"
#include "common/system_calls_win.h"
#include "common/user_text_win.h"
#include "keys/hotkeys_win.h"
#include "keys/key_names_win.h"
#include "res/resource.h"
#include "tray/tray.h"

#ifdef _WIN64
static_assert(sizeof(NOTIFYICONDATAW) == 976, "the newest NOTIFYICONDATAW layout");
#endif
static_assert(kWmContextMenu == WM_CONTEXTMENU && kWmLButtonDblClk == WM_LBUTTONDBLCLK &&
                  kWmRButtonUp == WM_RBUTTONUP && kNinSelect == NIN_SELECT && kNinKeySelect == NIN_KEYSELECT,
              "tray events must match the system's");
static_assert(kBalloonTextChars == ARRAYSIZE(NOTIFYICONDATAW{}.szInfo), "a balloon's text as the shell takes it");

namespace {

HICON hTrayIcon = nullptr;
wchar_t TrayTip[kTrayTipChars] = L"";
// Which form the shell's callbacks take: version 4 (Vista on) sends the
// anchor and reports the keyboard; XP speaks version 3.
bool TrayVersion4 = false;
constexpr UINT kBalloonTimeoutMs = 10000;
uint32_t PreviousTrayEvent = 0;
bool IconPaused = false;

// Each icon is loaded once for the run, at its first use: six at most, and
// under Wine every load from the program's own module keeps about 70 bytes
// that destroying the icon does not give back, so loading one afresh at
// each confirmation of Settings grew the process without end.
constexpr UINT kColorSchemes = 3;
HICON LoadedIcons[2][kColorSchemes] = {};  // [paused][colour scheme]

HICON TrayIconOf(UINT colorScheme)
{
    // Only 0, 1 and 2 name an icon group; any other value loads nothing.
    if (colorScheme >= kColorSchemes)
        return nullptr;
    HICON& hIcon = LoadedIcons[IconPaused ? 1 : 0][colorScheme];
    if (hIcon == nullptr) {
        const WORD first = IconPaused ? IDI_TRAY_BLACK_PAUSED : IDI_TRAY_BLACK;
        hIcon = LoadShellIcon(static_cast<WORD>(first + colorScheme), false);
    }
    return hIcon;
}

struct Balloon {
    const wchar_t* title;
    const wchar_t* text;
    DWORD icon;  // NIIF_WARNING, NIIF_INFO
};

// The icon's identity and nothing else.
NOTIFYICONDATAW IconIdentity(HWND hwnd)
{
    NOTIFYICONDATAW nid;
    ZeroMemory(&nid, sizeof nid);
    nid.cbSize = sizeof nid;
    nid.hWnd = hwnd;
    nid.uID = 0;
    return nid;
}

// balloon: one to show, or null for none.
BOOL NotifyTrayIcon(HWND hwnd, DWORD action, const Balloon* balloon = nullptr)
{
    NOTIFYICONDATAW nid = IconIdentity(hwnd);
    nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    nid.uCallbackMessage = WM_TRAYNOTIFY;
    nid.hIcon = hTrayIcon;
    lstrcpynW(nid.szTip, TrayTip, kTrayTipChars);
    if (balloon != nullptr) {
        nid.uFlags |= NIF_INFO;
        // Shown now or never: not kept in the notification centre for later.
        // The shells that speak version 4 know the flag; XP's does not.
        if (TrayVersion4)
            nid.uFlags |= NIF_REALTIME;
        lstrcpynW(nid.szInfo, balloon->text, ARRAYSIZE(nid.szInfo));
        lstrcpynW(nid.szInfoTitle, balloon->title, ARRAYSIZE(nid.szInfoTitle));
        nid.dwInfoFlags = balloon->icon;
        nid.uTimeout = kBalloonTimeoutMs;  // XP's; later shells time it themselves
    }
    return System.notifyIcon(action, &nid);
}

// Only the icon's identity: for the requests that change nothing of it.
BOOL NotifyTrayIconOnly(HWND hwnd, DWORD action, UINT version = 0)
{
    NOTIFYICONDATAW nid = IconIdentity(hwnd);
    nid.uVersion = version;
    return System.notifyIcon(action, &nid);
}

// The window a mouse user was in: the click on the icon activated the
// taskbar (under Wine, the notification area's window of the same thread).
HWND WindowBeforeTheClick(HWND hwndFront)
{
    HWND hwndTaskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    const DWORD taskbarThread = hwndTaskbar != nullptr ? GetWindowThreadProcessId(hwndTaskbar, nullptr) : 0;
    if (hwndFront == nullptr || taskbarThread == 0 || GetWindowThreadProcessId(hwndFront, nullptr) != taskbarThread)
        return hwndFront;
    const DWORD ourThread = GetCurrentThreadId();
    // Bounded: the order may change while it is walked.
    constexpr int kMostWindows = 4096;
    HWND hwnd = GetTopWindow(nullptr);
    for (int i = 0; hwnd != nullptr && i < kMostWindows; ++i, hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        const DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
        const WindowFacts facts = {IsWindowVisible(hwnd) != FALSE,
                                   (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0,
                                   thread == taskbarThread, thread == ourThread};
        if (CanBeUsersWindow(facts))
            return hwnd;
    }
    return hwndFront;
}

// The user goes on where they were, before the menu: hwndBefore.
void ShowTrayMenu(HWND hwnd, POINT pt, HWND hwndBefore)
{
    OwnedMenu hMenu(LoadUserMenu(IDM_MENUS));
    if (!hMenu)
        return;
    HMENU hPopup = GetSubMenu(hMenu.get(), 1);
    if (hPopup == nullptr)
        return;
    SetMenuDefaultItem(hPopup, ID_TRAY_SETTINGS, FALSE);
    CheckMenuItem(hPopup, ID_TRAY_PAUSE, MF_BYCOMMAND | (IconPaused ? MF_CHECKED : MF_UNCHECKED));
    const MenuFront front = {hwndBefore, false, TrayCommandShowsWindow};
    TrackKeyboardMenu(hPopup, 0, pt.x, pt.y, hwnd, front);
}

}  // namespace

// The keyboard form of the callbacks: Enter, Space and the menu key reach
// the program only once the icon has said which version it speaks.
void DeclareTrayVersion(HWND hwnd)
{
    TrayVersion4 = NotifyTrayIconOnly(hwnd, NIM_SETVERSION, NOTIFYICON_VERSION_4) != FALSE;
    if (!TrayVersion4)
        NotifyTrayIconOnly(hwnd, NIM_SETVERSION, NOTIFYICON_VERSION);
}

void UpdateTrayTip()
{
    const UserKeyWords keys;
    const UserText windows(IDS_KEY_WINDOWS), title(IDS_APP_TITLE), paused(IDS_TIP_PAUSED);
    BuildTrayTip(Settings.Modifiers, IconPaused, TrayTipWords{keys.words(), windows, title, paused}, TrayTip,
                 kTrayTipChars);
}

void SetTrayIcon(HWND hwnd, UINT colorScheme)
{
    hTrayIcon = TrayIconOf(colorScheme);
    NotifyTrayIcon(hwnd, NIM_MODIFY);
}

void ShowTrayPaused(HWND hwnd, bool paused)
{
    IconPaused = paused;
    UpdateTrayTip();
    SetTrayIcon(hwnd, Settings.ColorScheme);
}

BOOL ShowTrayBalloon(HWND hwnd, const wchar_t* text)
{
    const UserText title(IDS_APP_TITLE);
    const Balloon warning = {title, text, NIIF_WARNING};
    return NotifyTrayIcon(hwnd, NIM_MODIFY, &warning);
}

void BuildUserStartBalloonText(uint32_t modifiers, uint32_t keyboardLayout, uint32_t held, bool allHeld,
                               wchar_t* text, size_t cchText)
{
    const UserKeyWords keys;
    const UserText wholeKeypad(IDS_BALLOON_WHOLE_KEYPAD), keypad(IDS_BALLOON_KEYPAD), place(IDS_BALLOON_PLACE),
        undoes(IDS_BALLOON_UNDOES), quits(IDS_BALLOON_QUITS), fill(IDS_FILL_BALLOON),
        someMissing(IDS_BALLOON_SOME_MISSING), allMissing(IDS_BALLOON_ALL_MISSING), settings(IDS_BALLOON_SETTINGS),
        comma(IDS_BALLOON_COMMA), stop(IDS_BALLOON_STOP);
    const StartBalloonWords words{keys.words(), wholeKeypad, keypad,     place,      undoes, quits,
                                  fill,         someMissing, allMissing, settings,   comma,  stop};
    BuildStartBalloonText(modifiers, keyboardLayout, held, allHeld, words, text, cchText);
}

BOOL ShowStartBalloon(HWND hwnd)
{
    wchar_t szText[kBalloonTextChars];
    uint32_t held = 0;
    for (int id = kHotKeyFirstCell; id <= kHotKeyFillBottomRight; ++id)
        held |= (IsLayoutKey(id) || id == kHotKeyUndo || CellOfFillKey(id) != 0) && HotKeyHeld(id) ? HotKeyBit(id)
                                                                                                   : 0u;
    BuildUserStartBalloonText(Settings.Modifiers, Settings.KeyboardLayout, held, AllHotKeysHeld(), szText,
                              kBalloonTextChars);
    const UserText title(IDS_START_BALLOON_TITLE);
    const Balloon start = {title, szText, NIIF_INFO};
    return NotifyTrayIcon(hwnd, NIM_MODIFY, &start);
}

void HandleTrayNotify(WPARAM wParam, LPARAM lParam)
{
    const uint32_t event = TrayEventOf(TrayVersion4, wParam, static_cast<uint64_t>(lParam));
    if (event == 0)
        return;
    const TrayDecision d = DecideTrayCallback(TrayVersion4, wParam, event, PreviousTrayEvent);
    PreviousTrayEvent = event;
    if (d.action == TrayAction::OpenSettings) {
        ShowInFront(hwndSettings);
    } else if (d.action == TrayAction::OpenMenu) {
        POINT pt = {d.x, d.y};
        if (!d.atAnchor)
            GetCursorPos(&pt);
        // After Win+B the keyboard user was at the icon, in the taskbar.
        HWND hwndBefore = d.fromKeyboard ? GetForegroundWindow() : WindowBeforeTheClick(GetForegroundWindow());
        // A pop-up menu closes on a click elsewhere only while its owner is
        // the foreground window.
        SetForegroundWindow(hwndMain);
        ShowTrayMenu(hwndMain, pt, hwndBefore);
        if (d.fromKeyboard)
            NotifyTrayIconOnly(hwndMain, NIM_SETFOCUS);
    }
}

void RunTrayCommand(WORD id)
{
    switch (id) {
    case ID_TRAY_SETTINGS: ShowInFront(hwndSettings); break;
    case ID_TRAY_ABOUT: ShowInFront(hwndMain); break;
    case ID_TRAY_EXIT: RequestQuit(); break;
    default: break;
    }
}

void AddTrayIcon(HWND hwnd)
{
    hTrayIcon = TrayIconOf(Settings.ColorScheme);
    UpdateTrayTip();
    NotifyTrayIcon(hwnd, NIM_ADD);
}

void RemoveTrayIcon(HWND hwnd)
{
    NotifyTrayIcon(hwnd, NIM_DELETE);
    for (auto& row : LoadedIcons)
        for (HICON& hIcon : row) {
            if (hIcon != nullptr)
                DestroyIcon(hIcon);
            hIcon = nullptr;
        }
    hTrayIcon = nullptr;
}

void RestoreTrayIcon()
{
    if (hwndMain != nullptr && NotifyTrayIcon(hwndMain, NIM_ADD))
        DeclareTrayVersion(hwndMain);
}
