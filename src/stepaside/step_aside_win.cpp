#include "stepaside/step_aside_win.h"

#include <windows.h>

#include <initializer_list>

#include "common/globals_win.h"
#include "common/late_bound_win.h"
#include "common/text.h"
#include "common/user_text_win.h"
#include "keys/hotkeys_win.h"
#include "placement/placement.h"
#include "res/resource.h"
#include "stepaside/program_list.h"
#include "stepaside/program_list_win.h"
#include "stepaside/step_aside.h"
#include "stepaside/window_program_win.h"
#include "tray/tray.h"
#include "tray/tray_win.h"

namespace {

StepAsideState State = {};
// The window in front when it was last judged, whether it is Tessivo's own
// or belongs to a listed program (asking costs opening its process), and
// where it stood.
HWND JudgedWindow = nullptr;
bool JudgedOwn = false;
bool JudgedListed = false;
RECT JudgedRect = {};
HWINEVENTHOOK FrontHook = nullptr;
HWINEVENTHOOK FocusHook = nullptr;
// Location events are asked of the process of the window in front alone:
// system-wide they would arrive at every move of any window or caret. (Its
// thread alone would do too, but Wine refuses a hook for another process's
// thread.)
HWINEVENTHOOK LocationHook = nullptr;
DWORD LocationProcess = 0;
bool LocationWanted = false;
// Whether the system has told of a new window in front, and of the window
// in front moving; one that tells of neither (Wine) is asked at a short
// interval instead.
bool FrontEventSeen = false;
bool LocationEventSeen = false;
UINT_PTR FrontPoll = 0;
constexpr UINT kFrontPollMs = 100;
// The list as the shared settings have it, every letter in upper case, as
// the names it is compared with.
wchar_t ListUpper[kSettingTextMax + 1] = L"";

template <size_t N>
void UpperCase(wchar_t (&text)[N])
{
    FoldProgramNames(text, BoundedLength(text, N));
}

bool BelongsToListedProgram(HWND hwnd, bool own)
{
    if (hwnd == nullptr || own || ListUpper[0] == L'\0')
        return false;
    wchar_t szPath[kImagePathChars];
    if (!ProgramOfWindow(hwnd, szPath))
        return false;
    UpperCase(szPath);
    return ProgramListed(ListUpper, FileNameOf(szPath));
}

Rect RectOf(const RECT& r)
{
    return Rect{r.left, r.top, r.right, r.bottom};
}

UserNotificationState NotificationState()
{
    const auto query = LateBound::SHQueryUserNotificationState();
    QUERY_USER_NOTIFICATION_STATE state = QUNS_ACCEPTS_NOTIFICATIONS;
    if (query == nullptr || FAILED(query(&state)))
        return UserNotificationState::Other;
    switch (state) {
    case QUNS_RUNNING_D3D_FULL_SCREEN: return UserNotificationState::D3dFullScreen;
    case QUNS_PRESENTATION_MODE:       return UserNotificationState::PresentationMode;
    default:                           return UserNotificationState::Other;
    }
}

bool IsShellWindow(HWND hwnd)
{
    wchar_t szClass[kClassNameChars];
    return hwnd == GetDesktopWindow() ||
           (GetClassNameW(hwnd, szClass, kClassNameChars) > 0 && IsShellWindowClass(szClass));
}

// JudgedRect is where the window stood when it was judged.
bool IsFullScreenInFront(HWND hwnd, bool own)
{
    if (Settings.StepAsideForFullScreen == 0 || hwnd == nullptr)
        return false;
    FrontFacts front = {};
    front.exists = true;
    front.own = own;
    front.shell = !own && IsShellWindow(hwnd);
    if (front.own || front.shell)
        return false;
    front.caption = (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
    front.window = RectOf(JudgedRect);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromRect(&JudgedRect, MONITOR_DEFAULTTONEAREST), &monitor))
        front.monitor = RectOf(monitor.rcMonitor);
    front.notification = NotificationState();
    return IsFullScreen(front);
}

// A key another program took while they stood aside is named once, in a
// balloon.
void RetakeTellingInBalloon()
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

void Take(const StepAsideStep& step)
{
    State = step.state;
    switch (step.keys) {
    case KeysAction::LetGo:                    UnregisterHotKeys(hwndMain); break;
    case KeysAction::TakeBackTellingInMessage: RegisterHotKeys(hwndMain, hwndMain); break;
    case KeysAction::TakeBackTellingInBalloon: RetakeTellingInBalloon(); break;
    case KeysAction::Keep:                     break;
    }
}

void Unhook(HWINEVENTHOOK& hook)
{
    if (hook != nullptr)
        UnhookWinEvent(hook);
    hook = nullptr;
}

void CALLBACK OnFrontOrFocusChanged(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD);
void CALLBACK OnLocationChanged(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD);

// The location events follow the process of the window in front.
void FollowLocationOf(HWND hwnd, DWORD processId)
{
    if (!LocationWanted || hwnd == nullptr) {
        Unhook(LocationHook);
        LocationProcess = 0;
        return;
    }
    if (processId == LocationProcess && LocationHook != nullptr)
        return;
    Unhook(LocationHook);
    LocationHook = SetWinEventHook(EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_LOCATIONCHANGE, nullptr,
                                   OnLocationChanged, processId, 0, WINEVENT_OUTOFCONTEXT);
    LocationProcess = LocationHook != nullptr ? processId : 0;
}

// Where the judged window stands now: full screen or not.
void JudgePlaceInFront()
{
    JudgedRect = RECT{};
    if (JudgedWindow != nullptr)
        GetWindowRect(JudgedWindow, &JudgedRect);
    Take(NextStepAside(State, StepAsideEvent::FrontJudged, JudgedListed,
                       IsFullScreenInFront(JudgedWindow, JudgedOwn)));
}

// Tessivo's own windows never count: its Settings are in front while the
// list is being changed. A window's process never changes, so a move of
// the same window asks again only where it stands.
void JudgeWindowInFront(HWND hwnd)
{
    JudgedWindow = hwnd;
    DWORD processId = 0;
    if (hwnd != nullptr)
        GetWindowThreadProcessId(hwnd, &processId);
    JudgedOwn = processId == GetCurrentProcessId();
    JudgedListed = BelongsToListedProgram(hwnd, JudgedOwn);
    JudgePlaceInFront();
    FollowLocationOf(hwnd, processId);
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
    HWND hwndFront = GetForegroundWindow();
    if (hwndFront != JudgedWindow) {
        JudgeWindowInFront(hwndFront);
        return;
    }
    RECT rect = {};
    if (LocationWanted && hwndFront != nullptr && GetWindowRect(hwndFront, &rect) &&
        !EqualRect(&rect, &JudgedRect))
        JudgePlaceInFront();
}

// What the system is asked for, by the settings and by what it has told.
// Only Wine exports wine_get_version, and Wine 8 tells of no new window in
// front and of no move, only of the focus (and not even then when the front
// goes back to a window that kept its focus).
void WatchAsPlanned()
{
    WatchNeeds needs = {};
    needs.listHasNames = ListUpper[0] != L'\0';
    needs.fullScreenSteps = Settings.StepAsideForFullScreen != 0;
    needs.mayLackWindowEvents = LateBound::wine_get_version() != nullptr;
    needs.frontEventSeen = FrontEventSeen;
    needs.locationEventSeen = LocationEventSeen;
    const FrontWatch watch = PlanFrontWatch(needs);
    const struct {
        HWINEVENTHOOK* hook;
        bool wanted;
        DWORD event;
    } hooks[] = {{&FrontHook, watch.frontEvents, EVENT_SYSTEM_FOREGROUND},
                 {&FocusHook, watch.focusEvents, EVENT_OBJECT_FOCUS}};
    for (const auto& h : hooks) {
        if (!h.wanted)
            Unhook(*h.hook);
        else if (*h.hook == nullptr)
            *h.hook = SetWinEventHook(h.event, h.event, nullptr, OnFrontOrFocusChanged, 0, 0, WINEVENT_OUTOFCONTEXT);
    }
    if (!watch.poll && FrontPoll != 0) {
        KillTimer(nullptr, FrontPoll);
        FrontPoll = 0;
    } else if (watch.poll && FrontPoll == 0) {
        FrontPoll = SetTimer(nullptr, 0, kFrontPollMs, OnFrontPoll);
    }
    LocationWanted = watch.locationEvents;
}

void CALLBACK OnFrontOrFocusChanged(HWINEVENTHOOK, DWORD event, HWND, LONG, LONG, DWORD, DWORD)
{
    if (event == EVENT_SYSTEM_FOREGROUND && !FrontEventSeen) {
        FrontEventSeen = true;
        WatchAsPlanned();
    }
    JudgeIfNewInFront();
}

void CALLBACK OnLocationChanged(HWINEVENTHOOK, DWORD, HWND hwnd, LONG idObject, LONG idChild, DWORD, DWORD)
{
    if (hwnd != JudgedWindow || idObject != OBJID_WINDOW || idChild != CHILDID_SELF || hwnd == nullptr)
        return;
    if (!LocationEventSeen) {
        LocationEventSeen = true;
        WatchAsPlanned();
    }
    JudgePlaceInFront();
}

void FollowSettings()
{
    CopyText(ListUpper, ARRAYSIZE(ListUpper), Settings.ExcludedPrograms.text);
    UpperCase(ListUpper);
    WatchAsPlanned();
    JudgeWindowInFront(GetForegroundWindow());
}

}  // namespace

void StartSteppingAside()
{
    FollowSettings();
}

void StopSteppingAside()
{
    for (HWINEVENTHOOK* hook : {&FrontHook, &FocusHook, &LocationHook})
        Unhook(*hook);
    LocationProcess = 0;
    if (FrontPoll != 0)
        KillTimer(nullptr, FrontPoll);
    FrontPoll = 0;
}

void TogglePause()
{
    const StepAsideStep step = NextStepAside(State, StepAsideEvent::PauseChosen, false, false);
    ShowTrayPaused(hwndMain, step.state.paused);
    Take(step);
}

bool KeysSteppedAside()
{
    return SteppedAside(State);
}

void OnSettingsApplied()
{
    FollowSettings();
}
