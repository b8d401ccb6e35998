// Numbers are read whole or not at all: "3x", "" and out-of-range values are
// errors, never silently truncated.
#include "solver/CommandLine.h"

#include "game/Levels.h"

#include <charconv>
#include <cmath>
#include <set>

namespace talvo::solver {

namespace {

// Parses the text as one decimal number of type Number, or yields nothing. std::from_chars skips
// no blanks and takes no leading plus, and it takes a minus sign only for signed types, so "-1" is
// a value for int but an error for std::uint32_t.
template <typename Number>
std::optional<Number> WholeNumber(const std::string &text)
{
    Number value{};
    const char *end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // A value too big for the type sets error, while trailing characters leave at short of end:
    // "3x" stops at the "x" and is refused.
    if (error != std::errc{} || at != end || text.empty())
        return std::nullopt;
    return value;
}

// Fractions and exponents are accepted, so "0.5" and "1e3" both work.
std::optional<double> Seconds(const std::string &text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // std::from_chars also reads "inf" and "nan" as doubles. The finite test is what stops nan,
    // since nan <= 0 is false.
    if (error != std::errc{} || at != end || text.empty() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// The check and its error message both use this constant, but UsageText spells the number out, so
// a change has to be made in both places.
constexpr int MaxThreads = 256;

// A failed parse carries no request, a cleared help flag and the message to show.
ParsedCommandLine Failure(std::string message)
{
    return {std::nullopt, false, std::move(message)};
}

} // namespace

std::string UsageText()
{
    return "Usage: talvo-solve LEVEL (--seed S | --board FILE) [--optimal] [--json]\n"
           "                   [--weight W] [--threads T] [--time-limit SECONDS]\n"
           "                   [--memory-limit MEGABYTES]\n"
           "\n"
           "Solves one deal of a TALVO level (1 to 16) and prints the moves, one a\n"
           "line as (row, column) -> (row, column), then a summary line.\n"
           "\n"
           "  --seed S          the deal the game makes with its generator seeded with S\n"
           "  --board FILE      a board file: 20 lines of 20 cell codes\n"
           "  --optimal         prove the shortest solution (slower)\n"
           "  --weight W        fast mode: one search ranking states by cost + W x estimate\n"
           "                    (default: weights 2, 3 and 8 side by side)\n"
           "  --threads T       optimal mode: share the search among T threads, 1 to 256\n"
           "                    (default 1)\n"
           "  --json            print the result as one JSON object\n"
           "  --time-limit S    give up after S seconds (default: no limit)\n"
           "  --memory-limit M  give up when the search holds M megabytes (default 4096)\n"
           "\n"
           "Exit status: 0 solved, 1 bad command line or board, 2 gave up at a limit,\n"
           "3 no solution exists, 4 internal error (a solution that does not replay).\n";
}

// Walks the arguments once, left to right, and returns at the first error. Rules that involve
// several arguments wait until after the loop, so options may come in any order.
ParsedCommandLine ParseCommandLine(const std::vector<std::string> &args)
{
    SolveRequest request;
    bool haveLevel = false;
    bool haveBoard = false;
    // Holds option names as typed; the values that options consume never enter it.
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // "-1" is a level out of range, not an option.
        const bool option = !arg.empty() && arg[0] == '-' && !WholeNumber<int>(arg);
        // Taking the last of two silently would hide a typing mistake.
        if (option && !given.insert(arg).second)
            return Failure(arg + " may be given only once");
        // Takes the argument after the current option and moves i past it, so the loop does not
        // read it again as a level or an option. Call it once per option. It does not look at the
        // text: "--board --json" names a file called "--json".
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        // Help ends the parse at once: later arguments are not looked at, but an error before it
        // has already been returned.
        if (arg == "--help" || arg == "-h")
            return {std::nullopt, true, {}};
        if (arg == "--optimal") {
            request.Optimal = true;
        } else if (arg == "--json") {
            request.Json = true;
        } else if (arg == "--seed") {
            const auto text = value();
            // Reading into 32 unsigned bits enforces the range by itself: 4294967296 and "-1" both
            // come back empty.
            const auto seed = text ? WholeNumber<std::uint32_t>(*text) : std::nullopt;
            if (!seed)
                return Failure("--seed needs a whole number from 0 to 4294967295");
            request.Seed = seed;
        } else if (arg == "--board") {
            const auto text = value();
            if (!text || text->empty())
                return Failure("--board needs a file name");
            request.BoardPath = *text;
            haveBoard = true;
        } else if (arg == "--time-limit") {
            const auto text = value();
            const auto seconds = text ? Seconds(*text) : std::nullopt;
            if (!seconds)
                return Failure("--time-limit needs a number of seconds above 0");
            request.TimeLimitSeconds = *seconds;
        } else if (arg == "--weight") {
            const auto text = value();
            const auto weight = text ? WholeNumber<int>(*text) : std::nullopt;
            if (!weight || *weight < 1 || *weight > 20)
                return Failure("--weight needs a whole number from 1 to 20");
            request.Weight = *weight;
        } else if (arg == "--threads") {
            const auto text = value();
            const auto threads = text ? WholeNumber<int>(*text) : std::nullopt;
            if (!threads || *threads < 1 || *threads > MaxThreads)
                return Failure("--threads needs a whole number from 1 to " + std::to_string(MaxThreads));
            request.Threads = *threads;
        } else if (arg == "--memory-limit") {
            const auto text = value();
            const auto megabytes = text ? WholeNumber<std::size_t>(*text) : std::nullopt;
            // The upper bound is 2^24 = 16777216 megabytes, the figure the message gives.
            if (!megabytes || *megabytes == 0 || *megabytes > (std::size_t{1} << 24))
                return Failure("--memory-limit needs a whole number of megabytes from 1 to 16777216");
            request.MemoryLimitMegabytes = *megabytes;
        } else if (option) {
            // Reached only after every known name has failed to match; a lone "-" ends here too.
            return Failure("unknown option " + arg);
        } else if (haveLevel) {
            return Failure("only one level may be given, found " + arg);
        } else {
            // An empty argument and negative numbers also arrive here, since neither counts as an
            // option.
            const auto level = WholeNumber<int>(arg);
            if (!level || *level < 1 || *level > LevelCount)
                return Failure("the level must be a whole number from 1 to " +
                               std::to_string(LevelCount) + ", found " + arg);
            request.Level = *level;
            haveLevel = true;
        }
    }
    if (!haveLevel)
        return Failure("no level given");
    // The two sides are equal when both sources were given or neither was, so one test refuses
    // both cases.
    if (request.Seed.has_value() == haveBoard)
        return Failure("give exactly one of --seed S and --board FILE");
    // One thread passes without --optimal, even when asked for explicitly.
    if (request.Threads > 1 && !request.Optimal)
        return Failure("--threads works with --optimal only");
    return {request, false, {}};
}

} // namespace talvo::solver
