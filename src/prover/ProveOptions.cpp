#include "prover/ProveOptions.h"

namespace talvo::solver {

void RaiseLowerBound(const ProveOptions &options, int bound)
{
    if (!options.LowerBound)
        return;
    int known = options.LowerBound->load(std::memory_order_relaxed);
    while (known < bound && !options.LowerBound->compare_exchange_weak(known, bound, std::memory_order_relaxed))
        ;
}

} // namespace talvo::solver
