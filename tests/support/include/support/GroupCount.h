// The number of groups the cubes of a board form, by a plain search of its
// own: an account of the connectivity rule independent of CheckSplit.
#pragma once

#include "game/Board.h"

#include <utility>
#include <vector>

namespace talvo::test {

inline int GroupCount(const Board &board)
{
    std::vector<bool> seen(GridSize * GridSize, false);
    std::vector<std::pair<int, int>> queue;
    int groups = 0;
    for (int r = FirstCell; r <= LastCell; ++r) {
        for (int c = FirstCell; c <= LastCell; ++c) {
            if (!IsCube(board[r][c]) || seen[r * GridSize + c])
                continue;
            ++groups;
            queue.assign(1, {r, c});
            seen[r * GridSize + c] = true;
            while (!queue.empty()) {
                const auto [qr, qc] = queue.back();
                queue.pop_back();
                for (const auto &[nr, nc] : {std::pair{qr - 1, qc}, std::pair{qr + 1, qc},
                                             std::pair{qr, qc - 1}, std::pair{qr, qc + 1}}) {
                    if (IsCube(board[nr][nc]) && !seen[nr * GridSize + nc]) {
                        seen[nr * GridSize + nc] = true;
                        queue.push_back({nr, nc});
                    }
                }
            }
        }
    }
    return groups;
}

} // namespace talvo::test
