#pragma once
// What every end-to-end test starts from: a fresh current directory for the
// program (so its INI file is the test's own), no settings key, Wine's
// default Windows version, and helpers to see which hot keys are held.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tessivo_process.h"
#include "win_test_support.h"

namespace e2e {

constexpr wchar_t kSettingsKey[] = L"Software\\Orvandel\\Tessivo";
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

// The processes that process parent started, with their file names.
struct Child {
    DWORD pid = 0;
    std::wstring exe;
};
std::vector<Child> ChildrenOf(DWORD parent);
// Ends them and their own children, and waits until they are gone.
void TerminateChildrenOf(DWORD parent);

// A visible pop-up menu of process pid, or null.
HWND OpenMenu(DWORD pid);
// Clicks a button of a dialog of another process.
void Click(HWND dlg, int id);
// Brings a window to the foreground and waits until it is there.
bool BringToFront(HWND hwnd);

// The three ways a user dismisses a dialog: its button with identifier 2
// (Cancel, or the About box's OK), the caption's close box, the Escape key.
struct DismissWay {
    const char* name;
    void (*dismiss)(HWND dlg);
};
extern const DismissWay kDismissWays[3];

RECT Sized(int x, int y, int cx, int cy);
std::string Describe(const RECT& r);
// The work area of the monitor at a point.
RECT WorkAreaAt(int x, int y);

// Every end-to-end test: a current directory of its own for the program, no
// settings key, and Wine's default Windows version, before and after.
class E2E : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program (exe: see TessivoProcess::Start) on the given INI
    // text (empty for none) and Windows version, and waits until it is ready.
    void StartOn(TessivoProcess& t, const std::string& ini, const wchar_t* version = nullptr,
                 const char* args = "", const wchar_t* exe = L"tessivo.exe");
    void WriteIni(const std::string& text);
    std::string ReadIni() const;
    std::wstring IniPath() const { return dir_.File(L"Tessivo.ini"); }

    testsupport::TempDir dir_;
};

}  // namespace e2e
