// The command line: what each form asks for, and a message for each mistake.
#include "solver/CommandLine.h"

#include <gtest/gtest.h>

namespace talvo::solver {
namespace {

TEST(CommandLineTest, ReadsSeedAndBoardRequests)
{
    const ParsedCommandLine seed = ParseCommandLine({"16", "--seed", "4294967295", "--optimal", "--json"});
    ASSERT_TRUE(seed.Request.has_value()) << seed.Error;
    EXPECT_EQ(seed.Request->Level, 16);
    EXPECT_EQ(seed.Request->Seed, 4294967295U);
    EXPECT_TRUE(seed.Request->Optimal);
    EXPECT_TRUE(seed.Request->Json);
    EXPECT_EQ(seed.Request->Threads, 1);
    const ParsedCommandLine shared = ParseCommandLine({"16", "--seed", "1", "--threads", "256", "--optimal"});
    ASSERT_TRUE(shared.Request.has_value()) << shared.Error;
    EXPECT_EQ(shared.Request->Threads, 256);

    const ParsedCommandLine board =
        ParseCommandLine({"--board", "a.pup", "3", "--time-limit", "2.5", "--memory-limit", "100"});
    ASSERT_TRUE(board.Request.has_value()) << board.Error;
    EXPECT_EQ(board.Request->Level, 3);
    EXPECT_FALSE(board.Request->Seed.has_value());
    EXPECT_EQ(board.Request->BoardPath, "a.pup");
    EXPECT_FALSE(board.Request->Optimal);
    EXPECT_DOUBLE_EQ(board.Request->TimeLimitSeconds, 2.5);
    EXPECT_EQ(board.Request->MemoryLimitMegabytes, 100U);

    EXPECT_EQ(ParseCommandLine({"--help"}).Do, ParsedCommandLine::Action::ShowHelp);
    EXPECT_EQ(ParseCommandLine({"5", "-v"}).Do, ParsedCommandLine::Action::ShowVersion);
    EXPECT_EQ(ParseCommandLine({"--version"}).Do, ParsedCommandLine::Action::ShowVersion);
}

// The game's grammar: "--name=value" as well as "--name value", and "--"
// ending the options, so a level after it is a level whatever it looks like.
TEST(CommandLineTest, TakesValuesAfterAnEqualsSignAndEndsOptionsAtTwoDashes)
{
    const ParsedCommandLine joined =
        ParseCommandLine({"--seed=7", "--weight=3", "--time-limit=1.5", "--", "12"});
    ASSERT_TRUE(joined.Request.has_value()) << joined.Error;
    EXPECT_EQ(joined.Request->Level, 12);
    EXPECT_EQ(joined.Request->Seed, 7U);
    EXPECT_EQ(joined.Request->Weight, 3);
    EXPECT_DOUBLE_EQ(joined.Request->TimeLimitSeconds, 1.5);

    // After "--" a word with dashes is taken as a level.
    const ParsedCommandLine ended = ParseCommandLine({"5", "--seed", "1", "--", "--json"});
    EXPECT_EQ(ended.Error, "only one level may be given, found --json");
    const ParsedCommandLine board = ParseCommandLine({"--board=a=b.pup", "3"});
    ASSERT_TRUE(board.Request.has_value()) << board.Error;
    EXPECT_EQ(board.Request->BoardPath, "a=b.pup");
}

TEST(CommandLineTest, RefusesMistakesWithAMessage)
{
    // The first rows lack a level or a source for the board, or name two sources at once. The
    // others have a missing, malformed or out-of-range value, a second level, or an unknown
    // option. 4294967296 is 2^32 and would wrap to 0 in 32 bits, and "12x" starts with a valid
    // number. "nan" is a trap for range checks: every ordered comparison with it is false, so a
    // test for "<= 0" alone would let it pass.
    const std::vector<std::vector<std::string>> bad{
        {},
        {"--seed", "1"},
        {"5"},
        {"5", "--seed", "1", "--board", "a.pup"},
        {"5", "--seed"},
        {"5", "--seed", "-1"},
        {"5", "--seed", "4294967296"},
        {"5", "--seed", "12x"},
        {"five", "--seed", "1"},
        {"5", "6", "--seed", "1"},
        {"5", "--seed", "1", "--fast"},
        {"5", "--board", ""},
        {"5", "--seed", "1", "--time-limit", "0"},
        {"5", "--seed", "1", "--time-limit", "nan"},
        {"5", "--seed", "1", "--memory-limit", "0"},
    };
    for (const auto &args : bad) {
        const ParsedCommandLine parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.Request.has_value()) << ::testing::PrintToString(args);
        // A refusal without a message would leave the user with no reason, so both halves are
        // checked.
        EXPECT_FALSE(parsed.Error.empty()) << ::testing::PrintToString(args);
    }
}

TEST(CommandLineTest, NamesTheMistake)
{
    const struct {
        std::vector<std::string> Args;
        std::string Error;
    } cases[] = {
        // A negative level is a level, not an option.
        // The game's own words for a level or a seed.
        {{"-1", "--seed", "1"}, "the level must be a whole number from 1 to 16, not \"-1\""},
        {{"0", "--seed", "1"}, "the level must be a whole number from 1 to 16, not \"0\""},
        {{"17", "--seed", "1"}, "the level must be a whole number from 1 to 16, not \"17\""},
        {{"five", "--seed", "1"}, "the level must be a whole number from 1 to 16, not \"five\""},
        {{"5", "--seed", "+1"}, "the seed must be a whole number from 0 to 4294967295, not \"+1\""},
        {{"5", "--seed="}, "the seed must be a whole number from 0 to 4294967295, not \"\""},
        {{"5", "--seed"}, "--seed needs a value"},
        {{"5", "--seed", "1", "--optimal=yes"}, "--optimal takes no value"},
        {{"5", "--seed", "1", "--fast=1"}, "unknown option --fast"},
        {{"5", "--seed=1", "--seed", "2"}, "--seed may be given only once"},
        {{"5", "--seed", "1", "--weight", "+3"}, "--weight needs a whole number from 1 to 20"},
        {{"5", "-x", "--seed", "1"}, "unknown option -x"},
        {{"5", "-", "--seed", "1"}, "unknown option -"},
        // The second of two would silently win.
        {{"5", "--seed", "1", "--seed", "2"}, "--seed may be given only once"},
        {{"5", "--board", "a.pup", "--board", "a.pup"}, "--board may be given only once"},
        {{"5", "--seed", "1", "--weight", "2", "--weight", "3"}, "--weight may be given only once"},
        {{"5", "--seed", "1", "--json", "--json"}, "--json may be given only once"},
        // Only the optimal search is shared among threads.
        {{"5", "--seed", "1", "--threads", "2"}, "--threads works with --optimal only"},
        {{"5", "--seed", "1", "--optimal", "--threads", "0"}, "--threads needs a whole number from 1 to 256"},
        {{"5", "--seed", "1", "--optimal", "--threads", "257"}, "--threads needs a whole number from 1 to 256"},
        {{"5", "--seed", "1", "--optimal", "--threads"}, "--threads needs a whole number from 1 to 256"},
    };
    for (const auto &c : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(c.Args);
        EXPECT_FALSE(parsed.Request.has_value()) << ::testing::PrintToString(c.Args);
        EXPECT_EQ(parsed.Error, c.Error) << ::testing::PrintToString(c.Args);
    }
}

} // namespace
} // namespace talvo::solver
