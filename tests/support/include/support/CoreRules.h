// Test helpers that ask the game core, not the solver, which jumps a board
// allows, and walk random reachable boards with them.
#pragma once

#include "game/Game.h"
#include "Heuristic.h"
#include "solver/Move.h"
#include "Position.h"
#include "solver/Region.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace talvo::solver::test {

struct CoreMove {
    Move Jump;
    Board After;
};

// Every press pair (cube, then empty cell in line with it) inside the cells
// a click reaches that TryMove keeps, with the board it leaves.
inline std::vector<CoreMove> CoreMoves(const Board &board, int level)
{
    std::vector<CoreMove> moves;
    for (int r = RegionTop; r <= RegionBottom; ++r) {
        for (int c = RegionLeft; c <= RegionRight; ++c) {
            if (!IsCube(board[r][c]))
                continue;
            const auto tryTarget = [&](int tr, int tc) {
                if (board[tr][tc] != EmptyCell)
                    return;
                Game game;
                game.cubea = board;
                game.LevelType = static_cast<std::int16_t>(level);
                game.SelRow = static_cast<std::int16_t>(r);
                game.SelCol = static_cast<std::int16_t>(c);
                game.TargetRow = static_cast<std::int16_t>(tr);
                game.TargetCol = static_cast<std::int16_t>(tc);
                const MoveOutcome outcome = game.TryMove();
                if (outcome == MoveOutcome::Moved || outcome == MoveOutcome::Solved)
                    moves.push_back({{static_cast<std::uint8_t>(CellIndex(r, c)),
                                      static_cast<std::uint8_t>(CellIndex(tr, tc))},
                                     game.cubea});
            };
            for (int tr = RegionTop; tr <= RegionBottom; ++tr)
                tryTarget(tr, c);
            for (int tc = RegionLeft; tc <= RegionRight; ++tc)
                tryTarget(r, tc);
        }
    }
    return moves;
}

// Boards met on a random walk of the core's moves from `start`, start first.
inline std::vector<Board> RandomWalk(const Board &start, int level, int steps, std::mt19937 &random)
{
    std::vector<Board> boards{start};
    for (int i = 0; i < steps; ++i) {
        const std::vector<CoreMove> moves = CoreMoves(boards.back(), level);
        if (moves.empty())
            break;
        boards.push_back(moves[random() % moves.size()].After);
    }
    return boards;
}

inline bool SameMoves(std::vector<Move> a, std::vector<Move> b)
{
    const auto order = [](const Move &x, const Move &y) {
        return x.From != y.From ? x.From < y.From : x.To < y.To;
    };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    return a == b;
}

// Each colour's plan for this position, as the search builds it.
inline std::array<ColourPlan, 5> PlansOf(Heuristic &heuristic, const Position &pos, int colours)
{
    std::array<std::array<int, 5>, 5> rows{};
    std::array<std::array<int, 5>, 5> cols{};
    std::array<int, 5> count{};
    for (int k = 0; k < pos.CubeCount(); ++k) {
        const int c = pos.ColourOf(k);
        rows[c][count[c]] = pos.RowOf(k);
        cols[c][count[c]++] = pos.ColOf(k);
    }
    std::array<ColourPlan, 5> plans{};
    for (int c = 0; c < colours; ++c)
        heuristic.Plan(rows[c].data(), cols[c].data(), plans[c]);
    return plans;
}

} // namespace talvo::solver::test
