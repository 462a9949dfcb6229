// The handlers of the main window's controls and events.
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>

#include "approx/approx_command.h"
#include "display/formula_picture.h"
#include "exact/exact_command.h"
#include "reader/formula_text.h"
#include "reader/reader.h"
#include "shell/about_box.h"
#include "shell/help_window.h"
#include "shell/message_boxes.h"
#include "shell/qt_canvas.h"
#include "shell/tform1.h"
#include "tree/ansi.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/text.h"

namespace vorn {

bool TForm1::guarded(const std::function<void()>& command, bool largeStack) {
    const std::string abandoned =
        largeStack ? GuardCommand([&] { RunOnLargeStack(command); }) : GuardCommand(command);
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
    std::string text = Utf8ToAnsi(line.toStdString());
    if (text.size() > MaxLineBytes) text.resize(MaxLineBytes);
    PNode read = nullptr;
    // The reader keeps its own stacks: it needs no large one, and saves
    // starting a thread.
    if (!guarded([&] { read = ReadFormula(text); }, false)) return;
    if (ErrorCode != 0) {
        ShowReaderError(this, ErrorMessage());
        return;
    }
    history.add(line.toStdString());
    PNode old = Formula;
    Formula = read;
    if (old) guarded([old] { FreeTree(old); });
    ShowFormula();
}

void TForm1::ShowFormula() {
    if (!Formula) return;
    const qreal ratio = Image1->devicePixelRatioF();
    QImage made;
    if (!guarded([&] { made = FormulaPicture(Formula, ratio); })) return;
    // A formula too large for any image is said so, not shown as a blank.
    if (made.isNull()) ShowCommandError(this, std::string(PictureTooLargeMessage));
    picture = made;
    Image1->setPixmap(QPixmap::fromImage(picture));
}

void TForm1::InsButtonClick() {
    Edit1->setSelection(0, Edit1->text().length());
    Edit1->setFocus();
}

void TForm1::CopyButtonClick() {
    if (!Formula || picture.isNull()) return;
    std::string text;
    // The formula's text goes beside the picture, for pasting into a text editor.
    if (!guarded([&] { text = FormulaText(Formula); })) return;
    auto* data = new QMimeData;
    data->setImageData(picture);
    data->setText(QString::fromStdString(text));
    QGuiApplication::clipboard()->setMimeData(data);
}

void TForm1::runCalculation(bool (*command)(PNode)) {
    if (!Formula) return;
    bool changed = false;
    PNode formula = Formula;
    if (guarded([&] { changed = command(formula); }) && changed) ShowFormula();
}

void TForm1::CalcButtonClick() {
    runCalculation(CalculateFormula);
}

void TForm1::EnvButtonClick() {
    runCalculation(ApproximateFormula);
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

void TForm1::FormResize() {
    const int panelHeight = Panel1->height();
    Panel1->setGeometry(0, 0, width(), panelHeight);
    Image1->setGeometry(0, panelHeight, width(), height() - panelHeight);
    ShowFormula();
}

} // namespace vorn
