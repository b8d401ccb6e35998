// The command line of talvo-solve, parsed into a request or a message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace talvo::solver {

struct SolveRequest {
    int Level = 0;
    std::optional<std::uint32_t> Seed;
    std::string BoardPath; // used when there is no seed
    bool Optimal = false;
    bool Json = false;
    int Weight = 0; // 0: the solver's default
    double TimeLimitSeconds = 0;
    std::size_t MemoryLimitMegabytes = 4096;
    int Threads = 1; // optimal mode only
};

struct ParsedCommandLine {
    enum class Action {
        Solve,       // Request, or Error when the line is wrong
        ShowHelp,    // print UsageText() and end
        ShowVersion, // print VersionText() and end
    };
    std::optional<SolveRequest> Request;
    Action Do = Action::Solve;
    std::string Error; // set when the line asks to solve but is wrong
};

// The arguments after the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string> &args);

std::string UsageText();
// "talvo-solve VERSION", in the form of talvo --version.
std::string VersionText();

} // namespace talvo::solver
