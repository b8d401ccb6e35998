// The par's search as the game runs it: each deal on one background thread
// of its own at the lowest priority (ParSearch), within the game's cap of
// 60 s and 1 GiB. Prints the share proven, the median time to the proof and
// the time until the first lower bound is known, each from the deal's start
// to the moment the bounds, read every millisecond, show it.
//
// With --repaint, instead: what a par search under way costs a move's
// repaint on the real main window (offscreen), as an undo or a redo step
// and its paint, in blocks that alternate between a window whose par is
// proven and one whose par is still being searched.
//
// With --normal-priority, each search puts its thread back to the normal
// priority before it starts (only a privileged user may), so that the
// search's own speed can be measured apart from how much idle time a shared
// machine has to give.
//
// Usage: bench_par [--level L] [--seeds N] [--first-seed F] [--at-once K] [--normal-priority] [--list]
//        bench_par --repaint [BLOCKS]
#include "platform/Platform.h"
#include "solver/Problem.h"
#include "ui/MessageBoxes.h"
#include "ui/ParSearch.h"
#include "ui/frmTalvo.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace talvo;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct DealResult {
    std::uint32_t Seed = 0;
    ParKnowledge Known;
    std::optional<double> FirstLower;
    std::optional<double> FirstUpper;
    std::optional<double> Proof;
    double Ended = 0;
};

solver::ShortestOutcome AtNormalPriority(int level, const Board &board, solver::ShortestBounds &bounds,
                                         const std::atomic<bool> *cancel)
{
    sched_param param{};
    if (pthread_setschedparam(pthread_self(), SCHED_OTHER, &param) != 0) {
        std::fprintf(stderr, "bench_par: this user may not raise a thread's priority\n");
        std::exit(1);
    }
    return solver::FindShortest(level, board, bounds, cancel);
}

// One background search at a time on this slot, deal after deal.
struct Slot {
    explicit Slot(bool normalPriority)
        : Par(std::make_unique<ParSearch>(nullptr, normalPriority ? ParSearch::SearchFunction(AtNormalPriority)
                                                                   : ParSearch::SearchFunction()))
    {
    }
    std::unique_ptr<ParSearch> Par;
    DealResult Deal;
    Clock::time_point Started;
    bool Busy = false;
};

int RunProofs(int level, std::uint32_t first, int seeds, int atOnce, bool normalPriority, bool list)
{
    std::vector<DealResult> results;
    std::vector<std::unique_ptr<Slot>> slots;
    std::uint32_t next = first;
    const std::uint32_t end = first + static_cast<std::uint32_t>(seeds);
    const auto startNext = [&](Slot &slot) {
        if (next == end) {
            slot.Busy = false;
            return;
        }
        slot.Deal = DealResult{next++, {}, {}, {}, {}, 0};
        slot.Busy = true;
        slot.Started = Clock::now();
        slot.Par->Start(level, solver::DealtBoard(level, slot.Deal.Seed));
    };
    for (int i = 0; i < atOnce; ++i)
        slots.push_back(std::make_unique<Slot>(normalPriority));
    // The bounds are looked at every millisecond, far more often than the
    // window's own look, so that the times are those of the search.
    const auto look = [&](Slot &slot) {
        if (!slot.Busy)
            return;
        const ParKnowledge known = slot.Par->Known();
        const double now = Since(slot.Started);
        if (known.Lower > 0 && !slot.Deal.FirstLower)
            slot.Deal.FirstLower = now;
        if (known.Upper && !slot.Deal.FirstUpper)
            slot.Deal.FirstUpper = now;
        if (known.Now == ParKnowledge::Stage::Proven && !slot.Deal.Proof)
            slot.Deal.Proof = now;
        if (slot.Par->Running())
            return;
        slot.Deal.Known = known;
        slot.Deal.Ended = now;
        results.push_back(slot.Deal);
        if (list)
            std::printf("seed %u: %s, lower %d, upper %d, first lower %.3f s, proof %.3f s, ended %.3f s\n",
                        slot.Deal.Seed, known.Now == ParKnowledge::Stage::Proven ? "proven" : "not proven",
                        known.Lower, known.Upper.value_or(-1), slot.Deal.FirstLower.value_or(-1),
                        slot.Deal.Proof.value_or(-1), now);
        startNext(slot);
    };
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (const auto &slot : slots)
            look(*slot);
    });
    timer.start();
    const Clock::time_point began = Clock::now();
    for (const auto &slot : slots)
        startNext(*slot);
    while (std::any_of(slots.begin(), slots.end(), [](const auto &slot) { return slot->Busy; }))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    std::vector<double> proofs;
    std::vector<double> lowers;
    std::vector<double> uppers;
    for (const DealResult &deal : results) {
        if (deal.Proof)
            proofs.push_back(*deal.Proof);
        if (deal.FirstLower)
            lowers.push_back(*deal.FirstLower);
        if (deal.FirstUpper)
            uppers.push_back(*deal.FirstUpper);
    }
    std::printf("Par, level %d, seeds %u..%u, %d deals at once, each on one %s thread, 60 s and 1 GiB:\n",
                level, first, end - 1, atOnce, normalPriority ? "normal-priority" : "idle-priority");
    std::printf("proven %zu of %zu (%.1f %%); time to the proof: median %.3f s, largest %.3f s\n", proofs.size(),
                results.size(), 100.0 * static_cast<double>(proofs.size()) / static_cast<double>(results.size()),
                Median(proofs), proofs.empty() ? 0 : *std::max_element(proofs.begin(), proofs.end()));
    std::printf("first lower bound: median %.3f s, largest %.3f s (%zu deals)\n", Median(lowers),
                lowers.empty() ? 0 : *std::max_element(lowers.begin(), lowers.end()), lowers.size());
    std::printf("first upper bound: median %.3f s, largest %.3f s (%zu deals)\n", Median(uppers),
                uppers.empty() ? 0 : *std::max_element(uppers.begin(), uppers.end()), uppers.size());
    std::printf("wall time %.1f s\n", Since(began));
    return 0;
}

// Microseconds per undo or redo step with its repaint, over `steps` steps.
double StepMicroseconds(frmTalvo &window, int steps)
{
    const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
    const QKeySequence redo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < steps; ++i) {
        QTest::keySequence(&window, i % 2 == 0 ? undo : redo);
        QCoreApplication::processEvents();
    }
    return Since(start) * 1e6 / steps;
}

// A window on level 16 with one move made, so that undo and redo have a
// step to take; a fresh one when its par search should run but has ended.
std::unique_ptr<frmTalvo> MovedWindow(Platform &platform, MessageBoxes &messages, std::uint32_t seed)
{
    auto window = std::make_unique<frmTalvo>(platform, messages, StartOptions{16, seed});
    window->activateWindow();
    QCoreApplication::processEvents();
    Game &game = window->game();
    for (int r = FirstShownRow; r <= LastPlayableRow; ++r) {
        for (int c = FirstShownCol; c <= LastShownCol; ++c) {
            for (int tr = FirstShownRow; tr <= LastPlayableRow; ++tr) {
                for (int tc = FirstShownCol; tc <= LastShownCol; ++tc) {
                    Game trial;
                    trial.cubea = game.cubea;
                    trial.LevelType = game.LevelType;
                    trial.SelRow = static_cast<std::int16_t>(r);
                    trial.SelCol = static_cast<std::int16_t>(c);
                    trial.TargetRow = static_cast<std::int16_t>(tr);
                    trial.TargetCol = static_cast<std::int16_t>(tc);
                    if (!IsCube(trial.cubea[r][c]) || trial.cubea[tr][tc] != EmptyCell ||
                        trial.TryMove() != MoveOutcome::Moved)
                        continue;
                    game.SelRow = trial.SelRow;
                    game.SelCol = trial.SelCol;
                    game.TargetRow = trial.TargetRow;
                    game.TargetCol = trial.TargetCol;
                    game.TryMove();
                    game.History.Record({trial.SelRow, trial.SelCol, trial.TargetRow, trial.TargetCol}, false);
                    return window;
                }
            }
        }
    }
    return window;
}

int RunRepaint(int blocks)
{
    const std::unique_ptr<Platform> platform = CreateSystemPlatform();
    QtMessageBoxes messages;
    // Deal 0's par is proven in milliseconds; deal 5's takes far longer
    // than a block.
    constexpr std::uint32_t Quick = 0;
    constexpr std::uint32_t Slow = 5;
    std::unique_ptr<frmTalvo> idle = MovedWindow(*platform, messages, Quick);
    while (idle->Par().Running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::unique_ptr<frmTalvo> busy;
    constexpr int Steps = 2000;
    std::vector<double> without;
    std::vector<double> with;
    for (int block = 0; block < blocks; ++block) {
        idle->activateWindow();
        QCoreApplication::processEvents();
        without.push_back(StepMicroseconds(*idle, Steps));
        if (!busy || !busy->Par().Running()) {
            busy.reset();
            busy = MovedWindow(*platform, messages, Slow);
            // In its optimal search, past the fast one.
            while (busy->Par().Known().Lower == 0)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        busy->activateWindow();
        QCoreApplication::processEvents();
        with.push_back(StepMicroseconds(*busy, Steps));
        if (!busy->Par().Running())
            with.pop_back(); // ended during the block
    }
    const double a = Median(without);
    const double b = Median(with);
    std::printf("Undo or redo step with its repaint on the real window, %d blocks of %d steps each:\n"
                "par proven: median %.1f us; par being searched: median %.1f us (%zu blocks); ratio %.3f\n",
                blocks, Steps, a, b, with.size(), b / a);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int level = 16;
    int seeds = 200;
    std::uint32_t first = 0;
    int atOnce = 1;
    bool list = false;
    bool normalPriority = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--repaint")
            return RunRepaint(hasValue ? std::max(1, std::atoi(argv[i + 1])) : 30);
        if (arg == "--level" && hasValue)
            level = std::atoi(argv[++i]);
        else if (arg == "--seeds" && hasValue)
            seeds = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--first-seed" && hasValue)
            first = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--at-once" && hasValue)
            atOnce = std::clamp(std::atoi(argv[++i]), 1, 4);
        else if (arg == "--list")
            list = true;
        else if (arg == "--normal-priority")
            normalPriority = true;
        else {
            std::fprintf(stderr, "usage: bench_par [--level L] [--seeds N] [--first-seed F] [--at-once K] [--normal-priority] [--list]\n"
                                 "       bench_par --repaint [BLOCKS]\n");
            return 1;
        }
    }
    if (level < 1 || level > 16) {
        std::fprintf(stderr, "bench_par: the level must be 1 to 16\n");
        return 1;
    }
    return RunProofs(level, first, seeds, atOnce, normalPriority, list);
}
