// The fast mode's search: weighted A*, which ranks a node by its cost plus
// the weight times its estimate and takes the first solution it meets.
#pragma once

#include "Search.h"

namespace talvo::solver {

class WeightedSearch final : public Search {
public:
    WeightedSearch(Heuristic &heuristic, int colourCount, const PackedState &start, int weight);

    Step Expand();

private:
    void Store(const Arrival &arrival);

    int m_weight;
};

} // namespace talvo::solver
