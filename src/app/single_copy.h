#pragma once
// One copy at a time, the newest: every start draws a ticket and queues for
// the lock that the running copy holds for its whole run. A start that sees
// a newer ticket than its own gives way; the newest runs once it has the lock.
#include <cstdint>

enum class QueueStep {
    Wait,     // ask the running copy again, and wait a little more
    Run,      // this start holds the lock and is the newest
    GiveWay,  // a newer start came: end quietly, letting go of the lock if held
    GiveUp,   // the running copy kept the lock past the bound: say so and end
};

// ticket: the one this start drew; latest: the newest drawn so far (tickets
// only grow, and may wrap); holdsLock: this start owns the lock now;
// timeUp: the bound of the wait has passed.
QueueStep NextQueueStep(uint32_t ticket, uint32_t latest, bool holdsLock, bool timeUp);
