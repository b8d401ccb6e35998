#include "solver/SolveOptions.h"

namespace talvo::solver {

std::optional<SolveStatus> ReachedLimit(const SolveOptions &options, std::size_t bytes, double seconds)
{
    if (bytes > options.MemoryLimitBytes)
        return SolveStatus::MemoryLimit;
    if (options.TimeLimitSeconds > 0 && seconds > options.TimeLimitSeconds)
        return SolveStatus::TimeLimit;
    if (options.Cancel && options.Cancel->load(std::memory_order_relaxed))
        return SolveStatus::Cancelled;
    return std::nullopt;
}

} // namespace talvo::solver
