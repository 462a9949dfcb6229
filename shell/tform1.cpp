#include "shell/tform1.h"

#include <QApplication>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "shell/about_box.h"
#include "shell/program_icon.h"

namespace vorn {
namespace {

constexpr int ClientWidth = 562;
constexpr int ClientHeight = 215;
constexpr int PanelHeight = 101;
const QColor Silver(0xC0, 0xC0, 0xC0);

// A button picture: the SVG where Qt can draw SVG, otherwise its PNG renders
// at one and two device pixels per pixel. The disabled look is derived from it.
QIcon buttonIcon(const char* picture) {
    const QString base = QStringLiteral(":/buttons/") + QLatin1String(picture);
    if (QImageReader::supportedImageFormats().contains("svg")) return QIcon(base + ".svg");
    QIcon icon;
    icon.addFile(base + ".png", QSize(20, 20));
    icon.addFile(base + "@2x.png", QSize(40, 40));
    return icon;
}

// The "=" key of the main keyboard: the key that types "=" and, with Shift, "+".
bool isEqualKey(const QKeyEvent* key) {
    if (key->modifiers() & Qt::KeypadModifier) return false;
    return key->key() == Qt::Key_Equal || key->key() == Qt::Key_Plus;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    InitResources();
    setObjectName("Form1");
    setWindowTitle("Vorn");
    setWindowIcon(ProgramIcon());
    QPalette silver = palette();
    silver.setColor(QPalette::Window, Silver);
    setPalette(silver);
    setAutoFillBackground(true);
    createPanel();
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AboutBox = new TAboutBox(this);
    resize(ClientWidth, ClientHeight);
    // KeyPreview: the window sees every key before the focused control.
    qApp->installEventFilter(this);
    Edit1->setFocus();
    FormCreate();
}

TForm1::~TForm1() {
    FormDestroy();
}

void TForm1::createPanel() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 0, ClientWidth, PanelHeight);
    InsButton = addButton("InsButton", "pencil", "Editer une formule", 8);
    CopyButton = addButton("CopyButton", "sheets", "Copier dans Presse-Papiers", 40);
    CalcButton = addButton("CalcButton", "calculator", "Calcul exact", 80);
    EnvButton = addButton("EnvButton", "calculator_sheet", "Calcul approché", 112);
    HelpButton = addButton("HelpButton", "question_mark", "Aide", 152);
    AboutButton = addButton("AboutButton", "letter_i", "A propos...", 184);
    ExitButton = addButton("ExitButton", "open_door", "Quitter", 232);
    connect(InsButton, &QToolButton::clicked, this, &TForm1::InsButtonClick);
    connect(CopyButton, &QToolButton::clicked, this, &TForm1::CopyButtonClick);
    connect(CalcButton, &QToolButton::clicked, this, [this] { CalcButtonClick(); });
    connect(EnvButton, &QToolButton::clicked, this, [this] { EnvButtonClick(); });
    connect(HelpButton, &QToolButton::clicked, this, &TForm1::HelpButtonClick);
    connect(AboutButton, &QToolButton::clicked, this, &TForm1::AboutButtonClick);
    connect(ExitButton, &QToolButton::clicked, this, &TForm1::ExitButtonClick);

    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(8, 64, 549, 24);
    QPalette white = Edit1->palette();
    white.setColor(QPalette::Base, Qt::white);
    Edit1->setPalette(white);

    Label1 = new QLabel("&Entrer une formule :", Panel1);
    Label1->setObjectName("Label1");
    Label1->setBuddy(Edit1);
    Label1->setGeometry(8, 44, 128, 16);
    Label1->setMinimumWidth(128);
    Label1->adjustSize();
}

QToolButton* TForm1::addButton(const char* name, const char* picture, const char* hint, int x) {
    auto* button = new QToolButton(Panel1);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(buttonIcon(picture));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(QString::fromUtf8(hint));
    button->setAccessibleName(QString::fromUtf8(hint));
    button->setGeometry(x, 8, 25, 25);
    return button;
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

bool TForm1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // On another screen the picture is drawn again at that screen's density.
    if (event->type() == QEvent::ScreenChangeInternal) ShowFormula();
    return handled;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The window watches the keys of the whole application (KeyPreview). A
    // key event travels up from the focused control to its parents; the
    // window looks at it once, when it reaches the first of them.
    QWidget* first = focusWidget() ? focusWidget() : this;
    if (watched == first && FormKeyDown(key)) return true;
    if (watched == Edit1) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Edit1KeyPress();
            return true;
        }
        if (walkHistory(key)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

// F1 and Insert act whatever modifiers are held (Shift+Insert included, so
// it selects the line rather than pasting), the keypad's Insert too.
bool TForm1::FormKeyDown(QKeyEvent* key) {
    if (key->key() == Qt::Key_F1) {
        HelpButtonClick();
        return true;
    }
    if (key->key() == Qt::Key_Insert) {
        InsButtonClick();
        return true;
    }
    if (isEqualKey(key)) {
        if (key->modifiers() & Qt::ControlModifier)
            EnvButtonClick();
        else
            CalcButtonClick();
        // Not consumed: the character of the key still reaches the control.
    }
    return false;
}

bool TForm1::walkHistory(QKeyEvent* key) {
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
    const std::string current = Edit1->text().toStdString();
    std::string shown;
    if (key->key() == Qt::Key_Up)
        shown = history.previous(current);
    else if (key->key() == Qt::Key_Down)
        shown = history.next(current);
    else
        return false;
    Edit1->setText(QString::fromStdString(shown));
    return true;
}

} // namespace vorn
