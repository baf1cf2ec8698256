/*
 * Turns one key press into a decision about the window in front, with no system calls: the caller
 * gathers rectangles, passes in a function that finds monitors, and carries out the result.
 * DecideKeyPress strips the invisible borders from the window rectangle, lets DecideForFrame
 * reason about the visible frame alone, then adds the borders back through AroundFrame. Monitor
 * walks and docking depend on a frame standing exactly where an earlier press put it, so the same
 * arithmetic both places and recognises a position. DecideUndo and NextFillStep work from what the
 * caller remembered of earlier presses; nothing is stored here.
 */
#include "placement/placement.h"

#include "keys/hotkeys.h"

namespace {

int32_t Width(const Rect& r) { return r.right - r.left; }
int32_t Height(const Rect& r) { return r.bottom - r.top; }

Placement MoveTo(int32_t x, int32_t y, int32_t cx, int32_t cy)
{
    return Placement{PlacementAction::Move, x, y, cx, cy};
}

// Still a Move, but AroundFrame turns it back into the window's own rectangle, so ChangesWindow
// sees no change for a normal window and no undo step is kept.
Placement StayAt(const Rect& window)
{
    return MoveTo(window.left, window.top, Width(window), Height(window));
}

Placement LeftHalf(const Rect& work)
{
    return MoveTo(work.left, work.top, Half(Width(work)), Height(work));
}

// Anchored at the right edge with the same truncated width as LeftHalf: a work area from 0 to 1921
// gives 0 to 960 and 961 to 1921.
Placement RightHalf(const Rect& work)
{
    return MoveTo(work.right - Half(Width(work)), work.top, Half(Width(work)), Height(work));
}

// Exact to the pixel: a frame one pixel off is not docked and gets placed again instead of going
// on to the neighbour.
bool Fills(const Rect& window, const Placement& half)
{
    return window.left == half.x && window.top == half.y && Width(window) == half.cx &&
           Height(window) == half.cy;
}

// Where a cell's identifier stands in the grid: 0 to 2 from the left and
// from the top.
constexpr int ColumnOf(int id) { return (id - kHotKeyFirstCell) % 3; }
constexpr int RowOf(int id) { return (id - kHotKeyFirstCell) / 3; }

// Keeps the window's size and lines it up with one of nine anchors. A window larger than the work
// area overhangs: 2000 wide in 0 to 1920 starts at 0, -40 or -80 for the three columns.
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
    // Only the centre column mirrors its row; a corner keeps its row and mirrors its column. Top
    // centre (row 0, column 1) gives first + 2 * 3 + 1, the bottom centre.
    return column == 1 ? kHotKeyFirstCell + (2 - row) * 3 + column : kHotKeyFirstCell + row * 3 + (2 - column);
}

// The part of [lo, hi) from from/parts to to/parts, rounded down: the
// parts of one span meet exactly.
int32_t SpanPoint(int32_t lo, int32_t hi, int part, int parts)
{
    // The product is taken in 64 bits so that a wide span times part cannot overflow. Thirds of 0
    // to 1000 fall at 0, 333, 666 and 1000, the last part taking the spare pixel.
    return static_cast<int32_t>(lo + static_cast<int64_t>(hi - lo) * part / parts);
}

Rect Parts(const Rect& work, int fromX, int toX, int partsX, int fromY, int toY, int partsY)
{
    return Rect{SpanPoint(work.left, work.right, fromX, partsX), SpanPoint(work.top, work.bottom, fromY, partsY),
                SpanPoint(work.left, work.right, toX, partsX), SpanPoint(work.top, work.bottom, toY, partsY)};
}

Placement MoveTo(const Rect& r)
{
    return MoveTo(r.left, r.top, Width(r), Height(r));
}

// A monitorAt that answers false must leave *work alone: DecideForFrame has already put the
// window's own work area there and goes on using it.
bool MonitorAt(const PlacementInput& in, Point at, Rect* work)
{
    return in.monitorAt != nullptr && in.monitorAt(in.monitors, at, work);
}

// A decision for the visible frame, as if it were the window rectangle,
// and what follows from it.
struct FrameDecision {
    Placement placement;
    Rect workAfter;       // the work area of the monitor it ends on
    // watchCell and watchArea mean something only while this is set.
    bool watchesSize;
    int watchCell;
    Rect watchArea;
};

FrameDecision Decided(const Placement& p, const Rect& workAfter)
{
    return FrameDecision{p, workAfter, false, 0, Rect{}};
}

// The order of the checks matters: maximise and minimise need no work area and come before the
// test for one, and fill keys return before any neighbour is probed, so they never walk.
FrameDecision DecideForFrame(const PlacementInput& in, const Rect& frame)
{
    const FrameDecision none = Decided(Placement{PlacementAction::None, 0, 0, 0, 0}, Rect{});
    if (!IsPlacementKey(in.id) || !in.hasWindow)
        return none;
    if (in.id == kHotKeySnapUp)
        return Decided(Placement{PlacementAction::Maximize, 0, 0, 0, 0}, in.work);
    if (in.id == kHotKeySnapDown)
        return Decided(Placement{PlacementAction::Minimize, 0, 0, 0, 0}, in.work);

    const int fillCell = CellOfFillKey(in.id);
    Rect work = in.work;
    bool hasWork = in.hasWork;
    // The pointer's monitor replaces the window's own, and is enough by itself when the window's
    // monitor was not found.
    if ((IsCellKey(in.id) || fillCell != 0) && in.atPointer && MonitorAt(in, in.pointer, &work))
        hasWork = true;
    if (!hasWork)
        return none;
    if (fillCell != 0) {
        const Rect target = FillTarget(fillCell, in.fillStep, work);
        // A window that keeps its size stands at the key's side of the target.
        const Rect sizeOf = in.state == ShowState::Normal ? frame : VisibleFrame(in.restored, in.insets);
        // A fixed 400 by 300 window sent to the top right third of a 1920 by 1080 work area has
        // the target 1280 to 1920 by 0 to 360 and lands at 1520, 0. For a maximised or minimised
        // window the size comes from the restored rectangle, since its present one is not the size
        // it will have.
        FrameDecision d = Decided(in.resizable ? MoveTo(target) : GridCell(fillCell, sizeOf, target), work);
        if (in.state != ShowState::Normal)
            d.placement.action = PlacementAction::RestoreMove;
        d.watchesSize = in.resizable;
        d.watchCell = fillCell;
        d.watchArea = target;
        return d;
    }
    const bool elsewhere = !in.hasWork || !(work == in.work);
    Point probe;
    if (IsCellKey(in.id) && in.state == ShowState::Maximized && elsewhere) {
        // Without a work area to measure from there is no offset to carry over, so the restored
        // rectangle is passed on as it is.
        const Rect r = in.hasWork ? MovedIntoWork(in.restored, in.work, work) : in.restored;
        return Decided(Placement{PlacementAction::MaximizeAt, r.left, r.top, Width(r), Height(r)}, work);
    }
    // No probe point means the frame is not yet in the key's place, or the key does not go
    // further: this press only puts it there.
    if (!NeighbourProbePoint(in.id, frame, work, in.extraMoves, &probe)) {
        if (IsCellKey(in.id))
            return Decided(GridCell(in.id, frame, work), work);
        return Decided(in.id == kHotKeySnapLeft ? LeftHalf(work) : RightHalf(work), work);
    }
    Rect neighbour;
    const bool found = MonitorAt(in, probe, &neighbour);
    if (IsCellKey(in.id)) {
        // Walked on to the monitor beyond the cell's side.
        if (!found)
            return none;
        if (in.state == ShowState::Maximized) {
            const Rect r = MovedIntoWork(in.restored, work, neighbour);
            Placement maximize{PlacementAction::MaximizeAt, r.left, r.top, Width(r), Height(r)};
            maximize.walked = true;
            return Decided(maximize, neighbour);
        }
        // The window enters by the side facing the one it left, so pressing the same key again
        // first carries it across the neighbour and only then further on.
        FrameDecision d = Decided(GridCell(FacingCell(in.id), frame, neighbour), neighbour);
        d.placement.walked = true;
        d.watchesSize = true;
        d.watchCell = FacingCell(in.id);
        d.watchArea = neighbour;
        return d;
    }
    if (!found)
        return Decided(StayAt(frame), work);
    // Counted back from the frame's left edge: a frame docked at 0 beside a neighbour 1920 wide
    // goes to x = -960.
    if (in.id == kHotKeySnapLeft)
        return Decided(MoveTo(frame.left - Half(Width(neighbour)), neighbour.top, Half(Width(neighbour)),
                              Height(neighbour)),
                       neighbour);
    return Decided(LeftHalf(neighbour), neighbour);
}

// The window rectangle around a frame placed by p.
Placement AroundFrame(const Placement& p, const FrameInsets& i)
{
    if (p.action != PlacementAction::Move && p.action != PlacementAction::RestoreMove)
        return p;
    Placement window = MoveTo(p.x - i.left, p.y - i.top, p.cx + i.left + i.right, p.cy + i.top + i.bottom);
    // MoveTo builds a plain Move, so the action and the walked mark have to be copied over.
    window.action = p.action;
    window.walked = p.walked;
    return window;
}

Rect RectOf(const Placement& p)
{
    return Rect{p.x, p.y, p.x + p.cx, p.y + p.cy};
}

}  // namespace

// The Snap test is a range, so the identifiers from kHotKeySnapLeft to kHotKeySnapDown must stay
// contiguous with no other key among them.
bool IsPlacementKey(int id)
{
    return IsCellKey(id) || (id >= kHotKeySnapLeft && id <= kHotKeySnapDown) || CellOfFillKey(id) != 0;
}

FrameInsets InsetsOfFrame(const Rect& window, const Rect& frame)
{
    const FrameInsets insets{frame.left - window.left, frame.top - window.top, window.right - frame.right,
                             window.bottom - frame.bottom};
    const int32_t sides[4] = {insets.left, insets.top, insets.right, insets.bottom};
    // Needs its own test: in a window 20 pixels wide an empty frame at 10 has insets of 10 on both
    // sides, which the range check would accept.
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

// *probe is written only when the answer is true; the same holds for WalkProbePoint.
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
    // The cell is computed from the frame's own size, so only the position is compared. A frame
    // exactly covering the work area therefore stands in every cell and walks on the first press.
    if (!IsCellKey(id) || id == kHotKeyMiddleCell || !Fills(frame, GridCell(id, frame, work)))
        return false;
    const int32_t midX = frame.left + Half(Width(frame));
    const int32_t midY = frame.top + Half(Height(frame));
    const int column = ColumnOf(id);
    // The column is tested first, so corners walk sideways and never up or down.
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
    return AroundFrame(DecideForFrame(in, VisibleFrame(in.window, in.insets)).placement, in.insets);
}

KeyPress DecideKeyPress(const PlacementInput& in)
{
    const FrameDecision d = DecideForFrame(in, VisibleFrame(in.window, in.insets));
    KeyPress press{AroundFrame(d.placement, in.insets), false, false, 0, Rect{}, false, Rect{}};
    // Each fill is a step of its own, as any key that changes the window.
    press.recordsUndo = in.extraMoves && in.hasWindow && ChangesWindow(press.placement, in.window, in.state);
    const PlacementAction action = d.placement.action;
    const bool moves = action == PlacementAction::Move || action == PlacementAction::RestoreMove;
    press.watchesSize = d.watchesSize && moves;
    press.watchCell = press.watchesSize ? d.watchCell : 0;
    press.watchArea = press.watchesSize ? d.watchArea : Rect{};
    press.hasFrameAfter = moves || action == PlacementAction::MaximizeAt || action == PlacementAction::Maximize;
    // Taken from the frame decision, without the invisible borders; a maximised window is taken to
    // cover the work area it ends on.
    press.frameAfter = moves ? RectOf(d.placement) : press.hasFrameAfter ? d.workAfter : Rect{};
    return press;
}

UndoStep DecideUndo(const WindowPlace& place, ShowState now, const FrameInsets& insets, MonitorAtCall monitorAt,
                    const void* monitors)
{
    UndoStep step{Placement{PlacementAction::None, 0, 0, 0, 0}, false, Rect{}};
    if (place.state == ShowState::Minimized) {
        step.placement.action = PlacementAction::Minimize;
        return step;
    }
    if (place.state == ShowState::Maximized) {
        // Maximised again on the monitor it was maximised on, wherever a
        // grid key moved it or a walk maximised it since.
        const Rect& r = place.restored;
        step.placement = Placement{PlacementAction::MaximizeAt, r.left, r.top, Width(r), Height(r)};
        // The monitor is looked up by the middle of the restored rectangle; if none holds that
        // point, the window is still maximised but no frame is reported.
        step.hasFrameAfter = monitorAt != nullptr && monitorAt(monitors, CentreOf(r), &step.frameAfter);
        return step;
    }
    const Rect& r = place.rect;
    // The saved rectangle is a window rectangle, so it is used without AroundFrame.
    step.placement = MoveTo(r);
    if (now != ShowState::Normal)
        step.placement.action = PlacementAction::RestoreMove;
    step.hasFrameAfter = true;
    step.frameAfter = VisibleFrame(r, insets);
    return step;
}

Point CentreOf(const Rect& frame)
{
    return Point{frame.left + Half(Width(frame)), frame.top + Half(Height(frame))};
}

Rect FillTarget(int cell, int step, const Rect& work)
{
    if (!IsCellKey(cell))
        return work;
    const int column = ColumnOf(cell);
    const int row = RowOf(cell);
    // Steps wrap, 3 being the cell again. In the cases below, column / 2 and row / 2 turn the
    // outer positions 0 and 2 into 0 and 1, the middle ones having been dealt with before.
    switch (step % kFillSteps) {
    case 1:
        // From one sixth to five sixths, which is two thirds centred: 320 to 1600 of 1920.
        if (cell == kHotKeyMiddleCell)
            return Parts(work, 1, 5, 6, 1, 5, 6);
        if (column == 1)  // top and bottom centre: a third of the height
            return Parts(work, 0, 1, 1, row / 2 * 2, row / 2 * 2 + 1, 3);
        if (row == 1)  // middle left and right: a third of the width
            return Parts(work, column / 2 * 2, column / 2 * 2 + 1, 3, 0, 1, 1);
        return Parts(work, column / 2, column / 2 + 1, 2, row / 2, row / 2 + 1, 2);
    case 2:
        if (cell == kHotKeyMiddleCell)
            return work;
        if (column == 1)
            return Parts(work, 0, 1, 1, row / 2, row / 2 + 1, 2);
        if (row == 1)
            return Parts(work, column / 2, column / 2 + 1, 2, 0, 1, 1);
        // Starts at part 0 or 1 of three and spans two: 0 to 1280 or 640 to 1920 of 1920.
        return Parts(work, column / 2, column / 2 + 2, 3, row / 2, row / 2 + 2, 3);
    default:
        return Parts(work, column, column + 1, 3, row, row + 1, 3);
    }
}

int NextFillStep(const LastFill& last, const WindowIdentity& window, int id, const Rect& rect)
{
    // The rectangle must match exactly, so a window dragged by a pixel starts again at the cell.
    // Whoever places a filled window afresh must update last.rect, or the next press loses its
    // step.
    const bool again = last.valid && SameWindow(last.window, window) && last.id == id && last.rect == rect;
    return again ? (last.step + 1) % kFillSteps : 0;
}

Rect MovedIntoWork(const Rect& r, const Rect& fromWork, const Rect& toWork)
{
    // Cutting the size first means the clamps below cannot conflict. From 0 to 1920 into 1920 to
    // 3200, a rectangle at 1000, 800 wide, would start at 2920 and is pulled back to 2400.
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
    // Only chosen for a window that is not in its normal state, so how it is shown changes even if
    // the rectangle does not.
    case PlacementAction::RestoreMove:
        return true;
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
        // Cannot run past the end of className: its terminator differs from any character still
        // left in shell. The test after the loop rejects names that merely begin alike.
        while (shell[i] != L'\0' && className[i] == shell[i])
            ++i;
        if (shell[i] == L'\0' && className[i] == L'\0')
            return true;
    }
    return false;
}

// The error counts only after a failed call, since a successful one may leave an older value
// behind.
bool IsRefusedForRights(bool moved, uint32_t lastError)
{
    return !moved && lastError == kErrorAccessDenied;
}

// The show flag is set in every case, so moving a hidden window would also make it appear.
uint32_t SetWindowPosFlagsFor(bool windowOfOtherThread)
{
    return kSwpShowWindow | (windowOfOtherThread ? kSwpAsyncWindowPos : 0);
}
