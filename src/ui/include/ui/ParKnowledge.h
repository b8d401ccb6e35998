// What is known of a deal's shortest solution (its par) at one moment: the
// stage of its search and the bounds it has.
#pragma once

#include <optional>

namespace talvo {

// What is known of the shortest solution of the deal on the board.
struct ParKnowledge {
    enum class Stage {
        NotKnown,  // no search: none started, a board the solver does not
                   // take, or a search that failed
        Searching, // under way: the bounds may still close in
        Stopped,   // the search reached its cap first: the bounds stay
        Proven,    // Lower is the shortest solution's length, as is Upper
    };
    Stage Now = Stage::NotKnown;
    int Lower = 0;            // a proven lower bound; 0 until one is known
    std::optional<int> Upper; // the shortest solution known

    friend bool operator==(const ParKnowledge &, const ParKnowledge &) = default;
};

} // namespace talvo
