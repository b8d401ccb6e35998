// Both reports carry the same facts: status, moves, length, states, time.
#include "solver/Report.h"

#include "solver/Region.h"

#include <cstdio>

namespace talvo::solver {

namespace {

const char *StatusName(SolveStatus status)
{
    switch (status) {
    case SolveStatus::Solved:
        return "solved";
    case SolveStatus::NoSolution:
        return "no-solution";
    case SolveStatus::TimeLimit:
        return "time-limit";
    case SolveStatus::MemoryLimit:
        return "memory-limit";
    case SolveStatus::DepthLimit:
        return "depth-limit";
    case SolveStatus::Cancelled:
        return "cancelled";
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // when a status is added to the enum but not here.
    return "unknown";
}

// Rounds to three decimals, so 1.23456 gives 1.235 and anything below half a millisecond gives
// 0.000.
std::string SecondsText(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

// Row first, then column, both turned from the solver's region cell into board coordinates;
// JsonReport keeps the same order.
std::string Cell(int cell)
{
    return "(" + std::to_string(BoardRowOf(cell)) + ", " + std::to_string(BoardColOf(cell)) + ")";
}

} // namespace

std::string TextReport(const ReportInput &input)
{
    const SolveResult &result = input.Result;
    std::string text;
    for (const Move &move : result.Moves)
        text += Cell(move.From) + " -> " + Cell(move.To) + "\n";
    const std::string effort = std::to_string(result.Expanded) + " states expanded, " +
                               std::to_string(result.Stored) + " stored, " + SecondsText(result.Seconds) +
                               " s";
    const std::string level = "level " + std::to_string(input.Level);
    switch (result.Status) {
    case SolveStatus::Solved:
        text += "Solved " + level + " in " + std::to_string(result.Moves.size()) + " moves" +
                (result.Moves.empty() ? " (already solved)" : result.Proven ? " (shortest, proven)" : "") +
                "; " + effort + "\n";
        break;
    case SolveStatus::NoSolution:
        text += "No solution exists for this deal of " + level + "; " + effort + "\n";
        break;
    case SolveStatus::TimeLimit:
        text += "Gave up on " + level + " at the time limit; " + effort + "\n";
        break;
    case SolveStatus::MemoryLimit:
        text += "Gave up on " + level + " at the memory limit; " + effort + "\n";
        break;
    case SolveStatus::DepthLimit:
        text += "Gave up on " + level + ": no solution within the longest path searched; " + effort +
                "\n";
        break;
    case SolveStatus::Cancelled:
        text += "Stopped on " + level + " when asked to; " + effort + "\n";
        break;
    }
    return text;
}

// Joined by hand without escaping, which holds because each inserted value is a number or one of
// this code's own fixed words. A field with free text would need escaping first.
std::string JsonReport(const ReportInput &input)
{
    const SolveResult &result = input.Result;
    std::string moves;
    for (const Move &move : result.Moves) {
        // The string is still empty only before the first move, so commas fall between moves and
        // an empty list gives a bare pair of brackets.
        moves += moves.empty() ? "" : ",";
        moves += "{\"from\":[" + std::to_string(BoardRowOf(move.From)) + "," +
                 std::to_string(BoardColOf(move.From)) + "],\"to\":[" + std::to_string(BoardRowOf(move.To)) +
                 "," + std::to_string(BoardColOf(move.To)) + "]}";
    }
    return "{\"level\":" + std::to_string(input.Level) + ",\"mode\":\"" +
           (input.Optimal ? "optimal" : "fast") + "\",\"status\":\"" + StatusName(result.Status) +
           "\",\"proven\":" + (result.Proven ? "true" : "false") +
           ",\"length\":" + std::to_string(result.Moves.size()) + ",\"moves\":[" + moves +
           "],\"expanded\":" + std::to_string(result.Expanded) + ",\"stored\":" +
           std::to_string(result.Stored) + ",\"seconds\":" + SecondsText(result.Seconds) + "}\n";
}

} // namespace talvo::solver
