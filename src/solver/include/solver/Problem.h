// What the solver is asked: a level and its start board, either dealt from a
// seed exactly as the game deals it or read from a board file, and checked
// before any search starts.
#pragma once

#include "game/Board.h"
#include "game/PlayerText.h"
#include "solver/PackedState.h"

#include <cstdint>
#include <optional>
#include <string>

namespace talvo::solver {

struct Problem {
    int Level = 0;
    Board Cubes{};
};

// The board ShuffleColors deals on this level with our default generator
// freshly seeded with `seed` (level 1 is never dealt). The level must be 1..16.
Board DealtBoard(int level, std::uint32_t seed);

// Why the solver cannot take this board for this level, or nothing: every
// cube must be a colour of the level, stand where a player can reach it,
// each colour must have the level's number of cubes, and the cubes must form
// one group. The text is the player's as much as talvo-solve's: a window
// shows it translated.
std::optional<PlayerText> ProblemError(const Problem &problem);

// Whether the board meets the level's rule as it stands, by the game's own
// test: such a board needs no move at all.
bool AlreadySolved(const Problem &problem);

// Only for a board that ProblemError accepts.
PackedState PackBoard(const Board &cubes);
Board UnpackBoard(const PackedState &state);

// 0..4 for R, G, B, Y, P; -1 for any other code.
int ColourIndex(char code);

} // namespace talvo::solver
