// The text of the Ctrl+I box: which deal is on the board, then one line for
// each thing known about the play in it.
#pragma once

#include "ui/ParKnowledge.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace talvo {

struct DealFacts {
    int Level = 1;
    std::optional<std::uint32_t> Deal; // none: a board loaded from a file
    QString LoadedName;                // that file's name
    int Moves = 0;                     // the moves on the board now
    ParKnowledge Par;                  // the deal's shortest solution
};

// "Level 3, deal 43821" (or "Level 3, a board loaded from NAME"), then
// "Moves: 12", then the par's line.
QString DealInfoText(const DealFacts &facts);
// "1 move", "30 moves": a count of moves, as every window says it.
QString MovesText(int moves);
// "Shortest solution: 30 moves", or as far as it is known.
QString ParLine(const ParKnowledge &par);

} // namespace talvo
