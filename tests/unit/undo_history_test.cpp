#include "hotkeys/undo_history.h"

#include <gtest/gtest.h>

namespace {

WindowPlace At(int32_t x, ShowState state = ShowState::Normal)
{
    return WindowPlace{Rect{x, 0, x + 100, 100}, state};
}

TEST(UndoHistory, StepsBackOneMoveAtATimeUpToTenAWindow)
{
    UndoHistory h;
    for (int32_t x = 0; x < 12; ++x)
        h.Record(7, At(x));
    EXPECT_EQ(h.Steps(7), kUndoSteps);
    WindowPlace p;
    for (int32_t x = 11; x >= 2; --x) {
        ASSERT_TRUE(h.TakeLast(7, &p));
        EXPECT_EQ(p.rect.left, x) << "the newest first; the two oldest gave way";
    }
    EXPECT_FALSE(h.TakeLast(7, &p)) << "nothing left to undo";
    EXPECT_FALSE(h.TakeLast(8, &p)) << "a window never moved";
}

TEST(UndoHistory, KeepsEachWindowsOwnAndItsShowState)
{
    UndoHistory h;
    h.Record(1, At(10));
    h.Record(2, At(20, ShowState::Maximized));
    h.Record(1, At(11));
    WindowPlace p;
    ASSERT_TRUE(h.TakeLast(2, &p));
    EXPECT_EQ(p.state, ShowState::Maximized);
    ASSERT_TRUE(h.TakeLast(1, &p));
    EXPECT_EQ(p.rect.left, 11);
}

TEST(UndoHistory, BoundedWindowsAndGoneOnesForgotten)
{
    UndoHistory h;
    for (uint64_t w = 1; w <= kUndoWindows + 5; ++w)
        h.Record(w, At(static_cast<int32_t>(w)));
    EXPECT_EQ(h.Windows(), kUndoWindows);
    EXPECT_EQ(h.Steps(1), 0u) << "the window used longest ago made room";
    EXPECT_EQ(h.Steps(kUndoWindows + 5), 1u);
    // Using a window keeps it: 6 is used, then a new one comes.
    WindowPlace p;
    h.Record(6, At(60));
    h.Record(100, At(100));
    EXPECT_EQ(h.Steps(6), 2u);
    EXPECT_EQ(h.Steps(7), 0u);

    h.ForgetGone([](uint64_t w) { return w % 2 == 0; });
    EXPECT_EQ(h.Steps(9), 0u);
    EXPECT_EQ(h.Steps(10), 1u);
    h.ForgetGone([](uint64_t w) { return w != 10; });
    EXPECT_FALSE(h.TakeLast(10, &p));
}

}  // namespace
