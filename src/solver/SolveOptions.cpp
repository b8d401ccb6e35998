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

void RaiseLowerBound(const SolveOptions &options, int bound)
{
    if (!options.LowerBound)
        return;
    int known = options.LowerBound->load(std::memory_order_relaxed);
    while (known < bound && !options.LowerBound->compare_exchange_weak(known, bound, std::memory_order_relaxed))
        ;
}

} // namespace talvo::solver
