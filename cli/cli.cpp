// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <csignal>
#include <memory>

#include "algebra/derive_formula.h"
#include "algebra/factor_formula.h"
#include "algebra/solve_command.h"
#include "approx/approx_command.h"
#include "approx/evaluate_real.h"
#include "cli/cli_files.h"
#include "cli/cli_messages.h"
#include "cli/cli_options.h"
#include "cli/cli_streams.h"
#include "cli/version.h"
#include "display/formula_picture.h"
#include "display/formula_text.h"
#include "display/latex_writer.h"
#include "display/math_font.h"
#include "display/mathml_writer.h"
#include "display/svg_export.h"
#include "display/textbook_picture.h"
#include "exact/exact_command.h"
#include "exact/step_recorder.h"
#include "reader/reader.h"
#include "reader/relaxed_input.h"
#include "tree/ansi.h"
#include "tree/command.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

namespace vorn {

namespace {

enum Status {
    StatusOk = 0,
    StatusRefused = 1, // a formula refused, or a picture not written
    StatusUsage = 2,
    StatusAbandoned = 3, // a command stopped by the limits
    StatusStreams = 4,   // standard input or output failed
};

// After the exact calculation, formula = result becomes formula = result ≈
// value when the result has a value.
void appendResultValue(TCommand& command, PNode equation) {
    TReal value = 0;
    if (!EvaluateReal(command, equation->Child[1], value)) return;
    ReplaceNode(equation, JoinNodes(CopyTree(equation), nkApprox, NewReal(value)));
}

std::string formatted(const TNode* root, const CliOptions& options) {
    TWriting writing = options.usual ? TWriting::Usual : TWriting::Design;
    switch (options.format) {
    case CliFormat::Tree:
        return TreeLine(root);
    case CliFormat::Latex:
        return FormulaLatex(root, writing);
    case CliFormat::Mathml:
        return FormulaMathml(root, writing);
    default:
        return FormulaText(root);
    }
}

// The line that stands for a formula not calculated, in the output's format:
// LaTeX and MathML readers get source they can read.
std::string formattedMessage(const std::string& message, CliFormat format) {
    switch (format) {
    case CliFormat::Latex:
        return MessageLatex(message);
    case CliFormat::Mathml:
        return MessageMathml(message);
    default:
        return message;
    }
}

class Session {
  public:
    explicit Session(const CliOptions& options) : options_(options) {}
    ~Session() { forget(); }

    // One formula (UTF-8) gives one line; cut when it was longer than what
    // was kept of it.
    void formula(const std::string& typed, bool cut = false) {
        forget();
        tooLarge_ = false;
        // With --souple the line is first rewritten as the language writes it.
        const std::string utf8 = options_.relaxed ? RelaxFormulaLine(typed).Text : typed;
        std::string ansi;
        char32_t refused;
        if (cut) return refuse(CliText(CliMessage::FormulaTooLong));
        if (!FormulaToAnsi(utf8, ansi, refused)) return refuse(RefusedCharacterMessage(refused));
        if (ansi.size() > MaxFormulaLength) return refuse(CliText(CliMessage::FormulaTooLong));
        PNode root = nullptr;
        TReaderError readError;
        std::string text, refusal;
        TCalculationSteps steps;
        std::string abandoned = GuardCommand([&](TCommand& command) {
            root = ReadFormula(ansi, readError);
            if (root == nullptr) return;
            refusal = calculate(command, root, steps);
            if (refusal.empty()) text = lineText(root, steps);
        });
        if (!abandoned.empty()) return abandon(abandoned);
        if (root == nullptr)
            return refuse(CliText(CliMessage::ReaderError, std::to_string(readError.ErrorCode),
                                  ErrorMessage(readError.ErrorCode)));
        if (!refusal.empty()) {
            FreeTree(root);
            notDerived_ = true;
            return refuse(refusal);
        }
        out_.line(text);
        writeSteps(steps);
        if (tooLarge_) fail(std::string(CoefficientsTooLargeMessage));
        keep(root);
    }

    void standardInput() {
        TLineReader input(out_);
        std::string line;
        bool cut;
        while (input.next(line, cut))
            formula(line, cut);
    }

    // The pictures of the last formula, once every line is out.
    void writePictures(PictureWriter writePicture) {
        out_.flush();
        if (!wantsPicture()) return;
        if (!lastAbandoned_.empty())
            return fail(CliText(CliMessage::NoPictureAbandoned, lastAbandoned_));
        if (shown_ == nullptr)
            return fail(CliText(!notDerived_ ? CliMessage::NoPictureRefused
                                : options_.command == CliCommand::Solve
                                    ? CliMessage::NoPictureUnsolved
                                    : CliMessage::NoPictureDerive));
        if (options_.usual && !mathFont().Loaded())
            return fail(std::string(TextbookFontMissingMessage));
        if (!options_.svgFile.empty()) writeSvgFile();
        if (!options_.pngFile.empty()) writeQtFile(writePicture, CliPicture::Png, options_.pngFile);
        if (!options_.pdfFile.empty()) writeQtFile(writePicture, CliPicture::Pdf, options_.pdfFile);
    }

    int status() const { return status_; }

  private:
    // One line a step, under the result line that shows the formula already:
    // "  Produits développés : a*a+a*b+b*a+b*b".
    void writeSteps(const TCalculationSteps& steps) {
        const std::vector<TCalculationStep>& s = steps.Steps;
        for (std::size_t k = 1; k < s.size(); ++k) {
            if (k + 1 == s.size() && steps.Omitted > 0)
                out_.line("  " + OmittedStepsText(steps.Omitted));
            stepLine_.assign("  ").append(s[k].Name).append(" : ").append(s[k].Text);
            out_.line(stepLine_);
        }
    }

    // The line of the formula. An exact calculation's steps begin with the
    // formula's text and end with the result's: its line joins them rather
    // than writing both again.
    std::string lineText(const TNode* root, const TCalculationSteps& steps) const {
        const bool joined = options_.command == CliCommand::Exact &&
                            options_.format == CliFormat::Text && !steps.Steps.empty() &&
                            root->Kind == nkEqual && !IsStatementKind(root->Child[1]->Kind) &&
                            root->Child[1]->Kind != nkEqual && root->Child[1]->Kind != nkApprox;
        if (!joined) return formatted(lineTree(root), options_);
        return steps.Steps.front().Text + " = " + steps.Steps.back().Text;
    }

    // The command on the formula, with the steps of an exact calculation or
    // a derivative when they are asked for; the reason when the formula has
    // no derivative.
    std::string calculate(TCommand& command, PNode root, TCalculationSteps& steps) {
        switch (options_.command) {
        case CliCommand::Exact:
            exact(command, root, steps);
            break;
        case CliCommand::Approx:
            ApproximateFormula(command, root);
            break;
        case CliCommand::ExactApprox:
            if (exact(command, root, steps)) appendResultValue(command, root);
            break;
        case CliCommand::Factor:
            tooLarge_ = FactorFormula(command, root, options_.steps ? &steps : nullptr) ==
                        TFactorOutcome::TooLarge;
            break;
        case CliCommand::Derive:
            return DeriveFormula(command, root, options_.unknown, options_.steps ? &steps : nullptr)
                .Message;
        case CliCommand::Solve:
            return solve(command, root, steps);
        case CliCommand::None:
            break;
        }
        return {};
    }

    // The equation solved, or the line that says why it is not.
    std::string solve(TCommand& command, PNode root, TCalculationSteps& steps) {
        const TSolveOutcome outcome =
            SolveFormula(command, root, options_.unknown, options_.steps ? &steps : nullptr);
        if (outcome.Refusal == TSolveRefusal::AmbiguousUnknown)
            return CliText(CliMessage::AmbiguousUnknown);
        return outcome.Message;
    }

    // The tree format of a derivative writes its result alone.
    const TNode* lineTree(const TNode* root) const {
        const bool derivative = options_.command == CliCommand::Derive;
        return derivative && options_.format == CliFormat::Tree ? root->Child[1] : root;
    }

    bool exact(TCommand& command, PNode root, TCalculationSteps& steps) {
        return options_.steps ? CalculateFormulaWithSteps(command, root, steps)
                              : CalculateFormula(command, root);
    }

    // The picture is that of the last formula, kept only when one is asked for.
    bool wantsPicture() const {
        return !options_.pngFile.empty() || !options_.svgFile.empty() || !options_.pdfFile.empty();
    }
    void keep(PNode root) {
        if (!wantsPicture()) return FreeTree(root);
        shown_ = root;
    }
    void forget() {
        if (shown_ != nullptr) FreeTree(shown_);
        shown_ = nullptr;
        lastAbandoned_.clear();
        notDerived_ = false;
    }

    void refuse(const std::string& line) {
        out_.line(formattedMessage(line, options_.format));
        if (status_ == StatusOk) status_ = StatusRefused;
    }
    void abandon(const std::string& message) {
        out_.line(formattedMessage(message, options_.format));
        Complain(message);
        lastAbandoned_ = message;
        status_ = StatusAbandoned;
    }

    void writeSvgFile() {
        std::string svg, error;
        std::string abandoned = GuardCommand([&] {
            svg = options_.usual ? TextbookSvg(LayTextbookPicture(mathFont(), shown_, {}))
                                 : FormulaSvg(shown_);
        });
        if (!abandoned.empty()) return fail(abandoned);
        if (svg.empty()) return fail(std::string(PictureTooLargeMessage));
        if (!WritePictureFile(options_.svgFile, svg, error)) fail(error);
    }

    void writeQtFile(PictureWriter writePicture, CliPicture kind, const std::string& path) {
        if (writePicture == nullptr)
            return fail(CliText(kind == CliPicture::Png ? CliMessage::PngUnavailable
                                                        : CliMessage::PdfUnavailable));
        std::string error;
        std::string abandoned = GuardCommand([&] {
            writePicture(shown_, kind, options_.usual ? &mathFont() : nullptr, path, error);
        });
        if (!abandoned.empty()) error = abandoned;
        if (!error.empty()) fail(error);
    }

    void fail(const std::string& message) {
        Complain(message);
        if (status_ == StatusOk) status_ = StatusRefused;
    }

    // The font of the écriture usuelle, loaded when a picture first needs it.
    const TMathFont& mathFont() {
        if (!mathFont_) mathFont_ = std::make_unique<TMathFont>();
        return *mathFont_;
    }

    const CliOptions& options_;
    TStandardOutput out_;
    std::string stepLine_; // a step's line, its room kept from one line to the next
    PNode shown_ = nullptr;
    std::string lastAbandoned_; // the message of the last formula, when the limits stopped it
    bool notDerived_ = false;   // the last formula was read but has no derivative
    int status_ = StatusOk;
    bool tooLarge_ = false; // the factored form of the formula passed the integer limit
    std::unique_ptr<const TMathFont> mathFont_;
};

int runFormulas(const CliOptions& options, PictureWriter writePicture) {
    int status = StatusOk;
    RunOnLargeStack([&] {
        Session session(options);
        for (const std::string& f : options.formulas) {
            if (f == "-")
                session.standardInput();
            else
                session.formula(f);
        }
        session.writePictures(writePicture);
        status = session.status();
    });
    return status;
}

} // namespace

int RunCommandLine(int argc, char** argv, PictureWriter writePicture) {
    CliOptions options;
    std::string error;
    if (!ParseCliOptions(argc, argv, options, error)) {
        Complain(error);
        std::fprintf(stderr, "%s\n", CliText(CliMessage::UsageHint).c_str());
        return StatusUsage;
    }
    // A reader that closes the pipe, or a file past the size limit, is a
    // failed write (EPIPE, EFBIG), not a signal that ends the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        if (options.help || options.version) {
            TStandardOutput out;
            out.text(options.help ? std::string(CliUsage)
                                  : "Programme Vorn " + std::string(ProgramVersion) + "\n");
            out.flush();
            return StatusOk;
        }
        return runFormulas(options, writePicture);
    } catch (const StreamError& e) {
        Complain(e.what());
        return StatusStreams;
    }
}

} // namespace vorn
