// The search behind a hint: a short solution from the board as it stands,
// by the solver's fast-mode weights run side by side, within a time limit
// and until cancelled.
#pragma once

#include "game/Board.h"
#include "game/Jump.h"
#include "game/PlayerText.h"

#include <atomic>
#include <vector>

namespace talvo::solver {

// A hint answers within this long, or not at all (0: no limit).
inline constexpr double HintTimeLimitSeconds = 5;

struct HintSearchResult {
    enum class Outcome {
        Found,     // Moves solve the board, checked by the game's own rules
        NotFound,  // no plan: none exists, the limit was reached, or the
                   // board is not one the solver takes (a loaded one)
        Cancelled, // asked to stop before it was done
    };
    Outcome Result = Outcome::NotFound;
    std::vector<Jump> Moves;
    // Not found because the solver does not take the board at this level:
    // why, in talvo-solve's words. Empty otherwise.
    PlayerText Refusal;
};

// Any thread may call this; it shares nothing with the caller but the
// cancel flag, which may be null. The caller sets the flag to cancel; the
// search sets it too, once one of its threads has a plan, to stop the
// others. Every thread it starts has ended when it returns.
HintSearchResult FindHintPlan(int level, const Board &board, std::atomic<bool> *cancel,
                              double timeLimitSeconds = HintTimeLimitSeconds);

} // namespace talvo::solver
