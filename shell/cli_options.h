#pragma once
// The options of the command line.
#include <string>
#include <vector>

namespace vorn {

enum class CliCommand { None, Exact, Approx };

struct CliOptions {
    CliCommand command = CliCommand::None;
    bool tree = false;  // print the tree format instead of formula text
    bool steps = false; // after each exact result, the steps of its calculation
    bool help = false;
    bool version = false;
    std::string pngFile;               // write the picture of the last formula as PNG
    std::string svgFile;               // ... or as SVG
    std::vector<std::string> formulas; // "-" stands for the lines of standard input
};

// Parses argv; false with a message for bad usage.
bool ParseCliOptions(int argc, char** argv, CliOptions& options, std::string& error);

extern const char* const CliUsage;

} // namespace vorn
