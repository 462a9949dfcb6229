// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tform1.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

#include "display/textbook_picture.h"
#include "window/about_box.h"
#include "window/button_pictures.h"
#include "window/formula_line.h"
#include "window/history_panel.h"
#include "window/light_palette.h"
#include "window/program_icon.h"
#include "window/window_settings.h"

namespace vorn {
namespace {

// Builds the main window, keeps its controls in place and carries its settings from one session to
// the next. The constructor creates the controls, then applies the loaded settings to them, and
// closing the window gathers the same settings again. A resize of the client area leads to
// FormResize, which places the controls and then draws the formula again. The sizes here are the
// design's, from which the fixed offsets in placeControls follow.
constexpr int ClientWidth = 562;
constexpr int PanelHeight = 101;
constexpr int StatusHeight = 20;
// The window opens at a size that shows a fraction of fractions at 200 %.
constexpr int StartWidth = 640;
constexpr int StartHeight = 380;

// The client area tells the window when its size changes: with the window's
// own, and when a panel beside it opens or closes.
class TClientArea : public QWidget {
  public:
    explicit TClientArea(TForm1* form) : QWidget(form), form(form) {}

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // The widget already has its new size here, which placeControls reads from Client.
        form->FormResize();
    }

  private:
    TForm1* form;
};

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    InitResources();
    setObjectName("Form1");
    setWindowTitle("Vorn");
    setWindowIcon(ProgramIcon());
    setPalette(LightPalette());
    setAutoFillBackground(true);
    Client = new TClientArea(this);
    Client->setObjectName("Client");
    // Room for every button of the panel, the history open beside it.
    Client->setMinimumWidth(401);
    createPanel();
    createPicture();
    setCentralWidget(Client);
    createHistory();
    AboutBox = new TAboutBox(this);
    // MathFont is a member, so it is built before this body runs and can already tell whether it
    // loaded.
    const TWindowSettings settings = LoadWindowSettings(MathFont.Loaded());
    zoom = settings.Zoom;
    SetPreview(settings.Preview);
    SetRelaxed(settings.Relaxed);
    SetCopyTransparent(settings.CopyTransparent);
    // A stored choice of the textbook writing is dropped when the font did not load.
    SetTextbook(settings.Textbook && MathFont.Loaded());
    // The starting size stands only when no geometry was stored, since restoreGeometry comes after
    // it.
    resize(StartWidth, StartHeight);
    if (!settings.Geometry.isEmpty()) restoreGeometry(settings.Geometry);
    // restoreState acts on the dock widgets and toolbars that exist by then, so it must stay after
    // createHistory.
    if (!settings.State.isEmpty()) restoreState(settings.State);
    showZoom();
    say(History->LoadMessage);
    Edit1->setFocus();
    FormCreate();
}

TForm1::~TForm1() {
    FormDestroy();
}

void TForm1::createPanel() {
    Panel1 = new QFrame(Client);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 0, ClientWidth, PanelHeight);
    // The buttons are drawn by one style that follows the light palette: a
    // dark theme's own style would draw a hovered or open button black.
    ButtonStyle = QStyleFactory::create("Fusion");
    // setStyle does not take ownership of a style; the parent makes the window delete it.
    ButtonStyle->setParent(this);
    // Must run before setMenu below: Menu has no initial value in the class and has to point to a
    // menu by then.
    createCommands();
    MenuButton = new QToolButton(Panel1);
    MenuButton->setObjectName("MenuButton");
    MenuButton->setAutoRaise(true);
    MenuButton->setStyle(ButtonStyle);
    MenuButton->setIcon(MenuPicture());
    MenuButton->setIconSize(QSize(20, 20));
    MenuButton->setToolTip("Menu");
    MenuButton->setAccessibleName("Menu");
    MenuButton->setGeometry(ClientWidth - 33, 8, 25, 25);
    MenuButton->setPopupMode(QToolButton::InstantPopup);
    MenuButton->setMenu(Menu);

    Edit1 = new TFormulaLine(Panel1);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(8, 64, 549, 24);
    connect(Edit1, &TFormulaLine::textChanged, this, &TForm1::Edit1Change);
    connect(Edit1, &TFormulaLine::returnPressed, this, &TForm1::Edit1KeyPress);
    connect(Edit1, &TFormulaLine::HistoryKey, this, &TForm1::walkHistory);

    Label1 = new QLabel("&Entrer une formule :", Panel1);
    Label1->setObjectName("Label1");
    // The & in the text makes Alt+E move the focus to the entry line.
    Label1->setBuddy(Edit1);
    Label1->setGeometry(8, 44, 128, 16);
    Label1->setMinimumWidth(128);
    // The minimum of 128 set just before keeps the designed width, while a larger font can still
    // widen the label.
    Label1->adjustSize();
}

// The picture scrolls both ways when it is larger than its area.
void TForm1::createPicture() {
    PictureArea = new QScrollArea(Client);
    PictureArea->setObjectName("PictureArea");
    PictureArea->setFrameShape(QFrame::NoFrame);
    PictureArea->setBackgroundRole(QPalette::Window);
    PictureArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PictureArea->setContextMenuPolicy(Qt::CustomContextMenu);
    // Wheel events over the picture reach the viewport first, so the filter is needed there as
    // well as on the area itself.
    PictureArea->viewport()->installEventFilter(this);
    PictureArea->installEventFilter(this);
    connect(PictureArea, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { Menu->popup(PictureArea->mapToGlobal(at)); });
    Image1 = new QLabel;
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The area takes ownership of the label, which was created without a parent.
    PictureArea->setWidget(Image1);
    // The label keeps its own size instead of being fitted to the area, so scroll bars can appear.
    PictureArea->setWidgetResizable(false);

    ValueLine = new QLabel(Client);
    ValueLine->setObjectName("ValueLine");
    ValueLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StatusLine = new QLabel(Client);
    StatusLine->setObjectName("StatusLine");
    QPalette muted = StatusLine->palette();
    muted.setColor(QPalette::WindowText, MutedText);
    StatusLine->setPalette(muted);
    ZoomLine = new QLabel(Client);
    ZoomLine->setObjectName("ZoomLine");
    ZoomLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ZoomLine->setPalette(muted);
}

void TForm1::closeEvent(QCloseEvent* event) {
    saveSettings();
    QMainWindow::closeEvent(event);
}

void TForm1::saveSettings() {
    // These fields are the ones the constructor reads back; a setting added here must be applied
    // there too.
    TWindowSettings settings;
    settings.Zoom = zoom;
    settings.Preview = preview;
    settings.Relaxed = relaxed;
    settings.Textbook = textbook;
    settings.CopyTransparent = copyTransparent;
    settings.Geometry = saveGeometry();
    settings.State = saveState();
    SaveWindowSettings(settings);
}

bool TForm1::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // On another screen the picture is drawn again at that screen's density.
    if (event->type() == QEvent::ScreenChangeInternal) ShowFormula();
    return handled;
}

// The panel keeps its height and the entry line stretches with the window;
// the picture takes the rest above the status lines.
void TForm1::FormResize() {
    // Placed first, because the picture is drawn for the width of its area.
    placeControls();
    ShowFormula();
}

void TForm1::placeControls() {
    const int width = Client->width();
    const int panelHeight = Panel1->height();
    Panel1->setGeometry(0, 0, width, panelHeight);
    // 13 is what the design leaves beside the line: 562 - 13 = 549, the width set in createPanel.
    Edit1->setGeometry(8, 64, std::max(40, width - 13), 24);
    // 368 is the button's place at the client's minimum width, 401 - 33, so it does not move
    // further left.
    MenuButton->move(std::max(368, width - 33), 8);
    // The status lines grow with the font: a font height of 14 keeps the 20 pixels, one of 19
    // gives 23.
    const int status = std::max(StatusHeight, fontMetrics().height() + 4);
    // With a client 380 high and a status of 20, the picture gets 380 - 101 - 20 = 259; a window
    // too short gives 0, not a negative height.
    const int pictureHeight = std::max(0, Client->height() - panelHeight - status);
    PictureArea->setGeometry(0, panelHeight, width, pictureHeight);
    const int top = panelHeight + pictureHeight;
    // An empty value takes no width, so the status message then starts at the left margin of 8.
    const int valueWidth = ValueLine->text().isEmpty() ? 0 : ValueLine->sizeHint().width() + 16;
    ValueLine->setGeometry(8, top, valueWidth, status);
    const int zoomWidth = ZoomLine->text().isEmpty() ? 0 : ZoomLine->sizeHint().width() + 8;
    ZoomLine->setGeometry(width - 8 - zoomWidth, top, zoomWidth, status);
    // The message fills the gap between value and zoom. For a width of 640, a value of 100 and a
    // zoom of 50, it starts at 108 and is 474 wide, ending at 582 where the zoom begins.
    StatusLine->setGeometry(8 + valueWidth, top, std::max(0, width - 16 - valueWidth - zoomWidth),
                            status);
}

} // namespace vorn
