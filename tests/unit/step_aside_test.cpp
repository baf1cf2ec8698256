#include "stepaside/step_aside.h"

#include <gtest/gtest.h>

namespace {

constexpr Rect kPrimary = {0, 0, 1920, 1080};
// A monitor left of the primary at 150 %: its pixels, as a per-monitor aware
// program sees them, start left of 0.
constexpr Rect kLeftAt150 = {-2880, 0, 0, 1620};

FrontFacts Window(Rect window, Rect monitor, bool caption = false)
{
    return FrontFacts{true, false, false, caption, window, monitor, UserNotificationState::Other};
}

TEST(StepAside, FullScreenIsTheWholeMonitorWithoutATitleBarOrTheShellsWord)
{
    const auto with = [](FrontFacts f, auto change) {
        change(f);
        return f;
    };
    const FrontFacts covering = Window(kPrimary, kPrimary);
    const struct {
        const char* what;
        FrontFacts front;
        bool fullScreen;
    } cases[] = {
        {"covers its monitor, no title bar", covering, true},
        {"larger than its monitor on every side", Window({-8, -8, 1928, 1088}, kPrimary), true},
        {"a monitor left of the primary at 150 %", Window(kLeftAt150, kLeftAt150), true},
        {"there in 96-dpi units, a third short", Window({-1920, 0, 0, 1080}, kLeftAt150), false},
        {"maximised with a title bar (taskbar hidden)", Window({-8, -8, 1928, 1088}, kPrimary, true), false},
        {"only the work area, above the taskbar", Window({0, 0, 1920, 1040}, kPrimary), false},
        {"a pixel short on the right", Window({0, 0, 1919, 1080}, kPrimary), false},
        {"off screen, minimised", Window({-32000, -32000, -31840, -31969}, kPrimary), false},
        {"off screen, beyond the right edge", Window({1920, 0, 3840, 1080}, kPrimary), false},
        {"no monitor found", Window(kPrimary, {0, 0, 0, 0}), false},
        {"no window in front", with(covering, [](FrontFacts& f) { f.exists = false; }), false},
        {"the desktop", with(covering, [](FrontFacts& f) { f.shell = true; }), false},
        {"Tessivo's own", with(covering, [](FrontFacts& f) { f.own = true; }), false},
        {"Direct3D full screen, whatever the window",
         with(Window({100, 100, 500, 400}, kPrimary, true),
              [](FrontFacts& f) { f.notification = UserNotificationState::D3dFullScreen; }),
         true},
        {"presenting, whatever the window",
         with(Window({100, 100, 500, 400}, kPrimary, true),
              [](FrontFacts& f) { f.notification = UserNotificationState::PresentationMode; }),
         true},
        {"presenting, the desktop in front",
         with(covering,
              [](FrontFacts& f) {
                  f.shell = true;
                  f.notification = UserNotificationState::PresentationMode;
              }),
         false},
        {"Direct3D full screen, Tessivo's own in front",
         with(covering,
              [](FrontFacts& f) {
                  f.own = true;
                  f.notification = UserNotificationState::D3dFullScreen;
              }),
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsFullScreen(c.front), c.fullScreen) << c.what;
}

// The three reasons in every combination, with each event: the keys go
// when the first reason comes, come back when the last goes, and a key
// missing then is told in a message after the menu's resume, in a balloon
// after a change of the front.
TEST(StepAside, TheKeysStepAsideForAnyReasonAndComeBackWhenNoneIsLeft)
{
    using K = KeysAction;
    using E = StepAsideEvent;
    const struct {
        StepAsideState before;
        E event;
        bool listed, fullScreen;
        StepAsideState after;
        K keys;
    } cases[] = {
        // The pause.
        {{false, false, false}, E::PauseChosen, false, false, {true, false, false}, K::LetGo},
        {{true, false, false}, E::PauseChosen, false, false, {false, false, false}, K::TakeBackTellingInMessage},
        {{true, true, false}, E::PauseChosen, false, false, {false, true, false}, K::Keep},
        {{true, false, true}, E::PauseChosen, false, false, {false, false, true}, K::Keep},
        {{false, true, false}, E::PauseChosen, false, false, {true, true, false}, K::Keep},
        {{false, false, true}, E::PauseChosen, false, false, {true, false, true}, K::Keep},
        // A listed program comes and goes.
        {{false, false, false}, E::FrontJudged, true, false, {false, true, false}, K::LetGo},
        {{false, true, false}, E::FrontJudged, false, false, {false, false, false}, K::TakeBackTellingInBalloon},
        {{false, true, false}, E::FrontJudged, true, false, {false, true, false}, K::Keep},
        // A full-screen window comes and goes, or goes full screen in front.
        {{false, false, false}, E::FrontJudged, false, true, {false, false, true}, K::LetGo},
        {{false, false, true}, E::FrontJudged, false, false, {false, false, false}, K::TakeBackTellingInBalloon},
        {{false, false, true}, E::FrontJudged, false, true, {false, false, true}, K::Keep},
        // From one reason to the other, and a listed program full screen.
        {{false, true, false}, E::FrontJudged, false, true, {false, false, true}, K::Keep},
        {{false, false, true}, E::FrontJudged, true, false, {false, true, false}, K::Keep},
        {{false, false, false}, E::FrontJudged, true, true, {false, true, true}, K::LetGo},
        {{false, true, true}, E::FrontJudged, false, false, {false, false, false}, K::TakeBackTellingInBalloon},
        // While paused the front changes what it says, never the keys.
        {{true, false, false}, E::FrontJudged, true, true, {true, true, true}, K::Keep},
        {{true, true, true}, E::FrontJudged, false, false, {true, false, false}, K::Keep},
        {{true, false, false}, E::FrontJudged, false, false, {true, false, false}, K::Keep},
        {{false, false, false}, E::FrontJudged, false, false, {false, false, false}, K::Keep},
    };
    for (const auto& c : cases) {
        const StepAsideStep step = NextStepAside(c.before, c.event, c.listed, c.fullScreen);
        SCOPED_TRACE(::testing::Message() << "paused " << c.before.paused << " listed " << c.before.listedInFront
                                          << " full screen " << c.before.fullScreenInFront << " event "
                                          << static_cast<int>(c.event) << " verdict " << c.listed << c.fullScreen);
        EXPECT_EQ(step.state.paused, c.after.paused);
        EXPECT_EQ(step.state.listedInFront, c.after.listedInFront);
        EXPECT_EQ(step.state.fullScreenInFront, c.after.fullScreenInFront);
        EXPECT_EQ(static_cast<int>(step.keys), static_cast<int>(c.keys));
        EXPECT_EQ(SteppedAside(step.state), c.after.paused || c.after.listedInFront || c.after.fullScreenInFront);
    }
}

TEST(StepAside, WatchingTheFrontCostsNoTimerWhereTheSystemTellsOfIt)
{
    const struct {
        const char* what;
        WatchNeeds needs;
        FrontWatch watch;
    } cases[] = {
        {"nothing to watch for", {false, false, false, false, false}, {false, false, false, false}},
        {"nothing to watch for, under Wine", {false, false, true, false, false}, {false, false, false, false}},
        {"a list, on Windows", {true, false, false, false, false}, {true, false, false, false}},
        {"full screen, on Windows", {false, true, false, false, false}, {true, false, true, false}},
        {"both, on Windows", {true, true, false, true, true}, {true, false, true, false}},
        {"a list, under Wine", {true, false, true, false, false}, {true, true, false, true}},
        {"full screen, under Wine", {false, true, true, false, false}, {true, true, true, true}},
        {"a list, a Wine that told of the front", {true, false, true, true, false}, {true, false, false, false}},
        {"full screen, told of the front only", {false, true, true, true, false}, {true, false, true, true}},
        {"full screen, told of both", {false, true, true, true, true}, {true, false, true, false}},
    };
    for (const auto& c : cases) {
        const FrontWatch w = PlanFrontWatch(c.needs);
        EXPECT_EQ(w.frontEvents, c.watch.frontEvents) << c.what;
        EXPECT_EQ(w.focusEvents, c.watch.focusEvents) << c.what;
        EXPECT_EQ(w.locationEvents, c.watch.locationEvents) << c.what;
        EXPECT_EQ(w.poll, c.watch.poll) << c.what;
    }
}

}  // namespace
