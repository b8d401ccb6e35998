// The connectivity rule: no move may split the cubes into two groups.
#include "game/Game.h"

namespace talvo {

namespace {

// Neighbours in the order the walk tries them: above, below, left, right.
constexpr int StepRow[4] = {-1, 1, 0, 0};
constexpr int StepCol[4] = {0, 0, -1, 1};

} // namespace

bool Game::HasUnmarkedNeighbour(int row, int col) const
{
    for (int k = 0; k < 4; ++k)
        if (IsCube(cubea[row + StepRow[k]][col + StepCol[k]]))
            return true;
    return false;
}

bool Game::FindResumeCell(int &row, int &col) const
{
    for (int r = FirstCell; r <= LastCell; ++r) {
        for (int c = FirstCell; c <= LastCell; ++c) {
            if (cubea[r][c] == MarkCell && HasUnmarkedNeighbour(r, c)) {
                row = r;
                col = c;
                return true;
            }
        }
    }
    return false;
}

// Marks every cube reachable from the first one with '!' in cubea itself,
// walking a chain until it is stuck and resuming from any marked cell that
// still touches an unmarked cube; a cube left unmarked lies in another group.
// BoardCopy holds the board meanwhile and wipes the marks out afterwards.
bool Game::CheckSplit()
{
    BoardCopy = cubea;
    bool split = false;

    // The fill starts at the first cube, not at the first non-empty cell: a
    // board read from a file may hold other codes before it, and a fill that
    // started on one of those would reach nothing.
    int row = 0;
    int col = 0;
    for (int r = FirstCell; r <= LastCell && row == 0; ++r)
        for (int c = FirstCell; c <= LastCell && row == 0; ++c)
            if (IsCube(cubea[r][c])) {
                row = r;
                col = c;
            }

    if (row != 0) {
        cubea[row][col] = MarkCell;
        do {
            for (int k = 0; k < 4;) {
                const int r = row + StepRow[k];
                const int c = col + StepCol[k];
                if (IsCube(cubea[r][c])) {
                    cubea[r][c] = MarkCell;
                    row = r;
                    col = c;
                    k = 0;
                } else {
                    ++k;
                }
            }
        } while (FindResumeCell(row, col));

        for (int r = FirstCell; r <= LastCell && !split; ++r)
            for (int c = FirstCell; c <= LastCell && !split; ++c)
                split = IsCube(cubea[r][c]);
    }

    cubea = BoardCopy;
    return split;
}

} // namespace talvo
