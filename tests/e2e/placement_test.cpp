// The grid keys, the quit key and the Snap keys pressed for real (SendInput)
// while a window of the driver is in the foreground.
#include "e2e_fixture.h"

namespace e2e {
namespace {

using testsupport::PressChord;
using testsupport::WaitFor;

int Half(int n)
{
    return n / 2;  // truncates toward zero, as the placement rules demand
}

// The bench's screen: one 1920 x 1080 monitor whose work area is all of it.
const RECT kBenchWork = {0, 0, 1920, 1080};

// Where the columns and rows of the grid put a window of one size on the
// bench's screen, worked out by hand.
struct GridPlaces {
    int cx, cy;
    int xs[3];  // left, centre, right column
    int ys[3];  // top, middle, bottom row
};

RECT Cell(int id, const GridPlaces& g)
{
    return Sized(g.xs[(id - 1) % 3], g.ys[(id - 1) / 3], g.cx, g.cy);
}

class Placement : public E2E {
protected:
    void StartWith(const std::string& ini, const wchar_t* version = nullptr)
    {
        StartOn(tessivo_, ini, version);
        ASSERT_TRUE(tessivo_.MessageBoxes(L"Tessivo").empty());
    }

    // Starts with "c" and puts the program's own Settings dialog in front.
    HWND StartWithSettingsInFront()
    {
        StartOn(tessivo_, "", nullptr, "c");
        HWND settings = tessivo_.SettingsWindow();
        EXPECT_TRUE(WaitFor([&] { return IsShown(settings); }));
        EXPECT_TRUE(BringToFront(settings));
        return settings;
    }

    TessivoProcess tessivo_;
};

TEST_F(Placement, EveryCellInBothLayoutsAndTwoModifierSets)
{
    const struct {
        int layout;
        UINT modifiers;
        const char* ini;
    } cases[] = {
        {0, kCtrlWin, "[Tessivo]\r\nKeyboardLayout=0\r\nModifiers=10\r\n"},
        {0, MOD_CONTROL | MOD_ALT, "[Tessivo]\r\nKeyboardLayout=0\r\nModifiers=3\r\n"},
        {1, kCtrlWin, "[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=10\r\n"},
        {1, MOD_ALT | MOD_WIN, "[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=9\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        StartWith(c.ini);
        TestWindow window(100, 100, 801, 301);
        const RECT work = WorkAreaAt(100, 100);
        ASSERT_TRUE(EqualRect(&kBenchWork, &work)) << Describe(work);
        // (1920 - 801) / 2 = 559.5 and (1080 - 301) / 2 = 389.5 are cut to 559 and 389.
        const GridPlaces places = {801, 301, {0, 559, 1119}, {0, 389, 779}};
        const auto keys = GridKeys(c.modifiers, c.layout);
        // Visit the cells out of order so that every press really moves the window.
        for (int id : {5, 1, 9, 2, 7, 3, 8, 4, 6})
            ExpectMove(window, keys[id - 1], Cell(id, places), "cell " + std::to_string(id));
        tessivo_.Stop();
    }
}

TEST_F(Placement, OddSizesAndWindowsLargerThanTheWorkArea)
{
    StartWith("");
    const RECT work = WorkAreaAt(0, 0);
    ASSERT_TRUE(EqualRect(&kBenchWork, &work)) << Describe(work);
    // A larger window sticks out on the far side; its centre offset of
    // -2.5 or -0.5 is cut toward zero.
    const GridPlaces sizes[] = {
        {1925, 300, {0, -2, -5}, {0, 390, 780}},
        {300, 1085, {0, 810, 1620}, {0, -2, -5}},
        {1921, 1081, {0, 0, -1}, {0, 0, -1}},
        {333, 333, {0, 793, 1587}, {0, 373, 747}},
    };
    const auto keys = GridKeys(kCtrlWin, 0);
    for (const auto& s : sizes) {
        TestWindow window(40, 40, s.cx, s.cy);
        for (int id : {2, 3, 1, 5, 9, 4})
            ExpectMove(window, keys[id - 1], Cell(id, s),
                       std::to_string(s.cx) + "x" + std::to_string(s.cy) + " cell " + std::to_string(id));
    }
}

TEST_F(Placement, TheQuitKeyEndsTheProgramWhateverIsInTheForeground)
{
    for (int layout : {0, 1}) {
        StartWith(layout == 0 ? "" : "[Tessivo]\r\nKeyboardLayout=1\r\n");
        TestWindow window(200, 200, 400, 300);
        const RECT before = window.Rect();
        ASSERT_TRUE(window.Foreground());
        PressChord(kCtrlWin, layout == 0 ? VK_NUMPAD0 : 'M');
        DWORD code = 99;
        ASSERT_TRUE(tessivo_.Exited(kPatienceMs, &code)) << "layout " << layout;
        EXPECT_EQ(code, 0u);
        const RECT after = window.Rect();
        EXPECT_TRUE(EqualRect(&before, &after)) << "the window is not moved";
        tessivo_.Stop();
    }
    // With the program's own Settings dialog in the foreground.
    StartWithSettingsInFront();
    PressChord(kCtrlWin, VK_NUMPAD0);
    EXPECT_TRUE(tessivo_.Exited(kPatienceMs));
}

TEST_F(Placement, TheProgramsOwnDialogIsMovedLikeAnyOther)
{
    HWND settings = StartWithSettingsInFront();
    RECT r = {};
    GetWindowRect(settings, &r);
    // The bottom-right corner of the screen.
    const RECT expected = Sized(1920 - (r.right - r.left), 1080 - (r.bottom - r.top), r.right - r.left,
                                r.bottom - r.top);
    PressChord(kCtrlWin, VK_NUMPAD3);
    EXPECT_TRUE(WaitFor([&] {
        GetWindowRect(settings, &r);
        return EqualRect(&r, &expected) != FALSE;
    })) << Describe(r);
}

// Presses a chord with the window in front and shows that nothing moves it:
// the program asks for no position at all.
void ExpectNoMove(TestWindow& window, Chord chord, const std::string& what)
{
    ASSERT_TRUE(window.Foreground()) << what;
    const RECT before = window.Rect();
    const unsigned requests = TestWindow::PositionRequests();
    PressChord(chord.modifiers, chord.vk);
    testsupport::PumpFor(700);
    EXPECT_EQ(TestWindow::PositionRequests(), requests) << what;
    const RECT after = window.Rect();
    EXPECT_TRUE(EqualRect(&before, &after)) << what << ": at " << Describe(after);
}

TEST_F(Placement, TheUndoKeyStepsBackThroughTessivosMoves)
{
    StartWith("");
    const Chord undo = {kCtrlWin, VK_DECIMAL};
    TestWindow window(100, 100, 400, 300);
    ExpectMove(window, {kCtrlWin, VK_NUMPAD9}, Sized(1520, 0, 400, 300), "top-right");
    ExpectMove(window, {kCtrlWin, VK_NUMPAD1}, Sized(0, 780, 400, 300), "bottom-left");
    // The user drags it away meanwhile: undo still takes it to where it
    // stood before Tessivo's last move.
    window.MoveTo(333, 222, 400, 300);
    ASSERT_TRUE(window.WaitRect(Sized(333, 222, 400, 300)));
    ExpectMove(window, undo, Sized(1520, 0, 400, 300), "back before the last move");
    ExpectMove(window, undo, Sized(100, 100, 400, 300), "one step further back");
    ExpectNoMove(window, undo, "nothing left to undo");
    // Another window has a history of its own.
    TestWindow other(600, 500, 300, 200);
    ExpectNoMove(other, undo, "a window Tessivo never moved");
}

TEST_F(Placement, AKeyThatMovesNothingLeavesNoStepToUndo)
{
    StartWith("");
    const Chord undo = {kCtrlWin, VK_DECIMAL};
    TestWindow window(100, 100, 400, 300);
    ExpectMove(window, {kCtrlWin, VK_NUMPAD7}, Sized(0, 0, 400, 300), "top-left");
    ExpectMove(window, {kCtrlWin, VK_NUMPAD5}, Sized(760, 390, 400, 300), "centre");
    ExpectMove(window, {kCtrlWin, VK_NUMPAD5}, Sized(760, 390, 400, 300), "the centre again: it stays");
    ExpectMove(window, undo, Sized(0, 0, 400, 300), "the first undo goes back before the centre");
    ExpectMove(window, undo, Sized(100, 100, 400, 300), "the next, to where it started");
    ExpectNoMove(window, undo, "nothing left to undo");
}

bool Zoomed(const TestWindow& w)
{
    return IsZoomed(w.hwnd()) != FALSE;
}

TEST_F(Placement, UndoPutsAMaximisedWindowBackMaximisedWhereItStood)
{
    StartWith("");
    TestWindow window(100, 100, 400, 300);
    ShowWindow(window.hwnd(), SW_MAXIMIZE);
    ASSERT_TRUE(WaitFor([&] { return Zoomed(window); }));
    const RECT maximised = window.Rect();
    // A grid key moves it as it is, still maximised.
    const unsigned before = TestWindow::PositionRequests();
    ASSERT_TRUE(window.Foreground());
    PressChord(kCtrlWin, VK_NUMPAD3);
    ASSERT_TRUE(WaitFor([&] { return TestWindow::PositionRequests() > before; }));
    testsupport::PumpFor(200);
    EXPECT_TRUE(Zoomed(window));
    const RECT moved = window.Rect();
    ASSERT_FALSE(EqualRect(&moved, &maximised)) << "the grid key moved it: " << Describe(moved);
    // Undo: maximised where it stood.
    PressChord(kCtrlWin, VK_DECIMAL);
    EXPECT_TRUE(WaitFor([&] {
        const RECT r = window.Rect();
        return Zoomed(window) && EqualRect(&r, &maximised);
    })) << "at " << Describe(window.Rect());
    // Where it is restored to is not looked at: Wine answers GetWindowPlacement
    // from another process with the window rectangle (DEVELOPERS.md).
}

TEST_F(Placement, TheExtraMovesOffHoldNoUndoKeyAndNoWalk)
{
    StartWith("[Tessivo]\r\nExtraMoves=0\r\n");
    EXPECT_EQ(Held({Chord{kCtrlWin, VK_DECIMAL}}), "0");
    // Pressed again, the key places the window in its cell once more, as it
    // always has (with the walk on, a key with no monitor beyond does nothing).
    TestWindow window(100, 100, 400, 300);
    ExpectMove(window, {kCtrlWin, VK_NUMPAD4}, Sized(0, 390, 400, 300), "middle-left");
    ExpectMove(window, {kCtrlWin, VK_NUMPAD4}, Sized(0, 390, 400, 300), "again, the same cell");
    TessivoProcess laptop;
    tessivo_.Stop();
    StartOn(laptop, "[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=3\r\n");
    EXPECT_EQ(Held({Chord{MOD_CONTROL | MOD_ALT, VK_OEM_PERIOD}}), "1") << "the laptop layout's undo key";
}

class SnapOnXp : public Placement {
protected:
    void SetUp() override
    {
        Placement::SetUp();
        StartWith("[Tessivo]\r\nEmulateSnap=True\r\n", L"winxp64");
    }
};

TEST_F(SnapOnXp, DocksStopsAtTheEdgeMaximisesAndMinimises)
{
    const RECT work = WorkAreaAt(0, 0);
    const int half = Half(work.right - work.left);
    const int height = work.bottom - work.top;
    TestWindow window(300, 200, 640, 480);
    const Chord left = {MOD_WIN, VK_LEFT}, right = {MOD_WIN, VK_RIGHT};
    ExpectMove(window, left, Sized(work.left, work.top, half, height), "left half");
    ExpectMove(window, left, Sized(work.left, work.top, half, height), "no monitor further left");
    ExpectMove(window, right, Sized(work.right - half, work.top, half, height), "right half");
    ExpectMove(window, right, Sized(work.right - half, work.top, half, height), "no monitor further right");

    PressChord(MOD_WIN, VK_UP);
    EXPECT_TRUE(WaitFor([&] { return IsZoomed(window.hwnd()) != FALSE; })) << "maximised";
    window.MoveTo(300, 200, 640, 480);
    ASSERT_TRUE(window.Foreground());
    PressChord(MOD_WIN, VK_DOWN);
    EXPECT_TRUE(WaitFor([&] { return IsIconic(window.hwnd()) != FALSE; })) << "minimised";
}

// Two real monitors side by side (Xorg's dummy driver).
class TwoMonitors : public Placement {
protected:
    void SetUp() override
    {
        Placement::SetUp();
        if (GetSystemMetrics(SM_CMONITORS) < 2)
            GTEST_SKIP() << "needs a second monitor";
        StartWith("[Tessivo]\r\nEmulateSnap=True\r\n", L"winxp64");
    }
};

TEST_F(TwoMonitors, WalkAcrossAndBackWithTheDockingKeys)
{
    const RECT primary = WorkAreaAt(0, 0);
    const RECT other = OtherMonitorWork();
    const bool otherOnLeft = other.right <= primary.left;
    auto halfOf = [](const RECT& w, bool leftHalf) {
        const int half = Half(w.right - w.left);
        return Sized(leftHalf ? w.left : w.right - half, w.top, half, w.bottom - w.top);
    };
    TestWindow window(300, 200, 640, 480);
    if (otherOnLeft) {
        const Chord left = {MOD_WIN, VK_LEFT};
        const int vHalf = Half(other.right - other.left);
        ExpectMove(window, left, halfOf(primary, true), "primary's left half");
        // Measured back from the window's own left edge.
        ExpectMove(window, left, Sized(primary.left - vHalf, other.top, vHalf, other.bottom - other.top),
                   "onto the left monitor");
        ExpectMove(window, left, halfOf(other, true), "the left monitor's left half");
        ExpectMove(window, left, halfOf(other, true), "nothing further left");
    } else {
        const Chord right = {MOD_WIN, VK_RIGHT}, left = {MOD_WIN, VK_LEFT};
        ExpectMove(window, right, halfOf(primary, false), "primary's right half");
        ExpectMove(window, right, halfOf(other, true), "the right monitor's left half");
        ExpectMove(window, right, halfOf(other, false), "the right monitor's right half");
        ExpectMove(window, right, halfOf(other, false), "nothing further right");
        // Back: from the right monitor's left half onto the primary.
        ExpectMove(window, left, halfOf(other, true), "left half again");
        const int vHalf = Half(primary.right - primary.left);
        ExpectMove(window, left, Sized(other.left - vHalf, primary.top, vHalf, primary.bottom - primary.top),
                   "back onto the primary");
    }
    // The grid keys use the work area of the window's own monitor.
    window.MoveTo(other.left + 50, other.top + 50, 300, 200);
    ASSERT_TRUE(window.WaitRect(Sized(other.left + 50, other.top + 50, 300, 200))) << Describe(window.Rect());
    ExpectMove(window, Chord{kCtrlWin, VK_NUMPAD9}, Sized(other.right - 300, other.top, 300, 200),
               "top-right cell of the other monitor");
}

// A window that changes its size once it stands on the other monitor, as a
// per-monitor-aware program does on WM_DPICHANGED (which Wine never sends).
WNDPROC TestWindowProc = nullptr;
RECT GrowBeyond = {};

LRESULT CALLBACK GrowsOnTheOtherMonitor(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGED) {
        const WINDOWPOS* wp = reinterpret_cast<const WINDOWPOS*>(lParam);
        POINT corner = {wp->x, wp->y};
        if (!(wp->flags & SWP_NOMOVE) && PtInRect(&GrowBeyond, corner) && wp->cx == 400)
            PostMessageW(hwnd, WM_APP + 7, 0, 0);
    } else if (message == WM_APP + 7) {
        SetWindowPos(hwnd, nullptr, 0, 0, 600, 450, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    return CallWindowProcW(TestWindowProc, hwnd, message, wParam, lParam);
}

TEST_F(TwoMonitors, AGridKeyPressedAgainWalksOnToTheNextMonitor)
{
    const RECT primary = WorkAreaAt(0, 0);
    const RECT other = OtherMonitorWork();
    const bool otherOnLeft = other.right <= primary.left;
    // Towards the other monitor: keypad 4 to the left, 6 to the right; each
    // lands in the facing cell, size kept.
    const Chord toward = {kCtrlWin, static_cast<UINT>(otherOnLeft ? VK_NUMPAD4 : VK_NUMPAD6)};
    const auto middle = [](const RECT& w, bool leftColumn, int cx, int cy) {
        return Sized(leftColumn ? w.left : w.right - cx, w.top + (w.bottom - w.top - cy) / 2, cx, cy);
    };
    TestWindow window(300, 200, 400, 300);
    ExpectMove(window, toward, middle(primary, otherOnLeft, 400, 300), "first the key's own cell");
    ExpectMove(window, toward, middle(other, !otherOnLeft, 400, 300), "then the facing cell of the other monitor");
    ExpectMove(window, toward, middle(other, otherOnLeft, 400, 300), "across that monitor to the key's cell");
    ExpectNoMove(window, toward, "no monitor further on");
    ExpectMove(window, {kCtrlWin, VK_DECIMAL}, middle(other, !otherOnLeft, 400, 300), "undo walks back a step");

    // A program that grows on the other monitor is placed once more, so it
    // still stands in its cell.
    window.MoveTo(300, 200, 400, 300);
    GrowBeyond = other;
    TestWindowProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GrowsOnTheOtherMonitor)));
    ExpectMove(window, toward, middle(primary, otherOnLeft, 400, 300), "its own cell");
    ExpectMove(window, toward, middle(other, !otherOnLeft, 600, 450), "the facing cell at its new size");
    SetWindowLongPtrW(window.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TestWindowProc));
}

// As Windows' own Win+Shift+arrow moves it: maximised on the neighbour,
// filling its work area; undo maximises it on the first monitor again.
TEST_F(TwoMonitors, AMaximisedWindowWalksOnMaximisedAndUndoBringsItBack)
{
    const RECT primary = WorkAreaAt(0, 0);
    const RECT other = OtherMonitorWork();
    const bool otherOnLeft = other.right <= primary.left;
    const Chord toward = {kCtrlWin, static_cast<UINT>(otherOnLeft ? VK_NUMPAD4 : VK_NUMPAD6)};
    TestWindow window(300, 200, 400, 300);
    ShowWindow(window.hwnd(), SW_MAXIMIZE);
    ASSERT_TRUE(WaitFor([&] { return IsZoomed(window.hwnd()) != FALSE; }));
    const RECT maximised = window.Rect();
    const HMONITOR otherMonitor = MonitorFromRect(&other, MONITOR_DEFAULTTONULL);
    // Maximised there: its work area and the same borders beyond it as on
    // the first monitor, not the first monitor's size.
    const int borderX = (maximised.right - maximised.left) - (primary.right - primary.left);
    const int borderY = (maximised.bottom - maximised.top) - (primary.bottom - primary.top);
    const auto fillsOther = [&] {
        const RECT r = window.Rect();
        return IsZoomed(window.hwnd()) && MonitorFromWindow(window.hwnd(), MONITOR_DEFAULTTONULL) == otherMonitor &&
               r.left <= other.left && r.top <= other.top && r.right - r.left == other.right - other.left + borderX &&
               r.bottom - r.top == other.bottom - other.top + borderY;
    };
    // The first press puts it in the key's cell, the next walks it on.
    for (int press = 0; press < 2 && !fillsOther(); ++press) {
        const unsigned before = TestWindow::PositionRequests();
        ASSERT_TRUE(window.Foreground());
        PressChord(toward.modifiers, toward.vk);
        ASSERT_TRUE(WaitFor([&] { return TestWindow::PositionRequests() > before; }));
        testsupport::PumpFor(300);
    }
    EXPECT_TRUE(WaitFor(fillsOther)) << "at " << Describe(window.Rect());
    ASSERT_TRUE(window.Foreground());
    PressChord(kCtrlWin, VK_DECIMAL);
    EXPECT_TRUE(WaitFor([&] {
        const RECT r = window.Rect();
        return IsZoomed(window.hwnd()) && EqualRect(&r, &maximised);
    })) << "at " << Describe(window.Rect());
}

}  // namespace
}  // namespace e2e
