/*
 * Reads argv from left to right into a CliOptions, then checks the rules that depend on the whole
 * line. Each helper handles one form of option and fails the same way: it returns false with a
 * French message in error, which the parser passes straight up. Options and formulas may be mixed
 * in any order until "--". After a failure the options keep whatever was read before the bad
 * argument.
 */
#include "shell/cli_options.h"

#include <string_view>

namespace vorn {

// The parser does not read this text, so an option added or renamed below must be changed here
// too.
const char* const CliUsage =
    "Usage : vorn [OPTIONS] FORMULE...\n"
    "Affiche ou calcule chaque FORMULE, une ligne de résultat par formule.\n"
    "Sans argument, ouvre la fenêtre de Vorn.\n"
    "\n"
    "  -x, --exact      calcul exact (formule = résultat)\n"
    "  -a, --approx     calcul approché (formule ≈ valeur)\n"
    "  -t, --tree       écrit l'arbre de chaque formule : +(a, *(b, c))\n"
    "      --steps      avec -x, les étapes du calcul sous chaque résultat,\n"
    "                   une par ligne : nom de l'étape : formule\n"
    "      --png FICHIER  écrit l'image de la dernière formule en PNG\n"
    "      --svg FICHIER  écrit l'image de la dernière formule en SVG\n"
    "      --help       affiche cette aide\n"
    "      --version    affiche la version\n"
    "  --               la suite n'est faite que de formules (vorn -x -- -x) ;\n"
    "                   -12 ou -(1+2) sont des formules sans cela\n"
    "Une FORMULE « - » lit les formules sur l'entrée standard, une par ligne.\n"
    "Statut : 0 tout lu, 1 formule refusée ou image non écrite, 2 mauvais usage,\n"
    "3 calcul abandonné (mémoire ou durée).\n";

namespace {

// Repeating the same command is accepted: "-x --exact" passes. With "-x -a" the second call finds
// Exact already set and refuses, leaving Exact in place.
bool setCommand(CliOptions& o, CliCommand c, std::string& error) {
    if (o.command != CliCommand::None && o.command != c) {
        error = "les options --exact et --approx s'excluent";
        return false;
    }
    o.command = c;
    return true;
}

// Takes the letters after the dash and applies them in order, so "-xt" sets Exact and tree.
bool shortFlags(std::string_view flags, CliOptions& o, std::string& error) {
    for (char c : flags) {
        if (c == 'x' && !setCommand(o, CliCommand::Exact, error)) return false;
        if (c == 'a' && !setCommand(o, CliCommand::Approx, error)) return false;
        if (c == 't') o.tree = true;
        if (c != 'x' && c != 'a' && c != 't') {
            error = "option inconnue : -" + std::string(1, c);
            return false;
        }
    }
    return true;
}

// --png FILE or --png=FILE.
bool fileOption(std::string_view arg, std::string_view name, int& i, int argc, char** argv,
                std::string& target, std::string& error) {
    if (arg == name) {
        if (i + 1 >= argc) {
            error = "l'option " + std::string(name) + " attend un nom de fichier";
            return false;
        }
        // Advancing the caller's index keeps the file name from being read as a formula on the
        // next turn. The argument is taken whatever it looks like, even with a leading dash.
        target = argv[++i];
        return true;
    }
    // The caller has matched the name followed by "=", so skipping one character more is in range:
    // "--png=a.png" skips 5 + 1 and leaves "a.png".
    target = std::string(arg.substr(name.size() + 1));
    return !target.empty() || (error = "nom de fichier vide", false);
}

// A negative number or group ("-12", "-(1+2)") is a formula, not an option.
bool looksLikeNumber(std::string_view arg) {
    // Tests only the second character; the caller has already seen the dash.
    return arg.size() > 1 && ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '(');
}

} // namespace

bool ParseCliOptions(int argc, char** argv, CliOptions& o, std::string& error) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // The empty test must precede arg[0]. Numbers must be caught here, or "-12" would reach
        // the short flags and be refused as an unknown option.
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-' || looksLikeNumber(arg)) {
            o.formulas.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--exact") {
            if (!setCommand(o, CliCommand::Exact, error)) return false;
        } else if (arg == "--approx") {
            if (!setCommand(o, CliCommand::Approx, error)) return false;
        } else if (arg == "--tree") {
            o.tree = true;
        } else if (arg == "--steps") {
            o.steps = true;
        } else if (arg == "--help") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--png" || arg.starts_with("--png=")) {
            if (!fileOption(arg, "--png", i, argc, argv, o.pngFile, error)) return false;
        } else if (arg == "--svg" || arg.starts_with("--svg=")) {
            if (!fileOption(arg, "--svg", i, argc, argv, o.svgFile, error)) return false;
        } else if (arg[1] != '-') {
            // A lone "-" was taken as a formula above, so arg[1] exists here.
            if (!shortFlags(arg.substr(1), o, error)) return false;
        } else {
            error = "option inconnue : " + std::string(arg);
            return false;
        }
    }
    // Checked after the loop so that "--steps -x" works as well as "-x --steps".
    if (o.steps && o.command != CliCommand::Exact && !o.help && !o.version) {
        error = "l'option --steps ne va qu'avec --exact (-x)";
        return false;
    }
    if (o.formulas.empty() && !o.help && !o.version) {
        error = "aucune formule";
        return false;
    }
    return true;
}

} // namespace vorn
