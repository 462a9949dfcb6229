// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options of the command line.
#include <string>
#include <vector>

namespace vorn {

// -x and -a together: the exact calculation, then the value of its result;
// -f the factorisation, -d the derivative, -s the solutions of an equation.
enum class CliCommand { None, Exact, Approx, ExactApprox, Factor, Derive, Solve };
// How each formula's line is written: formula text, the tree format, LaTeX, MathML.
enum class CliFormat { Text, Tree, Latex, Mathml };

struct CliOptions {
    CliCommand command = CliCommand::None;
    CliFormat format = CliFormat::Text;
    bool steps = false; // after an exact, factored or derived result, the steps of its calculation
    bool usual = false; // --usuel: the usual writing (2x, −b, 1,5) and the textbook picture
    bool relaxed = false; // --souple: each formula as a student writes it (2x, 1,5, x², √2)
    bool help = false;
    bool version = false;
    std::string unknown; // --derive=NOM or --solve=NOM; "" to choose it from each formula
    std::string pngFile; // write the picture of the last formula as PNG
    std::string svgFile; // ... or as SVG
    std::string pdfFile; // ... or as PDF
    std::vector<std::string> formulas; // "-" stands for the lines of standard input
};

// Parses argv; false with a message for bad usage.
bool ParseCliOptions(int argc, char** argv, CliOptions& options, std::string& error);

extern const char* const CliUsage;

} // namespace vorn
