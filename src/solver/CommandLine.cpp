// The grammar is the game's: options before, between or after the level,
// "--name value" or "--name=value", and "--" to end the options. Numbers are
// read whole or not at all by the game's own reader: "3x", "" and
// out-of-range values are errors, never silently truncated.
#include "solver/CommandLine.h"

#include "game/Levels.h"
#include "game/StartOptions.h"

#include <charconv>
#include <cmath>
#include <set>

namespace talvo::solver {

namespace {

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

ParsedCommandLine Failure(std::string message)
{
    return {std::nullopt, ParsedCommandLine::Action::Solve, std::move(message)};
}

std::optional<int> Whole(const std::optional<std::string> &text, int smallest, int largest)
{
    if (!text)
        return std::nullopt;
    const auto value = talvo::DecimalFromText(*text, static_cast<std::uint64_t>(smallest),
                                              static_cast<std::uint64_t>(largest));
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

// "-1" is a level out of range, not an option.
bool IsOption(const std::string &arg)
{
    return !arg.empty() && arg[0] == '-' &&
           (arg.size() == 1 || arg.find_first_not_of("0123456789", 1) != std::string::npos);
}

// The long options that take a value, and those that take none.
const std::set<std::string> ValueOptions{"--seed",    "--board",   "--time-limit",
                                         "--weight",  "--threads", "--memory-limit"};
const std::set<std::string> Flags{"--optimal", "--json", "--help", "--version"};

} // namespace

std::string UsageText()
{
    return "Usage: talvo-solve LEVEL (--seed S | --board FILE) [--optimal] [--json]\n"
           "                   [--weight W] [--threads T] [--time-limit SECONDS]\n"
           "                   [--memory-limit MEGABYTES]\n"
           "       talvo-solve --help | --version\n"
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
           "  -h, --help        show this help and end\n"
           "  -v, --version     show the version and end\n"
           "\n"
           "An option's value may also follow an equals sign (--seed=S), and \"--\"\n"
           "ends the options. Level N with seed S is the deal that talvo --level N\n"
           "--seed S shows.\n"
           "\n"
           "Exit status: 0 solved, 1 bad command line or board, 2 gave up at a limit,\n"
           "3 no solution exists, 4 internal error (a solution that does not replay).\n";
}

std::string VersionText()
{
    return std::string("talvo-solve ") + TALVO_VERSION + "\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string> &args)
{
    SolveRequest request;
    bool haveLevel = false;
    bool haveBoard = false;
    bool optionsEnded = false;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &word = args[i];
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
            continue;
        }
        const bool option = !optionsEnded && IsOption(word);
        const std::size_t equals = option && word.starts_with("--") ? word.find('=') : std::string::npos;
        const std::string arg = word.substr(0, equals);
        // Taking the last of two silently would hide a typing mistake.
        if (option && !given.insert(arg).second)
            return Failure(arg + " may be given only once");
        if (equals != std::string::npos && !ValueOptions.contains(arg))
            return Failure(Flags.contains(arg) ? arg + " takes no value" : "unknown option " + arg);
        const auto value = [&]() -> std::optional<std::string> {
            if (equals != std::string::npos)
                return word.substr(equals + 1);
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (option && (arg == "--help" || arg == "-h"))
            return {std::nullopt, ParsedCommandLine::Action::ShowHelp, {}};
        if (option && (arg == "--version" || arg == "-v"))
            return {std::nullopt, ParsedCommandLine::Action::ShowVersion, {}};
        if (!option) {
            if (haveLevel)
                return Failure("only one level may be given, found " + word);
            const auto level = talvo::LevelFromText(word);
            if (!level)
                return Failure(talvo::English(talvo::LevelRefusal(word)));
            request.Level = *level;
            haveLevel = true;
        } else if (arg == "--optimal") {
            request.Optimal = true;
        } else if (arg == "--json") {
            request.Json = true;
        } else if (arg == "--seed") {
            const auto text = value();
            if (!text)
                return Failure("--seed needs a value");
            request.Seed = talvo::SeedFromText(*text);
            if (!request.Seed)
                return Failure(talvo::English(talvo::SeedRefusal(*text)));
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
            const auto weight = Whole(value(), 1, 20);
            if (!weight)
                return Failure("--weight needs a whole number from 1 to 20");
            request.Weight = *weight;
        } else if (arg == "--threads") {
            const auto threads = Whole(value(), 1, MaxThreads);
            if (!threads)
                return Failure("--threads needs a whole number from 1 to " + std::to_string(MaxThreads));
            request.Threads = *threads;
        } else if (arg == "--memory-limit") {
            const auto text = value();
            const auto megabytes =
                text ? talvo::DecimalFromText(*text, 1, std::uint64_t{1} << 24) : std::nullopt;
            if (!megabytes)
                return Failure("--memory-limit needs a whole number of megabytes from 1 to 16777216");
            request.MemoryLimitMegabytes = static_cast<std::size_t>(*megabytes);
        } else {
            return Failure("unknown option " + arg);
        }
    }
    if (!haveLevel)
        return Failure("no level given");
    if (request.Seed.has_value() == haveBoard)
        return Failure("give exactly one of --seed S and --board FILE");
    if (request.Threads > 1 && !request.Optimal)
        return Failure("--threads works with --optimal only");
    return {request, ParsedCommandLine::Action::Solve, {}};
}

} // namespace talvo::solver
