// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"

#include <string_view>

#include "cli/cli_files.h"
#include "cli/cli_messages.h"
#include "tree/ansi.h"

namespace vorn {

const char* const CliUsage =
    "Usage : vorn [OPTIONS] FORMULE...\n"
    "Affiche ou calcule chaque FORMULE, une ligne de résultat par formule.\n"
    "Sans argument, ouvre la fenêtre de Vorn.\n"
    "\n"
    "  -x, --exact      calcul exact (formule = résultat)\n"
    "  -a, --approx     calcul approché (formule ≈ valeur)\n"
    "  -xa              exact puis valeur du résultat : formule = résultat ≈ valeur\n"
    "  -t, --tree       écrit l'arbre de chaque formule : +(a, *(b, c))\n"
    "  -s, --solve[=NOM]  résout chaque équation en l'inconnue NOM (sinon x, ou\n"
    "                   le seul nom de la formule autre que pi, e et i) :\n"
    "                   x^2-5*x+6=0 donne x^2-5*x+6 = 0 ⇔ x = 2 ou x = 3\n"
    "      --steps      avec -x ou -s, les étapes du calcul sous chaque résultat,\n"
    "                   une par ligne : « nom de l'étape : formule »\n"
    "      --souple     lit chaque formule comme on l'écrit à la main : 2x, 2(x+1),\n"
    "                   (a+b)(a-b), 1,5, x², √2, des espaces (vorn --souple -x 2x+x)\n"
    "      --latex      écrit chaque formule en LaTeX : \\frac{1}{2}+x^{2}\n"
    "      --mathml     écrit chaque formule en MathML : <math xmlns=...>...</math>\n"
    "      --png FICHIER  écrit l'image de la dernière formule en PNG\n"
    "      --svg FICHIER  écrit l'image de la dernière formule en SVG\n"
    "  -h, --help       affiche cette aide\n"
    "      --version    affiche la version\n"
    "  --               la suite n'est faite que de formules (vorn -x -- -x) ;\n"
    "                   -12 ou -(1+2) sont des formules sans cela\n"
    "Une FORMULE « - » lit les formules sur l'entrée standard, une par ligne.\n"
    "Une formule a 255 caractères au plus ; un calcul, un million de nœuds et\n"
    "quatre-vingts millions de pas (une seconde environ), sinon « Plus de\n"
    "mémoire. » ou « Calcul trop long. ».\n"
    "Statut : 0 tout lu, 1 formule refusée ou image non écrite, 2 mauvais usage,\n"
    "3 calcul abandonné (mémoire ou durée), 4 entrée ou sortie standard en échec.\n";

namespace {

// -x and -a in any order make the exact calculation followed by the value.
void setCommand(CliOptions& o, CliCommand c) {
    if (o.command == CliCommand::None || o.command == c)
        o.command = c;
    else
        o.command = CliCommand::ExactApprox;
}

// At most one of --tree, --latex and --mathml.
bool setFormat(CliOptions& o, CliFormat f, std::string& error) {
    if (o.format != CliFormat::Text && o.format != f) {
        error = CliText(CliMessage::ExclusiveFormats);
        return false;
    }
    o.format = f;
    return true;
}

bool shortFlags(std::string_view flags, CliOptions& o, bool& solve, std::string& error) {
    for (char c : flags) {
        if (c == 'x') setCommand(o, CliCommand::Exact);
        if (c == 'a') setCommand(o, CliCommand::Approx);
        if (c == 's') solve = true;
        if (c == 't' && !setFormat(o, CliFormat::Tree, error)) return false;
        if (c == 'h') o.help = true;
        if (c != 'x' && c != 'a' && c != 's' && c != 't' && c != 'h') {
            error = CliText(CliMessage::UnknownOption, "-" + std::string(1, c));
            return false;
        }
    }
    return true;
}

// --png FILE or --png=FILE; the name may not be empty.
bool fileOption(std::string_view arg, std::string_view name, int& i, int argc, char** argv,
                std::string& target, std::string& error) {
    if (arg == name) {
        if (i + 1 >= argc) {
            error = CliText(CliMessage::FileNameMissing, name);
            return false;
        }
        target = argv[++i];
    } else {
        target = std::string(arg.substr(name.size() + 1));
    }
    if (target.empty()) error = CliText(CliMessage::FileNameEmpty, name);
    return !target.empty();
}

// --solve=NOM: a name of the formula language, at most 15 characters.
bool unknownOption(std::string_view arg, CliOptions& o, std::string& error) {
    const std::string_view name = arg.substr(std::string_view("--solve=").size());
    char32_t refused;
    bool valid = FormulaToAnsi(name, o.unknown, refused) && !o.unknown.empty() &&
                 o.unknown.size() <= TText::Capacity;
    for (std::size_t k = 0; valid && k < o.unknown.size(); ++k) {
        const auto c = static_cast<unsigned char>(o.unknown[k]);
        valid = IsAnsiLetter(c) || c == '_' || (k > 0 && c >= '0' && c <= '9');
    }
    if (!valid) error = CliText(CliMessage::BadUnknown, name);
    return valid;
}

// -s goes with no other calculation, and writes no tree.
bool setSolve(CliOptions& o, std::string& error) {
    if (o.command != CliCommand::None) error = CliText(CliMessage::SolveWithCalculation);
    if (o.format == CliFormat::Tree) error = CliText(CliMessage::SolveWithTree);
    o.command = CliCommand::Solve;
    return error.empty();
}

// A negative number or group ("-12", "-(1+2)") is a formula, not an option.
bool looksLikeNumber(std::string_view arg) {
    return arg.size() > 1 && ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '(');
}

} // namespace

bool ParseCliOptions(int argc, char** argv, CliOptions& o, std::string& error) {
    bool optionsEnded = false;
    bool solve = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-' || looksLikeNumber(arg)) {
            o.formulas.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--exact") {
            setCommand(o, CliCommand::Exact);
        } else if (arg == "--approx") {
            setCommand(o, CliCommand::Approx);
        } else if (arg == "--tree") {
            if (!setFormat(o, CliFormat::Tree, error)) return false;
        } else if (arg == "--latex") {
            if (!setFormat(o, CliFormat::Latex, error)) return false;
        } else if (arg == "--mathml") {
            if (!setFormat(o, CliFormat::Mathml, error)) return false;
        } else if (arg == "--solve") {
            solve = true;
        } else if (arg.starts_with("--solve=")) {
            solve = true;
            if (!unknownOption(arg, o, error)) return false;
        } else if (arg == "--steps") {
            o.steps = true;
        } else if (arg == "--souple") {
            o.relaxed = true;
        } else if (arg == "--help") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--png" || arg.starts_with("--png=")) {
            if (!fileOption(arg, "--png", i, argc, argv, o.pngFile, error)) return false;
        } else if (arg == "--svg" || arg.starts_with("--svg=")) {
            if (!fileOption(arg, "--svg", i, argc, argv, o.svgFile, error)) return false;
        } else if (arg[1] != '-') {
            if (!shortFlags(arg.substr(1), o, solve, error)) return false;
        } else {
            error = CliText(CliMessage::UnknownOption, arg);
            return false;
        }
    }
    if (solve && !setSolve(o, error)) return false;
    const bool exact = o.command == CliCommand::Exact || o.command == CliCommand::ExactApprox ||
                       o.command == CliCommand::Solve;
    if (o.steps && !exact && !o.help && !o.version) {
        error = CliText(CliMessage::StepsWithoutExact);
        return false;
    }
    if (o.formulas.empty() && !o.help && !o.version) {
        error = CliText(CliMessage::NoFormula);
        return false;
    }
    if (!o.pngFile.empty() && !o.svgFile.empty() && SamePictureFile(o.pngFile, o.svgFile)) {
        error = CliText(CliMessage::SamePictureFile, o.pngFile);
        return false;
    }
    return true;
}

} // namespace vorn
