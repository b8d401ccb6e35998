// The least number of moves that shift one coordinate of a cube by d: every
// jump covers two or more cells, so a net step of one takes two jumps. The
// estimate and the support charge both count with it.
#pragma once

namespace talvo::solver {

constexpr int StepCost(int d)
{
    return d == 0 ? 0 : (d == 1 || d == -1) ? 2 : 1;
}

} // namespace talvo::solver
