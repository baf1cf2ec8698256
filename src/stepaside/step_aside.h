#pragma once
// When the keys step aside: while the user has paused them, while a window
// of a listed program is in front, and while a full-screen window is in
// front. The Win32 half gathers what the system says and makes the calls;
// every decision about it stands here.
#include <cstdint>

#include "common/geometry.h"

// The shell's word on the user (SHQueryUserNotificationState): the two
// answers that mean a full-screen program, and any other.
enum class UserNotificationState : uint8_t { Other, D3dFullScreen, PresentationMode };

// The window in front, as the Win32 half found it.
struct FrontFacts {
    bool exists;     // a window is in front at all
    bool shell;      // the desktop or a taskbar, which the keys leave alone
    bool own;        // one of Tessivo's windows
    bool caption;    // it has a title bar
    Rect window;     // its rectangle, in the screen's pixels
    Rect monitor;    // the whole of the monitor nearest to it, not its work area
    UserNotificationState notification;
};

// A full-screen window: one that covers the whole of its monitor without a
// title bar (a game, a slide show, a browser in its F11 view), or any window
// while the shell says a Direct3D program has the screen or the user is
// presenting. Never the desktop, a taskbar or Tessivo's own windows.
bool IsFullScreen(const FrontFacts& front);

// Why the keys step aside now; any one reason is enough.
struct StepAsideState {
    bool paused;           // the user chose Pause in the tray menu
    bool listedInFront;    // a window of a listed program is in front
    bool fullScreenInFront;
};

bool SteppedAside(const StepAsideState& state);

enum class StepAsideEvent : uint8_t {
    PauseChosen,   // the tray menu's item: paused becomes resumed and back
    FrontJudged,   // the window in front was looked at anew
};

// What the keys must do after an event. A key another program took while
// they stood aside is told about differently by what brought them back: a
// message when the user resumed them from the menu (they are looking at
// Tessivo), a balloon when another window came to the front (a message would
// take the front from the program the user just went to).
enum class KeysAction : uint8_t { Keep, LetGo, TakeBackTellingInMessage, TakeBackTellingInBalloon };

struct StepAsideStep {
    StepAsideState state;
    KeysAction keys;
};

// The front's verdict: whether the window now in front belongs to a listed
// program and whether it is full screen (both false for PauseChosen).
StepAsideStep NextStepAside(const StepAsideState& state, StepAsideEvent event, bool listed, bool fullScreen);

// What watching the window in front takes. The front is watched while the
// list has names or full-screen windows count; its place only for the
// latter. Where the system tells of neither a new window in front nor a
// window's move (Wine), the front is also asked at a short interval, until
// it has told of both once.
struct FrontWatch {
    bool frontEvents;     // the system's events of a new window in front
    bool focusEvents;     // of the focus moving, where front events may not come
    bool locationEvents;  // of the window in front moving or changing size
    bool poll;
};

struct WatchNeeds {
    bool listHasNames;
    bool fullScreenSteps;      // the setting: full-screen windows count
    bool mayLackWindowEvents;  // a system that may never tell of either
    bool frontEventSeen;
    bool locationEventSeen;
};

FrontWatch PlanFrontWatch(const WatchNeeds& needs);
