// Board clearing, level set-up and the press handler.
#include "game/Game.h"

#include "game/Levels.h"

namespace talvo {

// Sets up levels and turns presses into selections and moves on the shared board cubea. A start
// clears the board, places a layout, deals its colours and keeps a copy for RestartDeal; a loaded
// board is kept the same way, without a deal. MouseDown then fills the selection and target fields
// that TryMove reads, and records successful jumps of a cube for undo.
Game::Game(std::unique_ptr<RandomSource> random)
    : m_random(random ? std::move(random) : std::make_unique<StandardRandom>())
{
}

void Game::ClearBoard()
{
    ClearPlayingCells(cubea);
}

LevelSetUp Game::SetUpLevel()
{
    // Tested before the range, since DoneLevel lies past LevelCount and would otherwise come back
    // as Ignored.
    if (LevelNo == DoneLevel)
        return LevelSetUp::Done;
    if (LevelNo < 1 || LevelNo > LevelCount)
        return LevelSetUp::Ignored;

    LevelType = LevelNo;
    PlaceLayout(LayoutOf(LevelNo), cubea);
    return LevelSetUp::Placed;
}

LevelSetUp Game::StartLevel()
{
    if (m_nextDeal) {
        DealNo = m_nextDeal;
        // Seeding right before the shuffle makes the deal of a layout depend on its number, not on
        // draws made earlier.
        m_random->Seed(*DealNo);
        m_nextDeal = *DealNo + 1;
    }
    ClearBoard();
    const LevelSetUp result = SetUpLevel();
    if (result != LevelSetUp::Done)
        ShuffleColors();
    // Copied after the shuffle, so a restart brings back the dealt colours.
    StartBoard = cubea;
    History.Clear();
    return result;
}

void Game::SeedDeals(std::uint32_t seed)
{
    m_nextDeal = seed;
}

void Game::LoadBoard(const BoardCells &cells)
{
    PlaceBoardCells(cells, cubea);
    StartBoard = cubea;
    History.Clear();
    // The numbering itself goes on: m_nextDeal is kept for the next StartLevel.
    DealNo.reset();
}

PressResult Game::MouseDown(double x, double y)
{
    // Four strict inequalities: a press on a shared edge line hits no cell.
    for (int i = FirstShownRow; i <= LastShownRow; ++i) {
        const int top = Screen.CellTop(i);
        if (!(y > top && y < top + Screen.CellSize))
            continue;
        for (int j = FirstShownCol; j <= LastShownCol; ++j) {
            const int left = Screen.CellLeft(j);
            if (!(x > left && x < left + Screen.CellSize))
                continue;

            ClickRow = static_cast<std::int16_t>(i);
            ClickCol = static_cast<std::int16_t>(j);
            if (ClickRow > LastPlayableRow)
                return {PressOutcome::Recorded};
            if (cubea[ClickRow][ClickCol] != EmptyCell) {
                SelRow = ClickRow;
                SelCol = ClickCol;
                return {PressOutcome::Selected};
            }
            TargetRow = ClickRow;
            TargetCol = ClickCol;
            const MoveOutcome move = TryMove();
            RecordMove(move);
            return {PressOutcome::Move, move};
        }
    }
    return {PressOutcome::Missed};
}

} // namespace talvo
