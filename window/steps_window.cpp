// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/steps_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "display/formula_picture.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "window/light_palette.h"
#include "window/program_icon.h"

namespace vorn {
namespace {

// Runs use on the tree of a step, within the limits of a command and on a
// large stack (a step's tree may be deep); the message of its abandonment,
// or "".
std::string withStepTree(const TCalculationStep& step, const std::function<void(PNode)>& use) {
    return GuardCommand([&] {
        RunOnLargeStack([&] {
            PNode tree = StepTree(step);
            use(tree);
            if (tree != nullptr) FreeTree(tree);
        });
    });
}

} // namespace

TStepsWindow::TStepsWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("StepsWindow");
    setWindowTitle(QString::fromUtf8("Étapes du calcul"));
    setWindowIcon(ProgramIcon());
    // Closing the main window ends the program even while the steps are open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Light whatever the theme, as the main window: the pictures are black
    // on white.
    setPalette(LightPalette());
    setAutoFillBackground(true);
    list = new QWidget;
    list->setObjectName("StepsList");
    list->setAutoFillBackground(true);
    QPalette white = list->palette();
    white.setColor(QPalette::Window, Qt::white);
    list->setPalette(white);
    listLayout = new QVBoxLayout(list);
    listLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Area = new QScrollArea(this);
    Area->setObjectName("StepsArea");
    Area->setWidget(list);
    Area->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Area);
    resize(560, 480);
    // Escape closes the window, as it closes a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

QPoint StepsWindowPlace(const QRect& main, const QSize& size, const QRect& room) {
    QPoint place(main.right() + 1, main.top());
    if (place.x() + size.width() <= room.right() + 1) return place;
    place.setX(std::max(room.left(), main.left() - size.width()));
    return place;
}

void TStepsWindow::PlaceBeside(const QWidget* main) {
    const QScreen* screen = main->screen();
    if (!screen) return;
    move(StepsWindowPlace(main->frameGeometry(), frameGeometry().size(),
                          screen->availableGeometry()));
}

void TStepsWindow::ShowSteps(const TCalculationSteps& steps, const TPictureStyle& style) {
    SetSteps(steps, style);
    show();
    raise();
    activateWindow();
}

void TStepsWindow::SetSteps(const TCalculationSteps& steps, const TPictureStyle& style) {
    shownSteps = steps;
    shownStyle = style;
    laidWidth = width();
    while (QLayoutItem* item = listLayout->takeAt(0)) {
        delete item->widget(); // none for a spacing
        delete item;
    }
    pictures.clear();
    const std::vector<TCalculationStep>& s = steps.Steps;
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (k + 1 == s.size() && k > 0 && steps.Omitted > 0)
            addNote(QString::fromStdString(OmittedStepsText(steps.Omitted)));
        addStep(s[k]);
    }
    if (s.empty()) addNote(QString::fromUtf8("Aucun calcul exact."));
}

// The step's name, then its picture, which a context menu copies.
void TStepsWindow::addStep(const TCalculationStep& step) {
    auto* name = new QLabel(QString::fromStdString(step.Name), list);
    name->setObjectName("StepName");
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    listLayout->addWidget(name);

    std::string failure;
    const QImage picture = pictureOf(step, failure);
    pictures.push_back(picture);
    auto* shown = new QLabel(list);
    shown->setObjectName("StepPicture");
    shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shown->setAccessibleName(QString::fromStdString(step.Text));
    if (picture.isNull()) {
        shown->setText(QString::fromStdString(failure));
    } else {
        shown->setPixmap(QPixmap::fromImage(picture));
        auto* copy = new QAction(QString::fromUtf8("Copier l'image"), shown);
        copy->setObjectName("CopyStepAction");
        connect(copy, &QAction::triggered, shown,
                [step, style = pictureStyle()] { CopyStepPicture(step, style); });
        shown->addAction(copy);
        shown->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    listLayout->addWidget(shown);
    listLayout->addSpacing(6);
}

void TStepsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (shownStyle.Textbook && width() != laidWidth) SetSteps(shownSteps, shownStyle);
}

void TStepsWindow::addNote(const QString& text) {
    auto* note = new QLabel(text, list);
    note->setObjectName("StepsNote");
    listLayout->addWidget(note);
}

// The main window's writing and zoom, at this window's density and within
// the width of its list.
TPictureStyle TStepsWindow::pictureStyle() const {
    TPictureStyle style = shownStyle;
    style.DevicePixelRatio = devicePixelRatioF();
    const QMargins margins = listLayout->contentsMargins();
    const int scrollBar = Area->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The window's own width: the list is laid out only once it is shown.
    style.MaxWidth = std::max(1, width() - scrollBar - margins.left() - margins.right());
    return style;
}

// The picture as the main window draws it; null with the reason when it
// cannot be drawn.
QImage TStepsWindow::pictureOf(const TCalculationStep& step, std::string& failure) const {
    QImage picture;
    const TPictureStyle style = pictureStyle();
    failure = withStepTree(step, [&](PNode tree) { picture = ScreenPicture(tree, style); });
    if (failure.empty() && picture.isNull()) failure = PictureTooLargeMessage;
    return picture;
}

void CopyStepPicture(const TCalculationStep& step, const TPictureStyle& style) {
    QMimeData* data = nullptr;
    withStepTree(step, [&](PNode tree) { data = CopiedPicture(tree, style, step.Text); });
    if (data) QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace vorn
