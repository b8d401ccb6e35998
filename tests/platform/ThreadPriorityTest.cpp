// A background thread lowers its own priority and no other thread's.
#include "platform/ThreadPriority.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <thread>

namespace talvo {
namespace {

int PolicyOfThisThread()
{
    int policy = -1;
    sched_param param{};
    pthread_getschedparam(pthread_self(), &policy, &param);
    return policy;
}

TEST(ThreadPriority, TheCallingThreadAloneRunsOnlyWhenIdle)
{
    const int before = PolicyOfThisThread();
    int lowered = -1;
    bool done = false;
    std::thread([&] {
        done = RunOnlyWhenIdle();
        lowered = PolicyOfThisThread();
    }).join();
    ASSERT_TRUE(done);
#if defined(SCHED_IDLE)
    EXPECT_EQ(lowered, SCHED_IDLE);
#endif
    EXPECT_EQ(PolicyOfThisThread(), before);
}

} // namespace
} // namespace talvo
