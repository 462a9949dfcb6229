// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/save_dialog.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace vorn {
namespace {

// Asks for a picture's path in a modal dialog and returns it completed with a suffix; it writes no
// picture. The filter strings fill the type list and are compared again in suffixOf, so both uses
// must keep the same constants.
const char PngFilter[] = "Image PNG (*.png)";
const char SvgFilter[] = "Image SVG (*.svg)";
const char PdfFilter[] = "Document PDF (*.pdf)";

// The suffix the type chosen gives a name without one.
QString suffixOf(const QString& filter) {
    if (filter == SvgFilter) return ".svg";
    if (filter == PdfFilter) return ".pdf";
    return ".png";
}

// The list of files shows its size and date columns whole ("402 octets").
void widenColumns(QFileDialog& dialog) {
    for (QTreeView* view : dialog.findChildren<QTreeView*>()) {
        QHeaderView* header = view->header();
        // Otherwise the last column would take the spare width that is meant for column 0.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

} // namespace

QString AskPicturePath(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent, QString::fromUtf8("Enregistrer l'image"), folder);
    dialog.setObjectName("SaveDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({PngFilter, SvgFilter, PdfFilter});
    dialog.selectFile("formule.png");
    dialog.setLabelText(QFileDialog::LookIn, "Dossier :");
    dialog.setLabelText(QFileDialog::FileName, "Nom du fichier :");
    dialog.setLabelText(QFileDialog::FileType, "Type :");
    dialog.setLabelText(QFileDialog::Accept, "Enregistrer");
    dialog.setLabelText(QFileDialog::Reject, "Annuler");
    dialog.setViewMode(QFileDialog::Detail);
    widenColumns(dialog);
    dialog.resize(720, 440);
    // A cancelled dialog and an empty selection both return a null string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    QString path = dialog.selectedFiles().front();
    // Only the part after the last slash counts, so a dot in a folder's name is ignored: with the
    // SVG type, "/a.b/x" becomes "/a.b/x.svg", while "/a.b/x.png" stays.
    if (!path.section('/', -1).contains('.')) path += suffixOf(dialog.selectedNameFilter());
    return path;
}

} // namespace vorn
