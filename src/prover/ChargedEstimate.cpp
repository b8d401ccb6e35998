#include "ChargedEstimate.h"

namespace talvo::solver {

ChargedEstimate::ChargedEstimate(int runLength)
    : m_heuristic(runLength)
    , m_support(runLength)
{
}

int ChargedEstimate::ChargeOf(const ColourPlan *const *plans, int colours, int extra, const CubeLayout &cubes,
                              const Witness *found)
{
    if (extra >= JointCap)
        return 0; // the estimate is capped there, and the cap stays
    const SupportCharge::Keys keys = m_support.KeysOf(cubes, colours);
    if (found != nullptr && !m_support.Charges(cubes, keys, *found, colours))
        return 0;
    struct Uncharged final : RunFilter {
        Uncharged(SupportCharge &support, const CubeLayout &cubes, const SupportCharge::Keys &keys, int colours)
            : Support(support)
            , Cubes(cubes)
            , CubeKeys(keys)
            , Colours(colours)
        {
        }
        bool Accepts(const Witness &runs) const override { return !Support.Charges(Cubes, CubeKeys, runs, Colours); }
        SupportCharge &Support;
        const CubeLayout &Cubes;
        const SupportCharge::Keys &CubeKeys;
        int Colours;
    };
    return m_heuristic.AnyAccepted(plans, colours, extra, Uncharged(m_support, cubes, keys, colours), found) ? 0 : 1;
}

} // namespace talvo::solver
