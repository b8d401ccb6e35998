// Ctrl+Z, Ctrl+Shift+Z (or Ctrl+Y) and Ctrl+R on the real window: the board
// and the pixels after each sequence, and the cells each step repaints.
#include "ComfortFixture.h"

#include "render/BoardPainter.h"
#include "surface/ImageCanvas.h"

#include <QPushButton>

namespace talvo {
namespace {

enum class Step { First, Second, Other, Undo, Redo, RedoY, Restart };

Board After(Board board, const std::vector<Jump> &moves)
{
    for (const Jump &move : moves) {
        ApplyJump(board, move);
    }
    return board;
}

// Level 5, deal 3: the first two moves of a solution, and another first
// move of the same deal that is not the solution's.
constexpr int Level = 5;
constexpr std::uint32_t Seed = 3;

class UndoRedoKeys : public ComfortTest {
protected:
    void SetUp() override
    {
        StartAt(Level, Seed);
        solution = SolutionOf(Level, Seed);
        ASSERT_GE(solution.size(), 3u);
        other = AnotherFirstMove();
    }

    // Any first move the rules accept, other than the solution's.
    Jump AnotherFirstMove() const
    {
        const Board start = window->game().cubea;
        for (int r = FirstShownRow; r <= LastPlayableRow; ++r)
            for (int c = FirstShownCol; c <= LastShownCol; ++c)
                for (const auto &[dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                    Game game;
                    game.cubea = start;
                    game.LevelType = Level;
                    int tr = r + dr, tc = c + dc;
                    while (tr >= FirstShownRow && tr <= LastPlayableRow && tc >= FirstShownCol &&
                           tc <= LastShownCol && IsCube(start[tr][tc]))
                        tr += dr, tc += dc;
                    const Jump jump{static_cast<std::int16_t>(r), static_cast<std::int16_t>(c),
                                    static_cast<std::int16_t>(tr), static_cast<std::int16_t>(tc)};
                    if (!IsCube(start[r][c]) || jump == solution[0] || tr < FirstShownRow ||
                        tr > LastPlayableRow || tc < FirstShownCol || tc > LastShownCol)
                        continue;
                    game.SelRow = jump.FromRow, game.SelCol = jump.FromCol;
                    game.TargetRow = jump.ToRow, game.TargetCol = jump.ToCol;
                    if (game.TryMove() == MoveOutcome::Moved)
                        return jump;
                }
        ADD_FAILURE() << "no other first move";
        return {};
    }

    std::vector<Jump> solution;
    Jump other;
};

TEST_F(UndoRedoKeys, SequencesShowTheBoardOfTheMovesStillMade)
{
    struct Case {
        const char *what;
        std::vector<Step> steps;
        std::vector<int> onBoard; // 0, 1: the solution's moves; 2: the other move
    };
    using S = Step;
    const Case cases[] = {
        {"a move taken back", {S::First, S::Undo}, {}},
        {"a move made again", {S::First, S::Undo, S::Redo}, {0}},
        {"Ctrl+Y makes it again too", {S::First, S::Undo, S::RedoY}, {0}},
        {"two moves undone newest first", {S::First, S::Second, S::Undo}, {0}},
        {"two undone and redone", {S::First, S::Second, S::Undo, S::Undo, S::Redo, S::Redo}, {0, 1}},
        {"undo past the start does nothing", {S::First, S::Undo, S::Undo, S::Undo}, {}},
        {"redo with nothing undone does nothing", {S::First, S::Redo}, {0}},
        {"a new move after an undo ends the redo", {S::First, S::Undo, S::Other, S::Redo}, {2}},
        {"restart shows the deal", {S::First, S::Second, S::Restart}, {}},
        {"restart, then every move redone", {S::First, S::Second, S::Restart, S::Redo, S::Redo}, {0, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StartAt(Level, Seed);
        const Board deal = window->game().cubea;
        for (const Step step : c.steps) {
            const QImage before = Picture();
            const Board was = window->game().cubea;
            switch (step) {
            case S::First: PressJump(solution[0]); break;
            case S::Second: PressJump(solution[1]); break;
            case S::Other: PressJump(other); break;
            case S::Undo: Key(UndoKey); break;
            case S::Redo: Key(RedoKey); break;
            case S::RedoY: Key(RedoKeyY); break;
            case S::Restart: Key(RestartKey); break;
            }
            const Game &game = window->game();
            ASSERT_TRUE(ShowsBoard(Picture(), game.cubea));
            // The window itself shows what was painted.
            ASSERT_EQ(OnScreen(), PictureInView());
            if (step == S::Restart || game.cubea == was)
                continue;
            // A move, an undo and a redo repaint the two cells of their jump
            // and nothing else.
            EXPECT_EQ(DifferencesOutside(before, Picture(), CellPixels(game.SelRow, game.SelCol),
                                         CellPixels(game.TargetRow, game.TargetCol)),
                      0);
            EXPECT_EQ(game.cubea[game.SelRow][game.SelCol], EmptyCell);
        }
        std::vector<Jump> moves;
        for (const int i : c.onBoard)
            moves.push_back(i == 2 ? other : solution[static_cast<std::size_t>(i)]);
        EXPECT_EQ(window->game().cubea, After(deal, moves));
        EXPECT_FALSE(window->Solved().isVisible());
    }
}

// Restart repaints the whole board with the deal, as a level start does.
TEST_F(UndoRedoKeys, RestartRepaintsTheWholeBoardWithTheDeal)
{
    const Board deal = window->game().cubea;
    PressJump(solution[0]);
    PressJump(solution[1]);
    QImage expected = Picture();
    ImageCanvas canvas(expected);
    DrawBoard(canvas, deal, Geometry{});

    Key(RestartKey);
    EXPECT_EQ(window->game().cubea, deal);
    EXPECT_EQ(Picture(), expected);
}

// The last move of a solution, made again by redo, solves the level as it
// did the first time; the next level starts with nothing to undo.
TEST_F(UndoRedoKeys, RedoOfTheSolvingMoveSolvesAndTheNextLevelStartsAfresh)
{
    for (const Jump &move : solution)
        PressJump(move);
    ASSERT_TRUE(window->Solved().isVisible());
    window->Solved().hide();
    window->Solved().SetRequest(QString());
    Key(UndoKey);
    EXPECT_EQ(window->game().cubea, After(solver::DealtBoard(Level, Seed),
                                          {solution.begin(), solution.end() - 1}));
    Key(RedoKey);
    EXPECT_TRUE(window->Solved().isVisible());
    EXPECT_TRUE(ShowsBoard(Picture(), window->game().cubea));

    QTest::mouseClick(window->Solved().Command1(), Qt::LeftButton);
    Settle();
    ASSERT_EQ(window->game().LevelNo, Level + 1);
    const QImage started = Picture();
    const Board board = window->game().cubea;
    Key(UndoKey);
    Key(RedoKey);
    EXPECT_EQ(window->game().cubea, board);
    EXPECT_EQ(Picture(), started);
}

} // namespace
} // namespace talvo
