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

DefaultSignalsForChild::DefaultSignalsForChild()
{
#ifdef SIGXFSZ
    m_fileSizeHandler = std::signal(SIGXFSZ, SIG_DFL);
#endif
}

DefaultSignalsForChild::~DefaultSignalsForChild()
{
#ifdef SIGXFSZ
    if (m_fileSizeHandler != SIG_ERR)
        std::signal(SIGXFSZ, m_fileSizeHandler);
#endif
}

} // namespace talvo
