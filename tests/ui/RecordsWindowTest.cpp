// The records in the real main window: what a solve writes and when, what
// --continue starts, and the Levels window on Ctrl+L.
#include "ComfortFixture.h"
#include "RecordsCases.h"
#include "RecordsFolder.h"

#include "ui/frmLevels.h"

#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace talvo {
namespace {

// Runs a check at the moment a window is shown.
class OnShow final : public QObject {
public:
    OnShow(QObject *watched, std::function<void()> check)
        : QObject(watched)
        , m_check(std::move(check))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_check();
        return false;
    }

private:
    std::function<void()> m_check;
};

class RecordsWindowTest : public ComfortTest {
protected:
    void StartContinuing()
    {
        StartOptions options;
        options.Continue = true;
        window = std::make_unique<frmTalvo>(platform, messages, options);
        Settle();
    }

    Records Read() const { return RecordsStore(records.File()).Read(); }

    frmLevels *OpenLevels()
    {
        Key(QKeySequence(Qt::CTRL | Qt::Key_L));
        auto *levels = window->findChild<frmLevels *>();
        return levels && levels->isVisible() ? levels : nullptr;
    }

    RecordsFolder records; // made before SetUp starts the window
};

TEST_F(RecordsWindowTest, ASolveIsWrittenBeforeTheSolvedWindowShowsAndNothingElseWrites)
{
    // The fixture's window started with no records file: it wrote nothing.
    window->quitx->trigger();
    EXPECT_FALSE(QFileInfo::exists(records.Folder())) << "start-up or Quit wrote the records";

    StartAt(1, 500);
    std::optional<Records> whenShown;
    new OnShow(&window->Solved(), [&] { whenShown = Read(); });
    SolveLevelOne();
    ASSERT_TRUE(window->Solved().isVisible());
    ASSERT_TRUE(whenShown);
    EXPECT_EQ(whenShown->Level(1).Solved, 1);
    EXPECT_EQ(whenShown->Level(1).FewestMoves, 1);
    EXPECT_EQ(whenShown->Level(1).BestDeal, 500u);
    EXPECT_EQ(whenShown->HighestSolved, 1);
}

// The result kept is the count of moves on the board at the solving move:
// a move taken back and made again counts once.
TEST_F(RecordsWindowTest, TheResultKeptIsTheMoveCountAtTheSolvingMove)
{
    constexpr std::uint32_t Seed = 11;
    StartAt(6, Seed);
    const std::vector<Jump> moves = SolutionOf(6, Seed);
    ASSERT_GE(moves.size(), 2u);
    PressJump(moves[0]);
    Key(UndoKey);
    EXPECT_EQ(window->game().Moves(), 0);
    Key(RedoKey);
    for (std::size_t i = 1; i < moves.size(); ++i)
        PressJump(moves[i]);
    ASSERT_TRUE(window->Solved().isVisible());
    EXPECT_EQ(window->game().Moves(), static_cast<int>(moves.size()));
    const LevelRecord level = Read().Level(6);
    EXPECT_EQ(level.Solved, 1);
    EXPECT_EQ(level.FewestMoves, static_cast<int>(moves.size()));
    EXPECT_EQ(level.BestDeal, Seed);
}

TEST_F(RecordsWindowTest, ContinueStartsAfterTheHighestLevelSolved)
{
    const struct {
        const char *file; // none: no records file
        int level;
    } cases[] = {
        {nullptr, 1},
        {R"({"levels": {}})", 1},
        {R"({"highest-solved": 3})", 4},
        {R"({"highest-solved": 15})", 16},
        {R"({"highest-solved": 16})", 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        RecordsFolder folder;
        if (c.file)
            folder.Write(c.file);
        StartContinuing();
        EXPECT_EQ(window->game().LevelNo, c.level);
        EXPECT_TRUE(SameShape(window->game().cubea, LayoutBoard(c.level)));
        EXPECT_EQ(folder.Contents(), QByteArray(c.file ? c.file : ""));
    }
}

// However the file is broken, the game starts, keeps the file aside and
// writes a fresh one on the next solve.
TEST_F(RecordsWindowTest, ABadRecordsFileNeverHoldsUpTheStart)
{
    for (const BadRecordsFile &bad : BadRecordsFiles()) {
        SCOPED_TRACE(bad.What);
        RecordsFolder folder;
        if (!bad.Make(folder.File()))
            continue; // as root every file can be read
        StartContinuing();
        EXPECT_EQ(window->game().LevelNo, 1);
        EXPECT_TRUE(ShowsBoard(Picture(), window->game().cubea));
        EXPECT_TRUE(bad.IsIntact(folder.File() + QStringLiteral(".unreadable")));
        SolveLevelOne();
        EXPECT_EQ(RecordsStore(folder.File()).Read().Level(1).Solved, 1);
    }
}

TEST(LevelRecordText, SaysHowOftenAndHowWell)
{
    const struct {
        LevelRecord record;
        const char *text;
    } cases[] = {
        {{}, "Level 4: not solved yet"},
        {{1, 1, 3u, {}}, "Level 4: solved once, 1 move"},
        {{2, 34, 3u, 30}, "Level 4: solved 2 times, 34 moves (shortest 30)"},
        {{3, {}, {}, {}}, "Level 4: solved 3 times"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LevelRecordText(4, c.record), QString::fromUtf8(c.text));
}

TEST_F(RecordsWindowTest, LevelsWindowOpensOnTheCurrentLevelWithTheRecords)
{
    records.Write(R"({"highest-solved": 3, "levels": {"3": {"solved": 2, "fewest-moves": 34,
                      "best-deal": 9, "shortest": 30}}})");
    StartAt(7, 100);
    frmLevels *levels = OpenLevels();
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->windowTitle(), "Levels");
    EXPECT_EQ(levels->List()->accessibleName(), "Levels");
    ASSERT_EQ(levels->List()->count(), LevelCount);
    EXPECT_EQ(levels->List()->currentRow(), 6);
    EXPECT_TRUE(levels->List()->hasFocus());
    EXPECT_EQ(levels->List()->item(2)->text(), "Level 3: solved 2 times, 34 moves (shortest 30)");
    EXPECT_EQ(levels->List()->item(6)->text(), "Level 7: not solved yet");
}

// Enter, the Play button and a double click each start the chosen level as
// the level advance does; Escape and closing the window change nothing.
TEST_F(RecordsWindowTest, ChoosingALevelStartsItWithTheNextDeal)
{
    using Way = std::function<void(frmLevels &)>;
    const auto row = [](frmLevels &levels) { return levels.List()->item(levels.List()->currentRow()); };
    const struct {
        const char *what;
        Way choose;
        bool starts;
    } cases[] = {
        {"Enter", [](frmLevels &l) { QTest::keyClick(l.List(), Qt::Key_Return); }, true},
        {"Play",
         [](frmLevels &l) { QTest::mouseClick(l.findChild<QPushButton *>("cmdPlay"), Qt::LeftButton); },
         true},
        {"a double click",
         [row](frmLevels &l) {
             const QRect cell = l.List()->visualItemRect(row(l));
             // The window system's order: a click, then the second press as a double click.
             QTest::mouseClick(l.List()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
             QTest::mouseDClick(l.List()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
         },
         true},
        {"Escape", [](frmLevels &l) { QTest::keyClick(l.List(), Qt::Key_Escape); }, false},
        {"closing", [](frmLevels &l) { l.close(); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        StartAt(1, 100);
        frmLevels *levels = OpenLevels();
        ASSERT_TRUE(levels);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(levels->List(), Qt::Key_Down);
        const Board before = window->game().cubea;
        c.choose(*levels);
        Settle();
        EXPECT_FALSE(window->findChild<frmLevels *>()) << "the window is still there";
        EXPECT_TRUE(window->isActiveWindow());
        const Game &game = window->game();
        EXPECT_EQ(game.LevelNo, c.starts ? 5 : 1);
        EXPECT_EQ(game.DealNo, c.starts ? 101u : 100u);
        EXPECT_EQ(game.Moves(), 0);
        if (c.starts)
            EXPECT_TRUE(SameShape(game.cubea, LayoutBoard(5)));
        else
            EXPECT_EQ(game.cubea, before);
        EXPECT_TRUE(ShowsBoard(Picture(), game.cubea));
    }
}

} // namespace
} // namespace talvo
