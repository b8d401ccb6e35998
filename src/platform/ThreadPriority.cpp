// Lowering a thread's own priority, per system.
#include "platform/ThreadPriority.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <pthread.h>
#include <sched.h>
#endif

namespace talvo {

bool RunOnlyWhenIdle()
{
#if defined(_WIN32)
    return SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE) != 0;
#else
#if defined(SCHED_IDLE)
    const int policy = SCHED_IDLE;
#else
    const int policy = SCHED_OTHER;
#endif
    sched_param param{};
    param.sched_priority = sched_get_priority_min(policy);
    return pthread_setschedparam(pthread_self(), policy, &param) == 0;
#endif
}

} // namespace talvo
