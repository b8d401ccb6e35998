// talvo-solve: solves one deal of a level from a seed or a board file.
#include "game/Levels.h"
#include "prover/Prove.h"
#include "solver/BoardInput.h"
#include "solver/CommandLine.h"
#include "solver/Problem.h"
#include "solver/Replay.h"
#include "solver/Report.h"
#include "solver/Solver.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace talvo::solver;

constexpr int ExitSolved = 0;
constexpr int ExitBadInput = 1;
constexpr int ExitGaveUp = 2;
constexpr int ExitNoSolution = 3;
constexpr int ExitInternal = 4;

int Fail(const std::string &message, int status)
{
    std::fprintf(stderr, "talvo-solve: %s\n", message.c_str());
    return status;
}

SolveResult Search(const SolveRequest &request, const PackedState &start)
{
    SearchLimits limits;
    limits.TimeLimitSeconds = request.TimeLimitSeconds;
    limits.MemoryLimitBytes = request.MemoryLimitMegabytes << 20;
    const talvo::SolvedRule rule = talvo::SolvedRuleOf(request.Level);
    if (request.Optimal)
        return Prove(rule.RunLength, rule.ColourCount, start, ProveOptions{limits, request.Threads});
    return Solver(rule.RunLength, rule.ColourCount).Solve(start, SolveOptions{limits, request.Weight});
}

int Run(const SolveRequest &request)
{
    Problem problem{request.Level, {}};
    if (request.Level < 1 || request.Level > talvo::LevelCount)
        return Fail(English(*ProblemError(problem)), ExitBadInput);
    if (request.Seed) {
        problem.Cubes = DealtBoard(request.Level, *request.Seed);
    } else {
        const BoardLoad load = LoadBoard(request.BoardPath);
        if (!load.Cubes)
            return Fail(load.Error, ExitBadInput);
        problem.Cubes = *load.Cubes;
    }
    if (const auto error = ProblemError(problem))
        return Fail(English(*error), ExitBadInput);

    // The search never counts its start as solved (a game tests the rule
    // only after a move), but a board that meets it needs no move.
    const SolveResult result = AlreadySolved(problem) ? SolveResult{SolveStatus::Solved, {}, true}
                                                      : Search(request, PackBoard(problem.Cubes));

    if (result.Status == SolveStatus::Solved) {
        if (const auto error = ReplayError(request.Level, problem.Cubes, result.Moves))
            return Fail("internal error, the solution found does not replay: " + *error, ExitInternal);
    }
    const ReportInput report{request.Level, request.Optimal, result};
    const std::string text = request.Json ? JsonReport(report) : TextReport(report);
    std::fputs(text.c_str(), stdout);
    switch (result.Status) {
    case SolveStatus::Solved:
        return ExitSolved;
    case SolveStatus::NoSolution:
        return ExitNoSolution;
    default:
        return ExitGaveUp;
    }
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (parsed.Do == ParsedCommandLine::Action::ShowHelp) {
        std::fputs(UsageText().c_str(), stdout);
        return ExitSolved;
    }
    if (parsed.Do == ParsedCommandLine::Action::ShowVersion) {
        std::fputs(VersionText().c_str(), stdout);
        return ExitSolved;
    }
    if (!parsed.Request) {
        std::fprintf(stderr, "talvo-solve: %s\n\n%s", parsed.Error.c_str(), UsageText().c_str());
        return ExitBadInput;
    }
    return Run(*parsed.Request);
}
