// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message of the command line, in one table: the bad usages, the
// failures of pictures and of the standard streams, and the lines that stand
// for a formula that was not calculated.
#include <string>
#include <string_view>

#include "tree/text.h"

namespace vorn {

enum class CliMessage {
    // Bad usage (status 2), on standard error.
    UnknownOption,       // %1 the option
    ExclusiveFormats,    //
    FactorAlone,         //
    StepsWithoutExact,   //
    DeriveAlone,         //
    NotAnUnknown,        // %1 the name
    SolveAlone,          //
    NotAnUnknownToSolve, // %1 the name
    SolveWithTree,       //
    FileNameMissing,     // %1 the option
    FileNameEmpty,       // %1 the option
    SamePictureFile,     // %1 the two options ("--png et --svg"), %2 the file
    NoFormula,           //
    NoDisplay,           //
    WindowMissing,       //
    UsageHint,           //
    // Pictures (status 1), on standard error.
    PictureNotWritten,  // %1 the file, %2 the reason
    NoPictureRefused,   //
    NoPictureAbandoned, // %1 the limit's message
    NoPictureDerive,    // the last formula has no derivative
    NoPictureUnsolved,  // the last equation was not solved
    PngUnavailable,     //
    PdfUnavailable,     //
    // The standard streams (status 4), on standard error.
    OutputFailed, // %1 the reason
    InputFailed,  // %1 the reason
    // The line of a formula that was not calculated, on standard output.
    ReaderError,      // %1 the error's number, %2 its message
    FormulaTooLong,   //
    AmbiguousUnknown, //
};

// The message with %1 and %2 replaced by the arguments.
std::string CliText(CliMessage message, std::string_view first = {}, std::string_view second = {});

// The reason of a failed system call, in French ("permission refusée",
// "dossier inexistant", "disque plein"...).
std::string SystemReason(int errorNumber);

// Writes "vorn : MESSAGE" and a line end on standard error.
void Complain(const std::string& message);

// The formula line: at most this many characters (Windows-1252 bytes).
inline constexpr std::size_t MaxFormulaLength = MaxLineBytes;

} // namespace vorn
