#include "stepaside/step_aside.h"

namespace {

bool Covers(const Rect& outer, const Rect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

bool IsEmpty(const Rect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

}  // namespace

bool IsFullScreen(const FrontFacts& front)
{
    if (!front.exists || front.shell || front.own)
        return false;
    if (front.notification == UserNotificationState::D3dFullScreen ||
        front.notification == UserNotificationState::PresentationMode)
        return true;
    // A maximised window with a title bar covers the monitor too where the
    // taskbar hides itself; one that lies off screen covers none.
    return !front.caption && !IsEmpty(front.monitor) && Covers(front.window, front.monitor);
}

bool SteppedAside(const StepAsideState& state)
{
    return state.paused || state.listedInFront || state.fullScreenInFront;
}

StepAsideStep NextStepAside(const StepAsideState& state, StepAsideEvent event, bool listed, bool fullScreen)
{
    StepAsideStep step = {state, KeysAction::Keep};
    if (event == StepAsideEvent::PauseChosen) {
        step.state.paused = !state.paused;
    } else {
        step.state.listedInFront = listed;
        step.state.fullScreenInFront = fullScreen;
    }
    const bool before = SteppedAside(state), after = SteppedAside(step.state);
    if (!before && after)
        step.keys = KeysAction::LetGo;
    else if (before && !after)
        step.keys = event == StepAsideEvent::PauseChosen ? KeysAction::TakeBackTellingInMessage
                                                         : KeysAction::TakeBackTellingInBalloon;
    return step;
}

FrontWatch PlanFrontWatch(const WatchNeeds& needs)
{
    FrontWatch watch = {};
    const bool front = needs.listHasNames || needs.fullScreenSteps;
    if (!front)
        return watch;
    watch.frontEvents = true;
    watch.locationEvents = needs.fullScreenSteps;
    // Windows tells of every new window in front, and of every move; a
    // system that may not is asked, and its focus events heard, until it
    // has told of what is watched.
    const bool told = needs.frontEventSeen && (!watch.locationEvents || needs.locationEventSeen);
    watch.focusEvents = needs.mayLackWindowEvents && !needs.frontEventSeen;
    watch.poll = needs.mayLackWindowEvents && !told;
    return watch;
}
