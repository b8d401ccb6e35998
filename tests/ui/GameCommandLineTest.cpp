// The game's command line as a table of argument lists, and the deal that
// --level N --seed S shows: the one talvo-solve solves for N --seed S.
#include "ComfortFixture.h"

#include "ui/GameCommandLine.h"

namespace talvo {
namespace {

using Action = CommandLineRequest::Action;

TEST(GameCommandLine, ReadsGoodArgumentListsAndRefusesBadOnesWithAReason)
{
    struct Case {
        QStringList arguments;
        Action action;
        int level;
        std::optional<std::uint32_t> seed;
        QString file;
        const char *text; // a part of the help, the version or the message
        bool marks = false;
        bool continues = false;
    };
    const Case cases[] = {
        {{}, Action::Play, 1, std::nullopt, {}, ""},
        {{"--level", "3"}, Action::Play, 3, std::nullopt, {}, ""},
        {{"--level=16", "--seed", "43821"}, Action::Play, 16, 43821u, {}, ""},
        {{"--seed", "0", "board.pup"}, Action::Play, 1, 0u, "board.pup", ""},
        {{"--seed", "4294967295"}, Action::Play, 1, 4294967295u, {}, ""},
        {{"--", "--level"}, Action::Play, 1, std::nullopt, "--level", ""},
        {{"--continue", "--seed", "5"}, Action::Play, 1, 5u, {}, "", false, true},
        {{"--continue", "--level", "3"}, Action::Refuse, 1, std::nullopt, {}, "give --level or --continue, not both"},
        {{"--help"}, Action::ShowHelp, 1, std::nullopt, {}, "--level <N>"},
        {{"-h", "--level", "0"}, Action::ShowHelp, 1, std::nullopt, {}, "[FILE]"},
        {{"--help"}, Action::ShowHelp, 1, std::nullopt, {}, "Ctrl+M colour marks"},
        {{"--help"}, Action::ShowHelp, 1, std::nullopt, {}, "  --marks "},
        {{"--version"}, Action::ShowVersion, 1, std::nullopt, {}, "talvo " TALVO_VERSION "\n"},
        {{"--level", "0"}, Action::Refuse, 1, std::nullopt, {}, "level must be a whole number from 1 to 16, not \"0\""},
        {{"--level", "17"}, Action::Refuse, 1, std::nullopt, {}, "not \"17\""},
        {{"--level", "x"}, Action::Refuse, 1, std::nullopt, {}, "not \"x\""},
        {{"--seed", "x"}, Action::Refuse, 1, std::nullopt, {}, "seed must be a whole number from 0 to 4294967295, not \"x\""},
        {{"--seed", "-1"}, Action::Refuse, 1, std::nullopt, {}, "not \"-1\""},
        {{"--seed", "4294967296"}, Action::Refuse, 1, std::nullopt, {}, "not \"4294967296\""},
        {{"--colour", "red"}, Action::Refuse, 1, std::nullopt, {}, "Unknown option 'colour'"},
        {{"--level"}, Action::Refuse, 1, std::nullopt, {}, "Missing value after '--level'"},
        {{"--level", "2", "--level", "3"}, Action::Refuse, 1, std::nullopt, {}, "--level is given more than once"},
        {{"a.pup", "b.pup"}, Action::Refuse, 1, std::nullopt, {}, "one board file at most"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLineRequest request = ReadCommandLine(QStringList{"talvo"} + c.arguments);
        EXPECT_EQ(request.Do, c.action);
        EXPECT_TRUE(request.Text.contains(QString::fromUtf8(c.text))) << request.Text.toStdString();
        if (c.action == Action::Refuse) {
            EXPECT_TRUE(request.Text.startsWith("talvo: ")) << request.Text.toStdString();
        }
        if (c.action != Action::Play)
            continue;
        EXPECT_EQ(request.Options.Level, c.level);
        EXPECT_EQ(request.Options.Seed, c.seed);
        EXPECT_EQ(request.BoardPath, c.file);
        EXPECT_EQ(request.Options.Marks, c.marks);
        EXPECT_EQ(request.Options.Continue, c.continues);
    }
}

// Level N, deal S on the screen is the deal the solver solves for N and S:
// pressing the solver's moves reaches the Solved window.
TEST_F(ComfortTest, LevelAndSeedShowTheDealTheSolverSolves)
{
    for (const auto &[level, seed] : {std::pair{1, 7u}, {4, 43821u}, {9, 4294967295u}, {16, 5u}}) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", seed " << seed);
        const CommandLineRequest request = ReadCommandLine(
            {"talvo", "--level", QString::number(level), "--seed", QString::number(seed)});
        ASSERT_EQ(request.Do, Action::Play);
        window = std::make_unique<frmTalvo>(platform, messages, request.Options);
        Settle();
        EXPECT_EQ(window->game().LevelNo, level);
        ASSERT_EQ(window->game().cubea, solver::DealtBoard(level, seed));
        EXPECT_TRUE(ShowsBoard(Picture(), window->game().cubea));
        const std::vector<Jump> moves = SolutionOf(level, seed);
        ASSERT_FALSE(moves.empty());
        for (const Jump &move : moves)
            PressJump(move);
        EXPECT_TRUE(window->Solved().isVisible());
    }
}

// A board file named on the command line goes onto the level started; one
// that cannot be read leaves the deal and says why.
TEST_F(ComfortTest, ABoardFileLoadsOverTheLevelStartedOrSaysWhyNot)
{
    StartAt(6, 21);
    const Board deal = window->game().cubea;
    window->LoadGameFile(QStringLiteral("/nonexistent/board.pup"));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Icon, QMessageBox::Warning);
    EXPECT_EQ(window->game().cubea, deal);
    EXPECT_EQ(window->game().LevelNo, 6);
    EXPECT_TRUE(ShowsBoard(Picture(), deal));
}

} // namespace
} // namespace talvo
