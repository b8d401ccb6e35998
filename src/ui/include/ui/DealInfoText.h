// The text of the Ctrl+I box: which deal is on the board, then one line for
// each thing known about the play in it.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace talvo {

struct DealFacts {
    int Level = 1;
    std::optional<std::uint32_t> Deal; // none: a board loaded from a file
    QString LoadedName;                // that file's name
    int Moves = 0;                     // the moves on the board now
};

// "Level 3, deal 43821" (or "Level 3, a board loaded from NAME"), then
// "Moves: 12".
QString DealInfoText(const DealFacts &facts);

} // namespace talvo
