// The optimal search's estimate: the heuristic's, and the support charge
// (see SupportCharge.h) on top where every choice of runs at the joint
// extra carries it.
#pragma once

#include "Heuristic.h"
#include "SupportCharge.h"

#include <cstddef>

namespace talvo::solver {

class ChargedEstimate {
public:
    explicit ChargedEstimate(int runLength);

    Heuristic &Plain() { return m_heuristic; }

    // The support charge of an estimate whose joint extra is `extra`: one
    // when every choice of runs that Heuristic::Combine accepts at that
    // extra carries it, tried first on `found` (one such choice) when there
    // is one; none at the cap, which stays.
    int ChargeOf(const ColourPlan *const *plans, int colours, int extra, const CubeLayout &cubes,
                 const Witness *found);

    // The bytes its tables hold now; and what they can come to in a search
    // of this many colours, the part of a search's memory that does not
    // grow with its states.
    std::size_t BytesUsed() const { return m_heuristic.BytesUsed() + m_support.BytesUsed(); }
    std::size_t ReserveBytes(int colours) const
    {
        return m_heuristic.BytesUsed() + SupportCharge::MostBytes(colours);
    }

private:
    Heuristic m_heuristic;
    SupportCharge m_support;
};

} // namespace talvo::solver
