#pragma once
// The command-line front end: vorn [OPTIONS] FORMULA...
namespace vorn {

// Runs the command line; returns the exit status.
int RunCommandLine(int argc, char** argv);

} // namespace vorn
