// The hint's own object with stand-in searches: a stopped hint is idle once
// its search has returned, a cancelled search's answer is dropped, a search
// that throws is a hint with no plan, Make wants the plan's move or none,
// and a plan found tells its length.
#include "game/Game.h"
#include "solver/HintSearch.h"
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

// A stopped hint is idle only once its search has returned, however long
// the search takes to notice; its answer is dropped.
TEST_F(HintsTest, AStoppedHintIsIdleOnceItsSearchHasReturned)
{
    BlockingSearch search;
    const std::unique_ptr<Hints> hints =
        Make([&search](int, const Board &, std::atomic<bool> *cancel) { return search(cancel); });
    QSignalSpy noPlan(hints.get(), &Hints::NoPlan);
    hints->Show(ColourMarks::Off);
    ASSERT_TRUE(QTest::qWaitFor([&] { return search.Started == 1; }, 5000));
    EXPECT_FALSE(hints->Idle());

    hints->Stop();
    bool idleTooSoon = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const bool idle = hints->Idle();
            idleTooSoon |= idle && search.Returned == 0;
            return idle;
        },
        5000));
    EXPECT_FALSE(idleTooSoon) << "idle before the search returned";
    EXPECT_EQ(search.Returned, 1);
    QTest::qWait(50);
    EXPECT_TRUE(noPlan.isEmpty());
    EXPECT_FALSE(hints->Last().has_value());
}

// The hint's end, with the window's: every search has returned by then.
TEST_F(HintsTest, DestroyingTheHintWaitsForItsSearches)
{
    BlockingSearch search;
    std::unique_ptr<Hints> hints =
        Make([&search](int, const Board &, std::atomic<bool> *cancel) { return search(cancel); });
    hints->Show(ColourMarks::Off);
    ASSERT_TRUE(QTest::qWaitFor([&] { return search.Started == 1; }, 5000));
    hints->Show(ColourMarks::Off); // the first search is cancelled and may still be running
    ASSERT_TRUE(QTest::qWaitFor([&] { return search.Started == 2; }, 5000));
    hints.reset();
    EXPECT_EQ(search.Returned, 2) << "a search outlived the hint";
}

// A new hint cancels the search still under way; only the new one answers.
TEST_F(HintsTest, ANewHintDropsTheAnswerOfTheSearchBefore)
{
    std::atomic<int> calls{0};
    const std::unique_ptr<Hints> hints = Make([&calls](int, const Board &, std::atomic<bool> *cancel) {
        if (++calls == 1) {
            while (!cancel->load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // A late answer that a cancelled search might still give.
            return HintSearchResult{HintSearchResult::Outcome::NotFound, {}, {}};
        }
        return HintSearchResult{HintSearchResult::Outcome::NotFound, {}, AsIs("the second")};
    });
    QSignalSpy noPlan(hints.get(), &Hints::NoPlan);
    hints->Show(ColourMarks::Off);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 5000));
    hints->Show(ColourMarks::Off);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hints->Idle(); }, 5000));
    QTest::qWait(50);
    ASSERT_EQ(noPlan.size(), 1);
    EXPECT_EQ(noPlan.front().front().toString(), QStringLiteral("the second"));
}

// A search's plan tells its length (the par's upper bound comes from it);
// following the plan asks for no search and tells nothing again.
TEST_F(HintsTest, AFoundPlanTellsItsLengthOnce)
{
    const HintSearchResult plan = solver::FindHintPlan(game.LevelType, game.cubea, nullptr, 0);
    ASSERT_EQ(plan.Result, HintSearchResult::Outcome::Found);
    const std::unique_ptr<Hints> hints = Make([&plan](int, const Board &, std::atomic<bool> *) { return plan; });
    QSignalSpy found(hints.get(), &Hints::PlanFound);
    hints->Show(ColourMarks::Off);
    ASSERT_TRUE(found.wait(5000));
    EXPECT_EQ(found.front().front().toInt(), static_cast<int>(plan.Moves.size()));
    hints->Show(ColourMarks::Off);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hints->Idle(); }, 5000));
    EXPECT_EQ(found.size(), 1);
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
        hints->Show(ColourMarks::Off);
        ASSERT_TRUE(noPlan.wait(5000));
        EXPECT_EQ(noPlan.front().front().toString(), QString()) << "a beep, no reason";
        EXPECT_TRUE(hints->Idle());
        EXPECT_FALSE(hints->Last().has_value());
    }
}

// Shift+H's way: with no plan found it wants no move and gives no reason
// (the window beeps); with one, it wants the plan's first move and blinks
// nothing.
TEST_F(HintsTest, MakeWantsThePlansFirstMoveOrNoneWithoutAPlan)
{
    game.LevelNo = 3;
    game.StartLevel();
    const std::vector<Jump> plan = solver::FindHintPlan(game.LevelType, game.cubea, nullptr).Moves;
    ASSERT_FALSE(plan.empty());
    const HintSearchResult answers[] = {
        {HintSearchResult::Outcome::NotFound, {}, {}},
        {HintSearchResult::Outcome::Found, plan, {}},
    };
    for (const HintSearchResult &answer : answers) {
        const bool found = answer.Result == HintSearchResult::Outcome::Found;
        SCOPED_TRACE(found ? "found" : "not found");
        const std::unique_ptr<Hints> hints =
            Make([&answer](int, const Board &, std::atomic<bool> *) { return answer; });
        QSignalSpy noPlan(hints.get(), &Hints::NoPlan);
        QSignalSpy wanted(hints.get(), &Hints::MoveWanted);
        hints->Make();
        ASSERT_TRUE(QTest::qWaitFor([&] { return noPlan.size() + wanted.size() > 0; }, 5000));
        QTest::qWait(20);
        EXPECT_TRUE(hints->Idle()) << "nothing blinks";
        if (found) {
            ASSERT_EQ(wanted.size(), 1);
            EXPECT_EQ(wanted.front().front().value<Jump>(), plan.front());
            EXPECT_EQ(noPlan.size(), 0);
        } else {
            EXPECT_EQ(wanted.size(), 0);
            ASSERT_EQ(noPlan.size(), 1);
            EXPECT_EQ(noPlan.front().front().toString(), QString()) << "a beep, no reason";
        }
    }
}

} // namespace
} // namespace talvo
