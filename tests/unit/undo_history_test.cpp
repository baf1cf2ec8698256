#include "placement/undo_history.h"

#include <gtest/gtest.h>

namespace {

WindowPlace At(int32_t x, ShowState state = ShowState::Normal)
{
    const Rect r{x, 0, x + 100, 100};
    return WindowPlace{r, state, r};
}

// A stand-in identity: window n of process 1000 + n, thread 2000 + n.
WindowIdentity W(uint64_t n)
{
    return WindowIdentity{n, static_cast<uint32_t>(1000 + n), static_cast<uint32_t>(2000 + n)};
}

TEST(UndoHistory, StepsBackOneMoveAtATimeUpToTenAWindow)
{
    UndoHistory h;
    for (int32_t x = 0; x < 12; ++x)
        h.Record(W(7), At(x));
    EXPECT_EQ(h.Steps(W(7)), kUndoSteps);
    WindowPlace p;
    for (int32_t x = 11; x >= 2; --x) {
        ASSERT_TRUE(h.TakeLast(W(7), &p));
        EXPECT_EQ(p.rect.left, x) << "the newest first; the two oldest gave way";
    }
    EXPECT_FALSE(h.TakeLast(W(7), &p)) << "nothing left to undo";
    EXPECT_FALSE(h.TakeLast(W(8), &p)) << "a window never moved";
}

TEST(UndoHistory, KeepsEachWindowsOwnAndItsShowState)
{
    UndoHistory h;
    h.Record(W(1), At(10));
    h.Record(W(2), At(20, ShowState::Maximized));
    h.Record(W(1), At(11));
    WindowPlace p;
    ASSERT_TRUE(h.TakeLast(W(2), &p));
    EXPECT_EQ(p.state, ShowState::Maximized);
    ASSERT_TRUE(h.TakeLast(W(1), &p));
    EXPECT_EQ(p.rect.left, 11);
}

TEST(UndoHistory, BoundedWindowsAndGoneOnesForgotten)
{
    UndoHistory h;
    for (uint64_t w = 1; w <= kUndoWindows + 5; ++w)
        h.Record(W(w), At(static_cast<int32_t>(w)));
    EXPECT_EQ(h.Windows(), kUndoWindows);
    EXPECT_EQ(h.Steps(W(1)), 0u) << "the window used longest ago made room";
    EXPECT_EQ(h.Steps(W(kUndoWindows + 5)), 1u);
    // Using a window keeps it: 6 is used, then a new one comes.
    WindowPlace p;
    h.Record(W(6), At(60));
    h.Record(W(100), At(100));
    EXPECT_EQ(h.Steps(W(6)), 2u);
    EXPECT_EQ(h.Steps(W(7)), 0u);

    h.ForgetGone([](const WindowIdentity& w) { return w.window % 2 == 0; });
    EXPECT_EQ(h.Steps(W(9)), 0u);
    EXPECT_EQ(h.Steps(W(10)), 1u);
    h.ForgetGone([](const WindowIdentity& w) { return w.window != 10; });
    EXPECT_FALSE(h.TakeLast(W(10), &p));
}

// With every entry taken, a new window's step makes closed windows go
// first; the one used longest ago goes only when none is closed, and a
// window already known takes no room.
TEST(UndoHistory, ClosedWindowsMakeRoomFirst)
{
    static uint64_t closed = 0;
    const WindowAliveCall alive = [](const WindowIdentity& w) { return w.window != closed; };
    UndoHistory h;
    for (uint64_t w = 1; w <= kUndoWindows; ++w)
        h.Record(W(w), At(static_cast<int32_t>(w)), alive);
    closed = 20;
    h.Record(W(1), At(2), alive);
    EXPECT_EQ(h.Steps(W(20)), 1u) << "a known window needs no room";
    h.Record(W(100), At(100), alive);
    EXPECT_EQ(h.Steps(W(20)), 0u) << "the closed one went";
    EXPECT_EQ(h.Steps(W(2)), 1u) << "the one used longest ago stays";
    closed = 0;
    h.Record(W(101), At(101), alive);
    EXPECT_EQ(h.Steps(W(2)), 0u) << "none closed: the one used longest ago goes";
    EXPECT_EQ(h.Windows(), kUndoWindows);
}

// The system gives a closed window's handle value to a new window later,
// maybe of another program: that window is never moved to the old one's
// places, and what was kept for the old one goes.
TEST(UndoHistory, AHandleReusedByAnotherWindowIsAnotherWindow)
{
    const struct {
        const char* who;
        WindowIdentity now;
        bool undone;
    } cases[] = {
        {"the same window", WindowIdentity{7, 70, 700}, true},
        {"another process", WindowIdentity{7, 71, 700}, false},
        {"another thread of the same process", WindowIdentity{7, 70, 701}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        UndoHistory h;
        h.Record(WindowIdentity{7, 70, 700}, At(10));
        h.Record(WindowIdentity{7, 70, 700}, At(20));
        WindowPlace p;
        EXPECT_EQ(h.Knows(c.now), c.undone) << "a new window needs an entry of its own";
        EXPECT_EQ(h.TakeLast(c.now, &p), c.undone);
        EXPECT_EQ(h.Steps(WindowIdentity{7, 70, 700}), c.undone ? 1u : 0u) << "the old window's steps are forgotten";
        // A move of the new window starts its own history.
        h.Record(c.now, At(30));
        ASSERT_TRUE(h.TakeLast(c.now, &p));
        EXPECT_EQ(p.rect.left, 30);
    }
}

}  // namespace
