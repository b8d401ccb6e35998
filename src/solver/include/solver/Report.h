// The solver's answer as text for people or as one JSON object for programs.
#pragma once

#include "solver/Solver.h"

#include <string>

namespace talvo::solver {

struct ReportInput {
    int Level = 0;
    bool Optimal = false;
    const SolveResult &Result;
};

// Moves one a line, "(row, column) -> (row, column)", then the summary line.
std::string TextReport(const ReportInput &input);
std::string JsonReport(const ReportInput &input);

} // namespace talvo::solver
