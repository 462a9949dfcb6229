/*
 * Runs the program from the command line: it parses the options, then handles the formulas in
 * their order and returns an exit status. A session takes each formula through reading,
 * calculation and formatting, and prints the result or an error message. When a picture file is
 * asked for, the session keeps the tree of the last formula read and draws it after all formulas
 * are done. The session remembers failures, so a later success doesn't reset the status.
 */
#include "shell/cli.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "approx/approx_command.h"
#include "approx/evaluate_real.h"
#include "display/formula_picture.h"
#include "display/latex_writer.h"
#include "display/mathml_writer.h"
#include "display/svg_export.h"
#include "exact/exact_command.h"
#include "exact/step_recorder.h"
#include "reader/formula_text.h"
#include "reader/reader.h"
#include "shell/cli_options.h"
#include "shell/version.h"
#include "tree/ansi.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/text.h"
#include "tree/tree_format.h"

namespace vorn {

namespace {

// Refused is set only over Ok, while Abandoned replaces either, so one abandoned calculation
// decides the exit status of the whole run.
enum Status { StatusOk = 0, StatusRefused = 1, StatusUsage = 2, StatusAbandoned = 3 };

// After the exact calculation, formula = result becomes formula = result ≈
// value when the result has a value.
void appendResultValue(PNode equation) {
    TReal value = 0;
    // Without a real value for the right side, the equation is left as the exact calculation made
    // it.
    if (!EvaluateReal(equation->Child[1], value)) return;
    // The equation is copied because it is itself the node being replaced, and its old content
    // must become the left operand of the new one.
    ReplaceNode(equation, JoinNodes(CopyTree(equation), nkApprox, NewReal(value)));
}

std::string formatted(const TNode* root, CliFormat format) {
    switch (format) {
    case CliFormat::Tree:
        return TreeLine(root);
    case CliFormat::Latex:
        return FormulaLatex(root);
    case CliFormat::Mathml:
        return FormulaMathml(root);
    default:
        return FormulaText(root);
    }
}

// Buffered standard output: flushed per line only on a terminal.
class Output {
  public:
    // On a pipe or a file, lines gather until the buffer holds 65536 bytes; on a terminal each
    // line appears at once.
    Output() : interactive_(isatty(STDOUT_FILENO) != 0) { buffer_.reserve(1 << 16); }
    // Writes what is left below the 65536-byte limit when the session ends.
    ~Output() { flush(); }
    void line(const std::string& text) {
        buffer_ += text;
        buffer_ += '\n';
        if (interactive_ || buffer_.size() >= (1 << 16)) flush();
    }
    void flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
        std::fflush(stdout);
        buffer_.clear();
    }

  private:
    bool interactive_;
    std::string buffer_;
};

// Owns the tree in shown_, if any, and refers to the options, which must outlive it.
class Session {
  public:
    explicit Session(const CliOptions& options) : options_(options) {}
    ~Session() {
        if (shown_ != nullptr) FreeTree(shown_);
    }

    // One formula (UTF-8) gives one line.
    void formula(const std::string& utf8) {
        std::string ansi = Utf8ToAnsi(utf8);
        // The limit counts bytes of the converted text, not of the UTF-8 input; what lies beyond
        // it is dropped before reading.
        if (ansi.size() > MaxLineBytes) ansi.resize(MaxLineBytes);
        PNode root = nullptr;
        std::string text;
        TCalculationSteps steps;
        // The tree, text and steps are declared outside the guarded call so that they can be used
        // after it. A non-empty message means the command was abandoned, and is tested before root
        // is looked at.
        std::string abandoned = GuardCommand([&] {
            root = ReadFormula(ansi);
            if (root == nullptr) return;
            calculate(root, steps);
            text = formatted(root, options_.format);
        });
        if (!abandoned.empty()) {
            // The message goes to standard output too, so that this formula still has its line
            // among the results.
            out_.line(abandoned);
            std::fprintf(stderr, "%s\n", abandoned.c_str());
            status_ = StatusAbandoned;
            return;
        }
        if (root == nullptr) {
            out_.line("Erreur " + std::to_string(ErrorCode) + " : " + ErrorMessage());
            if (status_ == StatusOk) status_ = StatusRefused;
            return;
        }
        out_.line(text);
        writeSteps(steps);
        keep(root);
    }

    void standardInput() {
        std::string line;
        while (std::getline(std::cin, line)) {
            // Lines ending in CR LF lose the CR here. An empty line is still passed on and gets
            // its own line of output.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            formula(line);
        }
    }

    void writePictures(PngWriter writePng) {
        // The results are written out before any drawing starts or any message about it appears.
        out_.flush();
        if (options_.pngFile.empty() && options_.svgFile.empty()) return;
        if (shown_ == nullptr) return fail("aucune formule à dessiner");
        // A failed SVG does not stop the PNG: the failure is only reported and noted in the
        // status.
        if (!options_.svgFile.empty()) writeSvg();
        if (options_.pngFile.empty()) return;
        std::string error;
        std::string abandoned = GuardCommand([&] {
            // The writer's own message is kept; the general one serves only when it left none.
            if (writePng == nullptr)
                error = "image PNG non disponible dans cette version";
            else if (!writePng(shown_, options_.pngFile, error) && error.empty())
                error = "impossible d'écrire " + options_.pngFile;
        });
        if (!abandoned.empty()) error = abandoned;
        if (!error.empty()) fail(error);
    }

    int status() const { return status_; }

  private:
    // One line a step, under the result line that shows the formula already:
    // "  Produits développés : a*a+a*b+b*a+b*b".
    void writeSteps(const TCalculationSteps& steps) {
        const std::vector<TCalculationStep>& s = steps.Steps;
        for (std::size_t k = 1; k < s.size(); ++k) {
            // The note on omitted steps goes just before the last step: with four entries, steps 1
            // and 2 are printed, then the note, then step 3.
            if (k + 1 == s.size() && steps.Omitted > 0)
                out_.line("  " + OmittedStepsText(steps.Omitted));
            out_.line("  " + s[k].Name + " : " + s[k].Text);
        }
    }

    // The command on the formula, with the steps of an exact calculation
    // when they are asked for.
    void calculate(PNode root, TCalculationSteps& steps) {
        switch (options_.command) {
        case CliCommand::Exact:
            exact(root, steps);
            break;
        case CliCommand::Approx:
            ApproximateFormula(root);
            break;
        case CliCommand::ExactApprox:
            // The value is added only when the exact calculation returns true, since
            // appendResultValue reads the right side of an equation.
            if (exact(root, steps)) appendResultValue(root);
            break;
        default:
            break;
        }
    }

    bool exact(PNode root, TCalculationSteps& steps) {
        return options_.steps ? CalculateFormulaWithSteps(root, steps) : CalculateFormula(root);
    }

    // The picture is that of the last formula read.
    void keep(PNode root) {
        // Takes over the tree: with no picture to draw it is freed at once, otherwise it replaces
        // the one kept before.
        if (options_.pngFile.empty() && options_.svgFile.empty()) return FreeTree(root);
        if (shown_ != nullptr) FreeTree(shown_);
        shown_ = root;
    }

    void writeSvg() {
        std::string svg;
        std::string abandoned = GuardCommand([&] { svg = FormulaSvg(shown_); });
        if (!abandoned.empty()) return fail(abandoned);
        if (svg.empty()) return fail(std::string(PictureTooLargeMessage));
        std::ofstream file(options_.svgFile, std::ios::binary);
        file << svg;
        // Flushing before the test brings out errors of buffered writes; a file that could not be
        // opened fails here as well.
        if (!file.flush()) fail("impossible d'écrire " + options_.svgFile);
    }

    void fail(const std::string& message) {
        std::fprintf(stderr, "vorn : %s\n", message.c_str());
        if (status_ == StatusOk) status_ = StatusRefused;
    }

    const CliOptions& options_;
    Output out_;
    PNode shown_ = nullptr;
    int status_ = StatusOk;
};

} // namespace

int RunCommandLine(int argc, char** argv, PngWriter writePng) {
    CliOptions options;
    std::string error;
    if (!ParseCliOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "vorn : %s\nUsage : vorn [OPTIONS] FORMULE...  (vorn --help)\n",
                     error.c_str());
        return StatusUsage;
    }
    if (options.help) {
        std::fputs(CliUsage, stdout);
        return StatusOk;
    }
    if (options.version) {
        std::printf("Programme Vorn %s\n", ProgramVersion);
        return StatusOk;
    }
    // Done before the first read. The results go through stdio and not std::cout, so their order
    // does not depend on the synchronisation.
    std::ios::sync_with_stdio(false);
    int status = StatusOk;
    // The session lives and ends inside this call, so freeing the kept tree also runs on the large
    // stack; the status is copied out before that.
    RunOnLargeStack([&] {
        Session session(options);
        for (const std::string& f : options.formulas) {
            // A "-" reads standard input at its place among the formulas: with a - b, a comes
            // first, then the input lines, then b.
            if (f == "-")
                session.standardInput();
            else
                session.formula(f);
        }
        session.writePictures(writePng);
        status = session.status();
    });
    return status;
}

} // namespace vorn
