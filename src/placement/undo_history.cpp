#include "placement/undo_history.h"

// By handle: an entry whose handle now names another window is found, so
// that it can be forgotten rather than followed.
const UndoHistory::Entry* UndoHistory::Find(const WindowIdentity& window) const
{
    for (const Entry& e : entries_)
        if (e.lastUse != 0 && e.window.window == window.window)
            return &e;
    return nullptr;
}

UndoHistory::Entry* UndoHistory::Find(const WindowIdentity& window)
{
    return const_cast<Entry*>(static_cast<const UndoHistory*>(this)->Find(window));
}

void UndoHistory::Record(const WindowIdentity& window, const WindowPlace& before, WindowAliveCall alive)
{
    if (alive != nullptr && Windows() == kUndoWindows && !Knows(window))
        ForgetGone(alive);
    Entry* e = Find(window);
    if (e != nullptr && !SameWindow(e->window, window))
        *e = Entry();  // the handle's former window is gone
    if (e == nullptr || e->lastUse == 0) {
        // A free entry, else the one used longest ago.
        e = &entries_[0];
        for (Entry& candidate : entries_) {
            if (candidate.lastUse < e->lastUse)
                e = &candidate;
        }
        *e = Entry();
        e->window = window;
    }
    if (e->count == kUndoSteps) {
        // The oldest step gives way.
        for (size_t i = 1; i < kUndoSteps; ++i)
            e->steps[i - 1] = e->steps[i];
        --e->count;
    }
    e->steps[e->count++] = before;
    e->lastUse = ++clock_;
}

bool UndoHistory::TakeLast(const WindowIdentity& window, WindowPlace* place)
{
    Entry* e = Find(window);
    if (e == nullptr)
        return false;
    if (!SameWindow(e->window, window)) {
        *e = Entry();
        return false;
    }
    if (e->count == 0)
        return false;
    *place = e->steps[--e->count];
    e->lastUse = ++clock_;
    return true;
}

size_t UndoHistory::Windows() const
{
    size_t n = 0;
    for (const Entry& e : entries_)
        n += e.lastUse != 0 ? 1 : 0;
    return n;
}

bool UndoHistory::Knows(const WindowIdentity& window) const
{
    const Entry* e = Find(window);
    return e != nullptr && SameWindow(e->window, window);
}

size_t UndoHistory::Steps(const WindowIdentity& window) const
{
    const Entry* e = Find(window);
    return e != nullptr && SameWindow(e->window, window) ? e->count : 0;
}

void UndoHistory::ForgetGone(WindowAliveCall alive)
{
    for (Entry& e : entries_)
        if (e.lastUse != 0 && !alive(e.window))
            e = Entry();
}
