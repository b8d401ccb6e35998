// The priority of a thread that works in the background.
#pragma once

namespace talvo {

// The calling thread from now on runs only on a processor that has nothing
// else to do: SCHED_IDLE on Linux, the idle priority on Windows, the lowest
// the system offers elsewhere. False when the system refused; the thread
// then runs as before.
bool RunOnlyWhenIdle();

} // namespace talvo
