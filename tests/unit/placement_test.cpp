#include "keys/hotkeys.h"
#include "placement/placement.h"

#include <gtest/gtest.h>

#include <vector>

// Lets the assertions print rectangles.
static std::ostream& operator<<(std::ostream& os, const Rect& r)
{
    return os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

namespace {

Rect Sized(int32_t x, int32_t y, int32_t w, int32_t h)
{
    return Rect{x, y, x + w, y + h};
}

Placement Decide(int id, const Rect& window, const Rect& work)
{
    PlacementInput in = {};
    in.id = id;
    in.hasWindow = true;
    in.window = window;
    in.hasWork = true;
    in.work = work;
    return DecidePlacement(in);
}

Rect Target(const Placement& p)
{
    return Sized(p.x, p.y, p.cx, p.cy);
}

TEST(Placement, GridCellsKeepTheSize)
{
    const Rect work = {0, 0, 1920, 1040};
    const Rect window = Sized(100, 100, 801, 301);
    // x and y by column and row: left/top, centre (half of the rest, truncated), right/bottom.
    const int32_t xs[3] = {0, 559, 1119};
    const int32_t ys[3] = {0, 369, 739};
    for (int id = 1; id <= 9; ++id) {
        const Placement p = Decide(id, window, work);
        ASSERT_EQ(p.action, PlacementAction::Move) << id;
        EXPECT_EQ(Target(p), Sized(xs[(id - 1) % 3], ys[(id - 1) / 3], 801, 301)) << "id " << id;
    }
}

TEST(Placement, CellsOnOddAndOffsetWorkAreas)
{
    const struct {
        const char* name;
        int id;
        Rect window, work;
        Rect expected;
    } cases[] = {
        {"wider than the work area, centre", 2, Sized(7, 7, 1925, 500), {0, 0, 1920, 1040}, Sized(-2, 0, 1925, 500)},
        {"wider than the work area, right", 3, Sized(7, 7, 1925, 500), {0, 0, 1920, 1040}, Sized(-5, 0, 1925, 500)},
        {"wider than the work area, left", 1, Sized(7, 7, 1925, 500), {0, 0, 1920, 1040}, Sized(0, 0, 1925, 500)},
        {"taller than the work area, middle", 4, Sized(0, 0, 300, 1045), {0, 0, 1920, 1040}, Sized(0, -2, 300, 1045)},
        {"taller than the work area, bottom", 7, Sized(0, 0, 300, 1045), {0, 0, 1920, 1040}, Sized(0, -5, 300, 1045)},
        {"monitor on the left, centre", 5, Sized(0, 0, 801, 401), {-1920, 0, 0, 1040}, Sized(-1361, 319, 801, 401)},
        {"monitor on the left, right column", 6, Sized(0, 0, 801, 401), {-1920, 0, 0, 1040}, Sized(-801, 319, 801, 401)},
        {"monitor above the primary", 8, Sized(0, 0, 100, 100), {0, -1080, 1920, -40}, Sized(910, -140, 100, 100)},
        {"work area not at the top", 9, Sized(0, 0, 100, 100), {0, 40, 1280, 1024}, Sized(1180, 924, 100, 100)},
        {"already in the cell", 1, Sized(0, 0, 640, 480), {0, 0, 1920, 1040}, Sized(0, 0, 640, 480)},
        {"empty window", 5, Sized(30, 30, 0, 0), {0, 0, 1919, 1039}, Sized(959, 519, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Target(Decide(c.id, c.window, c.work)), c.expected) << c.name;
}

TEST(Placement, HalvesOfTheWorkArea)
{
    const struct {
        const char* name;
        int id;
        Rect work;
        Rect expected;
    } cases[] = {
        {"left half", 12, {0, 0, 1920, 1040}, Sized(0, 0, 960, 1040)},
        {"right half", 14, {0, 0, 1920, 1040}, Sized(960, 0, 960, 1040)},
        {"odd width, left", 12, {0, 0, 1919, 1040}, Sized(0, 0, 959, 1040)},
        {"odd width, right ends at the edge", 14, {0, 0, 1919, 1040}, Sized(960, 0, 959, 1040)},
        {"negative monitor, right", 14, {-1921, 10, 0, 1050}, Sized(-960, 10, 960, 1040)},
        {"second monitor, right", 14, {1920, 0, 3840, 1040}, Sized(2880, 0, 960, 1040)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Target(Decide(c.id, Sized(5, 5, 300, 200), c.work)), c.expected) << c.name;
}

TEST(Placement, ShowStateKeysAndKeysThatPlaceNothing)
{
    const Rect work = {0, 0, 1920, 1040};
    const Rect window = Sized(10, 20, 300, 200);
    EXPECT_EQ(Decide(13, window, work).action, PlacementAction::Maximize);
    EXPECT_EQ(Decide(15, window, work).action, PlacementAction::Minimize);
    // Quit, Win+X, undo and identifiers nobody registers ask nothing of the window.
    for (int id : {kHotKeyQuit, kHotKeyQuickLink, kHotKeyUndo, 0, -1, 26, 1000, -2147483647 - 1}) {
        EXPECT_FALSE(IsPlacementKey(id)) << id;
        EXPECT_EQ(Decide(id, window, work).action, PlacementAction::None) << id;
    }
    for (int id : {1, 5, 9, kHotKeySnapLeft, kHotKeySnapUp, kHotKeySnapRight, kHotKeySnapDown, kHotKeyFillTopLeft,
                   kHotKeyFillBottomRight})
        EXPECT_TRUE(IsPlacementKey(id)) << id;
}

TEST(Placement, WithoutWindowOrMonitor)
{
    using A = PlacementAction;
    // Per identifier -1..16: with no window at all, and with a window whose
    // monitor is unknown.
    const struct {
        int id;
        A noWindow, noMonitor;
    } cases[] = {
        {-1, A::None, A::None},    {0, A::None, A::None},     {1, A::None, A::None},     {2, A::None, A::None},
        {3, A::None, A::None},     {4, A::None, A::None},     {5, A::None, A::None},     {6, A::None, A::None},
        {7, A::None, A::None},     {8, A::None, A::None},     {9, A::None, A::None},     {10, A::None, A::None},
        {11, A::None, A::None},    {12, A::None, A::None},    {13, A::None, A::Maximize}, {14, A::None, A::None},
        {15, A::None, A::Minimize}, {16, A::None, A::None},
    };
    for (const auto& c : cases) {
        PlacementInput in = {};
        in.id = c.id;
        EXPECT_EQ(DecidePlacement(in).action, c.noWindow) << "no window, id " << c.id;
        in.hasWindow = true;
        in.window = Sized(10, 20, 300, 200);
        const Placement p = DecidePlacement(in);
        EXPECT_EQ(p.action, c.noMonitor) << "no monitor, id " << c.id;
        if (p.action == A::Move) {
            EXPECT_EQ(Target(p), in.window) << c.id;
        }
    }
}

// A row of monitors, as the system would answer for windows and points.
struct Desk {
    std::vector<Rect> monitors;  // work areas; for the probe they count as monitor rectangles

    const Rect* MonitorOfWindow(const Rect& w) const
    {
        const Rect* best = nullptr;
        int64_t bestArea = 0;
        for (const Rect& m : monitors) {
            const int64_t cx = std::min(w.right, m.right) - std::max(w.left, m.left);
            const int64_t cy = std::min(w.bottom, m.bottom) - std::max(w.top, m.top);
            if (cx > 0 && cy > 0 && cx * cy > bestArea) {
                best = &m;
                bestArea = cx * cy;
            }
        }
        return best;
    }

    const Rect* MonitorAt(Point p) const
    {
        for (const Rect& m : monitors) {
            if (p.x >= m.left && p.x < m.right && p.y >= m.top && p.y < m.bottom)
                return &m;
        }
        return nullptr;
    }

    // The decision's question, answered from this desk.
    static bool Answer(const void* desk, Point at, Rect* work)
    {
        const Rect* m = static_cast<const Desk*>(desk)->MonitorAt(at);
        if (m != nullptr)
            *work = *m;
        return m != nullptr;
    }

    Placement Decide(int id, const Rect& window, const FrameInsets& insets, bool extraMoves) const
    {
        return DecidePlacement(Input(id, window, insets, extraMoves));
    }

    PlacementInput Input(int id, const Rect& window, const FrameInsets& insets, bool extraMoves) const
    {
        PlacementInput in = {};
        in.id = id;
        in.extraMoves = extraMoves;
        in.hasWindow = true;
        in.window = window;
        in.insets = insets;
        const Rect* work = MonitorOfWindow(window);
        in.hasWork = work != nullptr;
        if (work)
            in.work = *work;
        in.monitorAt = Answer;
        in.monitors = this;
        in.resizable = true;
        return in;
    }

    Rect Press(int id, const Rect& window, const FrameInsets& insets = {}, bool extraMoves = false) const
    {
        const Placement p = Decide(id, window, insets, extraMoves);
        return p.action == PlacementAction::Move ? Target(p) : window;
    }
};

// A grid key pressed again on a window in its cell walks it on, size kept.
// Identifiers are the cells in reading order; the names say the keypad key.
TEST(Walk, OnToTheFacingCellOfTheNextMonitor)
{
    const Rect primary = {0, 0, 1920, 1040};
    const Rect left = {-1280, 0, 0, 1024};     // smaller, at negative x
    const Rect right = {1920, 0, 3840, 1040};
    const Rect above = {0, -1080, 1920, 0};
    const Rect below = {0, 1040, 1920, 2120};
    const Desk two{{primary, left}};
    const Desk three{{primary, left, right}};
    const Desk stacked{{primary, above, below}};
    const struct {
        const char* what;
        const Desk* desk;
        int id;
        Rect window, expected;
        FrameInsets insets;
        bool walked;  // on to the neighbour, which the program watches for a change of scale
    } cases[] = {
        {"4 into the left monitor's 6", &two, 4, Sized(0, 370, 400, 300), Sized(-400, 362, 400, 300), {}, true},
        {"keypad 7 into the left monitor's 9", &two, 1, Sized(0, 0, 400, 300), Sized(-400, 0, 400, 300), {}, true},
        {"keypad 1 into the left monitor's 3", &two, 7, Sized(0, 740, 400, 300), Sized(-400, 724, 400, 300), {}, true},
        {"6 with nothing on the right stays", &two, 6, Sized(1520, 370, 400, 300),
         Sized(1520, 370, 400, 300), {}, false},
        {"6 into the right monitor's 4", &three, 6, Sized(1520, 370, 400, 300), Sized(1920, 370, 400, 300), {}, true},
        {"keypad 9 into the right monitor's 7", &three, 3, Sized(1520, 0, 400, 300),
         Sized(1920, 0, 400, 300), {}, true},
        {"keypad 3 into the right monitor's 1", &three, 9, Sized(1520, 740, 400, 300),
         Sized(1920, 740, 400, 300), {}, true},
        {"keypad 8 up into 2", &stacked, 2, Sized(760, 0, 400, 300), Sized(760, -300, 400, 300), {}, true},
        {"keypad 2 down into 8", &stacked, 8, Sized(760, 740, 400, 300), Sized(760, 1040, 400, 300), {}, true},
        {"the centre stays", &three, 5, Sized(760, 370, 400, 300), Sized(760, 370, 400, 300), {}, false},
        {"not yet in its cell: the cell first", &two, 4, Sized(50, 370, 400, 300), Sized(0, 370, 400, 300), {}, false},
        {"a window larger than the neighbour sticks out alike", &two, 4, Sized(0, 0, 1500, 1040),
         Sized(-1500, -8, 1500, 1040), {}, true},
        // The visible frame stands in the cell; the probe looks beyond it.
        {"insets of Windows 10", &two, 4, Sized(-7, 370, 414, 307), Sized(-407, 362, 414, 307), {7, 0, 7, 7}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.desk->Press(c.id, c.window, c.insets, true), c.expected) << c.what;
        EXPECT_EQ(c.desk->Decide(c.id, c.window, c.insets, true).walked, c.walked) << c.what;
    }
    // With the extra moves off the key keeps the window in its cell.
    EXPECT_EQ(three.Press(6, Sized(1520, 370, 400, 300), {}, false), Sized(1520, 370, 400, 300));
    EXPECT_FALSE(three.Decide(6, Sized(1520, 370, 400, 300), {}, false).walked);
}

// A maximised window walks on as Windows' own Win+Shift+arrow moves it:
// maximised on the neighbour, its restored rectangle taken along.
TEST(Walk, AMaximisedWindowIsMaximisedOnTheNeighbour)
{
    const Rect primary = {0, 0, 1920, 1080};
    const Rect left = {-1280, 0, 0, 1024};
    const Rect right = {1920, 0, 3200, 1024};
    const Desk three{{primary, left, right}};
    const struct {
        const char* what;
        int id;
        Rect restored;
        PlacementAction action;
        Rect target;  // the restored rectangle where it is maximised; the move's otherwise
    } cases[] = {
        {"4 to the left, restored place kept", 4, Sized(300, 200, 800, 600), PlacementAction::MaximizeAt,
         Sized(-980, 200, 800, 600)},
        {"6 to the right, moved in to fit", 6, Sized(900, 600, 800, 600), PlacementAction::MaximizeAt,
         Sized(2400, 424, 800, 600)},
        {"larger than the neighbour: cut to it", 6, Sized(0, 0, 1900, 1060), PlacementAction::MaximizeAt,
         Sized(1920, 0, 1280, 1024)},
        // The centre does not walk: a grid key moves the maximised window
        // on its own monitor as any other, still maximised.
        {"the centre", 5, Sized(300, 200, 800, 600), PlacementAction::Move, Sized(0, 0, 1920, 1080)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlacementInput in = {};
        in.id = c.id;
        in.extraMoves = true;
        in.hasWindow = true;
        in.window = primary;  // maximised: the work area
        in.hasWork = true;
        in.work = primary;
        in.state = ShowState::Maximized;
        in.restored = c.restored;
        in.monitorAt = Desk::Answer;
        in.monitors = &three;
        const Placement p = DecidePlacement(in);
        EXPECT_EQ(p.action, c.action);
        EXPECT_EQ(Target(p), c.target);
        EXPECT_EQ(p.walked, c.action == PlacementAction::MaximizeAt);
    }
}

TEST(Walk, ARectangleMovedIntoAnotherWorkArea)
{
    const Rect from = {0, 0, 1920, 1080};
    const Rect to = {-1280, -200, 0, 824};
    EXPECT_EQ(MovedIntoWork(Sized(100, 50, 400, 300), from, to), Sized(-1180, -150, 400, 300));
    EXPECT_EQ(MovedIntoWork(Sized(1500, 900, 400, 300), from, to), Sized(-400, 524, 400, 300));
    EXPECT_EQ(MovedIntoWork(Sized(-50, -50, 2000, 1200), from, to), Sized(-1280, -200, 1280, 1024));
}

// Only a key that changes the window leaves a step for the undo key.
TEST(Undo, AKeyThatChangesNothingIsNoStep)
{
    const Rect window = Sized(760, 370, 400, 300);
    const struct {
        const char* what;
        Placement p;
        ShowState state;
        bool changes;
    } cases[] = {
        {"a move elsewhere", Placement{PlacementAction::Move, 0, 0, 400, 300}, ShowState::Normal, true},
        {"the centre key on a centred window", Placement{PlacementAction::Move, 760, 370, 400, 300},
         ShowState::Normal, false},
        {"another size at the same corner", Placement{PlacementAction::Move, 760, 370, 401, 300}, ShowState::Normal,
         true},
        {"maximise a window in its normal state", Placement{PlacementAction::Maximize, 0, 0, 0, 0},
         ShowState::Normal, true},
        {"maximise a maximised window", Placement{PlacementAction::Maximize, 0, 0, 0, 0}, ShowState::Maximized,
         false},
        {"minimise a minimised window", Placement{PlacementAction::Minimize, 0, 0, 0, 0}, ShowState::Minimized,
         false},
        {"maximised on the neighbour", Placement{PlacementAction::MaximizeAt, 2000, 0, 400, 300},
         ShowState::Maximized, true},
        {"nothing", Placement{PlacementAction::None, 0, 0, 0, 0}, ShowState::Normal, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChangesWindow(c.p, window, c.state), c.changes) << c.what;
}

// What a press does around the placement: a step for the undo key only for
// a change, and the watch for a change of scale only after a walk that moved.
TEST(KeyPress, RecordsAStepForAChangeAndWatchesAWalkForRescaling)
{
    const Rect primary = {0, 0, 1920, 1040};
    const Desk one{{primary}};
    const Desk three{{primary, {-1280, 0, 0, 1024}, {1920, 0, 3840, 1040}}};
    const struct {
        const char* what;
        const Desk* desk;
        int id;
        Rect window;
        ShowState state;
        bool extraMoves;
        bool records, watches;
        int cell;
    } cases[] = {
        {"a cell elsewhere", &one, 1, Sized(300, 300, 400, 300), ShowState::Normal, true, true, false, 0},
        {"a cell elsewhere, extra moves off", &one, 1, Sized(300, 300, 400, 300), ShowState::Normal, false, false,
         false, 0},
        {"the centre key on a centred window", &one, 5, Sized(760, 370, 400, 300), ShowState::Normal, true, false,
         false, 0},
        {"a minimised window put in its cell", &one, 1, Sized(10, 10, 400, 300), ShowState::Minimized, true, true,
         false, 0},
        {"4 walks into the left monitor's 6", &three, 4, Sized(0, 370, 400, 300), ShowState::Normal, true, true,
         true, 6},
        {"keypad 9 walks into the right monitor's 7", &three, 3, Sized(1520, 0, 400, 300), ShowState::Normal, true,
         true, true, 1},
        {"keypad 2 at the bottom with nothing below", &three, 8, Sized(760, 740, 400, 300), ShowState::Normal, true,
         false, false, 0},
        {"a maximised window walks, maximised again", &three, 6, primary, ShowState::Maximized, true, true, false,
         0},
        {"Win+Up on a normal window", &one, kHotKeySnapUp, Sized(300, 300, 400, 300), ShowState::Normal, true, true,
         false, 0},
        {"Win+Up on a maximised window", &one, kHotKeySnapUp, primary, ShowState::Maximized, true, false, false, 0},
        {"the quit key", &one, kHotKeyQuit, Sized(300, 300, 400, 300), ShowState::Normal, true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlacementInput in = c.desk->Input(c.id, c.window, {}, c.extraMoves);
        in.state = c.state;
        in.restored = Sized(300, 200, 800, 600);
        const KeyPress press = DecideKeyPress(in);
        EXPECT_EQ(press.recordsUndo, c.records);
        EXPECT_EQ(press.watchesSize, c.watches);
        EXPECT_EQ(press.watchCell, c.cell);
    }
    // Without a window nothing is moved or kept.
    PlacementInput none = {};
    none.id = 1;
    none.extraMoves = true;
    const KeyPress press = DecideKeyPress(none);
    EXPECT_EQ(press.placement.action, PlacementAction::None);
    EXPECT_FALSE(press.recordsUndo);
    EXPECT_FALSE(press.watchesSize);
}

TEST(Docking, WinLeftWalksOntoTheLeftMonitorAndStops)
{
    const Desk desk{{{0, 0, 1920, 1040}, {-1920, 0, 0, 1040}}};
    const Rect expected[] = {
        Sized(0, 0, 960, 1040),      // left half of the primary
        Sized(-960, 0, 960, 1040),   // right half of the left monitor
        Sized(-1920, 0, 960, 1040),  // its left half
        Sized(-1920, 0, 960, 1040),  // nothing further left
    };
    Rect window = Sized(300, 200, 800, 600);
    for (const Rect& e : expected) {
        window = desk.Press(12, window);
        EXPECT_EQ(window, e);
    }
}

TEST(Docking, WinRightWalksOntoTheRightMonitorAndStops)
{
    const Desk desk{{{0, 0, 1920, 1040}, {1920, 0, 3840, 1040}}};
    const Rect expected[] = {
        Sized(960, 0, 960, 1040),   // right half of the primary
        Sized(1920, 0, 960, 1040),  // left half of the right monitor
        Sized(2880, 0, 960, 1040),  // its right half
        Sized(2880, 0, 960, 1040),  // nothing further right
    };
    Rect window = Sized(300, 200, 800, 600);
    for (const Rect& e : expected) {
        window = desk.Press(14, window);
        EXPECT_EQ(window, e);
    }
}

TEST(Docking, NeighbourOfAnotherSize)
{
    // A smaller monitor on the right; a taller one on the left, reaching higher.
    const Desk desk{{{0, 0, 1920, 1040}, {1920, 0, 3200, 800}, {-1024, -100, 0, 1180}}};
    EXPECT_EQ(desk.Press(14, Sized(960, 0, 960, 1040)), Sized(1920, 0, 640, 800));
    EXPECT_EQ(desk.Press(12, Sized(0, 0, 960, 1040)), Sized(-512, -100, 512, 1280));
    // The probe looks at the window's top row: a neighbour beside only the lower part is missed.
    const Desk low{{{0, 0, 1920, 1040}, {1920, 500, 3840, 1540}}};
    EXPECT_EQ(low.Press(14, Sized(960, 0, 960, 1040)), Sized(960, 0, 960, 1040));
}

TEST(NeighbourProbe, OnePixelBeyondTheEdgeTheKeyLeavesBy)
{
    const Rect work = {0, 0, 1920, 1040};
    const struct {
        const char* what;
        int id;
        Rect frame;
        bool extraMoves, probes;
        Point at;
    } cases[] = {
        {"Win+Left, docked: beyond the left edge at the top", 12, Sized(0, 0, 960, 1040), false, true, {-1, 0}},
        {"Win+Right, docked", 14, Sized(960, 0, 960, 1040), false, true, {1921, 0}},
        {"a pixel off is not docked", 12, Sized(1, 0, 960, 1040), false, false, {}},
        {"nor a pixel short", 14, Sized(960, 0, 960, 1039), false, false, {}},
        {"keypad 4 in its cell: beyond the left edge, at its middle", 4, Sized(0, 370, 400, 300), true, true,
         {-1, 520}},
        {"keypad 2 in its cell: below", 8, Sized(760, 740, 400, 300), true, true, {960, 1041}},
        {"keypad 8 in its cell: above", 2, Sized(760, 0, 400, 300), true, true, {960, -1}},
        {"the same without the extra moves", 4, Sized(0, 370, 400, 300), false, false, {}},
        {"the centre never walks", 5, Sized(760, 370, 400, 300), true, false, {}},
        {"the quit key never probes", 10, Sized(0, 0, 400, 300), true, false, {}},
        {"nor does a grid key out of its cell", 4, Sized(0, 0, 400, 300), true, false, {}},
    };
    for (const auto& c : cases) {
        Point pt = {};
        EXPECT_EQ(NeighbourProbePoint(c.id, c.frame, work, c.extraMoves, &pt), c.probes) << c.what;
        if (c.probes) {
            EXPECT_EQ(pt.x, c.at.x) << c.what;
            EXPECT_EQ(pt.y, c.at.y) << c.what;
        }
    }
}

// Windows 10-like invisible borders: 7 px left, right and bottom at 100 %,
// 11 px at 150 %; the visible frame goes where the window rectangle would.
TEST(VisibleFrame, GridCellsPlaceTheFrame)
{
    const struct {
        const char* name;
        int id;
        Rect window;
        FrameInsets insets;
        Rect work;
        Rect expected;
    } cases[] = {
        {"100 %, top-left", 1, Sized(100, 100, 816, 439), {7, 0, 7, 7}, {0, 0, 1920, 1040}, Sized(-7, 0, 816, 439)},
        {"100 %, bottom-right", 9, Sized(100, 100, 816, 439), {7, 0, 7, 7}, {0, 0, 1920, 1040},
         Sized(1111, 608, 816, 439)},
        {"100 %, centre", 5, Sized(100, 100, 816, 439), {7, 0, 7, 7}, {0, 0, 1920, 1040}, Sized(552, 304, 816, 439)},
        {"150 %, top-right", 3, Sized(0, 0, 1222, 661), {11, 0, 11, 11}, {0, 0, 2880, 1560},
         Sized(1669, 0, 1222, 661)},
        {"150 %, bottom-left", 7, Sized(0, 0, 1222, 661), {11, 0, 11, 11}, {0, 0, 2880, 1560},
         Sized(-11, 910, 1222, 661)},
        {"asymmetric, bottom-right", 9, Sized(0, 0, 500, 400), {3, 1, 9, 12}, {0, 0, 1920, 1040},
         Sized(1429, 652, 500, 400)},
        {"asymmetric, top-left", 1, Sized(0, 0, 500, 400), {3, 1, 9, 12}, {0, 0, 1920, 1040},
         Sized(-3, -1, 500, 400)},
        {"second monitor on the left, top-left", 1, Sized(-1500, 50, 816, 439), {7, 0, 7, 7},
         {-1920, 0, 0, 1040}, Sized(-1927, 0, 816, 439)},
        {"second monitor on the left, bottom-right", 9, Sized(-1500, 50, 816, 439), {7, 0, 7, 7},
         {-1920, 0, 0, 1040}, Sized(-809, 608, 816, 439)},
        {"monitor above, bottom-centre", 8, Sized(10, -900, 816, 439), {7, 0, 7, 7}, {0, -1080, 1920, -40},
         Sized(552, -472, 816, 439)},
    };
    for (const auto& c : cases) {
        PlacementInput in = {};
        in.id = c.id;
        in.hasWindow = true;
        in.window = c.window;
        in.insets = c.insets;
        in.hasWork = true;
        in.work = c.work;
        EXPECT_EQ(Target(DecidePlacement(in)), c.expected) << c.name;
    }
}

TEST(VisibleFrame, DockingFillsTheHalfWithTheFrameAndWalksOn)
{
    const FrameInsets insets = {7, 0, 7, 7};
    const Desk desk{{{0, 0, 1920, 1040}, {-1920, 0, 0, 1040}}};
    const Rect expected[] = {
        Sized(-7, 0, 974, 1047),      // the frame fills the left half of the primary
        Sized(-967, 0, 974, 1047),    // then the right half of the left monitor
        Sized(-1927, 0, 974, 1047),   // its left half
        Sized(-1927, 0, 974, 1047),   // nothing further left
    };
    Rect window = Sized(300, 200, 800, 600);
    for (const Rect& e : expected) {
        window = desk.Press(12, window, insets);
        EXPECT_EQ(window, e);
    }
    const Rect right[] = {Sized(953, 0, 974, 1047), Sized(953, 0, 974, 1047)};
    window = Sized(300, 200, 800, 600);
    for (const Rect& e : right) {
        window = desk.Press(14, window, insets);
        EXPECT_EQ(window, e) << "no monitor on the right";
    }
}

TEST(VisibleFrame, OnlyASaneFrameCounts)
{
    const Rect window = Sized(100, 100, 800, 600);
    const struct {
        const char* name;
        Rect frame;
        FrameInsets expected;
    } cases[] = {
        {"Windows 10 borders", {107, 100, 893, 693}, {7, 0, 7, 7}},
        {"the window rectangle itself", window, {0, 0, 0, 0}},
        {"the largest inset allowed", {100 + kMaxFrameInset, 100, 900, 700}, {kMaxFrameInset, 0, 0, 0}},
        {"one beyond it", {101 + kMaxFrameInset, 100, 900, 700}, {0, 0, 0, 0}},
        {"sticking out on the left", {99, 100, 893, 693}, {0, 0, 0, 0}},
        {"sticking out at the bottom", {107, 100, 893, 701}, {0, 0, 0, 0}},
        {"somewhere else entirely", {5000, 5000, 5100, 5100}, {0, 0, 0, 0}},
        {"empty", {400, 400, 400, 400}, {0, 0, 0, 0}},
        {"turned inside out", {893, 693, 107, 100}, {0, 0, 0, 0}},
        {"all zero", {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const FrameInsets got = InsetsOfFrame(window, c.frame);
        EXPECT_TRUE(got.left == c.expected.left && got.top == c.expected.top && got.right == c.expected.right &&
                    got.bottom == c.expected.bottom)
            << c.name << ": " << got.left << "," << got.top << "," << got.right << "," << got.bottom;
    }
    // Zero insets are exactly the window rectangle's placement.
    for (int id : {1, 5, 9, 12, 14}) {
        PlacementInput plain = {};
        plain.id = id;
        plain.hasWindow = plain.hasWork = true;
        plain.window = window;
        plain.work = {0, 0, 1920, 1040};
        PlacementInput framed = plain;
        framed.insets = InsetsOfFrame(window, window);
        EXPECT_EQ(Target(DecidePlacement(framed)), Target(DecidePlacement(plain))) << id;
    }
}

TEST(ShellWindows, DesktopAndTaskbarsAreLeftAlone)
{
    for (const wchar_t* cls : {L"Progman", L"WorkerW", L"Shell_TrayWnd", L"Shell_SecondaryTrayWnd"})
        EXPECT_TRUE(IsShellWindowClass(cls));
    // Class names compare exactly: only the shell's own windows are spared.
    for (const wchar_t* cls : {L"", L"Notepad", L"progman", L"Progman2", L"Prog", L"WorkerWW",
                               L"Shell_TrayWnd ", L"Shell_Secondary", L"#32770"})
        EXPECT_FALSE(IsShellWindowClass(cls));
}

TEST(RefusedMove, OnlyAccessDeniedOfAMoveTheUserAskedForMeansHigherRights)
{
    const struct {
        bool moved;
        uint32_t lastError;
        bool refused;
    } cases[] = {
        {false, kErrorAccessDenied, true},
        {true, kErrorAccessDenied, false},  // a stale error of an earlier call
        {false, 1400, false},               // the window went away meanwhile
        {false, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRefusedForRights(c.moved, c.lastError), c.refused) << c.moved << " " << c.lastError;
}

}  // namespace

namespace {

constexpr int kFillIds[9] = {kHotKeyFillTopLeft, kHotKeyFillTop, kHotKeyFillTopRight, kHotKeyFillLeft,
                             kHotKeyFillCentre, kHotKeyFillRight, kHotKeyFillBottomLeft, kHotKeyFillBottom,
                             kHotKeyFillBottomRight};

int64_t Area(const Rect& r)
{
    return static_cast<int64_t>(r.right - r.left) * (r.bottom - r.top);
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// The sizes of each key's row, pressed again and again: the cell, the
// larger sizes, the cell again. Identifiers in reading order; the keypad
// keys in the names.
TEST(Fill, EachKeysSizesOnAWorkArea)
{
    const Rect work = {0, 0, 1920, 1040};  // thirds of 1040 fall between pixels
    const struct {
        const char* what;
        Rect steps[3];
    } cases[] = {
        {"7: cell, quarter, two thirds", {{0, 0, 640, 346}, {0, 0, 960, 520}, {0, 0, 1280, 693}}},
        {"8: cell, top third, top half", {{640, 0, 1280, 346}, {0, 0, 1920, 346}, {0, 0, 1920, 520}}},
        {"9", {{1280, 0, 1920, 346}, {960, 0, 1920, 520}, {640, 0, 1920, 693}}},
        {"4: cell, left third, left half", {{0, 346, 640, 693}, {0, 0, 640, 1040}, {0, 0, 960, 1040}}},
        {"5: cell, two thirds centred, all", {{640, 346, 1280, 693}, {320, 173, 1600, 866}, {0, 0, 1920, 1040}}},
        {"6", {{1280, 346, 1920, 693}, {1280, 0, 1920, 1040}, {960, 0, 1920, 1040}}},
        {"1", {{0, 693, 640, 1040}, {0, 520, 960, 1040}, {0, 346, 1280, 1040}}},
        {"2: cell, bottom third, bottom half", {{640, 693, 1280, 1040}, {0, 693, 1920, 1040}, {0, 520, 1920, 1040}}},
        {"3", {{1280, 693, 1920, 1040}, {960, 520, 1920, 1040}, {640, 346, 1920, 1040}}},
    };
    for (int cell = 1; cell <= 9; ++cell) {
        const auto& c = cases[cell - 1];
        for (int step = 0; step < kFillSteps; ++step)
            EXPECT_EQ(FillTarget(cell, step, work), c.steps[step]) << c.what << ", step " << step;
        EXPECT_EQ(FillTarget(cell, kFillSteps, work), c.steps[0]) << c.what << ": the fourth press is the cell";
    }
}

// On every shape of work area the cells tile it to the pixel, as do the
// quarters and the halves, and each size grows from the key's side.
TEST(Fill, SizesTileEveryShapeOfWorkArea)
{
    const struct {
        const char* what;
        Rect work;
    } shapes[] = {
        {"landscape", {0, 0, 1920, 1040}},
        {"portrait", {0, 0, 1080, 1880}},
        {"odd sizes, left of the primary", {-1281, -7, 0, 1017}},
        {"above the primary, small", {100, -601, 901, -1}},
        {"three pixels", {0, 0, 3, 3}},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.what);
        int64_t cells = 0, quarters = 0;
        for (int a = 1; a <= 9; ++a) {
            const Rect cell = FillTarget(a, 0, s.work);
            cells += Area(cell);
            for (int step = 0; step < kFillSteps; ++step) {
                const Rect r = FillTarget(a, step, s.work);
                EXPECT_TRUE(Inside(r, s.work)) << a << "/" << step;
                EXPECT_TRUE(Inside(cell, r)) << a << "/" << step << ": grows around its cell";
            }
            for (int b = a + 1; b <= 9; ++b)
                EXPECT_FALSE(Overlap(cell, FillTarget(b, 0, s.work))) << a << " and " << b;
            if (a % 2 == 1 && a != 5)
                quarters += Area(FillTarget(a, 1, s.work));
        }
        EXPECT_EQ(cells, Area(s.work));
        EXPECT_EQ(quarters, Area(s.work));
        // The halves of the side keys meet; two thirds and the third opposite make the whole.
        EXPECT_EQ(FillTarget(4, 2, s.work).right, FillTarget(6, 2, s.work).left);
        EXPECT_EQ(FillTarget(2, 2, s.work).bottom, FillTarget(8, 2, s.work).top);
        EXPECT_EQ(FillTarget(1, 2, s.work).right, FillTarget(3, 0, s.work).left);
        EXPECT_EQ(FillTarget(9, 2, s.work).top, FillTarget(6, 0, s.work).top);
        EXPECT_EQ(FillTarget(5, 2, s.work), s.work);
    }
    EXPECT_EQ(FillTarget(1, 1, Rect{-1281, -7, 0, 1017}), (Rect{-1281, -7, -641, 505}));
    EXPECT_EQ(FillTarget(6, 1, Rect{-1281, -7, 0, 1017}), (Rect{-427, -7, 0, 1017}));
}

// The same fill key pressed again grows the window only while it stands
// where the last fill left it, and only for the same key and window.
TEST(Fill, TheNextStep)
{
    const WindowIdentity window = {0x10, 7, 8};
    const Rect at = Sized(0, 0, 640, 346);
    const LastFill last = {true, window, kHotKeyFillTopLeft, 0, at};
    const struct {
        const char* what;
        LastFill last;
        WindowIdentity window;
        int id;
        Rect rect;
        int step;
    } cases[] = {
        {"the same key again", last, window, kHotKeyFillTopLeft, at, 1},
        {"from the second size", {true, window, kHotKeyFillTopLeft, 1, at}, window, kHotKeyFillTopLeft, at, 2},
        {"after the third: the cell", {true, window, kHotKeyFillTopLeft, 2, at}, window, kHotKeyFillTopLeft, at, 0},
        {"moved in between", last, window, kHotKeyFillTopLeft, Sized(1, 0, 640, 346), 0},
        {"resized in between", last, window, kHotKeyFillTopLeft, Sized(0, 0, 640, 347), 0},
        {"another key", last, window, kHotKeyFillTop, at, 0},
        {"another window", last, WindowIdentity{0x11, 7, 8}, kHotKeyFillTopLeft, at, 0},
        {"the handle of another program now", last, WindowIdentity{0x10, 9, 10}, kHotKeyFillTopLeft, at, 0},
        {"no fill yet", LastFill{}, window, kHotKeyFillTopLeft, at, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextFillStep(c.last, c.window, c.id, c.rect), c.step) << c.what;
}

// What a fill key does to windows of each kind: the visible frame fills the
// target; a window without a sizing border keeps its size at the key's side;
// a maximised one is restored first; one that may refuse the size is watched
// and then aligned, keeping the size it took.
TEST(Fill, WhatAPressDoesToTheWindow)
{
    const Rect primary = {0, 0, 1920, 1040};
    const Desk one{{primary}};
    const FrameInsets win10 = {7, 0, 7, 7};
    const struct {
        const char* what;
        int id, step;
        Rect window;
        FrameInsets insets;
        bool resizable;
        ShowState state;
        PlacementAction action;
        Rect target;
        bool watches;
    } cases[] = {
        {"the cell", kHotKeyFillTopLeft, 0, Sized(300, 300, 400, 300), {}, true, ShowState::Normal,
         PlacementAction::Move, {0, 0, 640, 346}, true},
        {"the frame fills it, invisible borders outside", kHotKeyFillBottomRight, 1, Sized(300, 300, 400, 300), win10,
         true, ShowState::Normal, PlacementAction::Move, {953, 520, 1927, 1047}, true},
        {"no sizing border: its size, at the key's corner", kHotKeyFillBottomRight, 1, Sized(10, 10, 300, 200), {},
         false, ShowState::Normal, PlacementAction::Move, Sized(1620, 840, 300, 200), false},
        {"no sizing border, top centre of the top third", kHotKeyFillTop, 1, Sized(10, 10, 300, 200), {}, false,
         ShowState::Normal, PlacementAction::Move, Sized(810, 0, 300, 200), false},
        {"maximised: restored, then placed", kHotKeyFillCentre, 2, primary, {}, true, ShowState::Maximized,
         PlacementAction::RestoreMove, primary, true},
        {"minimised: restored, then placed", kHotKeyFillLeft, 0, Sized(-32000, -32000, 160, 28), {}, true,
         ShowState::Minimized, PlacementAction::RestoreMove, {0, 346, 640, 693}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlacementInput in = one.Input(c.id, c.window, c.insets, true);
        in.hasWork = true;  // the system names a minimised window's monitor by where it is restored to
        in.work = primary;
        in.resizable = c.resizable;
        in.state = c.state;
        in.restored = Sized(50, 50, 300, 200);
        in.fillStep = c.step;
        const KeyPress press = DecideKeyPress(in);
        EXPECT_EQ(press.placement.action, c.action);
        EXPECT_EQ(Target(press.placement), c.target);
        EXPECT_TRUE(press.recordsUndo) << "each fill is a step of its own";
        EXPECT_EQ(press.watchesSize, c.watches);
        EXPECT_FALSE(press.placement.walked);
        ASSERT_TRUE(press.hasFrameAfter);
        EXPECT_EQ(press.frameAfter, VisibleFrame(c.target, c.insets)) << "where the pointer may follow";
        if (c.watches) {
            EXPECT_EQ(press.watchCell, CellOfFillKey(c.id));
            EXPECT_EQ(press.watchArea, FillTarget(CellOfFillKey(c.id), c.step, primary));
        }
    }

    // A window whose minimum track size is larger than the quarter ends at
    // its own size; placed once more in the watched area, it stands at the
    // key's corner of the quarter (bottom right) and sticks out at the top
    // left, as a keep-size move aligns it.
    PlacementInput in = one.Input(kHotKeyFillBottomRight, Sized(300, 300, 400, 300), {}, true);
    in.fillStep = 1;
    const KeyPress press = DecideKeyPress(in);
    PlacementInput again = {};
    again.id = press.watchCell;
    again.hasWindow = true;
    again.window = Sized(press.placement.x, press.placement.y, 1100, 600);  // what it took
    again.hasWork = true;
    again.work = press.watchArea;
    EXPECT_EQ(Target(DecidePlacement(again)), Sized(820, 440, 1100, 600));
    // One whose maximum is smaller stands inside, at the same corner.
    again.window = Sized(press.placement.x, press.placement.y, 500, 400);
    EXPECT_EQ(Target(DecidePlacement(again)), Sized(1420, 640, 500, 400));
}

// Pressed again and again on a window that stays where it was put, a fill
// key goes through its row and back to the cell; a move by hand in between
// starts at the cell again.
TEST(Fill, TheCycleOnTwoMonitorsLeftOfThePrimary)
{
    const Desk two{{{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}}};
    const WindowIdentity id = {0x42, 1, 2};
    LastFill last = {};
    Rect window = Sized(-900, 100, 400, 300);
    const auto press = [&](int key) {
        PlacementInput in = two.Input(key, window, {}, true);
        in.fillStep = NextFillStep(last, id, key, window);
        const Placement p = DecidePlacement(in);
        window = Target(p);
        last = LastFill{true, id, key, in.fillStep, window};
        return window;
    };
    EXPECT_EQ(press(kHotKeyFillRight), (Rect{-427, 341, 0, 682}));
    EXPECT_EQ(press(kHotKeyFillRight), (Rect{-427, 0, 0, 1024}));
    EXPECT_EQ(press(kHotKeyFillRight), (Rect{-640, 0, 0, 1024}));
    EXPECT_EQ(press(kHotKeyFillRight), (Rect{-427, 341, 0, 682})) << "the fourth press: the cell again";
    window.left -= 10;  // dragged by hand
    window.right -= 10;
    EXPECT_EQ(press(kHotKeyFillRight), (Rect{-427, 341, 0, 682})) << "moved in between: the cell first";
    EXPECT_EQ(press(kHotKeyFillTopRight), (Rect{-427, 0, 0, 341})) << "another key: its cell";
}

// With "Place on the monitor under the pointer" the grid and fill keys use
// the pointer's monitor, and the walk counts on from there.
TEST(Pointer, KeysPlaceOnTheMonitorUnderThePointer)
{
    const Rect primary = {0, 0, 1920, 1080};
    const Rect left = {-1280, 0, 0, 1024};
    const Desk two{{primary, left}};
    const auto input = [&](int id, const Rect& window, Point pointer) {
        PlacementInput in = two.Input(id, window, {}, true);
        in.atPointer = true;
        in.pointer = pointer;
        return in;
    };
    const Rect onPrimary = Sized(300, 300, 400, 300);
    // Keypad 6 on the left monitor's right cell, then on into the primary's 4.
    KeyPress press = DecideKeyPress(input(6, onPrimary, {-600, 500}));
    EXPECT_EQ(Target(press.placement), Sized(-400, 362, 400, 300));
    EXPECT_FALSE(press.placement.walked);
    press = DecideKeyPress(input(6, Target(press.placement), {-600, 500}));
    EXPECT_EQ(Target(press.placement), Sized(0, 390, 400, 300));
    EXPECT_TRUE(press.placement.walked);
    // A fill key fills the cell of the pointer's monitor.
    EXPECT_EQ(Target(DecidePlacement(input(kHotKeyFillTopLeft, onPrimary, {-600, 500}))), (Rect{-1280, 0, -854, 341}));
    // A pointer on no monitor leaves the window's own.
    EXPECT_EQ(Target(DecidePlacement(input(1, onPrimary, {5000, 5000}))), Sized(0, 0, 400, 300));
    // A maximised window is maximised on the pointer's monitor, its restored place taken along.
    PlacementInput maximised = input(5, primary, {-600, 500});
    maximised.state = ShowState::Maximized;
    maximised.restored = Sized(100, 100, 800, 600);
    press = DecideKeyPress(maximised);
    EXPECT_EQ(press.placement.action, PlacementAction::MaximizeAt);
    EXPECT_EQ(Target(press.placement), Sized(-1180, 100, 800, 600));
    EXPECT_EQ(press.frameAfter, left) << "the pointer follows to the middle of that monitor";
    // Off, the pointer does not count.
    PlacementInput off = input(6, onPrimary, {-600, 500});
    off.atPointer = false;
    EXPECT_EQ(Target(DecidePlacement(off)), Sized(1520, 390, 400, 300));
}

// What the undo key does with each saved place, and where the frame ends.
TEST(Undo, EachSavedPlace)
{
    const Desk two{{{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}}};
    const FrameInsets win10 = {7, 0, 7, 7};
    const Rect r = Sized(-900, 100, 414, 307);
    const struct {
        const char* what;
        WindowPlace place;
        ShowState now;
        PlacementAction action;
        Rect target;
        bool hasFrame;
        Rect frame;
    } cases[] = {
        {"maximised: again on the monitor of its restored place", {Sized(0, 0, 1920, 1080), ShowState::Maximized, r},
         ShowState::Normal, PlacementAction::MaximizeAt, r, true, {-1280, 0, 0, 1024}},
        {"minimised: again", {r, ShowState::Minimized, r}, ShowState::Normal, PlacementAction::Minimize,
         Sized(0, 0, 0, 0), false, {}},
        {"normal, normal now: moved back", {r, ShowState::Normal, r}, ShowState::Normal, PlacementAction::Move, r,
         true, Sized(-893, 100, 400, 300)},
        {"normal, maximised now: restored first", {r, ShowState::Normal, r}, ShowState::Maximized,
         PlacementAction::RestoreMove, r, true, Sized(-893, 100, 400, 300)},
        {"normal, minimised now: restored first", {r, ShowState::Normal, r}, ShowState::Minimized,
         PlacementAction::RestoreMove, r, true, Sized(-893, 100, 400, 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UndoStep step = DecideUndo(c.place, c.now, win10, Desk::Answer, &two);
        EXPECT_EQ(step.placement.action, c.action);
        EXPECT_EQ(Target(step.placement), c.target);
        EXPECT_EQ(step.hasFrameAfter, c.hasFrame);
        if (c.hasFrame) {
            EXPECT_EQ(step.frameAfter, c.frame);
        }
    }
    EXPECT_EQ(CentreOf(Sized(-893, 100, 401, 301)).x, -693);
    EXPECT_EQ(CentreOf(Sized(-893, 100, 401, 301)).y, 250);
}
