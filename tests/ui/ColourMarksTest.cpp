// The colour marks on the real window: --marks starts with them, Ctrl+M
// turns them on and off changing nothing but the marks, and every way the
// board is painted keeps them while they are on.
#include "ComfortFixture.h"
#include "RecordsFolder.h"

#include "game/BoardFile.h"
#include "render/BoardPainter.h"
#include "surface/ImageCanvas.h"
#include "ui/frmHelp.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

namespace talvo {
namespace {

const QKeySequence MarksKey(Qt::CTRL | Qt::Key_M);

constexpr int Level = 5;
constexpr std::uint32_t Seed = 3;

// What a full redraw of the board with these marks makes of the picture: the
// picture itself when every cube shown was painted with them.
QImage Redrawn(QImage picture, const Board &board, ColourMarks marks)
{
    ImageCanvas canvas(picture);
    DrawBoard(canvas, board, Geometry{}, marks);
    return picture;
}

::testing::AssertionResult ShowsMarks(const QImage &picture, const Board &board, ColourMarks marks)
{
    if (picture != Redrawn(picture, board, marks))
        return ::testing::AssertionFailure() << "a cube is painted otherwise";
    if (picture == Redrawn(picture, board, marks == ColourMarks::On ? ColourMarks::Off : ColourMarks::On))
        return ::testing::AssertionFailure() << "the marks make no difference";
    return ::testing::AssertionSuccess();
}

class ColourMarksWindow : public ComfortTest {
protected:
    void StartMarked(int level, std::uint32_t seed)
    {
        StartOptions options{level, seed};
        options.Marks = true;
        window = std::make_unique<frmTalvo>(platform, messages, options);
        Settle();
    }
};

// Started without marks the window shows the board pixel for pixel as ever;
// --marks adds the marks and nothing else; Ctrl+M goes from either picture
// to the other exactly, on the surface and on the screen.
TEST_F(ColourMarksWindow, TheOptionStartsWithMarksAndCtrlMTogglesThem)
{
    StartAt(Level, Seed);
    const QImage plain = Picture();
    BoardSurface fresh;
    DrawBoard(fresh.canvas(), window->game().cubea, Geometry{});
    ASSERT_EQ(plain, fresh.image());

    StartMarked(Level, Seed);
    const QImage marked = Picture();
    const Board &board = window->game().cubea;
    EXPECT_TRUE(ShowsMarks(marked, board, ColourMarks::On));
    EXPECT_EQ(Redrawn(marked, board, ColourMarks::Off), plain);

    for (const QImage *want : {&plain, &marked, &plain}) {
        Key(MarksKey);
        EXPECT_EQ(Picture(), *want);
        EXPECT_EQ(OnScreen(), PictureInView());
    }
    EXPECT_EQ(window->game().cubea, solver::DealtBoard(Level, Seed));
}

// Moves, undo, redo, restart, a hint's blink, a loaded board and the next
// level all paint their cubes with the marks; Ctrl+M in the middle of a
// blink ends it first, so nothing of the hinted jump stays behind.
TEST_F(ColourMarksWindow, EveryRepaintKeepsTheMarks)
{
    StartMarked(Level, Seed);
    const std::vector<Jump> solution = SolutionOf(Level, Seed);
    ASSERT_GE(solution.size(), 3u);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("board.pup"));

    struct Step {
        const char *what;
        std::function<void()> run;
        ColourMarks marks;
    };
    const Step steps[] = {
        {"a move", [&] { PressJump(solution[0]); }, ColourMarks::On},
        {"a second move", [&] { PressJump(solution[1]); }, ColourMarks::On},
        {"undo", [&] { Key(UndoKey); }, ColourMarks::On},
        {"redo", [&] { Key(RedoKey); }, ColourMarks::On},
        {"restart", [&] { Key(RestartKey); }, ColourMarks::On},
        {"marks off during a blink",
         [&] {
             Key(HintKey);
             ASSERT_TRUE(WaitForHint());
             Key(MarksKey);
             EXPECT_TRUE(window->hints().Idle());
         },
         ColourMarks::Off},
        {"marks on again", [&] { Key(MarksKey); }, ColourMarks::On},
        {"a loaded board",
         [&] {
             Board board = window->game().cubea;
             ApplyJump(board, solution[0]);
             QFile out(file);
             ASSERT_TRUE(out.open(QIODevice::WriteOnly));
             out.write(QByteArray::fromStdString(BoardFileText(board)));
             out.close();
             window->LoadGameFile(file);
             Settle();
             ASSERT_EQ(window->game().cubea, board);
         },
         ColourMarks::On},
        {"the next level",
         [&] {
             for (auto move = solution.begin() + 1; move != solution.end(); ++move)
                 PressJump(*move);
             ASSERT_TRUE(window->Solved().isVisible());
             EXPECT_TRUE(ShowsMarks(Picture(), window->game().cubea, ColourMarks::On));
             QTest::mouseClick(window->Solved().Command1(), Qt::LeftButton);
             Settle();
             ASSERT_EQ(window->game().LevelNo, Level + 1);
         },
         ColourMarks::On},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_TRUE(ShowsMarks(Picture(), window->game().cubea, step.marks));
        EXPECT_EQ(OnScreen(), PictureInView());
    }
}

// Ctrl+M's choice is remembered beside the records: a start without
// --marks takes it, --marks turns the marks on whatever it is, and no start
// writes anything; only Ctrl+M does.
TEST_F(ColourMarksWindow, TheChoiceIsRememberedForTheNextStart)
{
    const struct {
        const char *what;
        const char *file; // the records file before the start; none: no file
        bool option;      // --marks
        ColourMarks shown;
    } cases[] = {
        {"no file", nullptr, false, ColourMarks::Off},
        {"no file, --marks", nullptr, true, ColourMarks::On},
        {"remembered on", R"({"preferences": {"colour-marks": true}})", false, ColourMarks::On},
        {"remembered off", R"({"preferences": {"colour-marks": false}})", false, ColourMarks::Off},
        {"remembered off, --marks", R"({"preferences": {"colour-marks": false}})", true, ColourMarks::On},
        {"records without the choice", R"({"highest-solved": 4})", false, ColourMarks::Off},
        {"a bad file", "garbage", false, ColourMarks::Off},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RecordsFolder records;
        if (c.file)
            records.Write(c.file);
        StartOptions options{Level, Seed};
        options.Marks = c.option;
        window = std::make_unique<frmTalvo>(platform, messages, options);
        Settle();
        EXPECT_TRUE(ShowsMarks(Picture(), window->game().cubea, c.shown));
        window->quitx->trigger();
        const bool bad = c.file && QByteArray(c.file) == "garbage";
        if (bad)
            EXPECT_FALSE(QFileInfo::exists(records.File())) << "the bad file was not set aside";
        else
            EXPECT_EQ(records.Contents(), QByteArray(c.file ? c.file : "")) << "a start wrote the records";
    }

    // Each Ctrl+M is remembered at once: the next start shows what it left.
    RecordsFolder records;
    records.Write(R"({"highest-solved": 4})");
    StartAt(Level, Seed);
    for (const ColourMarks left : {ColourMarks::On, ColourMarks::Off, ColourMarks::On}) {
        Key(MarksKey);
        StartAt(Level, Seed);
        EXPECT_TRUE(ShowsMarks(Picture(), window->game().cubea, left));
    }
    EXPECT_EQ(RecordsStore(records.File()).Read().HighestSolved, 4) << "the records were lost";
}

// The blink paints the hinted jump as a move would, marks and all, and
// afterwards puts back the marked picture.
TEST_F(ColourMarksWindow, AHintBlinksTheJumpWithItsMarks)
{
    StartMarked(Level, Seed);
    const QImage before = Picture();
    Key(HintKey);
    ASSERT_TRUE(WaitForHint());
    Board shown = window->game().cubea;
    ApplyJump(shown, *window->hints().Last());
    EXPECT_TRUE(ShowsMarks(Picture(), shown, ColourMarks::On));
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->hints().Idle(); }, 3000));
    EXPECT_EQ(Picture(), before);
}

// The help window opened while the marks are on shows them on its example
// cubes; opened with them off, its pictures are the plain ones.
TEST_F(ColourMarksWindow, HelpShowsTheMarksWhenOpenedWithThemOn)
{
    const frmHelp plain;
    const frmHelp marked(ColourMarks::On);
    ASSERT_NE(plain.picture(), marked.picture());
    StartMarked(Level, Seed);
    for (const QImage *want : {&marked.picture(), &plain.picture()}) {
        window->helpx->trigger();
        QPointer<frmHelp> help;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *shown = qobject_cast<frmHelp *>(widget); shown && shown->isVisible())
                help = shown;
        ASSERT_FALSE(help.isNull());
        EXPECT_EQ(help->picture(), *want);
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Key(MarksKey);
    }
}

} // namespace
} // namespace talvo
