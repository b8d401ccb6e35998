// The moves made on the board since the level started or the board was
// loaded, with a cursor between the moves done and those undone.
#pragma once

#include "game/Jump.h"

#include <cstddef>
#include <vector>

namespace talvo {

class MoveHistory {
public:
    struct Entry {
        Jump Move;
        bool Solved = false; // the move solved the level
    };

    // Room for this many moves is taken once, so that play, undo and redo
    // allocate nothing per step; a longer game grows the list as it goes.
    static constexpr std::size_t ReservedMoves = 512;

    MoveHistory();

    // A new move: it follows the moves done, and what could be redone is gone.
    void Record(const Jump &move, bool solved);
    void Clear();
    // Back to before the first move; every move can be redone again.
    void Rewind() { m_done = 0; }

    // The move an undo takes back, or null when there is none.
    const Entry *LastDone() const;
    // The move a redo makes again, or null when there is none.
    const Entry *NextUndone() const;
    // Moves the cursor over the move just taken back or made again.
    void StepBack();
    void StepForward();

    std::size_t Done() const { return m_done; }
    std::size_t Size() const { return m_moves.size(); }

private:
    std::vector<Entry> m_moves;
    std::size_t m_done = 0; // m_moves[0..m_done) are on the board
};

} // namespace talvo
