// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"

#include <string_view>

#include "algebra/unknown.h"
#include "cli/cli_files.h"
#include "cli/cli_messages.h"
#include "tree/ansi.h"

namespace vorn {

// Turns the command line into a CliOptions, with the help text kept beside it. ParseCliOptions
// goes through the arguments once and sorts each into a formula, a long option or a bundle of
// short letters; the helpers write into the same CliOptions. A helper that refuses puts its
// message into error and returns false, which the parser passes straight up, so the first bad
// usage met is the one reported. Clashes between commands or between formats show as the options
// come; rules that need the whole line wait until the loop is over.
const char* const CliUsage =
    "Usage : vorn [OPTIONS] FORMULE...\n"
    "Affiche ou calcule chaque FORMULE, une ligne de résultat par formule.\n"
    "Sans argument, ouvre la fenêtre de Vorn ; son menu « Écriture usuelle »\n"
    "(Ctrl+Maj+U) la dessine comme un manuel, l'image copiée à 300 points par\n"
    "pouce (fond blanc ou transparent) et en SVG ; « Enregistrer l'image… » écrit\n"
    "du PNG, du SVG ou du PDF.\n"
    "\n"
    "  -x, --exact      calcul exact (formule = résultat)\n"
    "  -a, --approx     calcul approché (formule ≈ valeur)\n"
    "  -xa              exact puis valeur du résultat : formule = résultat ≈ valeur\n"
    "  -f, --factor     factorise sur les entiers (formule = forme factorisée),\n"
    "                   fraction simplifiée : x^2-5*x+6 = (x-3)*(x-2),\n"
    "                   (x^2-1)/(x-1) = x+1 ; ne va avec aucune autre commande\n"
    "  -d, --derive[=NOM]  dérivée en NOM, sinon en x ou en la seule lettre de la\n"
    "                   formule : d/dx(x^2+3*x) = 2*x+3\n"
    "  -s, --solve[=NOM]  résout chaque équation en NOM, sinon en x ou en la seule\n"
    "                   lettre de la formule : x^2-5*x+6 = 0 ⇔ x = 2 ou x = 3 ;\n"
    "                   racines exactes jusqu'au degré 2, sinon à 8 décimales ;\n"
    "                   ne va avec aucune autre commande ni avec -t\n"
    "  -t, --tree       écrit l'arbre de chaque formule : +(a, *(b, c)) ;\n"
    "                   avec -d, l'arbre de la dérivée seule\n"
    "      --steps      avec -x, -f, -d ou -s, les étapes du calcul sous chaque\n"
    "                   résultat, une par ligne : « nom de l'étape : formule »\n"
    "      --souple     lit chaque formule comme on l'écrit à la main : 2x, 2(x+1),\n"
    "                   (a+b)(a-b), 1,5, x², √2, des espaces (vorn --souple -x 2x+x)\n"
    "      --latex      écrit chaque formule en LaTeX : \\frac{1}{2}+x^{2}\n"
    "      --mathml     écrit chaque formule en MathML : <math xmlns=...>...</math>\n"
    "      --usuel      avec --latex ou --mathml, l'écriture usuelle : 2x, -b,\n"
    "                   a^2+2ab+b^2, 1,5, \\arccos (vorn --usuel --latex -x '(a+b)^2')\n"
    "                   et, avec --svg, --png ou --pdf, l'image comme dans un manuel\n"
    "                   (police mathématique, exposants plus petits, PNG à 300 ppp)\n"
    "      --png FICHIER  écrit l'image de la dernière formule en PNG\n"
    "      --svg FICHIER  écrit l'image de la dernière formule en SVG\n"
    "      --pdf FICHIER  écrit l'image de la dernière formule en PDF (en traits)\n"
    "                   (aussi --png=FICHIER, --svg=FICHIER, --pdf=FICHIER)\n"
    "  -h, --help       affiche cette aide\n"
    "      --version    affiche la version\n"
    "  --               la suite n'est faite que de formules (vorn -x -- -x) ;\n"
    "                   -12 ou -(1+2) sont des formules sans cela\n"
    "Une FORMULE « - » lit les formules sur l'entrée standard, une par ligne.\n"
    "Les arguments d'une fonction sont séparés par « , » ou « ; » : max(1;2).\n"
    "Une formule a 255 caractères au plus ; un calcul, un million de nœuds et\n"
    "quatre-vingts millions de pas (une seconde environ), sinon « Plus de\n"
    "mémoire. » ou « Calcul trop long. ».\n"
    "Statut : 0 tout lu, 1 formule refusée, image non écrite ou coefficients trop\n"
    "grands pour la factorisation, 2 mauvais usage,\n"
    "3 calcul abandonné (mémoire ou durée), 4 entrée ou sortie standard en échec.\n";

namespace {

// -x and -a in any order make the exact calculation followed by the value;
// -f, -d and -s go alone.
bool setCommand(CliOptions& o, CliCommand c, std::string& error) {
    // The command already held and the new one both count, so a clash is seen in either order: -f
    // -x and -x -f both give FactorAlone.
    const bool factor = o.command == CliCommand::Factor || c == CliCommand::Factor;
    const bool derive = o.command == CliCommand::Derive || c == CliCommand::Derive;
    const bool solve = o.command == CliCommand::Solve || c == CliCommand::Solve;
    if (o.command == CliCommand::None || o.command == c) {
        o.command = c;
    } else if (factor || derive || solve) {
        // Factor is named first, then solve, then derive: -d -s gives SolveAlone, -s -f gives
        // FactorAlone.
        error = CliText(factor  ? CliMessage::FactorAlone
                        : solve ? CliMessage::SolveAlone
                                : CliMessage::DeriveAlone);
        return false;
    } else {
        // Here both sides are among Exact, Approx and ExactApprox, and they differ. So -x -a -x
        // reaches ExactApprox at the second option and stays there at the third.
        o.command = CliCommand::ExactApprox;
    }
    return true;
}

// The unknown of --derive=NOM or --solve=NOM (UTF-8, as the commands take
// it): a name as formulas write it, other than the constants pi, e and i;
// then the command.
bool setUnknown(CliOptions& o, std::string_view name, CliCommand command, std::string& error) {
    std::string ansi;
    char32_t refused;
    // The converted name serves only for this check; the unknown is stored as it was typed. The
    // message depends on the command, not on which of the two tests failed.
    if (!FormulaToAnsi(name, ansi, refused) || !IsUnknownName(ansi)) {
        error = CliText(command == CliCommand::Solve ? CliMessage::NotAnUnknownToSolve
                                                     : CliMessage::NotAnUnknown,
                        name);
        return false;
    }
    // A later name replaces an earlier one, so --derive=x --derive=y keeps y, while a plain -d
    // afterwards leaves the name as it is.
    o.unknown = name;
    return setCommand(o, command, error);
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

// Applies the letters from left to right, as if each had been given alone: xa sets Exact, then
// Approx turns it into ExactApprox. A refusal stops at its letter and leaves the effects of the
// earlier ones in o. No letter takes a value, so -d and -s leave the unknown as it was.
bool shortFlags(std::string_view flags, CliOptions& o, std::string& error) {
    for (char c : flags) {
        if (c == 'x' && !setCommand(o, CliCommand::Exact, error)) return false;
        if (c == 'a' && !setCommand(o, CliCommand::Approx, error)) return false;
        if (c == 'f' && !setCommand(o, CliCommand::Factor, error)) return false;
        if (c == 'd' && !setCommand(o, CliCommand::Derive, error)) return false;
        if (c == 's' && !setCommand(o, CliCommand::Solve, error)) return false;
        if (c == 't' && !setFormat(o, CliFormat::Tree, error)) return false;
        if (c == 'h') o.help = true;
        // The tests above are separate ifs, so this list has to name each letter they handle; one
        // missing here would be applied and then refused as unknown. The message names the letter
        // alone: -xz complains of -z.
        if (c != 'x' && c != 'a' && c != 'f' && c != 'd' && c != 's' && c != 't' && c != 'h') {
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
        // i is the parser's own loop index: moving it here keeps the file name from being read
        // again as a formula or an option.
        target = argv[++i];
    } else {
        // The caller has matched the name and its equals sign, so the value starts one past the
        // name: in --png=a.png the name has 5 characters and the file starts at index 6.
        target = std::string(arg.substr(name.size() + 1));
    }
    // Both spellings are checked here. An empty name must not pass, because distinctPictureFiles
    // takes an empty string for a picture that was not asked for.
    if (target.empty()) error = CliText(CliMessage::FileNameEmpty, name);
    return !target.empty();
}

// No two of --png, --svg and --pdf name one file.
bool distinctPictureFiles(const CliOptions& o, std::string& error) {
    const std::pair<const char*, const std::string*> files[] = {
        {"--png", &o.pngFile}, {"--svg", &o.svgFile}, {"--pdf", &o.pdfFile}};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = i + 1; j < 3; ++j) {
            const std::string &a = *files[i].second, &b = *files[j].second;
            // Two pictures that were not asked for both have empty names, which must not count as
            // a clash.
            if (a.empty() || b.empty() || !SamePictureFile(a, b)) continue;
            error = CliText(CliMessage::SamePictureFile,
                            std::string(files[i].first) + " et " + files[j].first, a);
            return false;
        }
    }
    return true;
}

// A negative number or group ("-12", "-(1+2)") is a formula, not an option.
bool looksLikeNumber(std::string_view arg) {
    // The caller has already seen the leading dash. The size test comes first so that arg[1]
    // exists; "-x" fails here and goes on to the short letters.
    return arg.size() > 1 && ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '(');
}

} // namespace

// Options and formulas may be mixed, and the formulas keep their order. On false, o still holds
// what was read before the refusal.
bool ParseCliOptions(int argc, char** argv, CliOptions& o, std::string& error) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // The order of the tests matters: an empty argument is caught before arg[0] is read, and a
        // lone dash is caught here so that arg[1] exists further down. An empty argument counts as
        // a formula, and so does everything after "--", even -x.
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-' || looksLikeNumber(arg)) {
            o.formulas.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--exact") {
            if (!setCommand(o, CliCommand::Exact, error)) return false;
        } else if (arg == "--approx") {
            if (!setCommand(o, CliCommand::Approx, error)) return false;
        } else if (arg == "--factor") {
            if (!setCommand(o, CliCommand::Factor, error)) return false;
        } else if (arg == "--derive") {
            if (!setCommand(o, CliCommand::Derive, error)) return false;
        } else if (arg.starts_with("--derive=")) {
            // 9 is the length of "--derive=", as 8 is that of "--solve=" below, so --derive=t
            // passes on t.
            if (!setUnknown(o, arg.substr(9), CliCommand::Derive, error)) return false;
        } else if (arg == "--solve") {
            if (!setCommand(o, CliCommand::Solve, error)) return false;
        } else if (arg.starts_with("--solve=")) {
            if (!setUnknown(o, arg.substr(8), CliCommand::Solve, error)) return false;
        } else if (arg == "--tree") {
            if (!setFormat(o, CliFormat::Tree, error)) return false;
        } else if (arg == "--latex") {
            if (!setFormat(o, CliFormat::Latex, error)) return false;
        } else if (arg == "--mathml") {
            if (!setFormat(o, CliFormat::Mathml, error)) return false;
        } else if (arg == "--steps") {
            o.steps = true;
        } else if (arg == "--usuel") {
            o.usual = true;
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
        } else if (arg == "--pdf" || arg.starts_with("--pdf=")) {
            if (!fileOption(arg, "--pdf", i, argc, argv, o.pdfFile, error)) return false;
        } else if (arg[1] != '-') {
            if (!shortFlags(arg.substr(1), o, error)) return false;
        } else {
            error = CliText(CliMessage::UnknownOption, arg);
            return false;
        }
    }
    // Checked after the loop, so that -s -t and -t -s are refused alike. Unlike the next two
    // checks, this one holds even with --help or --version.
    if (o.command == CliCommand::Solve && o.format == CliFormat::Tree) {
        error = CliText(CliMessage::SolveWithTree);
        return false;
    }
    // Approx alone and None are left out, so -a --steps is refused while -xa --steps passes.
    const bool stepwise = o.command == CliCommand::Exact || o.command == CliCommand::ExactApprox ||
                          o.command == CliCommand::Factor || o.command == CliCommand::Derive ||
                          o.command == CliCommand::Solve;
    if (o.steps && !stepwise && !o.help && !o.version) {
        error = CliText(CliMessage::StepsWithoutExact);
        return false;
    }
    if (o.formulas.empty() && !o.help && !o.version) {
        error = CliText(CliMessage::NoFormula);
        return false;
    }
    // Runs once the three names are final: a repeated --png replaces the earlier name, which then
    // no longer counts.
    return distinctPictureFiles(o, error);
}

} // namespace vorn
