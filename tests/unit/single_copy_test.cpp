#include "app/single_copy.h"

#include <gtest/gtest.h>

namespace {

TEST(SingleCopy, TheNewestStartRunsOnceItHoldsTheLock)
{
    const struct {
        uint32_t ticket, latest;
        bool holdsLock, timeUp;
        QueueStep step;
    } cases[] = {
        {7, 7, false, false, QueueStep::Wait},
        {7, 7, true, false, QueueStep::Run},
        {7, 7, true, true, QueueStep::Run},  // the lock came at the last moment
        {7, 7, false, true, QueueStep::GiveUp},
        {7, 8, false, false, QueueStep::GiveWay},
        {7, 8, true, false, QueueStep::GiveWay},  // a newer start waits for this lock
        {7, 8, false, true, QueueStep::GiveWay},  // nothing to say: the newer start says it
        {0xFFFFFFFFu, 0, false, false, QueueStep::GiveWay},  // the count wrapped
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextQueueStep(c.ticket, c.latest, c.holdsLock, c.timeUp), c.step)
            << c.ticket << " " << c.latest << " " << c.holdsLock << " " << c.timeUp;
}

}  // namespace
