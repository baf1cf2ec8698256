#include "app/single_copy_win.h"

#include "app/single_copy.h"

namespace {

const wchar_t kLockName[] = L"Local\\Tessivo.Running";
const wchar_t kStartsName[] = L"Local\\Tessivo.Starts";
// How often a queuing start looks again: for a newer start, and for the
// window of a copy that was still starting when it last asked.
constexpr DWORD kQueuePollMs = 50;

bool StillNewest(void* context)
{
    return !static_cast<const SingleCopy*>(context)->Superseded();
}

}  // namespace

SingleCopy::~SingleCopy()
{
    ReleaseLock();
}

void SingleCopy::ReleaseLock()
{
    if (holdsLock_)
        ReleaseMutex(lock_.get());
    holdsLock_ = false;
}

QueueOutcome SingleCopy::Queue(RunningCopies& copies)
{
    // The ticket comes first, before this start can be seen by anyone: a
    // copy whose window another start finds has drawn its ticket already.
    mapping_ = OwnedHandle(
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(Shared), kStartsName));
    if (mapping_)
        shared_ = Owned<Shared*, ViewRelease>(static_cast<Shared*>(
            MapViewOfFile(mapping_.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(Shared))));
    if (shared_)
        ticket_ = InterlockedIncrement(&shared_.get()->starts);
    lock_ = OwnedHandle(CreateMutexW(nullptr, FALSE, kLockName));

    copies.Close(StillNewest, this);
    if (!lock_) {
        // A lock this start may not open (made by a copy that runs with
        // other rights): the close request and its wait alone.
        copies.WaitUntilEnded();
        return QueueOutcome::Run;
    }
    const DWORD started = GetTickCount();
    for (;;) {
        const DWORD wait = WaitForSingleObject(lock_.get(), kQueuePollMs);
        // A copy that ended without letting go (it crashed) left it free.
        holdsLock_ = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
        const bool timeUp = GetTickCount() - started >= kCloseWaitMs;
        const LONG latest = shared_ ? InterlockedCompareExchange(&shared_.get()->starts, 0, 0) : ticket_;
        switch (NextQueueStep(static_cast<uint32_t>(ticket_), static_cast<uint32_t>(latest), holdsLock_, timeUp)) {
        case QueueStep::Run:
            if (shared_)
                InterlockedExchange(&shared_.get()->holder, static_cast<LONG>(GetCurrentProcessId()));
            // A copy of an earlier version holds no lock: its keys may still be held.
            copies.WaitUntilEnded();
            return QueueOutcome::Run;
        case QueueStep::GiveWay:
            ReleaseLock();
            return QueueOutcome::GiveWay;
        case QueueStep::GiveUp:
            return QueueOutcome::TimedOut;
        case QueueStep::Wait:
            // The copy holding the lock may have made its window since.
            copies.Close(StillNewest, this);
            break;
        }
    }
}

bool SingleCopy::Superseded() const
{
    return shared_ && InterlockedCompareExchange(&shared_.get()->starts, 0, 0) != ticket_;
}

DWORD SingleCopy::HolderId() const
{
    return shared_ ? static_cast<DWORD>(InterlockedCompareExchange(&shared_.get()->holder, 0, 0)) : 0;
}
