// The hint's own object with stand-in searches: a cancel waits until the
// search has returned, and a search that throws is a hint with no plan.
#include "game/Game.h"
#include "surface/BoardSurface.h"
#include "ui/Hints.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

namespace talvo {
namespace {

using solver::HintSearchResult;

// A search that runs until it is cancelled and takes a while longer to
// return, as a real one does: long enough that a cancel which does not wait
// for it is caught before it returns.
struct BlockingSearch {
    std::atomic<int> Started{0};
    std::atomic<int> Returned{0};

    HintSearchResult operator()(std::atomic<bool> *cancel)
    {
        ++Started;
        while (!cancel->load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ++Returned;
        return {HintSearchResult::Outcome::Cancelled, {}, {}};
    }
};

class HintsTest : public testing::Test {
protected:
    HintsTest()
    {
        game.LevelNo = 16;
        game.StartLevel();
    }

    std::unique_ptr<Hints> Make(HintRunner::SearchFunction search)
    {
        return std::make_unique<Hints>(game, surface, [](const QRegion &) {}, nullptr, std::move(search));
    }

    Game game;
    BoardSurface surface;
};

// However the hint is ended, the search has returned by then, once, and
// nothing is left running or on its way.
TEST_F(HintsTest, EndingAHintWaitsForItsSearchToReturn)
{
    const std::function<void(std::unique_ptr<Hints> &)> endings[] = {
        [](std::unique_ptr<Hints> &hints) { hints->Stop(); },
        [](std::unique_ptr<Hints> &hints) { hints.reset(); },
    };
    for (const auto &end : endings) {
        BlockingSearch search;
        std::unique_ptr<Hints> hints =
            Make([&search](int, const Board &, std::atomic<bool> *cancel) { return search(cancel); });
        QSignalSpy noPlan(hints.get(), &Hints::NoPlan);
        hints->Show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return search.Started == 1; }, 5000));
        EXPECT_FALSE(hints->Idle());

        end(hints);
        EXPECT_EQ(search.Returned, 1) << "the cancel did not wait for the search";
        if (!hints)
            continue;
        EXPECT_TRUE(hints->Idle());
        QTest::qWait(50);
        EXPECT_TRUE(noPlan.isEmpty());
        EXPECT_FALSE(hints->Last().has_value());
    }
}

// A new hint cancels the search still under way before it starts another.
TEST_F(HintsTest, ANewHintWaitsForTheSearchBefore)
{
    BlockingSearch search;
    const std::unique_ptr<Hints> hints =
        Make([&search](int, const Board &, std::atomic<bool> *cancel) { return search(cancel); });
    hints->Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return search.Started == 1; }, 5000));
    hints->Show();
    EXPECT_EQ(search.Returned, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return search.Started == 2; }, 5000));
    hints->Stop();
    EXPECT_EQ(search.Returned, 2);
    EXPECT_TRUE(hints->Idle());
}

// Whatever a search throws stays on its thread and counts as no plan.
TEST_F(HintsTest, ASearchThatThrowsHasNoPlan)
{
    const std::function<void()> throws[] = {
        [] { throw std::bad_alloc(); },
        [] { throw std::runtime_error("broken"); },
        [] { throw 7; },
    };
    for (const auto &fault : throws) {
        const std::unique_ptr<Hints> hints = Make([&fault](int, const Board &, std::atomic<bool> *) {
            fault();
            return HintSearchResult{};
        });
        QSignalSpy noPlan(hints.get(), &Hints::NoPlan);
        hints->Show();
        ASSERT_TRUE(noPlan.wait(5000));
        EXPECT_EQ(noPlan.front().front().toString(), QString()) << "a beep, no reason";
        EXPECT_TRUE(hints->Idle());
        EXPECT_FALSE(hints->Last().has_value());
    }
}

} // namespace
} // namespace talvo
