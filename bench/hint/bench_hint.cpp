// Hint latency on the real main window: from the H key to the first blink,
// over level-16 deals at random points of play. Prints the median, the 95th
// percentile and the largest time. Runs on Qt's offscreen platform.
// Usage: bench_hint [DEALS]   (default 100)
#include "game/Game.h"
#include "platform/Platform.h"
#include "ui/MessageBoxes.h"
#include "ui/ParSearch.h"
#include "ui/frmTalvo.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> depth(0, 30);
    std::vector<double> seconds;
    int missed = 0;
    int parRunning = 0;
    for (int deal = 0; deal < deals; ++deal) {
        frmTalvo window(*platform, messages, StartOptions{16, static_cast<std::uint32_t>(deal)});
        QCoreApplication::processEvents();
        PlayRandomly(window, depth(random), random);
        window.activateWindow();
        QCoreApplication::processEvents();

        // The deal's par is searched in the background from the level's start.
        parRunning += window.Par().Running() ? 1 : 0;
        using Clock = std::chrono::steady_clock;
        const Clock::time_point pressed = Clock::now();
        QTest::keyClick(&window, Qt::Key_H);
        // The answer arrives as a queued call; waiting for it sleeps in
        // the event loop, as the real program does, and wakes on it.
        while (!window.LastHint() && !window.HintIdle())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const bool shown = window.LastHint().has_value();
        const double elapsed = std::chrono::duration<double>(Clock::now() - pressed).count();
        if (shown)
            seconds.push_back(elapsed);
        else
            ++missed;
    }
    if (seconds.empty()) {
        std::fprintf(stderr, "bench_hint: no hint was shown\n");
        return 1;
    }
    std::printf("Hint latency, key to first blink, %d level-16 deals at random points of play:\n"
                "median %.3f s, 95th percentile %.3f s, largest %.3f s; %d without a hint;\n"
                "the par search still ran at %d of the key presses\n",
                deals, Percentile(seconds, 0.5), Percentile(seconds, 0.95),
                *std::max_element(seconds.begin(), seconds.end()), missed, parRunning);
    return 0;
}
