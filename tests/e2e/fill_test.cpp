// The fill keys (a grid key with Shift too) and the pointer options, on the
// real program: the keys as Windows and Wine send them, the sizes a repeated
// press goes through, undo, and two monitors.
#include "e2e_fixture.h"

namespace e2e {
namespace {

using testsupport::PressChord;
using testsupport::WaitFor;

// A point 1/n of the way along [lo, hi), rounded down, as the grid's thirds
// and halves are cut.
int Part(int lo, int hi, int k, int n)
{
    return lo + (hi - lo) * k / n;
}

RECT Parts(const RECT& w, int x0, int x1, int nx, int y0, int y1, int ny)
{
    return RECT{Part(w.left, w.right, x0, nx), Part(w.top, w.bottom, y0, ny), Part(w.left, w.right, x1, nx),
                Part(w.top, w.bottom, y1, ny)};
}

INPUT Key(WORD vk, WORD scan, DWORD flags)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = scan;
    in.ki.dwFlags = flags;
    return in;
}

constexpr DWORD kExtended = KEYEVENTF_EXTENDEDKEY;
constexpr DWORD kUp = KEYEVENTF_KEYUP;

// Ctrl+Windows+Shift with a keypad digit as Windows sends it with Num Lock
// on: Shift released by the system before the keypad's navigation key (no
// extended flag) and pressed again after it. Windows gives the two Shift
// events of its own the E0 prefix; Wine's SendInput takes an extended left
// Shift for the right one, which would leave it held, so they go without.
void PressAsWindowsSends(WORD navigationVk, WORD scan)
{
    INPUT keys[] = {
        Key(VK_LCONTROL, 0x1D, 0),          Key(VK_LWIN, 0x5B, kExtended),
        Key(VK_LSHIFT, 0x2A, 0),            Key(VK_LSHIFT, 0x2A, kUp),
        Key(navigationVk, scan, 0),         Key(navigationVk, scan, kUp),
        Key(VK_LSHIFT, 0x2A, 0),            Key(VK_LSHIFT, 0x2A, kUp),
        Key(VK_LWIN, 0x5B, kExtended | kUp), Key(VK_LCONTROL, 0x1D, kUp),
    };
    SendInput(ARRAYSIZE(keys), keys, sizeof(INPUT));
}

// The same as Wine sends it from the X server, Num Lock on or off: Shift
// held throughout.
void PressAsWineSends(WORD navigationVk, WORD scan)
{
    INPUT keys[] = {
        Key(VK_LCONTROL, 0x1D, 0),  Key(VK_LWIN, 0x5B, kExtended),        Key(VK_LSHIFT, 0x2A, 0),
        Key(navigationVk, scan, 0), Key(navigationVk, scan, kUp),         Key(VK_LSHIFT, 0x2A, kUp),
        Key(VK_LWIN, 0x5B, kExtended | kUp), Key(VK_LCONTROL, 0x1D, kUp),
    };
    SendInput(ARRAYSIZE(keys), keys, sizeof(INPUT));
}

// Presses, then waits until the program has set the window to expected.
template <typename PressFunction>
void ExpectFill(TestWindow& window, PressFunction press, const RECT& expected, const std::string& what)
{
    ASSERT_TRUE(window.Foreground()) << what;
    const unsigned before = TestWindow::PositionRequests();
    press();
    EXPECT_TRUE(WaitFor([&] { return TestWindow::PositionRequests() > before; })) << what << ": not handled";
    EXPECT_TRUE(window.WaitRect(expected)) << what << ": at " << Describe(window.Rect()) << ", expected "
                                           << Describe(expected);
}

// The keypad 9 key's row on a work area: the cell, the quarter, two thirds.
void ExpectTopRightRow(TestWindow& window, const RECT& w, void (*press)(WORD, WORD), const std::string& how)
{
    const auto fill9 = [&] { press(VK_PRIOR, 0x49); };
    ExpectFill(window, fill9, Parts(w, 2, 3, 3, 0, 1, 3), how + ": the cell");
    ExpectFill(window, fill9, Parts(w, 1, 2, 2, 0, 1, 2), how + ": the quarter");
    ExpectFill(window, fill9, Parts(w, 1, 3, 3, 0, 2, 3), how + ": two thirds");
    ExpectFill(window, fill9, Parts(w, 2, 3, 3, 0, 1, 3), how + ": the cell again");
}

class Fill : public E2E {
protected:
    TessivoProcess tessivo_;
};

TEST_F(Fill, TheKeypadChordAsWindowsAndWineSendItGoesThroughTheSizesAndUndoTakesEachBack)
{
    StartOn(tessivo_, "");
    TestWindow window(100, 100, 300, 200);
    const RECT w = WorkAreaAt(100, 100);
    ExpectTopRightRow(window, w, PressAsWindowsSends, "as Windows sends it");
    window.MoveTo(100, 100, 300, 200);  // by hand: the row starts again
    ASSERT_TRUE(window.WaitRect(Sized(100, 100, 300, 200)));
    ExpectTopRightRow(window, w, PressAsWineSends, "as Wine sends it");
    // Keypad 5's row, then the undo key steps back through every fill.
    const auto fill5 = [] { PressAsWindowsSends(VK_CLEAR, 0x4C); };
    ExpectFill(window, fill5, Parts(w, 1, 2, 3, 1, 2, 3), "keypad 5: the cell");
    ExpectFill(window, fill5, Parts(w, 1, 5, 6, 1, 5, 6), "keypad 5: two thirds in the middle");
    ExpectFill(window, fill5, w, "keypad 5: the whole work area");
    EXPECT_FALSE(IsZoomed(window.hwnd())) << "not maximised";
    const Chord undo = {kCtrlWin, VK_DECIMAL};
    ExpectMove(window, undo, Parts(w, 1, 5, 6, 1, 5, 6), "undo: two thirds again");
    ExpectMove(window, undo, Parts(w, 1, 2, 3, 1, 2, 3), "undo: the cell");
    ExpectMove(window, undo, Parts(w, 2, 3, 3, 0, 1, 3), "undo: where the last row ended");
    // The separate navigation keys (extended) are not the keypad's: nothing fills.
    const unsigned before = TestWindow::PositionRequests();
    INPUT grayHome[] = {Key(VK_LCONTROL, 0x1D, 0), Key(VK_LWIN, 0x5B, kExtended), Key(VK_LSHIFT, 0x2A, 0),
                        Key(VK_HOME, 0x47, kExtended), Key(VK_HOME, 0x47, kExtended | kUp), Key(VK_LSHIFT, 0x2A, kUp),
                        Key(VK_LWIN, 0x5B, kExtended | kUp), Key(VK_LCONTROL, 0x1D, kUp)};
    SendInput(ARRAYSIZE(grayHome), grayHome, sizeof(INPUT));
    // A grid key after it, whose move proves the Home was handled before.
    ExpectMove(window, Chord{kCtrlWin, VK_NUMPAD1}, Sized(w.left, w.bottom - 360, 640, 360), "a grid key");
    EXPECT_EQ(TestWindow::PositionRequests(), before + 1) << "the Home key moved nothing";
}

TEST_F(Fill, TheLaptopLayoutsFillKeysAreItsKeysWithShiftAndEachKeyStartsAtItsCell)
{
    StartOn(tessivo_, "[Tessivo]\r\nKeyboardLayout=1\r\n");
    EXPECT_EQ(Held(GridKeys(kCtrlWin | MOD_SHIFT, 1)).substr(0, 9), AllHeld(9));
    TestWindow window(100, 100, 300, 200);
    const RECT w = WorkAreaAt(100, 100);
    const Chord fillU = {kCtrlWin | MOD_SHIFT, 'U'}, fillO = {kCtrlWin | MOD_SHIFT, 'O'};
    ExpectMove(window, fillU, Parts(w, 0, 1, 3, 1, 2, 3), "U: the cell");
    ExpectMove(window, fillU, Parts(w, 0, 1, 3, 0, 1, 1), "U: the left third");
    ExpectMove(window, fillO, Parts(w, 2, 3, 3, 1, 2, 3), "another key: its cell");
    ExpectMove(window, fillO, Parts(w, 2, 3, 3, 0, 1, 1), "O: the right third");
    window.MoveTo(w.right - 650, 0, 650, w.bottom);
    ASSERT_TRUE(window.WaitRect(Sized(w.right - 650, 0, 650, w.bottom)));
    ExpectMove(window, fillO, Parts(w, 2, 3, 3, 1, 2, 3), "moved in between: the cell");
    // A grid key keeps the size, as ever.
    ExpectMove(window, Chord{kCtrlWin, 'J'}, Sized(w.left, w.bottom - 360, 640, 360), "J keeps the size");
    tessivo_.Stop();

    // Off in Settings, the keys with Shift are left alone.
    StartOn(tessivo_, "[Tessivo]\r\nKeyboardLayout=1\r\nFillCell=0\r\n");
    EXPECT_EQ(Held(GridKeys(kCtrlWin | MOD_SHIFT, 1)), NoneHeld(10));
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 1)), AllHeld(10));
}

// A window that will not take the size keeps the one it ends up with, at
// the key's side of the cell; one without a sizing border keeps its own.
MINMAXINFO Limits = {};
WNDPROC PlainProc = nullptr;

LRESULT CALLBACK Limited(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETMINMAXINFO) {
        auto* mmi = reinterpret_cast<MINMAXINFO*>(lParam);
        mmi->ptMinTrackSize = Limits.ptMinTrackSize;
        mmi->ptMaxTrackSize = Limits.ptMaxTrackSize;
        return 0;
    }
    return CallWindowProcW(PlainProc, hwnd, message, wParam, lParam);
}

TEST_F(Fill, AWindowThatRefusesTheSizeOrHasNoSizingBorderStandsAtTheKeysSide)
{
    StartOn(tessivo_, "");
    TestWindow window(100, 100, 300, 200);
    const RECT w = WorkAreaAt(100, 100);
    PlainProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Limited)));
    Limits.ptMinTrackSize = POINT{800, 500};
    Limits.ptMaxTrackSize = POINT{4000, 4000};
    const auto fill3 = [] { PressAsWineSends(VK_NEXT, 0x51); };
    ExpectFill(window, fill3, Sized(w.right - 800, w.bottom - 500, 800, 500), "too small for it: bottom right");
    ExpectFill(window, fill3, Sized(w.right - 960, w.bottom - 540, 960, 540),
               "pressed again where it ended: the quarter, which it takes");
    Limits.ptMinTrackSize = POINT{100, 100};
    Limits.ptMaxTrackSize = POINT{500, 300};
    const auto fill8 = [] { PressAsWineSends(VK_UP, 0x48); };
    ExpectFill(window, fill8, Sized(w.left + (640 - 500) / 2 + 640, w.top, 500, 300), "too large for it: top centre");
    SetWindowLongPtrW(window.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PlainProc));

    SetWindowLongPtrW(window.hwnd(), GWL_STYLE, GetWindowLongPtrW(window.hwnd(), GWL_STYLE) & ~WS_THICKFRAME);
    window.MoveTo(100, 100, 300, 200);
    ASSERT_TRUE(window.WaitRect(Sized(100, 100, 300, 200)));
    ExpectFill(window, [] { PressAsWineSends(VK_END, 0x4F); }, Sized(w.left, w.bottom - 200, 300, 200),
               "no sizing border: its own size, bottom left");
}

TEST_F(Fill, AMaximisedWindowIsRestoredFirst)
{
    StartOn(tessivo_, "");
    TestWindow window(100, 100, 300, 200);
    const RECT w = WorkAreaAt(100, 100);
    ShowWindow(window.hwnd(), SW_MAXIMIZE);
    ASSERT_TRUE(WaitFor([&] { return IsZoomed(window.hwnd()) != FALSE; }));
    ExpectFill(window, [] { PressAsWindowsSends(VK_HOME, 0x47); }, Parts(w, 0, 1, 3, 0, 1, 3), "the cell");
    EXPECT_FALSE(IsZoomed(window.hwnd()));
    ASSERT_TRUE(window.Foreground());
    PressChord(kCtrlWin, VK_DECIMAL);
    EXPECT_TRUE(WaitFor([&] { return IsZoomed(window.hwnd()) != FALSE; })) << "undo maximises it again";
}

POINT CentreOf(const RECT& r)
{
    return POINT{r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
}

bool PointerAt(POINT expected)
{
    return WaitFor([&] {
        POINT p = {};
        GetCursorPos(&p);
        return p.x == expected.x && p.y == expected.y;
    });
}

class FillTwoMonitors : public Fill {
protected:
    void SetUp() override
    {
        Fill::SetUp();
        if (GetSystemMetrics(SM_CMONITORS) < 2)
            GTEST_SKIP() << "needs a second monitor";
    }
};

TEST_F(FillTwoMonitors, AFillKeyFillsTheCellOfTheWindowsOwnMonitorAndCycles)
{
    StartOn(tessivo_, "");
    const RECT other = OtherMonitorWork();
    TestWindow window(other.left + 100, other.top + 100, 300, 200);
    ExpectTopRightRow(window, other, PressAsWindowsSends, "on the other monitor");
    const RECT primary = WorkAreaAt(0, 0);
    window.MoveTo(primary.left + 100, primary.top + 100, 300, 200);
    ASSERT_TRUE(window.WaitRect(Sized(primary.left + 100, primary.top + 100, 300, 200)));
    ExpectTopRightRow(window, primary, PressAsWineSends, "on the primary");
}

TEST_F(FillTwoMonitors, TheKeysPlaceOnThePointersMonitorAndThePointerFollows)
{
    StartOn(tessivo_, "[Tessivo]\r\nPlaceAtPointer=1\r\nPointerFollows=1\r\n");
    const RECT primary = WorkAreaAt(0, 0);
    const RECT other = OtherMonitorWork();
    const bool otherOnLeft = other.right <= primary.left;
    TestWindow window(primary.left + 100, primary.top + 100, 300, 200);
    SetCursorPos(other.left + 20, other.top + 20);
    // The centre key: the other monitor's centre cell, size kept.
    const RECT centred = Sized(other.left + (other.right - other.left - 300) / 2,
                               other.top + (other.bottom - other.top - 200) / 2, 300, 200);
    ExpectMove(window, Chord{kCtrlWin, VK_NUMPAD5}, centred, "the pointer's monitor");
    EXPECT_TRUE(PointerAt(CentreOf(centred))) << "the pointer follows";
    // The walk counts from the pointer's monitor: its cell there, then on.
    const Chord toward = {kCtrlWin, static_cast<UINT>(otherOnLeft ? VK_NUMPAD6 : VK_NUMPAD4)};
    const auto middle = [](const RECT& w, bool leftColumn) {
        return Sized(leftColumn ? w.left : w.right - 300, w.top + (w.bottom - w.top - 200) / 2, 300, 200);
    };
    ExpectMove(window, toward, middle(other, !otherOnLeft), "the key's cell on the pointer's monitor");
    ExpectMove(window, toward, middle(primary, otherOnLeft), "walked on to the primary");
    EXPECT_TRUE(PointerAt(CentreOf(middle(primary, otherOnLeft)))) << "the pointer follows the walk";
    // A fill key, on the monitor the pointer is on now.
    ExpectFill(window, [] { PressAsWindowsSends(VK_HOME, 0x47); }, Parts(primary, 0, 1, 3, 0, 1, 3), "a fill");
    EXPECT_TRUE(PointerAt(CentreOf(Parts(primary, 0, 1, 3, 0, 1, 3))));
    // Undo too.
    ExpectMove(window, Chord{kCtrlWin, VK_DECIMAL}, middle(primary, otherOnLeft), "undo");
    EXPECT_TRUE(PointerAt(CentreOf(middle(primary, otherOnLeft)))) << "the pointer follows undo";
    tessivo_.Stop();

    // Off (the defaults): the window's own monitor, and the pointer stays.
    StartOn(tessivo_, "");
    SetCursorPos(other.left + 20, other.top + 20);
    window.MoveTo(primary.left + 100, primary.top + 100, 300, 200);
    ASSERT_TRUE(window.WaitRect(Sized(primary.left + 100, primary.top + 100, 300, 200)));
    ExpectMove(window, Chord{kCtrlWin, VK_NUMPAD5},
               Sized(primary.left + (primary.right - primary.left - 300) / 2,
                     primary.top + (primary.bottom - primary.top - 200) / 2, 300, 200),
               "the window's own monitor");
    EXPECT_TRUE(PointerAt(POINT{other.left + 20, other.top + 20})) << "the pointer stays";
}

}  // namespace
}  // namespace e2e
