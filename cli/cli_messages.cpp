// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_messages.h"

#include <cerrno>
#include <cstdio>
#include <iterator>

namespace vorn {

namespace {

// Holds the French wording of the command line and turns a message identifier or an errno value
// into text ready to print. CliText uses the identifier as an index into a constant table and
// fills the places marked in the row it finds. SystemReason searches a second table by error
// number, and its answer usually becomes an argument of CliText, as when a picture cannot be
// written. Complain sends a finished sentence to standard error. The tables are constant, so no
// call depends on an earlier one.
struct TMessageRow {
    CliMessage message;
    const char* text;
};

// One row per message, in the order of the enumeration.
constexpr TMessageRow Messages[] = {
    {CliMessage::UnknownOption, "option inconnue : %1"},
    {CliMessage::ExclusiveFormats, "les options --tree, --latex et --mathml s'excluent"},
    {CliMessage::FactorAlone,
     "l'option --factor (-f) ne va avec aucun autre calcul (-x, -a, -d, -s)"},
    {CliMessage::StepsWithoutExact,
     "l'option --steps ne va qu'avec --exact (-x), --factor (-f), --derive (-d) ou --solve (-s)"},
    {CliMessage::DeriveAlone,
     "l'option --derive (-d) ne va avec aucun autre calcul (-x, -a, -f, -s)"},
    {CliMessage::NotAnUnknown,
     "l'option --derive= attend un nom d'inconnue, comme --derive=t : « %1 » n'en est pas un"},
    {CliMessage::SolveAlone,
     "l'option --solve (-s) ne va avec aucun autre calcul (-x, -a, -d, -f)"},
    {CliMessage::NotAnUnknownToSolve,
     "l'option --solve= attend un nom d'inconnue, comme --solve=t : « %1 » n'en est pas un"},
    {CliMessage::SolveWithTree, "l'option --solve (-s) n'écrit pas d'arbre (--tree)"},
    {CliMessage::FileNameMissing, "l'option %1 attend un nom de fichier"},
    {CliMessage::FileNameEmpty, "l'option %1 attend un nom de fichier non vide"},
    {CliMessage::SamePictureFile, "%1 ne peuvent pas écrire le même fichier %2"},
    {CliMessage::NoFormula, "aucune formule"},
    {CliMessage::NoDisplay,
     "aucun affichage pour ouvrir la fenêtre ; en ligne de commande : vorn --help"},
    {CliMessage::WindowMissing,
     "la fenêtre n'est pas installée ; en ligne de commande : vorn --help"},
    {CliMessage::UsageHint, "Usage : vorn [OPTIONS] FORMULE...  (vorn --help)"},
    {CliMessage::PictureNotWritten, "impossible d'écrire l'image %1 : %2"},
    {CliMessage::NoPictureRefused, "aucune image écrite : la dernière formule n'a pas pu être lue"},
    {CliMessage::NoPictureAbandoned,
     "aucune image écrite : le calcul de la dernière formule a été abandonné (%1)"},
    {CliMessage::NoPictureDerive, "aucune image écrite : la dernière formule n'a pas de dérivée"},
    {CliMessage::NoPictureUnsolved, "aucune image écrite : la dernière équation n'est pas résolue"},
    {CliMessage::PngUnavailable, "image PNG non disponible dans cette version"},
    {CliMessage::PdfUnavailable, "image PDF non disponible dans cette version"},
    {CliMessage::OutputFailed, "impossible d'écrire sur la sortie standard : %1"},
    {CliMessage::InputFailed, "impossible de lire l'entrée standard : %1"},
    {CliMessage::ReaderError, "Erreur %1 : %2"},
    {CliMessage::FormulaTooLong, "Formule trop longue : 255 caractères au plus."},
    {CliMessage::AmbiguousUnknown, "Précisez l'inconnue : --solve=NOM."},
};

// Evaluated at compile time: row i must carry the enumerator whose value is i, because CliText
// indexes the table without searching it. Two rows swapped, or one inserted out of place, stop the
// build instead of printing the wrong sentence.
constexpr bool rowsInOrder() {
    for (std::size_t i = 0; i < std::size(Messages); ++i)
        if (static_cast<std::size_t>(Messages[i].message) != i) return false;
    return true;
}
static_assert(rowsInOrder(), "one row per message, in the order of CliMessage");

struct TReasonRow {
    int errorNumber;
    const char* text;
};

// Searched by value, so the order of the rows is free and two errors may share a wording. ENOENT
// speaks of the folder because a picture's file need not exist beforehand, while its folder must.
constexpr TReasonRow Reasons[] = {
    {EACCES, "permission refusée"},
    {EPERM, "permission refusée"},
    {EROFS, "système de fichiers en lecture seule"},
    {ENOENT, "dossier inexistant"},
    {ENOTDIR, "un élément du chemin n'est pas un dossier"},
    {EISDIR, "c'est un dossier"},
    {ENOSPC, "disque plein"},
    {EDQUOT, "quota de disque dépassé"},
    {EFBIG, "fichier trop grand"},
    {ENAMETOOLONG, "nom de fichier trop long"},
    {EPIPE, "le lecteur a fermé le tube"},
    {EBADF, "flux fermé"},
    {EIO, "erreur d'entrée-sortie"},
    {EMFILE, "trop de fichiers ouverts"},
    {ENFILE, "trop de fichiers ouverts"},
};

} // namespace

// Copies the row's text in a single pass, replacing %1 and %2: "Erreur %1 : %2" with "7" and "abc"
// gives "Erreur 7 : abc". Inserted text is not scanned again, so a path that contains "%2" comes
// out unchanged.
std::string CliText(CliMessage message, std::string_view first, std::string_view second) {
    std::string_view format = Messages[static_cast<int>(message)].text;
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The bound is tested before the next character is read, so a final % is copied as it
        // stands, like a % before any other character.
        if (format[i] == '%' && i + 1 < format.size() &&
            (format[i + 1] == '1' || format[i + 1] == '2')) {
            // The increment steps onto the digit, and the loop's own then passes it, so the digit
            // is not copied.
            text += format[++i] == '1' ? first : second;
        } else {
            text += format[i];
        }
    }
    return text;
}

std::string SystemReason(int errorNumber) {
    for (const TReasonRow& r : Reasons)
        if (r.errorNumber == errorNumber) return r.text;
    // An error without a row still gets a reason, with its number: 9999 would give "erreur système
    // 9999".
    return "erreur système " + std::to_string(errorNumber);
}

// The message is an argument, not the format, so a % in a file name or formula prints literally.
// Standard error keeps complaints apart from the result lines.
void Complain(const std::string& message) {
    std::fprintf(stderr, "vorn : %s\n", message.c_str());
}

} // namespace vorn
