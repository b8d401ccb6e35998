// The state of a game in progress and the procedures that play it: level
// set-up, the colour deal, the press handler and the move rules.
#pragma once

#include "game/Board.h"
#include "game/BoardFile.h"
#include "game/Geometry.h"
#include "game/MoveHistory.h"
#include "game/Random.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace talvo {

// What a call of TryMove did, so the window can paint without deciding any
// rule itself.
enum class MoveOutcome {
    Refused,   // the jump rule said no; nothing changed
    TakenBack, // the move would split the cubes and was undone
    Moved,     // applied; paint the two cells
    Solved,    // applied and the level is solved; repaint and show "Solved!"
};

// What a press on the board did.
enum class PressOutcome {
    Missed,   // on no cell (an edge line or outside the playing area)
    Recorded, // a row below the playable ones: only ClickRow/ClickCol changed
    Selected, // a cube became the selection
    Move,     // an empty cell: TryMove ran, see the MoveOutcome
};

struct PressResult {
    PressOutcome Press = PressOutcome::Missed;
    MoveOutcome Move = MoveOutcome::Refused;
};

enum class LevelSetUp {
    Placed,  // the layout of LevelNo is on the board
    Done,    // LevelNo is past the last level: report "Done!" and end
    Ignored, // LevelNo outside 1..17, which play never reaches: nothing written
};

class Game {
public:
    // The deal draws from the given source (the standard one when none).
    explicit Game(std::unique_ptr<RandomSource> random = std::make_unique<StandardRandom>());

    // Sets every playing cell to empty; the ring keeps its NULs.
    void ClearBoard();
    // Writes the layout of LevelNo and sets LevelType.
    LevelSetUp SetUpLevel();
    // Deals the colours of the layout just placed over its cells.
    void ShuffleColors();
    // ClearBoard, SetUpLevel and ShuffleColors: how every level starts.
    // Once the deals are numbered (SeedDeals), each start first seeds the
    // generator with its deal number. Every start empties the history.
    LevelSetUp StartLevel();

    // Numbers the deals from here on: the next level start seeds the
    // generator with `seed` right before its deal, each one after it with
    // the number after the last (modulo 2^32). So "level N, deal S" is the
    // board that level N shows after a start with seed S.
    void SeedDeals(std::uint32_t seed);

    // Replaces every playing cell with a board read from a file. The board
    // is then no deal, and the history starts afresh from it.
    void LoadBoard(const BoardCells &cells);

    // The press handler: maps a client-area pixel to a cell and selects or
    // moves. Every button acts alike, so none is passed.
    PressResult MouseDown(double x, double y);

    // Jumps the selected cube to the target cell, under the jump, connectivity
    // and solved rules. Both ends must be playing cells, else it is refused.
    MoveOutcome TryMove();
    // True when the cubes no longer form one group. Leaves cubea as found.
    bool CheckSplit();
    // True when every tested colour of LevelType stands in one straight run.
    bool CheckSolved() const;

    // Undo makes the reverse jump of the last move, redo makes the next
    // undone move again. A jump and its reverse obey the same rules, and
    // both lead to a board the game has already shown and tested, so the
    // rules are not run again: undo always gives Moved (the board before a
    // move was never solved, or it is the deal, which is never tested), and
    // redo gives what the move gave the first time. Afterwards the selection
    // and the target name the cells of the jump just made, as after a move
    // by mouse. With nothing to undo or redo, nothing changes: Refused.
    MoveOutcome UndoMove();
    MoveOutcome RedoMove();
    // Puts back the board as the level started or was loaded; every move
    // can then be made again with redo.
    void RestartDeal();

    // The moves on the board in this deal: a move adds one, an undo takes
    // one off, a redo adds it back, and a restart, a level start or a load
    // sets it to 0. On a solving move it is the level's result.
    int Moves() const { return static_cast<int>(History.Done()); }

    RandomSource &Random() { return *m_random; }

    Board cubea{};
    Board BoardCopy{};

    std::int16_t LevelNo = 0;
    std::int16_t LevelType = 0;
    std::int16_t SelRow = 0;
    std::int16_t SelCol = 0;
    std::int16_t TargetRow = 0;
    std::int16_t TargetCol = 0;
    std::int16_t ClickRow = 0;
    std::int16_t ClickCol = 0;

    Geometry Screen;

    // The moves made since the level started or the board was loaded.
    MoveHistory History;
    // The board as the level started or was loaded: what a restart shows.
    Board StartBoard{};
    // The number of the deal on the board; none before the first numbered
    // deal and after a board load.
    std::optional<std::uint32_t> DealNo;

private:
    // Adds the move TryMove has just made to the history.
    void RecordMove(MoveOutcome move);
    void MakeJump(const Jump &jump);

    bool HasUnmarkedNeighbour(int row, int col) const;
    bool FindResumeCell(int &row, int &col) const;
    bool HasRun(char colour, int length) const;

    std::unique_ptr<RandomSource> m_random;
    std::optional<std::uint32_t> m_nextDeal; // set once the deals are numbered
};

} // namespace talvo
