// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/history_panel.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QListView>
#include <QMenu>
#include <QMimeData>

#include "display/formula_text.h"
#include "display/latex_writer.h"
#include "reader/reader.h"
#include "tree/ansi.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "window/history_file.h"
#include "window/qt_canvas.h"

namespace vorn {
namespace {

// The room of a picture in the list; a larger one is shown smaller.
const QSize PictureRoom(232, 40);

// Nil when the text cannot be converted or read; otherwise the caller owns the tree and frees it.
PNode readStored(const std::string& utf8) {
    std::string ansi;
    char32_t refused = 0;
    if (!FormulaToAnsi(utf8, ansi, refused)) return nullptr;
    // The lines shown have blanks around their signs, "1/2+1/3 = 5/6", which the formula language
    // does not have.
    ansi.erase(std::remove(ansi.begin(), ansi.end(), ' '), ansi.end());
    return ReadFormula(ansi);
}

// The tree of what was shown: the exact line, else the formula; then its
// approximate value: 1/2+1/3 = 5/6 ≈ 0.83333333. Nil when the exact line
// does not read back as itself (the signs ⇔ and d/dx): the entry is then
// shown as its text.
PNode entryTree(const THistoryEntry& entry) {
    PNode tree = readStored(entry.Exact.empty() ? entry.Line : entry.Exact);
    if (tree && !entry.Exact.empty() && FormulaText(tree) != entry.Exact) {
        FreeTree(tree);
        return nullptr;
    }
    if (!tree || entry.Value.empty()) return tree;
    bool number = false;
    // The first character, the sign ≈, is cut off before the conversion: "≈ 0.83333333" gives
    // 0.83333333. If the rest is no number, the tree is returned without a value.
    const double value =
        QString::fromStdString(entry.Value).remove(0, 1).trimmed().toDouble(&number);
    return number ? JoinNodes(tree, nkApprox, NewReal(value)) : tree;
}

// Runs on entry's tree within the limits of a command; false when it could
// not be read or was abandoned.
bool withTree(const THistoryEntry& entry, const std::function<void(PNode)>& use) {
    bool read = false;
    const std::string abandoned = GuardCommand([&] {
        RunOnLargeStack([&] {
            PNode tree = entryTree(entry);
            if (!tree) return;
            // Set before use() runs, so it stays true when use() is abandoned halfway; that is why
            // the result also depends on the text from GuardCommand. The tree is freed right after
            // use(), which must not keep it.
            read = true;
            use(tree);
            FreeTree(tree);
        });
    });
    return read && abandoned.empty();
}

// The key of a kept picture. It holds all the text that is drawn, so an entry that gains a result
// gets a new key and its old picture is not used again. The command is left out because it changes
// nothing in the picture.
QString keyOf(const THistoryEntry& entry) {
    return QString::fromStdString(entry.Line + '\t' + entry.Exact + '\t' + entry.Value);
}

} // namespace

QString THistoryModel::Text(const THistoryEntry& entry) {
    // The exact line already begins with the formula and so replaces it; the value brings its own
    // sign: "1/2+1/3 = 5/6" and "≈ 0.83333333" are joined by a blank.
    QString text = QString::fromStdString(entry.Exact.empty() ? entry.Line : entry.Exact);
    if (!entry.Value.empty()) text += ' ' + QString::fromStdString(entry.Value);
    return text;
}

void THistoryModel::Record(const THistoryEntry& entry) {
    const auto& list = history.entries();
    const bool full = list.size() == FormulaHistory::MaxEntries;
    // The same test as in FormulaHistory::record, made beforehand because a Qt model must announce
    // a new row before it exists. The two tests have to stay alike, or the view's row count would
    // differ from the list's.
    const bool same = !list.empty() && list.back().Line == entry.Line;
    if (same) {
        history.record(entry);
        const QModelIndex newest = index(int(list.size()) - 1);
        return emit dataChanged(newest, newest);
    }
    // record() would drop the oldest entry by itself, but in the middle of an announced insertion.
    // Removing row 0 first, with its own notice, leaves 499 entries, and record() then only
    // appends.
    if (full) {
        beginRemoveRows({}, 0, 0);
        history.remove(0);
        endRemoveRows();
    }
    // list is a reference to the live entries, so its size already counts the removal: in a full
    // history the new row is 499.
    beginInsertRows({}, int(list.size()), int(list.size()));
    history.record(entry);
    endInsertRows();
}

void THistoryModel::Remove(int row) {
    // A list without a current entry gives row -1, which removeCurrent passes on unchecked.
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    history.remove(std::size_t(row));
    endRemoveRows();
}

void THistoryModel::Clear() {
    beginResetModel();
    history.clear();
    endResetModel();
}

void THistoryModel::Assign(std::vector<THistoryEntry> entries) {
    beginResetModel();
    history.assign(std::move(entries));
    endResetModel();
}

int THistoryModel::rowCount(const QModelIndex& parent) const {
    // The rows of a list have no children, so Qt expects 0 for a valid parent.
    return parent.isValid() ? 0 : int(history.entries().size());
}

void THistoryModel::SetPictureStyle(const TPictureStyle& shown) {
    style = shown;
    // The list follows the given style except in these three values, which are fixed here. Copies
    // made from the panel use this adjusted style too.
    style.Zoom = MinZoom;
    style.DevicePixelRatio = 1.0;
    style.MaxWidth = 0;
    // The keys hold the text of an entry but not its style, so each picture kept so far is out of
    // date.
    pictures.clear();
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

QImage THistoryModel::Picture(int row) const {
    const THistoryEntry& entry = history.entries()[std::size_t(row)];
    const QString key = keyOf(entry);
    // The cache keeps its image; the caller gets a copy, which is cheap because QImage shares its
    // pixels.
    if (QImage* kept = pictures.object(key)) return *kept;
    QImage picture;
    withTree(entry, [&](PNode tree) { picture = ScreenPicture(tree, style); });
    // A null picture is kept as well, so an entry that cannot be drawn is not tried again at each
    // repaint; it costs 1, other pictures their size in bytes. The cache owns the new image and
    // may drop it at once if it is too large, so the local picture is what is returned.
    pictures.insert(key, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes()));
    return picture;
}

QVariant THistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const THistoryEntry& entry = history.entries()[std::size_t(index.row())];
    switch (role) {
    case Qt::DecorationRole: {
        const QImage picture = Picture(index.row());
        if (picture.isNull()) return {};
        return QIcon(QPixmap::fromImage(picture));
    }
    case Qt::DisplayRole: // the text of an entry that has no picture
        return Picture(index.row()).isNull() ? Text(entry) : QVariant();
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return Text(entry);
    default:
        return {};
    }
}

THistoryPanel::THistoryPanel(QWidget* parent) : QDockWidget("Historique", parent) {
    setObjectName("HistoryPanel");
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    Model = new THistoryModel(this);
    List = new QListView(this);
    List->setObjectName("HistoryList");
    List->setAccessibleName("Historique");
    List->setModel(Model);
    // The view then measures one item for all; otherwise laying out the list would ask for the
    // picture of every entry.
    List->setUniformItemSizes(true);
    List->setIconSize(PictureRoom);
    List->setSpacing(1);
    List->setContextMenuPolicy(Qt::CustomContextMenu);
    setWidget(List);
    // Comes after List is made, because the menu's remove action is also added to it.
    createEntryMenu();
    connect(List, &QListView::clicked, this,
            [this](const QModelIndex& at) { emit Chosen(Model->History().entries()[at.row()]); });
    // Enter activates an entry, and on some systems a double click does; the click comes first
    // then, so Chosen may be emitted before Recalculated.
    connect(List, &QListView::activated, this, [this](const QModelIndex& at) {
        emit Recalculated(Model->History().entries()[at.row()]);
    });
    connect(List, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (List->indexAt(at).isValid()) EntryMenu->popup(List->viewport()->mapToGlobal(at));
    });
    THistoryRead read = LoadHistory();
    // Assign goes to the model directly and, unlike Record, does not write the file again.
    Model->Assign(std::move(read.Entries));
    // Nobody can be connected to Said during the constructor, so the message is kept in a member
    // instead of being emitted.
    LoadMessage = read.Message;
    scrollToNewest();
}

void THistoryPanel::createEntryMenu() {
    EntryMenu = new QMenu(this);
    EntryMenu->setObjectName("HistoryMenu");
    const struct {
        const char* name;
        const char* text;
        const char* how;
    } copies[] = {{"HistoryCopyTextAction", "Copier le texte", "text"},
                  {"HistoryCopyLatexAction", "Copier en LaTeX", "latex"},
                  {"HistoryCopyImageAction", "Copier l'image", "image"}};
    for (const auto& copy : copies) {
        QAction* action = EntryMenu->addAction(QString::fromUtf8(copy.text));
        action->setObjectName(copy.name);
        // how points to a string literal, which outlives the local table, so the lambda may hold
        // the bare pointer.
        connect(action, &QAction::triggered, this, [this, how = copy.how] { copyEntry(how); });
    }
    QAction* remove = EntryMenu->addAction("Supprimer", this, &THistoryPanel::removeCurrent);
    remove->setObjectName("HistoryRemoveAction");
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut works for the widgets its action belongs to. With the context set above, Delete
    // removes an entry only while the list has the focus and keeps its usual meaning in other
    // widgets.
    List->addAction(remove);
    EntryMenu->addSeparator();
    QAction* clear = EntryMenu->addAction("Effacer l'historique", this, &THistoryPanel::Clear);
    clear->setObjectName("HistoryClearAction");
}

void THistoryPanel::ShowEntryMenu() {
    const QModelIndex current = List->currentIndex();
    if (!current.isValid()) return;
    // visualRect gives viewport coordinates, so the viewport, not the list, maps them to the
    // screen.
    EntryMenu->popup(List->viewport()->mapToGlobal(List->visualRect(current).center()));
}

// An entry without a picture (the signs ⇔ and d/dx) is copied as its text.
void THistoryPanel::copyEntry(const char* how) {
    const int row = List->currentIndex().row();
    if (row < 0) return;
    const THistoryEntry& entry = Model->History().entries()[std::size_t(row)];
    const QString text = THistoryModel::Text(entry);
    QMimeData* data = nullptr;
    QString said = QString::fromUtf8("Image copiée dans le presse-papiers.");
    if (QString(how) == "image")
        withTree(entry, [&](PNode tree) {
            data = CopiedPicture(tree, Model->PictureStyle(), text.toStdString());
        });
    // Reached for "text", for "latex", whose text is replaced below, and for an image that could
    // not be made.
    if (!data) {
        data = new QMimeData;
        data->setText(text);
        said = QString::fromUtf8("Texte copié dans le presse-papiers.");
    }
    if (QString(how) == "latex") {
        std::string latex;
        const TWriting writing = WritingOf(Model->PictureStyle());
        withTree(entry, [&](PNode tree) { latex = FormulaLatex(tree, writing); });
        data->setText(QString::fromStdString(latex));
        said = QString::fromUtf8("LaTeX copié dans le presse-papiers.");
    }
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    emit Said(said);
}

void THistoryPanel::SetPictureStyle(const TPictureStyle& style) {
    Model->SetPictureStyle(style);
}

void THistoryPanel::Record(const THistoryEntry& entry) {
    Model->Record(entry);
    // The file is written after each change and not only on closing, so an abrupt end of the
    // program does not lose the session's entries.
    save();
    scrollToNewest();
}

void THistoryPanel::removeCurrent() {
    Model->Remove(List->currentIndex().row());
    save();
}

void THistoryPanel::Clear() {
    Model->Clear();
    save();
    emit Said(QString::fromUtf8("Historique effacé."));
}

void THistoryPanel::save() {
    QString error;
    // A failed save is only reported: the entries stay in the window, and the next change tries to
    // write the whole list again.
    if (!SaveHistory(Model->History().entries(), error))
        emit Said(QString::fromUtf8("Historique non enregistré : ") + error);
}

void THistoryPanel::scrollToNewest() {
    if (Model->rowCount() > 0) List->scrollToBottom();
}

} // namespace vorn
