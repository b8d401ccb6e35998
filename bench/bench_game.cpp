// Speed of the move rules and the deal on the largest level, with a count of
// heap allocations per operation: a move must not allocate.
#include "game/Game.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Counts every allocation in this program. The replaced global operator new
// is the only way to see allocations made anywhere below a call, and
// a replacement can only keep its count in a variable of its own.
std::size_t g_allocations = 0;

void *CountedAllocation(std::size_t size)
{
    ++g_allocations;
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void *operator new(std::size_t size) { return CountedAllocation(size); }
void *operator new[](std::size_t size) { return CountedAllocation(size); }
void operator delete(void *memory) noexcept { std::free(memory); }
void operator delete[](void *memory) noexcept { std::free(memory); }
void operator delete(void *memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void *memory, std::size_t) noexcept { std::free(memory); }

namespace talvo {
namespace {

// Level 16 as dealt from a fixed seed, so every run measures the same board.
Game LevelSixteen()
{
    Game game;
    game.Random().Seed(43200);
    game.LevelNo = 16;
    game.StartLevel();
    return game;
}

void SetMove(Game &game, int selRow, int selCol, int targetRow, int targetCol)
{
    game.SelRow = static_cast<std::int16_t>(selRow);
    game.SelCol = static_cast<std::int16_t>(selCol);
    game.TargetRow = static_cast<std::int16_t>(targetRow);
    game.TargetCol = static_cast<std::int16_t>(targetCol);
}

// Runs the loop of one benchmark and reports the allocations made inside it.
template <typename Operation>
void Measure(benchmark::State &state, Operation operation)
{
    const std::size_t before = g_allocations;
    for (auto _ : state)
        operation();
    state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(g_allocations - before),
                                                     benchmark::Counter::kAvgIterations);
}

// Shows the counter works: one vector per iteration reads as 1 allocs/op.
void BM_AllocationCounterCheck(benchmark::State &state)
{
    Measure(state, [] {
        std::vector<char> cells(400);
        benchmark::DoNotOptimize(cells.data());
    });
}
BENCHMARK(BM_AllocationCounterCheck);

// A move checked until it meets the hole at (11, 10) on its way.
void BM_TryMoveRefused(benchmark::State &state)
{
    Game game = LevelSixteen();
    SetMove(game, 11, 5, 11, 18);
    if (game.TryMove() != MoveOutcome::Refused)
        return state.SkipWithError("the move is not refused");
    Measure(state, [&] { benchmark::DoNotOptimize(game.TryMove()); });
}
BENCHMARK(BM_TryMoveRefused);

// The purple at (9, 13) jumps up over (8, 13) and cuts that pair off.
void BM_TryMoveTakenBack(benchmark::State &state)
{
    Game game = LevelSixteen();
    SetMove(game, 9, 13, 7, 13);
    if (game.TryMove() != MoveOutcome::TakenBack)
        return state.SkipWithError("the move is not taken back");
    Measure(state, [&] { benchmark::DoNotOptimize(game.TryMove()); });
}
BENCHMARK(BM_TryMoveTakenBack);

// The cube at (11, 5) jumps right over four cubes into (11, 10) and back,
// one jump per iteration; neither jump solves the board.
void BM_TryMoveAccepted(benchmark::State &state)
{
    Game game = LevelSixteen();
    bool out = true;
    const auto jump = [&] {
        if (out)
            SetMove(game, 11, 5, 11, 10);
        else
            SetMove(game, 11, 10, 11, 5);
        out = !out;
        return game.TryMove();
    };
    if (jump() != MoveOutcome::Moved || jump() != MoveOutcome::Moved)
        return state.SkipWithError("the jumps are not plain moves");
    Measure(state, [&] { benchmark::DoNotOptimize(jump()); });
}
BENCHMARK(BM_TryMoveAccepted);

// A jump made by a press, then taken back by undo and made again by redo,
// one step per iteration: two cells and the cursor of the history.
void BM_UndoRedoStep(benchmark::State &state)
{
    Game game = LevelSixteen();
    const Geometry &g = game.Screen;
    game.MouseDown(g.CellLeft(5) + 14, g.CellTop(11) + 14);
    if (game.MouseDown(g.CellLeft(10) + 14, g.CellTop(11) + 14).Move != MoveOutcome::Moved)
        return state.SkipWithError("the press makes no plain move");
    bool undo = true;
    const auto step = [&] {
        const MoveOutcome outcome = undo ? game.UndoMove() : game.RedoMove();
        undo = !undo;
        return outcome;
    };
    if (step() != MoveOutcome::Moved || step() != MoveOutcome::Moved)
        return state.SkipWithError("undo and redo are not plain moves");
    Measure(state, [&] { benchmark::DoNotOptimize(step()); });
}
BENCHMARK(BM_UndoRedoStep);

void BM_CheckSplit(benchmark::State &state)
{
    Game game = LevelSixteen();
    Measure(state, [&] { benchmark::DoNotOptimize(game.CheckSplit()); });
}
BENCHMARK(BM_CheckSplit);

void BM_CheckSolved(benchmark::State &state)
{
    const Game game = LevelSixteen();
    Measure(state, [&] { benchmark::DoNotOptimize(game.CheckSolved()); });
}
BENCHMARK(BM_CheckSolved);

// Deals the level again each time; the cells and counts stay those of the
// layout, so every iteration does the same work.
void BM_ShuffleColors(benchmark::State &state)
{
    Game game = LevelSixteen();
    Measure(state, [&] {
        game.ShuffleColors();
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_ShuffleColors);

} // namespace
} // namespace talvo

BENCHMARK_MAIN();
