// The solver's benchmark: every level, seeds 0..N-1, fast and optimal mode,
// each deal under a time and memory cap; prints the per-level table that
// bench/README.md records. By default one deal runs at a time, on one thread,
// so that each search has a core and the caches to itself, as the targets
// are stated; --threads runs several deals at once for quicker comparisons,
// and --search-threads shares each optimal search among several threads.
#include "game/Levels.h"
#include "prover/Prove.h"
#include "solver/Problem.h"
#include "solver/Replay.h"
#include "solver/Solver.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace talvo;
using namespace talvo::solver;

struct Settings {
    int FirstLevel = 1;
    int LastLevel = LevelCount;
    int Seeds = 200;
    double TimeLimit = 10;
    // When set, a deal also stops after this many expansions, the same
    // point on every machine.
    int ExpansionLimit = 0;
    std::size_t MemoryLimitMegabytes = 4096;
    int Threads = 1; // deals solved at once
    int SearchThreads = 1; // optimal mode: threads sharing each deal's search
    // Taken from SolveOptions, so a run without --weight measures the solver at its own default.
    int Weight = SolveOptions{}.Weight;
    int FirstSeed = 0;
    bool Fast = true;
    bool Optimal = true;
    bool ListDeals = false; // one line per deal after each table
};

// What is kept of one deal. Replayed stays false for an unsolved deal, so it means a failure only
// together with Solved.
struct Outcome {
    bool Solved = false;
    bool Proven = false;
    bool Replayed = false;
    int Length = 0;
    double Seconds = 0;
    std::uint64_t Expanded = 0;
};

// Takes its own copy because it sorts. For an even count it returns the upper of the two middle
// values: 1, 2, 3, 4 gives 3. An empty list gives zero, which the table shows when no deal of a
// level counts as good.
template <typename T>
T Median(std::vector<T> values)
{
    if (values.empty())
        return T{};
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename T>
T Largest(const std::vector<T> &values)
{
    return values.empty() ? T{} : *std::max_element(values.begin(), values.end());
}

Outcome RunDeal(int level, int seed, const Settings &settings, bool optimal)
{
    Problem problem{level, DealtBoard(level, static_cast<std::uint32_t>(seed))};
    const SolvedRule rule = SolvedRuleOf(level);
    SearchLimits limits;
    limits.TimeLimitSeconds = settings.TimeLimit;
    limits.ExpansionLimit = static_cast<std::uint64_t>(settings.ExpansionLimit);
    limits.MemoryLimitBytes = settings.MemoryLimitMegabytes << 20;
    const PackedState start = PackBoard(problem.Cubes);
    const SolveResult result =
        optimal ? Prove(rule.RunLength, rule.ColourCount, start, ProveOptions{limits, settings.SearchThreads})
                : Solver(rule.RunLength, rule.ColourCount).Solve(start, SolveOptions{limits, settings.Weight});
    Outcome outcome;
    outcome.Solved = result.Status == SolveStatus::Solved;
    outcome.Proven = result.Proven;
    outcome.Replayed = outcome.Solved && !ReplayError(level, problem.Cubes, result.Moves);
    outcome.Length = static_cast<int>(result.Moves.size());
    outcome.Seconds = result.Seconds;
    outcome.Expanded = result.Expanded;
    return outcome;
}

// One line per deal, for comparing two versions of the solver deal by deal.
void ListDeals(const Settings &settings, const std::vector<Outcome> &outcomes)
{
    std::printf("\nlevel seed solved proven length seconds states\n");
    for (int level = settings.FirstLevel; level <= settings.LastLevel; ++level) {
        for (int seed = 0; seed < settings.Seeds; ++seed) {
            // Results lie level by level, then by seed counted from 0. FirstSeed is added only for
            // printing and dealing, never for the index.
            const Outcome &o =
                outcomes[static_cast<std::size_t>((level - settings.FirstLevel) * settings.Seeds + seed)];
            std::printf("%d %d %d %d %d %.3f %llu\n", level, settings.FirstSeed + seed, o.Solved ? 1 : 0,
                        o.Proven ? 1 : 0, o.Length, o.Seconds, static_cast<unsigned long long>(o.Expanded));
        }
    }
}

void RunMode(const Settings &settings, bool optimal)
{
    const int levels = settings.LastLevel - settings.FirstLevel + 1;
    std::vector<Outcome> outcomes(static_cast<std::size_t>(levels * settings.Seeds));
    std::atomic<std::size_t> next{0};
    // The slowest levels first, so no thread is left with them at the end.
    const auto work = [&] {
        for (std::size_t i = next++; i < outcomes.size(); i = next++) {
            const int level = settings.LastLevel - static_cast<int>(i) / settings.Seeds;
            const int seed = static_cast<int>(i) % settings.Seeds;
            outcomes[static_cast<std::size_t>((level - settings.FirstLevel) * settings.Seeds + seed)] =
                RunDeal(level, settings.FirstSeed + seed, settings, optimal);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < settings.Threads; ++t)
        threads.emplace_back(work);
    for (std::thread &thread : threads)
        thread.join();

    const std::string expansions =
        settings.ExpansionLimit > 0 ? " and " + std::to_string(settings.ExpansionLimit) + " expansions" : "";
    std::printf("\n%s mode, seeds %d..%d, cap %.0f s%s and %zu MB per deal, %d thread%s per search, %d deal%s at "
                "once\n\n",
                optimal ? "Optimal" : "Fast", settings.FirstSeed, settings.FirstSeed + settings.Seeds - 1,
                settings.TimeLimit, expansions.c_str(), settings.MemoryLimitMegabytes,
                optimal ? settings.SearchThreads : 1,
                optimal && settings.SearchThreads > 1 ? "s" : "", settings.Threads, settings.Threads > 1 ? "s" : "");
    std::printf("| Level | %s | Median length | Max length | Median time (s) | Max time (s) | "
                "Median states | Max states | States per s |\n",
                optimal ? "Proven shortest" : "Solved");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (int level = settings.FirstLevel; level <= settings.LastLevel; ++level) {
        std::vector<int> lengths;
        std::vector<double> seconds;
        std::vector<std::uint64_t> expanded;
        int good = 0;
        int broken = 0;
        double allSeconds = 0;
        double allExpanded = 0;
        for (int seed = 0; seed < settings.Seeds; ++seed) {
            const Outcome &o =
                outcomes[static_cast<std::size_t>((level - settings.FirstLevel) * settings.Seeds + seed)];
            seconds.push_back(o.Seconds);
            expanded.push_back(o.Expanded);
            allSeconds += o.Seconds;
            allExpanded += static_cast<double>(o.Expanded);
            if (o.Solved && !o.Replayed)
                ++broken;
            if (!o.Solved || (optimal && !o.Proven))
                continue;
            ++good;
            lengths.push_back(o.Length);
        }
        std::printf("| %d | %.1f %% | %d | %d | %.3f | %.3f | %llu | %llu | %.0f |%s\n", level,
                    100.0 * good / settings.Seeds, Median(lengths), Largest(lengths), Median(seconds),
                    Largest(seconds), static_cast<unsigned long long>(Median(expanded)),
                    static_cast<unsigned long long>(Largest(expanded)),
                    allSeconds > 0 ? allExpanded / allSeconds : 0.0, broken ? " REPLAY FAILED" : "");
        std::fflush(stdout);
    }
    if (settings.ListDeals)
        ListDeals(settings, outcomes);
}

// Accepts the text only if the number uses all of it: "12x" stops early and fails, as do an empty
// string and a value too large for int. A minus sign is accepted, so callers check the range.
bool ParseInt(const char *text, int &value)
{
    const char *end = text + std::strlen(text);
    const auto [at, error] = std::from_chars(text, end, value);
    return error == std::errc{} && at == end;
}

} // namespace

int main(int argc, char **argv)
{
    Settings settings;
    const auto usage = [] {
        std::fprintf(stderr, "Usage: bench_solver [--mode fast|optimal|both] [--level L] [--seeds N]\n"
                             "       [--time-limit S] [--memory-limit MB] [--threads T] [--weight W]\n"
                             "       [--first-seed F] [--search-threads T] [--expansion-limit N] [--list]\n");
        return 1;
    };
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--list") {
            settings.ListDeals = true;
            --i;
            continue;
        }
        if (i + 1 >= argc)
            return usage();
        int value = 0;
        if (name == "--mode") {
            const std::string mode = argv[i + 1];
            settings.Fast = mode != "optimal";
            settings.Optimal = mode != "fast";
            continue;
        }
        if (name == "--first-seed") {
            if (!ParseInt(argv[i + 1], value) || value < 0) {
                std::fprintf(stderr, "bench_solver: --first-seed needs a whole number\n");
                return 1;
            }
            settings.FirstSeed = value;
            continue;
        }
        if (!ParseInt(argv[i + 1], value) || value < 1) {
            std::fprintf(stderr, "bench_solver: %s needs a whole number above 0\n", name.c_str());
            return 1;
        }
        if (name == "--level") {
            settings.FirstLevel = settings.LastLevel = std::min(value, LevelCount);
        } else if (name == "--seeds") {
            settings.Seeds = value;
        } else if (name == "--time-limit") {
            settings.TimeLimit = value;
        } else if (name == "--expansion-limit") {
            settings.ExpansionLimit = value;
        } else if (name == "--memory-limit") {
            settings.MemoryLimitMegabytes = static_cast<std::size_t>(value);
        } else if (name == "--threads") {
            settings.Threads = value;
        } else if (name == "--search-threads") {
            settings.SearchThreads = value;
        } else if (name == "--weight") {
            settings.Weight = value;
        } else {
            return usage();
        }
    }
    if (settings.ExpansionLimit > 0 && settings.SearchThreads > 1) {
        std::fprintf(stderr, "bench_solver: --expansion-limit holds for searches on one thread only\n");
        return 1;
    }
    if (settings.Fast)
        RunMode(settings, false);
    if (settings.Optimal)
        RunMode(settings, true);
    return 0;
}
