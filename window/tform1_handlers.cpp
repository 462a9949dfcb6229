// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the main window's controls and events: reading the line,
// the picture, the two calculations, the clipboard, help and About.
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>

#include "approx/approx_command.h"
#include "approx/evaluate_real.h"
#include "cli/cli_messages.h"
#include "display/formula_picture.h"
#include "display/formula_text.h"
#include "exact/step_recorder.h"
#include "reader/reader.h"
#include "reader/reader_hints.h"
#include "reader/relaxed_input.h"
#include "tree/ansi.h"
#include "tree/command.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/text.h"
#include "window/about_box.h"
#include "window/busy_cursor.h"
#include "window/formula_line.h"
#include "window/help_window.h"
#include "window/message_boxes.h"
#include "window/qt_canvas.h"
#include "window/steps_window.h"
#include "window/tform1.h"
#include "window/window_picture.h"

namespace vorn {
namespace {

// Runs a command within its limits: on the caller's stack (the reader keeps
// its own stacks), on a large one, or on a large one with the busy cursor
// past a moment; the message of its abandonment, or "".
enum class TStack { Caller, Large, LargeBusy };

std::string attempt(const std::function<void(TCommand&)>& command, TStack stack) {
    switch (stack) {
    case TStack::Caller:
        return GuardCommand(command);
    case TStack::Large:
        return GuardCommand([&](TCommand& c) { RunOnLargeStack([&] { command(c); }); });
    case TStack::LargeBusy:
        break;
    }
    return GuardCommand([&](TCommand& c) { RunWithBusyCursor([&] { command(c); }); });
}

// The line read into a tree, or why it was not.
struct TLineRead {
    PNode Tree = nullptr;
    std::string Text;      // the line as the reader took it
    std::string Abandoned; // the message of an abandoned reading
    std::string Message;   // the reader's message for the box "Erreur"
    std::string Status;    // the same with its place, for the status line
    std::string Note;      // what the saisie souple read: "Lu comme : 2*x"
};

// The reader's message, then on a line of its own what the formula probably
// needs.
std::string withHint(std::string message, const std::string& hint) {
    return hint.empty() ? message : message + "\n" + hint;
}

// The line as the reader takes it: with the saisie souple, rewritten first
// (and never cut: a line too long after it is refused), else its first 255
// characters as they stand.
bool lineToRead(const QString& line, bool relaxed, TLineRead& read) {
    std::string utf8 = line.toStdString();
    if (relaxed) {
        const TRelaxedLine rewritten = RelaxFormulaLine(utf8);
        utf8 = rewritten.Text;
        if (rewritten.Changed) read.Note = "Lu comme : " + utf8;
        if (rewritten.CommaSeparator)
            read.Note += read.Note.empty()
                             ? "Une virgule entre deux chiffres sépare ici des arguments"
                             : " ; une virgule entre deux chiffres sépare ici des arguments";
    }
    char32_t refused = 0;
    if (!FormulaToAnsi(utf8, read.Text, refused)) {
        // A character the language cannot hold is named, never read as "?".
        read.Message = withHint(RefusedCharacterMessage(refused), RefusedCharacterHint(refused));
        read.Status = read.Message;
        return false;
    }
    if (read.Text.size() <= MaxLineBytes) return true;
    if (!relaxed) {
        read.Text.resize(MaxLineBytes);
        return true;
    }
    read.Message = CliText(CliMessage::FormulaTooLong);
    read.Status = read.Message;
    return false;
}

TLineRead readLine(const QString& line, bool relaxed) {
    TLineRead read;
    if (!lineToRead(line, relaxed, read)) return read;
    TReaderError error;
    read.Abandoned =
        attempt([&](TCommand&) { read.Tree = ReadFormula(read.Text, error); }, TStack::Caller);
    if (!read.Abandoned.empty() || error.ErrorCode == ReadError::None) return read;
    const std::string hint = ReaderHint(read.Text, error.ErrorCode, error.ErrorPosition);
    const std::string message = ErrorMessage(error.ErrorCode);
    read.Message = withHint(message, hint);
    read.Status = message + " (caractère " + std::to_string(error.ErrorPosition) + ")" +
                  (hint.empty() ? "" : " " + hint);
    return read;
}

QString pictureTooLarge() {
    return QString::fromUtf8(PictureTooLargeMessage.data(),
                             qsizetype(PictureTooLargeMessage.size()));
}

// A line that ends with "=" after a formula that reads: the formula.
TLineRead readBeforeEqual(const QString& line, bool relaxed) {
    if (!line.endsWith('=')) return {};
    return readLine(line.chopped(1), relaxed);
}

} // namespace

const QString TForm1::NoFormula =
    QString::fromUtf8("Aucune formule affichée : tapez-en une, puis Entrée.");
const QString TForm1::NothingToCopy = QString::fromUtf8("Aucune formule à copier.");

bool TForm1::guarded(const std::function<void()>& command, bool largeStack) {
    const std::string abandoned =
        attempt([&](TCommand&) { command(); }, largeStack ? TStack::Large : TStack::Caller);
    if (abandoned.empty()) return true;
    ShowCommandError(this, abandoned);
    return false;
}

void TForm1::FormCreate() {
    Formula = nullptr;
}

void TForm1::FormDestroy() {
    if (!Formula) return;
    try {
        FreeTree(Formula);
    } catch (...) {
        // A failed live check has already been reported by the store; the
        // window is going away and has nothing more to do with the tree.
    }
    Formula = nullptr;
}

void TForm1::Edit1KeyPress() {
    const QString line = Edit1->text();
    TLineRead read = readLine(line, relaxed);
    if (!read.Abandoned.empty()) return ShowCommandError(this, read.Abandoned);
    if (!read.Tree && preview) {
        // A newcomer's "1+2=" then Enter: the exact calculation of 1+2.
        TLineRead before = readBeforeEqual(line, relaxed);
        if (before.Tree) {
            replaceFormula(before.Tree, before.Text);
            readFrom = line.chopped(1);
            ShowFormula();
            recordShown();
            return CalcButtonClick();
        }
    }
    if (!read.Tree) {
        markPictureStale();
        return ShowReaderError(this, read.Message);
    }
    replaceFormula(read.Tree, read.Text);
    readFrom = line;
    ShowFormula();
    say(QString::fromStdString(read.Note));
    recordShown();
}

// With the preview on, each line that reads becomes the formula shown, with
// no box and no entry in the history; a line that does not read leaves the
// picture and says why in the status line. A line that ends with "=" after
// the formula shown is the calculation just run: the picture stays.
void TForm1::Edit1Change() {
    if (!preview) return;
    const QString line = Edit1->text();
    TLineRead read = readLine(line, relaxed);
    StatusLine->setText(QString::fromStdString(read.Abandoned));
    if (!read.Abandoned.empty()) return;
    if (!read.Tree) {
        TLineRead before = readBeforeEqual(line, relaxed);
        if (!before.Tree) return StatusLine->setText(QString::fromStdString(read.Status));
        if (AnsiToUtf8(before.Text) == shownLine) {
            guarded([&] { FreeTree(before.Tree); });
            return StatusLine->clear();
        }
        read = before;
    }
    replaceFormula(read.Tree, read.Text);
    readFrom = line;
    showPicture(false);
    say(QString::fromStdString(read.Note));
}

void TForm1::replaceFormula(PNode read, const std::string& line) {
    PNode old = Formula;
    Formula = read;
    shownLine = AnsiToUtf8(line);
    ++changes;
    Image1->setEnabled(true);
    setValue("");
    if (old) guarded([old] { FreeTree(old); });
}

// Greyed, and named as an older formula's, until a new formula is read.
void TForm1::markPictureStale() {
    if (!Formula) return;
    Image1->setEnabled(false);
    Image1->setAccessibleName(QString::fromUtf8("Formule précédente : ") +
                              QString::fromStdString(shownText));
}

void TForm1::setValue(const std::string& value) {
    shownValue = value;
    ValueLine->setText(value.empty() ? QString()
                                     : QString::fromUtf8("≈ ") + ValueText(value, textbook));
    placeControls();
}

void TForm1::say(const QString& message) {
    StatusLine->setText(message);
}

void TForm1::ShowFormula() {
    showPicture(true);
}

// The picture at the zoom shown, drawn again at the screen's density. A
// formula too large for any picture says so in the status line, and in the
// box "Vorn" once for each formula and zoom when boxes are wanted.
void TForm1::showPicture(bool boxes) {
    if (!Formula) return;
    const TPictureStyle style = PictureStyle();
    QImage made;
    std::string text;
    const std::string abandoned = attempt(
        [&](TCommand&) {
            made = ScreenPicture(Formula, style);
            text = FormulaText(Formula);
        },
        TStack::Large);
    if (!abandoned.empty()) {
        if (boxes) ShowCommandError(this, abandoned);
        return StatusLine->setText(QString::fromStdString(abandoned));
    }
    if (made.isNull()) {
        StatusLine->setText(pictureTooLarge());
        if (boxes && (tooLargeSaidAt != changes || tooLargeZoom != zoom)) {
            tooLargeSaidAt = changes;
            tooLargeZoom = zoom;
            ShowCommandError(this, std::string(PictureTooLargeMessage));
        }
    }
    picture = made;
    shownText = text; // the writers write UTF-8
    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->adjustSize();
    if (Image1->isEnabled()) Image1->setAccessibleName(QString::fromStdString(shownText));
}

void TForm1::InsButtonClick() {
    Edit1->setSelection(0, int(Edit1->text().length()));
    Edit1->setFocus();
}

void TForm1::CopyButtonClick() {
    if (!Formula || picture.isNull()) return say(NothingToCopy);
    QMimeData* data = nullptr;
    const TPictureStyle style = PictureStyle();
    if (!guarded([&] { data = CopiedPicture(Formula, style, shownText); })) return;
    if (!data) return say(pictureTooLarge());
    QGuiApplication::clipboard()->setMimeData(data);
    say(QString::fromUtf8("Image copiée dans le presse-papiers."));
}

TForm1::TOutcome TForm1::runCalculation(const std::function<bool(TCommand&, PNode)>& command,
                                        std::string& abandonedOn) {
    std::string before;
    if (!guarded([&] { before = FormulaText(Formula); })) return TOutcome::Abandoned;
    // Not again on the formula that it could not finish: the keys typed
    // next would be lost in its box once more.
    if (before == abandonedOn) {
        say(QString::fromUtf8("Calcul déjà abandonné sur cette formule : modifiez-la."));
        return TOutcome::Abandoned;
    }
    bool changed = false;
    PNode formula = Formula;
    const std::string abandoned =
        attempt([&](TCommand& c) { changed = command(c, formula); }, TStack::LargeBusy);
    if (!abandoned.empty()) {
        abandonedOn = before;
        ShowCommandError(this, abandoned);
        return TOutcome::Abandoned;
    }
    if (!changed) return TOutcome::Unchanged;
    ++changes;
    ShowFormula();
    return TOutcome::Changed;
}

// With the preview off, the calculations work on the formula shown, which
// the line may no longer hold: the status line says so.
QString TForm1::calculatedNote() const {
    if (preview) return {};
    QString line = Edit1->text();
    if (line.endsWith('=')) line.chop(1);
    if (line.isEmpty() || line == readFrom) return {};
    return QString::fromUtf8("Calcul de la formule affichée : Entrée lit la ligne.");
}

// The steps are recorded at each exact calculation, and shown at once when
// the window "Étapes du calcul" is open.
void TForm1::CalcButtonClick() {
    if (!Formula) return say(NoFormula);
    if (Formula->Kind == nkEqual || Formula->Kind == nkApprox)
        return say(QString::fromUtf8("La formule affichée est déjà un résultat ou une égalité : "
                                     "le calcul exact ne s'y applique pas."));
    TCalculationSteps steps;
    const TOutcome outcome = runCalculation(
        [&](TCommand& command, PNode formula) {
            return CalculateFormulaWithSteps(command, formula, steps);
        },
        exactAbandonedOn);
    if (outcome != TOutcome::Changed) return;
    showValue();
    say(calculatedNote());
    recordShown("CalcAction");
    lastSteps = std::move(steps);
    refreshSteps();
}

void TForm1::EnvButtonClick() {
    if (!Formula) return say(NoFormula);
    if (Formula->Kind == nkApprox)
        return say(QString::fromUtf8("La valeur approchée est déjà affichée."));
    const TOutcome outcome = runCalculation(ApproximateFormula, approximateAbandonedOn);
    if (outcome == TOutcome::Abandoned) return;
    if (outcome == TOutcome::Unchanged) {
        if (!ValueLine->text().isEmpty())
            return say(QString::fromUtf8("La valeur approchée du résultat est affichée sous "
                                         "l'image."));
        return say(Formula->Kind == nkEqual
                       ? QString::fromUtf8("Pas de valeur approchée pour une égalité.")
                       : QString::fromUtf8("Pas de valeur approchée : la formule a un nom sans "
                                           "valeur ou une opération impossible."));
    }
    setValue("");
    say(calculatedNote());
    recordShown("EnvAction");
}

// After the exact calculation, the decimal value of its result, when it has
// one and is not an integer already: "≈ 0.83333333".
void TForm1::showValue() {
    std::string value;
    if (Formula && Formula->Kind == nkEqual && Formula->Child[1]->Kind != nkInteger)
        attempt(
            [&](TCommand& command) {
                TReal real = 0;
                if (!EvaluateReal(command, Formula->Child[1], real)) return;
                PNode node = NewReal(real);
                value = node->Text.str();
                FreeNode(node);
            },
            TStack::Large);
    setValue(value);
}

void TForm1::HelpButtonClick() {
    if (!helpWindow) helpWindow = new THelpWindow(this);
    helpWindow->ShowContents();
    helpWindow->JumpTo("Main_Index");
}

void TForm1::AboutButtonClick() {
    AboutBox->exec();
}

void TForm1::ExitButtonClick() {
    close();
}

} // namespace vorn
