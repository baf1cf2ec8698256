#include "hotkeys/placement.h"

#include "hotkeys/hotkey_set.h"

namespace {

int32_t Width(const Rect& r) { return r.right - r.left; }
int32_t Height(const Rect& r) { return r.bottom - r.top; }

Placement MoveTo(int32_t x, int32_t y, int32_t cx, int32_t cy)
{
    return Placement{PlacementAction::Move, x, y, cx, cy};
}

Placement StayAt(const Rect& window)
{
    return MoveTo(window.left, window.top, Width(window), Height(window));
}

Placement LeftHalf(const Rect& work)
{
    return MoveTo(work.left, work.top, Half(Width(work)), Height(work));
}

Placement RightHalf(const Rect& work)
{
    return MoveTo(work.right - Half(Width(work)), work.top, Half(Width(work)), Height(work));
}

bool Fills(const Rect& window, const Placement& half)
{
    return window.left == half.x && window.top == half.y && Width(window) == half.cx &&
           Height(window) == half.cy;
}

Placement GridCell(int id, const Rect& window, const Rect& work)
{
    const int32_t w = Width(window);
    const int32_t h = Height(window);
    const int column = (id - 1) % 3;
    const int row = (id - 1) / 3;
    const int32_t xs[3] = {work.left, work.left + Half(Width(work) - w), work.right - w};
    const int32_t ys[3] = {work.top, work.top + Half(Height(work) - h), work.bottom - h};
    return MoveTo(xs[column], ys[row], w, h);
}

}  // namespace

bool DockingProbePoint(int id, const Rect& window, const Rect& work, Point* probe)
{
    if (id == kHotKeySnapLeft && Fills(window, LeftHalf(work))) {
        *probe = Point{window.left - 1, window.top};
        return true;
    }
    if (id == kHotKeySnapRight && Fills(window, RightHalf(work))) {
        *probe = Point{window.right + 1, window.top};
        return true;
    }
    return false;
}

Placement DecidePlacement(const PlacementInput& in)
{
    const Placement none{PlacementAction::None, 0, 0, 0, 0};
    if (in.id == kHotKeyQuit)
        return Placement{PlacementAction::Quit, 0, 0, 0, 0};
    if (!in.hasWindow)
        return none;
    if (in.id == kHotKeySnapUp)
        return Placement{PlacementAction::Maximize, 0, 0, 0, 0};
    if (in.id == kHotKeySnapDown)
        return Placement{PlacementAction::Minimize, 0, 0, 0, 0};

    const bool needsWork = (in.id >= 1 && in.id <= 9) || in.id == kHotKeySnapLeft ||
                           in.id == kHotKeySnapRight;
    if (!needsWork)
        return StayAt(in.window);  // Quick Link and identifiers nobody registers
    if (!in.hasWork)
        return none;
    if (in.id <= 9)
        return GridCell(in.id, in.window, in.work);

    Point probe;
    if (!DockingProbePoint(in.id, in.window, in.work, &probe))
        return in.id == kHotKeySnapLeft ? LeftHalf(in.work) : RightHalf(in.work);
    if (!in.hasNeighbour)
        return StayAt(in.window);
    const Rect& neighbour = in.neighbourWork;
    if (in.id == kHotKeySnapLeft)
        return MoveTo(in.window.left - Half(Width(neighbour)), neighbour.top, Half(Width(neighbour)),
                      Height(neighbour));
    return LeftHalf(neighbour);
}

uint32_t SetWindowPosFlagsFor(bool windowOfOtherThread)
{
    return kSwpShowWindow | (windowOfOtherThread ? kSwpAsyncWindowPos : 0);
}

bool UseShowWindowAsync(bool windowOfOtherThread)
{
    return windowOfOtherThread;
}
