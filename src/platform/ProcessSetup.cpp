// The process's signal settings, where the system has them.
#include "platform/ProcessSetup.h"

#include <csignal>

namespace talvo {

void SetUpProcess()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace talvo
