#include "stepaside/step_aside_win.h"

#include <windows.h>

#include <initializer_list>

#include "common/globals_win.h"
#include "common/text.h"
#include "common/user_text_win.h"
#include "keys/hotkeys_win.h"
#include "stepaside/program_list.h"
#include "stepaside/window_program_win.h"
#include "res/resource.h"
#include "tray/tray.h"
#include "tray/tray_win.h"

namespace {

bool Paused = false;
// A window of a listed program is in front, so the keys are its.
bool LeftToProgram = false;
// The window in front when it was last judged: the focus moves within one
// window far more often than the front changes.
HWND JudgedWindow = nullptr;
HWINEVENTHOOK ForegroundHook = nullptr;
HWINEVENTHOOK FocusHook = nullptr;
// Whether the system has told of a new window in front; one that tells
// only of the focus (Wine) is asked at a short interval instead.
bool FrontEventsSeen = false;
UINT_PTR FrontPoll = 0;
constexpr UINT kFrontPollMs = 100;
// The list as the shared settings have it, every letter in upper case, as
// the names it is compared with.
wchar_t ListUpper[kSettingTextMax + 1] = L"";


template <size_t N>
void UpperCase(wchar_t (&text)[N])
{
    CharUpperBuffW(text, static_cast<DWORD>(BoundedLength(text, N)));
}

// Tessivo's own windows never count: its Settings are in front while the
// list is being changed.
bool BelongsToListedProgram(HWND hwnd)
{
    if (hwnd == nullptr || ListUpper[0] == L'\0')
        return false;
    DWORD processId = 0;
    GetWindowThreadProcessId(hwnd, &processId);
    if (processId == GetCurrentProcessId())
        return false;
    wchar_t szPath[kImagePathChars];
    if (!ProgramOfWindow(hwnd, szPath))
        return false;
    UpperCase(szPath);
    return ProgramListed(ListUpper, FileNameOf(szPath));
}

// A key another program took while they were let go is named once, in a
// balloon: a message would take the front from the program the user just
// went to.
void Retake()
{
    wchar_t szText[kBalloonTextChars];
    LoadUserText(IDS_KEYS_RETAKEN, szText, kBalloonTextChars);
    // The names take the room the text leaves.
    const size_t length = BoundedLength(szText, kBalloonTextChars);
    wchar_t szMissing[kBalloonTextChars];
    if (!RetakeHotKeys(hwndMain, szMissing, kBalloonTextChars - length))
        return;
    AppendText(szText, kBalloonTextChars, szMissing);
    ShowTrayBalloon(hwndMain, szText);
}

void JudgeWindowInFront(HWND hwnd)
{
    JudgedWindow = hwnd;
    const bool listed = BelongsToListedProgram(hwnd);
    if (listed == LeftToProgram)
        return;
    LeftToProgram = listed;
    if (Paused)
        return;
    if (listed)
        UnregisterHotKeys(hwndMain);
    else
        Retake();
}

// The window in front is asked for itself: an event's own window may be a
// child of it, or already behind another.
void JudgeIfNewInFront()
{
    HWND hwndFront = GetForegroundWindow();
    if (hwndFront != JudgedWindow)
        JudgeWindowInFront(hwndFront);
}

void CALLBACK OnFrontPoll(HWND, UINT, UINT_PTR, DWORD)
{
    JudgeIfNewInFront();
}

// Windows tells of every new window in front. Wine tells of none, only of
// the focus moving (and not even then when the front goes back to a window
// that kept its focus), so until the system has told of one the window in
// front is also asked at a short interval.
void CALLBACK OnFrontOrFocusChanged(HWINEVENTHOOK, DWORD event, HWND, LONG, LONG, DWORD, DWORD)
{
    if (event == EVENT_SYSTEM_FOREGROUND) {
        FrontEventsSeen = true;
        if (FrontPoll != 0)
            KillTimer(nullptr, FrontPoll);
        FrontPoll = 0;
    }
    JudgeIfNewInFront();
}

HWINEVENTHOOK Watch(DWORD event)
{
    return SetWinEventHook(event, event, nullptr, OnFrontOrFocusChanged, 0, 0, WINEVENT_OUTOFCONTEXT);
}

// Watching costs a call at every change of the window in front, so only
// while the list has names.
void FollowList()
{
    CopyText(ListUpper, ARRAYSIZE(ListUpper), Settings.ExcludedPrograms.text);
    UpperCase(ListUpper);
    const bool wanted = ListUpper[0] != L'\0';
    if (wanted && ForegroundHook == nullptr) {
        ForegroundHook = Watch(EVENT_SYSTEM_FOREGROUND);
        FocusHook = Watch(EVENT_OBJECT_FOCUS);
        if (!FrontEventsSeen)
            FrontPoll = SetTimer(nullptr, 0, kFrontPollMs, OnFrontPoll);
    } else if (!wanted) {
        StopSteppingAside();
    }
    JudgeWindowInFront(GetForegroundWindow());
}

}  // namespace

void StartSteppingAside()
{
    FollowList();
}

void StopSteppingAside()
{
    for (HWINEVENTHOOK* hook : {&ForegroundHook, &FocusHook}) {
        if (*hook != nullptr)
            UnhookWinEvent(*hook);
        *hook = nullptr;
    }
    if (FrontPoll != 0)
        KillTimer(nullptr, FrontPoll);
    FrontPoll = 0;
}

void TogglePause()
{
    Paused = !Paused;
    ShowTrayPaused(hwndMain, Paused);
    if (LeftToProgram)
        return;
    if (Paused)
        UnregisterHotKeys(hwndMain);
    else
        RegisterHotKeys(hwndMain, hwndMain);
}

bool KeysAside()
{
    return Paused || LeftToProgram;
}

void OnSettingsApplied()
{
    FollowList();
}
