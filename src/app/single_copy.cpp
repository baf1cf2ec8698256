#include "app/single_copy.h"

QueueStep NextQueueStep(uint32_t ticket, uint32_t latest, bool holdsLock, bool timeUp)
{
    // Any other ticket is a later one: compared for equality, a wrap of the
    // count changes nothing.
    if (latest != ticket)
        return QueueStep::GiveWay;
    if (holdsLock)
        return QueueStep::Run;
    return timeUp ? QueueStep::GiveUp : QueueStep::Wait;
}
