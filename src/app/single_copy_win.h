#pragma once
// This start's place in the queue of starts: a lock in the user's session
// ("Local\"), which the running copy holds for its whole run, and beside it
// the count of starts, so that of starts that come at once the newest runs
// and the others end quietly.
#include <windows.h>

#include "app/running_copies_win.h"
#include "common/handles_win.h"

enum class QueueOutcome {
    Run,       // this start holds the lock and is the newest
    GiveWay,   // a newer start came: end without a word
    TimedOut,  // the running copy did not let go in time
};

class SingleCopy {
public:
    SingleCopy() = default;
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;
    // Lets go of the lock: the last thing a run does.
    ~SingleCopy();

    // Draws this start's ticket, asks the running copies to close and waits
    // for the lock, within the time the close allows.
    QueueOutcome Queue(RunningCopies& copies);
    // Whether a newer start has drawn a ticket since this one did.
    bool Superseded() const;
    // The copy that held the lock, as it said when it took it; 0 if unknown.
    DWORD HolderId() const;

private:
    struct Shared {
        volatile LONG starts;  // tickets drawn
        volatile LONG holder;  // process id of the copy holding the lock
    };
    struct ViewRelease {
        void operator()(Shared* p) const { UnmapViewOfFile(p); }
    };

    void ReleaseLock();

    OwnedHandle lock_;
    OwnedHandle mapping_;
    Owned<Shared*, ViewRelease> shared_;
    LONG ticket_ = 0;
    bool holdsLock_ = false;
};
