#include "placement/placement.h"

#include "keys/hotkeys.h"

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

// Where a cell's identifier stands in the grid: 0 to 2 from the left and
// from the top.
constexpr int ColumnOf(int id) { return (id - kHotKeyFirstCell) % 3; }
constexpr int RowOf(int id) { return (id - kHotKeyFirstCell) / 3; }

Placement GridCell(int id, const Rect& window, const Rect& work)
{
    const int32_t w = Width(window);
    const int32_t h = Height(window);
    const int column = ColumnOf(id);
    const int row = RowOf(id);
    const int32_t xs[3] = {work.left, work.left + Half(Width(work) - w), work.right - w};
    const int32_t ys[3] = {work.top, work.top + Half(Height(work) - h), work.bottom - h};
    return MoveTo(xs[column], ys[row], w, h);
}

// The cell a walking key puts the frame in on the neighbour.
int FacingCell(int id)
{
    // Across a side the column or the row mirrors: left and right, top and bottom.
    if (!IsCellKey(id))
        return id;
    const int column = ColumnOf(id), row = RowOf(id);
    return column == 1 ? kHotKeyFirstCell + (2 - row) * 3 + column : kHotKeyFirstCell + row * 3 + (2 - column);
}

// The decision for the visible frame, as if it were the window rectangle.
Placement DecideForFrame(const PlacementInput& in, const Rect& frame)
{
    const Placement none{PlacementAction::None, 0, 0, 0, 0};
    if (!IsPlacementKey(in.id) || !in.hasWindow)
        return none;
    if (in.id == kHotKeySnapUp)
        return Placement{PlacementAction::Maximize, 0, 0, 0, 0};
    if (in.id == kHotKeySnapDown)
        return Placement{PlacementAction::Minimize, 0, 0, 0, 0};

    if (!in.hasWork)
        return none;
    Point probe;
    if (IsCellKey(in.id) && in.extraMoves && WalkProbePoint(in.id, frame, in.work, &probe)) {
        if (!in.hasNeighbour)
            return none;
        if (in.state == ShowState::Maximized) {
            const Rect r = MovedIntoWork(in.restored, in.work, in.neighbourWork);
            Placement maximize{PlacementAction::MaximizeAt, r.left, r.top, Width(r), Height(r)};
            maximize.walked = true;
            return maximize;
        }
        Placement walk = GridCell(FacingCell(in.id), frame, in.neighbourWork);
        walk.walked = true;
        return walk;
    }
    if (IsCellKey(in.id))
        return GridCell(in.id, frame, in.work);

    if (!DockingProbePoint(in.id, frame, in.work, &probe))
        return in.id == kHotKeySnapLeft ? LeftHalf(in.work) : RightHalf(in.work);
    if (!in.hasNeighbour)
        return StayAt(frame);
    const Rect& neighbour = in.neighbourWork;
    if (in.id == kHotKeySnapLeft)
        return MoveTo(frame.left - Half(Width(neighbour)), neighbour.top, Half(Width(neighbour)),
                      Height(neighbour));
    return LeftHalf(neighbour);
}

}  // namespace

bool IsPlacementKey(int id)
{
    return IsCellKey(id) || (id >= kHotKeySnapLeft && id <= kHotKeySnapDown);
}

FrameInsets InsetsOfFrame(const Rect& window, const Rect& frame)
{
    const FrameInsets insets{frame.left - window.left, frame.top - window.top, window.right - frame.right,
                             window.bottom - frame.bottom};
    const int32_t sides[4] = {insets.left, insets.top, insets.right, insets.bottom};
    const bool empty = frame.right <= frame.left || frame.bottom <= frame.top;
    for (int32_t side : sides)
        if (empty || side < 0 || side > kMaxFrameInset)
            return FrameInsets{0, 0, 0, 0};
    return insets;
}

Rect VisibleFrame(const Rect& window, const FrameInsets& insets)
{
    return Rect{window.left + insets.left, window.top + insets.top, window.right - insets.right,
                window.bottom - insets.bottom};
}

bool DockingProbePoint(int id, const Rect& frame, const Rect& work, Point* probe)
{
    if (id == kHotKeySnapLeft && Fills(frame, LeftHalf(work))) {
        *probe = Point{frame.left - 1, frame.top};
        return true;
    }
    if (id == kHotKeySnapRight && Fills(frame, RightHalf(work))) {
        *probe = Point{frame.right + 1, frame.top};
        return true;
    }
    return false;
}

bool WalkProbePoint(int id, const Rect& frame, const Rect& work, Point* probe)
{
    if (!IsCellKey(id) || id == kHotKeyMiddleCell || !Fills(frame, GridCell(id, frame, work)))
        return false;
    const int32_t midX = frame.left + Half(Width(frame));
    const int32_t midY = frame.top + Half(Height(frame));
    const int column = ColumnOf(id);
    if (column == 0)
        *probe = Point{frame.left - 1, midY};
    else if (column == 2)
        *probe = Point{frame.right + 1, midY};
    else  // the centre column: up from the top, down from the bottom
        *probe = Point{midX, RowOf(id) == 0 ? frame.top - 1 : frame.bottom + 1};
    return true;
}

bool NeighbourProbePoint(int id, const Rect& frame, const Rect& work, bool extraMoves, Point* probe)
{
    return DockingProbePoint(id, frame, work, probe) || (extraMoves && WalkProbePoint(id, frame, work, probe));
}

Placement DecidePlacement(const PlacementInput& in)
{
    const Placement p = DecideForFrame(in, VisibleFrame(in.window, in.insets));
    if (p.action != PlacementAction::Move)
        return p;
    // The window rectangle around the frame's new place.
    const FrameInsets& i = in.insets;
    Placement window = MoveTo(p.x - i.left, p.y - i.top, p.cx + i.left + i.right, p.cy + i.top + i.bottom);
    window.walked = p.walked;
    return window;
}

KeyPress DecideKeyPress(const PlacementInput& in)
{
    KeyPress press{DecidePlacement(in), false, false, 0};
    press.recordsUndo = in.extraMoves && in.hasWindow && ChangesWindow(press.placement, in.window, in.state);
    press.watchesRescale = press.placement.walked && press.placement.action == PlacementAction::Move;
    press.rescaleCell = press.watchesRescale ? FacingCell(in.id) : 0;
    return press;
}

Rect MovedIntoWork(const Rect& r, const Rect& fromWork, const Rect& toWork)
{
    const int32_t cx = Width(r) < Width(toWork) ? Width(r) : Width(toWork);
    const int32_t cy = Height(r) < Height(toWork) ? Height(r) : Height(toWork);
    int32_t x = toWork.left + (r.left - fromWork.left);
    int32_t y = toWork.top + (r.top - fromWork.top);
    if (x + cx > toWork.right)
        x = toWork.right - cx;
    if (y + cy > toWork.bottom)
        y = toWork.bottom - cy;
    if (x < toWork.left)
        x = toWork.left;
    if (y < toWork.top)
        y = toWork.top;
    return Rect{x, y, x + cx, y + cy};
}

bool ChangesWindow(const Placement& p, const Rect& window, ShowState state)
{
    switch (p.action) {
    case PlacementAction::Move:
        return state == ShowState::Minimized || !(Rect{p.x, p.y, p.x + p.cx, p.y + p.cy} == window);
    case PlacementAction::Maximize:
        return state != ShowState::Maximized;
    case PlacementAction::Minimize:
        return state != ShowState::Minimized;
    case PlacementAction::MaximizeAt:
        return true;
    case PlacementAction::None:
        return false;
    }
    return false;
}

bool IsShellWindowClass(const wchar_t* className)
{
    static const wchar_t* const kShellClasses[] = {L"Progman", L"WorkerW", L"Shell_TrayWnd",
                                                   L"Shell_SecondaryTrayWnd"};
    for (const wchar_t* shell : kShellClasses) {
        size_t i = 0;
        while (shell[i] != L'\0' && className[i] == shell[i])
            ++i;
        if (shell[i] == L'\0' && className[i] == L'\0')
            return true;
    }
    return false;
}

bool IsRefusedForRights(bool moved, uint32_t lastError)
{
    return !moved && lastError == kErrorAccessDenied;
}

uint32_t SetWindowPosFlagsFor(bool windowOfOtherThread)
{
    return kSwpShowWindow | (windowOfOtherThread ? kSwpAsyncWindowPos : 0);
}
