#include "solver/SolveOptions.h"

namespace talvo::solver {

std::optional<SolveStatus> ReachedLimit(const SearchLimits &limits, std::size_t bytes, double seconds)
{
    if (bytes > limits.MemoryLimitBytes)
        return SolveStatus::MemoryLimit;
    if (limits.TimeLimitSeconds > 0 && seconds > limits.TimeLimitSeconds)
        return SolveStatus::TimeLimit;
    if (limits.Cancel && limits.Cancel->load(std::memory_order_relaxed))
        return SolveStatus::Cancelled;
    return std::nullopt;
}

} // namespace talvo::solver
