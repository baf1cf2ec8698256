#include "hotkeys/undo_history.h"

const UndoHistory::Entry* UndoHistory::Find(uint64_t window) const
{
    for (const Entry& e : entries_)
        if (e.lastUse != 0 && e.window == window)
            return &e;
    return nullptr;
}

UndoHistory::Entry* UndoHistory::Find(uint64_t window)
{
    return const_cast<Entry*>(static_cast<const UndoHistory*>(this)->Find(window));
}

void UndoHistory::Record(uint64_t window, const WindowPlace& before)
{
    Entry* e = Find(window);
    if (e == nullptr) {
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

bool UndoHistory::TakeLast(uint64_t window, WindowPlace* place)
{
    Entry* e = Find(window);
    if (e == nullptr || e->count == 0)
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

size_t UndoHistory::Steps(uint64_t window) const
{
    const Entry* e = Find(window);
    return e != nullptr ? e->count : 0;
}

void UndoHistory::ForgetGone(bool (*alive)(uint64_t window))
{
    for (Entry& e : entries_)
        if (e.lastUse != 0 && !alive(e.window))
            e = Entry();
}
