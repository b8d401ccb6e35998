// The deal's par: proven on a thread of its own at the lowest priority and
// equal to the optimal solver's length, its bounds narrowing on the way; a
// new deal or Quit cancels it and joins its thread; a failing search leaves
// it unknown; and Ctrl+I's box tells it and follows it while open.
#include "ComfortFixture.h"
#include "RecordsFolder.h"

#include "game/BoardFile.h"
#include "game/Levels.h"
#include "prover/Prove.h"
#include "solver/Problem.h"
#include "ui/DealInfo.h"
#include "ui/ParSearch.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>

namespace talvo {
namespace {

using Stage = ParKnowledge::Stage;

int OptimalLength(int level, std::uint32_t seed)
{
    const SolvedRule rule = SolvedRuleOf(level);
    const solver::PackedState start = solver::PackBoard(solver::DealtBoard(level, seed));
    return static_cast<int>(solver::Prove(rule.RunLength, rule.ColourCount, start, {}).Moves.size());
}

int ThreadCount()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The threads before a test starts its own. ThreadSanitizer starts one of
// its own with the process's first new thread; a thread made and joined
// here has it counted already.
int ThreadsBefore()
{
    std::thread([] {}).join();
    return ThreadCount();
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool Ends(const ParSearch &par, int milliseconds = 120000)
{
    return QTest::qWaitFor([&] { return !par.Running(); }, milliseconds);
}

TEST(ParSearch, ProvesEachDealsShortestLengthThenLeavesNoThreadAndNoWork)
{
    const std::pair<int, std::uint32_t> deals[] = {{2, 0}, {11, 2}, {14, 1}, {16, 2}};
    const int threads = ThreadsBefore();
    // The solver's search as the game runs it, but at normal priority, so
    // that a busy machine cannot starve it past its time limit.
    ParSearch par(nullptr, [](int level, const Board &board, solver::ShortestBounds &bounds,
                              const std::atomic<bool> *cancel) {
        return solver::FindShortest(level, board, bounds, cancel);
    });
    for (const auto &[level, seed] : deals) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", deal " << seed);
        const int length = OptimalLength(level, seed);
        int highestLower = 0;
        const QMetaObject::Connection watch = QObject::connect(&par, &ParSearch::Changed, [&] {
            const ParKnowledge known = par.Known();
            EXPECT_LE(known.Lower, length);
            highestLower = std::max(highestLower, known.Lower);
            EXPECT_GE(known.Upper.value_or(length), length);
        });
        par.Start(level, solver::DealtBoard(level, seed));
        ASSERT_TRUE(Ends(par));
        QObject::disconnect(watch);
        const ParKnowledge known = par.Known();
        EXPECT_EQ(known.Now, Stage::Proven);
        EXPECT_EQ(known.Lower, length);
        EXPECT_EQ(known.Upper, length);
        EXPECT_EQ(par.ProvenLength(), length);
        EXPECT_EQ(highestLower, length);
    }
    EXPECT_EQ(ThreadCount(), threads);
    // A search left running would take most of this sleep's time.
    const double before = CpuSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LT(CpuSeconds() - before, 0.1);
}

// The threads of this process that run only when a processor is idle.
int IdleThreads()
{
    int idle = 0;
    for (const QString &tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        idle += sched_getscheduler(tid.toInt()) == SCHED_IDLE ? 1 : 0;
    return idle;
}

// The game's own search: one thread, and it runs at the lowest priority.
TEST(ParSearch, TheGamesSearchRunsOnOneIdleThread)
{
    const int threads = ThreadsBefore();
    ParSearch par;
    par.Start(16, solver::DealtBoard(16, 5)); // seconds to prove
    ASSERT_TRUE(QTest::qWaitFor([&] { return par.Known().Lower > 0; }, 60000));
    EXPECT_EQ(ThreadCount(), threads + 1);
    EXPECT_EQ(IdleThreads(), 1);
    par.Cancel();
    ASSERT_TRUE(Ends(par));
    EXPECT_EQ(IdleThreads(), 0);
}

// A search that tells a bound and then waits to be cancelled, noting that
// it saw the cancel.
struct WaitingSearch {
    std::atomic<int> Started{0};
    std::atomic<int> Ended{0};
    int Lower = 20;
    ParSearch::SearchFunction Function()
    {
        return [this](int, const Board &, solver::ShortestBounds &bounds, const std::atomic<bool> *cancel) {
            bounds.LowerCell().store(Lower);
            ++Started;
            while (!cancel->load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++Ended;
            return solver::ShortestOutcome::Stopped;
        };
    }
};

TEST(ParSearch, ANewStartOrACancelStopsTheSearchAtOnceAndItsThreadIsJoined)
{
    const int threads = ThreadsBefore();
    WaitingSearch search;
    ParSearch par(nullptr, search.Function());
    par.Start(16, solver::DealtBoard(16, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return search.Started == 1; }, 10000));
    EXPECT_EQ(par.Known().Lower, 20);
    par.Start(5, solver::DealtBoard(5, 0));
    EXPECT_EQ(par.Known().Lower, 0); // the old deal's bound is gone at once
    EXPECT_TRUE(par.Running());
    // The new search starts once the old one's thread is joined: never two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return search.Started == 2; }, 10000));
    EXPECT_EQ(search.Ended, 1);
    EXPECT_EQ(ThreadCount(), threads + 1);

    par.Cancel();
    EXPECT_EQ(par.Known().Now, Stage::NotKnown);
    ASSERT_TRUE(Ends(par, 10000));
    EXPECT_EQ(search.Ended, 2);
    EXPECT_EQ(ThreadCount(), threads);
    // Nothing late from either search changes what is known.
    QTest::qWait(50);
    EXPECT_EQ(par.Known().Now, Stage::NotKnown);
}

// A search starved of processor time can notice its cancel late: the
// object does not wait for it when it goes, and what the search tells
// afterwards reaches no one.
TEST(ParSearch, AnObjectThatGoesLeavesASlowSearchToEndByItself)
{
    std::atomic<bool> release{false};
    std::atomic<bool> told{false};
    auto par = std::make_unique<ParSearch>(nullptr, [&](int, const Board &, solver::ShortestBounds &bounds,
                                                        const std::atomic<bool> *) {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        bounds.LowerCell().store(3);
        bounds.Offer(3);
        told = true;
        return solver::ShortestOutcome::Proven;
    });
    int changes = 0;
    QObject::connect(par.get(), &ParSearch::Changed, [&] { ++changes; });
    par->Start(16, solver::DealtBoard(16, 0));
    changes = 0;
    par.reset();
    release = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.load(); }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(changes, 0);
}

// A solution offered from outside narrows the range; one as short as the
// lower bound proves it, and the search, with nothing left to prove, stops.
TEST(ParSearch, BoundsThatMeetEndTheSearchWithTheProof)
{
    WaitingSearch search;
    ParSearch par(nullptr, search.Function());
    par.Start(16, solver::DealtBoard(16, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return par.Known().Lower == 20; }, 10000));
    par.OfferSolution(26);
    par.OfferSolution(24);
    ParKnowledge known = par.Known();
    EXPECT_EQ(known.Now, Stage::Searching);
    EXPECT_EQ(known.Upper, 24);
    par.OfferSolution(20);
    ASSERT_TRUE(Ends(par, 10000));
    EXPECT_EQ(search.Ended, 1);
    known = par.Known();
    EXPECT_EQ(known.Now, Stage::Proven);
    EXPECT_EQ(par.ProvenLength(), 20);
}

TEST(ParSearch, ASearchThatStopsKeepsItsBoundsAndOneThatFailsLeavesTheParUnknown)
{
    const auto stopped = [](int, const Board &, solver::ShortestBounds &bounds, const std::atomic<bool> *) {
        bounds.LowerCell().store(27);
        bounds.Offer(31);
        return solver::ShortestOutcome::Stopped;
    };
    ParSearch capped(nullptr, stopped);
    capped.Start(16, solver::DealtBoard(16, 0));
    ASSERT_TRUE(Ends(capped, 10000));
    const ParKnowledge known = capped.Known();
    EXPECT_EQ(known.Now, Stage::Stopped);
    EXPECT_EQ(known.Lower, 27);
    EXPECT_EQ(known.Upper, 31);
    EXPECT_FALSE(capped.ProvenLength());

    const std::function<void()> failures[] = {
        [] { throw std::bad_alloc(); },
        [] { throw std::runtime_error("no"); },
        [] { throw 7; },
    };
    for (const auto &fail : failures) {
        ParSearch par(nullptr, [&fail](int, const Board &, solver::ShortestBounds &bounds,
                                       const std::atomic<bool> *) {
            bounds.LowerCell().store(12);
            fail();
            return solver::ShortestOutcome::Proven;
        });
        par.Start(16, solver::DealtBoard(16, 0));
        ASSERT_TRUE(Ends(par, 10000));
        EXPECT_EQ(par.Known().Now, Stage::NotKnown);
        EXPECT_FALSE(par.ProvenLength());
    }
}

TEST(DealInfo, TellsTheParAsFarAsItIsKnown)
{
    const struct {
        ParKnowledge Par;
        const char *Line;
    } cases[] = {
        {{Stage::NotKnown, 0, std::nullopt}, "Shortest solution: not known"},
        {{Stage::Searching, 0, std::nullopt}, "Shortest solution: still being worked out"},
        {{Stage::Searching, 27, std::nullopt}, "Shortest solution: at least 27 moves, still being worked out"},
        {{Stage::Searching, 27, 31}, "Shortest solution: between 27 and 31 moves, still being worked out"},
        {{Stage::Stopped, 27, std::nullopt}, "Shortest solution: at least 27 moves (the search stopped at its limit)"},
        {{Stage::Stopped, 27, 31}, "Shortest solution: between 27 and 31 moves (the search stopped at its limit)"},
        {{Stage::Stopped, 0, std::nullopt}, "Shortest solution: not known"},
        {{Stage::Proven, 30, 30}, "Shortest solution: 30 moves"},
        {{Stage::Proven, 1, 1}, "Shortest solution: 1 move"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParLine(c.Par), c.Line);
    EXPECT_EQ(DealInfoText({3, 43821, {}, 12, {Stage::Proven, 30, 30}}),
              "Level 3, deal 43821\nMoves: 12\nShortest solution: 30 moves");
    EXPECT_EQ(DealInfoText({5, std::nullopt, QStringLiteral("<b>x</b>.pup"), 0, {}}),
              "Level 5, a board loaded from <b>x</b>.pup\nMoves: 0\nShortest solution: not known");
}

class DealInfoBoxTest : public ComfortTest {
protected:
    QMessageBox *OpenBox()
    {
        Key(QKeySequence(Qt::CTRL | Qt::Key_I));
        return messages.Opened.empty() ? nullptr : messages.Opened.back().data();
    }
};

// The box opens at once, before the proof, and its text follows the search
// in place; the player is not kept from the game meanwhile.
TEST_F(DealInfoBoxTest, TheOpenBoxShowsTheParOnceItIsProven)
{
    StartAt(14, 2); // a fifth of a second or more to prove
    QMessageBox *box = OpenBox();
    ASSERT_NE(box, nullptr);
    const QString opened = box->text();
    EXPECT_EQ(opened.section('\n', 0, 0), "Level 14, deal 2");
    EXPECT_TRUE(window->isActiveWindow());

    ASSERT_TRUE(Ends(window->Par()));
    const QString proven = QStringLiteral("Level 14, deal 2\nMoves: 0\nShortest solution: %1 moves").arg(OptimalLength(14, 2));
    EXPECT_NE(opened, proven);
    EXPECT_EQ(box->text(), proven);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);

    // Ctrl+I again brings the same box up to date instead of a second one.
    OpenBox();
    EXPECT_EQ(messages.Opened.size(), 1u);
    box->accept();
    Settle();
    EXPECT_TRUE(window->isActiveWindow());
}

// The par is the deal's: moves, undo and restart leave it alone; a new
// level starts the next deal's; Quit stops a search under way at once.
TEST_F(DealInfoBoxTest, TheParFollowsTheDealAndQuitStopsIt)
{
    StartAt(7, 1);
    ASSERT_TRUE(Ends(window->Par()));
    const std::vector<Jump> solution = SolutionOf(7, 1);
    PressJump(solution[0]);
    Key(UndoKey);
    PressJump(solution[0]);
    Key(RestartKey);
    EXPECT_FALSE(window->Par().Running());
    EXPECT_EQ(window->Par().ProvenLength(), OptimalLength(7, 1));

    StartAt(16, 3);
    EXPECT_TRUE(window->Par().Running());
    Key(QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(window->Par().Known().Now, ParKnowledge::Stage::NotKnown);
    EXPECT_TRUE(Ends(window->Par(), 10000));
}

// A level solved once its par is proven keeps the par beside the result.
TEST_F(DealInfoBoxTest, ASolveAfterTheProofRecordsThePar)
{
    const RecordsFolder records;
    StartAt(5, 3);
    ASSERT_TRUE(Ends(window->Par()));
    for (const Jump &jump : SolutionOf(5, 3))
        PressJump(jump);
    ASSERT_TRUE(window->Solved().isVisible());
    const LevelRecord level = RecordsStore(records.File()).Read().Level(5);
    EXPECT_EQ(level.Solved, 1);
    EXPECT_EQ(level.Shortest, OptimalLength(5, 3));
}

// A load cancels the dealt board's search at once and works out the par of
// the board loaded, which the box tells under the file's name.
TEST_F(DealInfoBoxTest, ALoadedBoardGetsItsOwnPar)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quick.pup"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(BoardFileText(solver::DealtBoard(16, 0))));
    file.close();

    StartAt(16, 5); // seconds to prove
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Par().Known().Lower > 0; }, 60000));
    window->LoadGameFile(path);
    EXPECT_EQ(window->Par().Known().Now, ParKnowledge::Stage::Searching);
    EXPECT_EQ(window->Par().Known().Lower, 0);
    ASSERT_TRUE(Ends(window->Par()));
    EXPECT_EQ(window->Par().ProvenLength(), OptimalLength(16, 0));
    QMessageBox *box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Level 16, a board loaded from quick.pup\nMoves: 0\nShortest solution: %1 moves")
                               .arg(OptimalLength(16, 0)));
}

} // namespace
} // namespace talvo
