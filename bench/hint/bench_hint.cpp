// The hint on the real main window, over level-16 deals at random points of
// play: its latency, from the H key to the first blink (median, 95th
// percentile, largest), and the stall of cancelling it, the time a press
// takes on the user-interface thread while the search runs (median, 99th
// percentile, largest). Runs on Qt's offscreen platform.
// Each deal's latency is taken twice at the same point of play: once while
// the deal's par is being searched in the background, as it is from the
// level's start, and once after the par search has ended, in turns, so that
// the two stand side by side.
// Usage: bench_hint [DEALS]   (default 100)
#include "game/Game.h"
#include "platform/Platform.h"
#include "ui/MessageBoxes.h"
#include "ui/Hints.h"
#include "ui/ParSearch.h"
#include "ui/frmTalvo.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

using namespace talvo;

QPoint CellCentre(const Geometry &g, int row, int col)
{
    return {g.CellLeft(col) + g.CellSize / 2, g.CellTop(row) + g.CellSize / 2};
}

void Press(frmTalvo &window, int row, int col)
{
    const QPoint at = CellCentre(window.game().Screen, row, col);
    QTest::mousePress(window.centralWidget(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(window.centralWidget(), Qt::LeftButton, Qt::NoModifier, at);
}

// Up to `moves` random moves that the rules accept and that do not solve.
void PlayRandomly(frmTalvo &window, int moves, std::mt19937 &random)
{
    std::uniform_int_distribution<int> row(FirstShownRow, LastPlayableRow);
    std::uniform_int_distribution<int> col(FirstShownCol, LastShownCol);
    for (int made = 0, tries = 0; made < moves && tries < 100000; ++tries) {
        Game trial;
        trial.cubea = window.game().cubea;
        trial.LevelType = window.game().LevelType;
        trial.SelRow = static_cast<std::int16_t>(row(random));
        trial.SelCol = static_cast<std::int16_t>(col(random));
        trial.TargetRow = static_cast<std::int16_t>(row(random));
        trial.TargetCol = static_cast<std::int16_t>(col(random));
        if (!IsCube(trial.cubea[trial.SelRow][trial.SelCol]) ||
            trial.cubea[trial.TargetRow][trial.TargetCol] != EmptyCell || trial.TryMove() != MoveOutcome::Moved)
            continue;
        Press(window, trial.SelRow, trial.SelCol);
        Press(window, trial.TargetRow, trial.TargetCol);
        ++made;
    }
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A window on a level-16 deal after some random moves, active, with the
// moves drawn from `random`.
std::unique_ptr<frmTalvo> WindowInPlay(Platform &platform, MessageBoxes &messages, int deal, std::mt19937 &random)
{
    auto window = std::make_unique<frmTalvo>(platform, messages, StartOptions{16, static_cast<std::uint32_t>(deal)});
    QCoreApplication::processEvents();
    std::uniform_int_distribution<int> depth(0, 30);
    PlayRandomly(*window, depth(random), random);
    window->activateWindow();
    QCoreApplication::processEvents();
    return window;
}

// H, then the time until the first blink; none when no hint came.
std::optional<double> HintLatency(frmTalvo &window)
{
    const Clock::time_point pressed = Clock::now();
    QTest::keyClick(&window, Qt::Key_H);
    // The answer arrives as a queued call; waiting for it sleeps in the
    // event loop, as the real program does, and wakes on it.
    while (!window.hints().Last() && !window.hints().Idle())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!window.hints().Last())
        return std::nullopt;
    return SecondsSince(pressed);
}

// H, a wait in the event loop of up to the median latency, then a press on
// a row where presses do nothing, which cancels the search: the time the
// press takes. None when the search had answered before the press.
std::optional<double> CancelStall(frmTalvo &window, std::mt19937 &random)
{
    std::uniform_int_distribution<int> wait(0, 60);
    QTest::keyClick(&window, Qt::Key_H);
    QTest::qWait(wait(random));
    if (window.hints().Last() || window.hints().Idle())
        return std::nullopt;
    const QPoint row20 = CellCentre(window.game().Screen, 20, 10);
    const Clock::time_point pressed = Clock::now();
    QTest::mousePress(window.centralWidget(), Qt::LeftButton, Qt::NoModifier, row20);
    const double stall = SecondsSince(pressed);
    QTest::mouseRelease(window.centralWidget(), Qt::LeftButton, Qt::NoModifier, row20);
    // The cancelled search ends on its own; its answer must not be shown.
    while (!window.hints().Idle())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (window.hints().Last()) {
        std::fprintf(stderr, "bench_hint: a cancelled hint was shown\n");
        std::exit(1);
    }
    return stall;
}

// The window's par search has ended (proven or at its cap).
void WaitForParEnd(const frmTalvo &window)
{
    while (window.Par().Running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int deals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;

    const std::unique_ptr<Platform> platform = CreateSystemPlatform();
    QtMessageBoxes messages;
    // The cancels draw from a generator of their own, so that the latencies
    // are measured at the same points of play with or without them.
    std::mt19937 random(2024);
    std::mt19937 cancelRandom(2025);
    std::vector<double> withPar;
    std::vector<double> withoutPar;
    std::vector<double> stalls;
    int missed = 0;
    int parRunning = 0;
    for (int deal = 0; deal < deals; ++deal) {
        const std::mt19937 point = random;
        std::optional<double> with;
        std::optional<double> without;
        const auto measureWith = [&] {
            std::mt19937 play = point;
            const std::unique_ptr<frmTalvo> window = WindowInPlay(*platform, messages, deal, play);
            parRunning += window->Par().Running() ? 1 : 0;
            with = HintLatency(*window);
            random = play;
        };
        const auto measureWithout = [&] {
            std::mt19937 play = point;
            const std::unique_ptr<frmTalvo> window = WindowInPlay(*platform, messages, deal, play);
            WaitForParEnd(*window);
            without = HintLatency(*window);
        };
        if (deal % 2 == 0) {
            measureWith();
            measureWithout();
        } else {
            measureWithout();
            measureWith();
        }
        if (with && without) {
            withPar.push_back(*with);
            withoutPar.push_back(*without);
        } else {
            ++missed;
        }
        if (const std::optional<double> stall =
                CancelStall(*WindowInPlay(*platform, messages, deal, cancelRandom), cancelRandom))
            stalls.push_back(*stall);
    }
    if (withPar.empty() || stalls.empty()) {
        std::fprintf(stderr, "bench_hint: no hint was shown or none was cancelled\n");
        return 1;
    }
    std::printf("Hint latency, key to first blink, %d level-16 deals at random points of play:\n", deals);
    const auto row = [](const char *name, const std::vector<double> &values) {
        std::printf("%s: median %.3f s, 95th percentile %.3f s, largest %.3f s\n", name, Percentile(values, 0.5),
                    Percentile(values, 0.95), *std::max_element(values.begin(), values.end()));
    };
    row("par search ended  ", withoutPar);
    row("par search running", withPar);
    std::printf("ratio running/ended: median %.3f, 95th percentile %.3f; %d deals without a hint;\n"
                "the par search still ran at %d of %d key presses\n",
                Percentile(withPar, 0.5) / Percentile(withoutPar, 0.5),
                Percentile(withPar, 0.95) / Percentile(withoutPar, 0.95), missed, parRunning, deals);
    std::printf("Cancel stall, a press while the search runs, %zu of the deals:\n"
                "median %.2f ms, 99th percentile %.2f ms, largest %.2f ms\n",
                stalls.size(), 1000 * Percentile(stalls, 0.5), 1000 * Percentile(stalls, 0.99),
                1000 * *std::max_element(stalls.begin(), stalls.end()));
    return 0;
}
