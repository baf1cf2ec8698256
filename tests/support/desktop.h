#pragma once
// What the end-to-end tests and the benchmark do on the desktop: test
// windows for the keys to act on, the keys themselves, which keys some
// process holds, menus, clicks, and the processes a program started.
#include <windows.h>

#include <string>
#include <vector>

#include "win_test_support.h"

namespace e2e {

constexpr UINT kCtrlWin = MOD_CONTROL | MOD_WIN;

struct Chord {
    UINT modifiers;
    UINT vk;
};

std::vector<Chord> GridKeys(UINT modifiers, int layout);  // the ten, in identifier order
std::vector<Chord> SnapKeys();                              // Win+Left, Up, Right, Down
Chord QuickLinkKey();                                       // Win+X

// Which of the chords some other process holds, as a string of 1 and 0 for
// readable failures.
std::string Held(const std::vector<Chord>& chords);
std::string AllHeld(size_t n);
std::string NoneHeld(size_t n);

// A plain top-level window of the driver that the tests put in the foreground
// for the hot keys to act on.
class TestWindow {
public:
    // className: a class of the driver's own; the shell's class names make
    // stand-ins for the desktop and the taskbar.
    TestWindow(int x, int y, int cx, int cy, const wchar_t* className = L"TessivoTestWindow");
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND hwnd() const { return hwnd_; }
    RECT Rect() const;
    void MoveTo(int x, int y, int cx, int cy);
    bool Foreground();
    // How many position changes any test window has been asked for so far:
    // even a move to the same rectangle counts, so a test can tell that a
    // hot key was handled when nothing visible changed.
    static unsigned PositionRequests();
    // Pumps messages until the window stands at the rectangle.
    bool WaitRect(const RECT& expected, DWORD ms = testsupport::kPatienceMs) const;

private:
    HWND hwnd_ = nullptr;
};

// A program a test starts with a window of its own, and ends.
class ProgramWithWindow {
public:
    ProgramWithWindow() = default;
    ~ProgramWithWindow() { End(); }
    ProgramWithWindow(const ProgramWithWindow&) = delete;
    ProgramWithWindow& operator=(const ProgramWithWindow&) = delete;

    void End();
    HWND hwnd() const { return hwnd_; }
    DWORD pid() const { return process_.dwProcessId; }

protected:
    // Runs the command line and waits for a visible window of that class.
    bool Run(std::wstring commandLine, const wchar_t* windowClass);

    PROCESS_INFORMATION process_ = {};
    HWND hwnd_ = nullptr;
};

// Wine's notepad.
class Notepad : public ProgramWithWindow {
public:
    // Starts it and waits until its window stands at the rectangle.
    bool Start(int x, int y, int cx, int cy);
};

// A window of another program: a copy of the driver under the file name
// given, in the folder given, showing a test window until it is ended.
class ProgramWindow : public ProgramWithWindow {
public:
    bool Start(const std::wstring& folder, const wchar_t* fileName);
};

// The processes that process parent started, with their file names.
struct Child {
    DWORD pid = 0;
    std::wstring exe;
};
std::vector<Child> ChildrenOf(DWORD parent);
// Whether any process but this one runs the file of that name.
bool ProcessRunning(const wchar_t* exe);
// Ends them and their own children, and waits until they are gone.
void TerminateChildrenOf(DWORD parent);

// A shortcut file as the shell reads it; loaded false when it cannot.
struct Shortcut {
    bool loaded = false;
    std::wstring target, directory, arguments;
};
// The target is the path of the shortcut's item list where it has one, as
// the shell keeps every character of it there.
Shortcut ReadShortcut(const std::wstring& path);
// Saves a shortcut as a user or another copy would make it; false when it cannot.
bool WriteShortcut(const std::wstring& path, const Shortcut& s);
// Tessivo.lnk in the user's Startup folder.
std::wstring StartupShortcut();

// A visible pop-up menu of process pid, or null.
HWND OpenMenu(DWORD pid);
// The text of the balloon Wine's notification area shows now, or empty.
std::wstring ShownBalloon();
// Sends the program's main window a callback of its notification-area icon
// as the shell sends it to an icon of version 4: the anchor (x, y) in
// wParam, the event in the low word of lParam and the icon's id above it.
void PostTrayEvent(HWND main, UINT event, int x = 0, int y = 0, UINT iconId = 0);
// A right click on the icon at (x, y): button down, button up, then the
// shell's context-menu event.
void PostTrayRightClick(HWND main, int x, int y);
// Clicks a button of a dialog of another process.
void Click(HWND dlg, int id);
// Brings a window to the foreground and waits until it is there.
bool BringToFront(HWND hwnd);
// The GUI thread of a window's program as another program sees it, and the
// identifier of the control of the dialog that has its focus (0: none).
GUITHREADINFO ThreadInfo(HWND window);
int FocusedId(HWND dialog);

RECT Sized(int x, int y, int cx, int cy);
std::string Describe(const RECT& r);
// The work area of the monitor at a point.
RECT WorkAreaAt(int x, int y);
// The work area of the monitor that is not the primary.
RECT OtherMonitorWork();

}  // namespace e2e
