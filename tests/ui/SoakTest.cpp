// Random presses on the real main window, across levels: after every press
// the board keeps its cubes, in one group, with no mark left, nothing moved
// outside the cells a click reaches, and every changed cell drawn as it
// stands. TALVO_SOAK_PRESSES sets the count (the default keeps CI quick; the
// full run is documented in bench/README.md).
#include "MainWindowFixture.h"
#include "support/GroupCount.h"

#include "surface/ImageCanvas.h"

#include <QPushButton>

#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace talvo {
namespace {

constexpr long DefaultPresses = 100000;
// Presses per level before the soak asks for the next one through the
// request channel, as a solved board does.
constexpr long PressesPerLevel = 2000;

long PressCount()
{
    const char *text = std::getenv("TALVO_SOAK_PRESSES");
    if (text == nullptr)
        return DefaultPresses;
    char *end = nullptr;
    const long count = std::strtol(text, &end, 10);
    return (end != text && *end == '\0' && count > 0) ? count : DefaultPresses;
}

bool InReach(int r, int c)
{
    return r >= FirstShownRow && r <= LastPlayableRow && c >= FirstShownCol && c <= LastShownCol;
}

::testing::AssertionResult BoardIsWhole(const Game &game, const Board &start)
{
    const SolvedRule rule = SolvedRuleOf(game.LevelType);
    std::array<int, 5> count{};
    for (int r = 0; r < GridSize; ++r) {
        for (int c = 0; c < GridSize; ++c) {
            const char code = game.cubea[r][c];
            const bool ring = r == 0 || c == 0 || r == GridSize - 1 || c == GridSize - 1;
            if (ring ? code != OutsideCell : (!InReach(r, c) && code != start[r][c]))
                return ::testing::AssertionFailure() << "cell (" << r << ", " << c << ") changed";
            if (ring || code == EmptyCell)
                continue;
            const auto *at = std::find(CubeColours.begin(), CubeColours.end(), code);
            if (at == CubeColours.end() || at - CubeColours.begin() >= rule.ColourCount)
                return ::testing::AssertionFailure() << "cell (" << r << ", " << c << ") holds '" << code << "'";
            ++count[static_cast<std::size_t>(at - CubeColours.begin())];
        }
    }
    for (int i = 0; i < rule.ColourCount; ++i)
        if (count[i] != rule.RunLength)
            return ::testing::AssertionFailure() << count[i] << " cubes of " << CubeColours[i];

    if (test::GroupCount(game.cubea) > 1)
        return ::testing::AssertionFailure() << "the cubes form more than one group";
    return ::testing::AssertionSuccess();
}

// The cell as the painters draw it, leaving out what depends on what was
// painted there before: a cube's seam row and column and its four outer
// corner pixels.
::testing::AssertionResult CellShows(const QImage &surface, int row, int col, char code)
{
    QImage expected(30, 30, QImage::Format_RGB32);
    expected.fill(Qt::white);
    ImageCanvas canvas(expected);
    if (code == EmptyCell)
        PaintEmptyCell(canvas, 0, 0, 29);
    else
        PaintCube(canvas, 0, 0, 29, 5, code);
    const int x0 = 29 * col - 116;
    const int y0 = 29 * row - 160;
    const int first = code == EmptyCell ? 0 : 1;
    for (int y = first; y < 29; ++y) {
        for (int x = first; x < 29; ++x) {
            const bool corner = code != EmptyCell && (x == 1 || x == 28) && (y == 1 || y == 28);
            if (corner || x0 + x >= surface.width() || y0 + y < 0 || y0 + y >= surface.height())
                continue;
            if (surface.pixel(x0 + x, y0 + y) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "cell (" << row << ", " << col << ") pixel " << x << ", " << y << " is wrong for '"
                       << code << "'";
        }
    }
    return ::testing::AssertionSuccess();
}

class SoakTest : public MainWindowTest {
protected:
    void Restart()
    {
        window = std::make_unique<frmTalvo>(platform, messages);
        Settle();
        LevelStarted();
    }

    // A new level repaints the whole playing area.
    void LevelStarted()
    {
        start = window->game().cubea;
        for (int r = FirstShownRow; r <= LastShownRow; ++r)
            for (int c = FirstShownCol; c <= LastShownCol; ++c)
                ASSERT_TRUE(CellShows(window->surface().image(), r, c, start[r][c]));
    }

    // The next level, by the route a solved board takes: "Solved!" in the
    // request channel and the main window active again. After level 16 the
    // game ends, and a new one begins.
    void NextLevel()
    {
        if (window->game().LevelNo == LevelCount) {
            Restart();
            return;
        }
        window->Solved().SetRequest(QStringLiteral("Solved!"));
        window->Reactivate();
        Settle();
        LevelStarted();
    }

    // Uniform presses over the window and beyond its edges seldom make a
    // move, so most presses land somewhere in a cube's cell or in a cell in
    // line with the selection, any pixel of it, its dead edge lines included.
    QPoint NextPosition(std::mt19937 &random) const
    {
        const Game &game = window->game();
        const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        const auto inCell = [&](int r, int c) { return QPoint(29 * c - 116 + pick(30), 29 * r - 160 + pick(30)); };
        switch (pick(8)) {
        case 0:
            return {pick(BoardSurface::Width + 40) - 20, pick(BoardSurface::Height + 40) - 20};
        case 1:
        case 2:
        case 3: {
            std::vector<QPoint> cubes;
            for (int r = FirstShownRow; r <= LastPlayableRow; ++r)
                for (int c = FirstShownCol; c <= LastShownCol; ++c)
                    if (IsCube(game.cubea[r][c]))
                        cubes.push_back(inCell(r, c));
            return cubes[static_cast<std::size_t>(pick(static_cast<int>(cubes.size())))];
        }
        case 4:
        case 5:
        case 6: {
            // The empty cell behind the cubes next to the selection, in a
            // random direction: where a jump would land.
            const int dr[] = {-1, 1, 0, 0};
            const int dc[] = {0, 0, -1, 1};
            const int d = pick(4);
            int r = game.SelRow + dr[d];
            int c = game.SelCol + dc[d];
            while (r > 0 && r < GridSize - 1 && c > 0 && c < GridSize - 1 && IsCube(game.cubea[r][c])) {
                r += dr[d];
                c += dc[d];
            }
            return inCell(r, c);
        }
        default:
            return pick(2) == 0 ? inCell(game.SelRow, FirstShownCol + pick(LastShownCol - FirstShownCol + 1))
                                : inCell(FirstShownRow + pick(LastShownRow - FirstShownRow + 1), game.SelCol);
        }
    }

    Board start{};
};

TEST_F(SoakTest, RandomPressesKeepTheBoardWholeAndDrawnAsItStands)
{
    std::mt19937 random(20240601);
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    std::uniform_int_distribution<int> button(0, 2);

    Restart();
    const long presses = PressCount();
    int levelsSeen = 1;
    long moves = 0;
    for (long i = 0; i < presses; ++i) {
        if (i > 0 && i % PressesPerLevel == 0) {
            NextLevel();
            ++levelsSeen;
        }
        const Board before = window->game().cubea;
        const QPoint at = NextPosition(random);
        const Qt::MouseButton which = buttons[button(random)];
        QTest::mousePress(BoardWidget(), which, Qt::NoModifier, at);
        QTest::mouseRelease(BoardWidget(), which, Qt::NoModifier, at);

        const Game &game = window->game();
        ASSERT_TRUE(BoardIsWhole(game, start)) << "press " << i << " at " << at.x() << ", " << at.y();
        bool changed = false;
        for (int r = FirstShownRow; r <= LastShownRow; ++r) {
            for (int c = FirstShownCol; c <= LastShownCol; ++c) {
                if (game.cubea[r][c] == before[r][c])
                    continue;
                changed = true;
                ASSERT_TRUE(CellShows(window->surface().image(), r, c, game.cubea[r][c])) << "press " << i;
            }
        }
        moves += changed ? 1 : 0;
        if (window->Solved().isVisible()) {
            // A random press solved the level: Ok, as a player would.
            QTest::mouseClick(window->Solved().Command1(), Qt::LeftButton);
            Settle();
            if (window->game().LevelNo > LevelCount)
                Restart();
            else
                LevelStarted();
            ++levelsSeen;
        }
    }
    // A soak that hardly ever moved a cube would prove little.
    EXPECT_GE(moves, presses / 100);
    EXPECT_GE(levelsSeen, static_cast<int>(std::min<long>(presses / PressesPerLevel, LevelCount)));
}

} // namespace
} // namespace talvo
