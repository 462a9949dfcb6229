// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window remembers between sessions (organisation and application
// "Vorn"): the zoom of the picture, the live preview, the saisie souple, the
// écriture usuelle and the background of its copies, the window's geometry
// and the panels open beside the picture, and the folder that pictures were
// last saved to. The history has its own file (history_file.h).
#include <QByteArray>
#include <QString>

namespace vorn {

struct TWindowSettings {
    int Zoom = 100;
    bool Preview = true;
    bool Relaxed = true;          // the saisie souple
    bool Textbook = false;        // the écriture usuelle; on at first when its font is there
    bool CopyTransparent = false; // the background of a copied textbook picture
    QByteArray Geometry;
    QByteArray State; // the panels: which are open, and where
};

// The écriture usuelle is on by default when its font is loaded.
TWindowSettings LoadWindowSettings(bool textbookFont);
void SaveWindowSettings(const TWindowSettings& settings);

// The folder of the last picture saved; the pictures folder at first.
QString LoadPictureFolder();
void SavePictureFolder(const QString& folder);

} // namespace vorn
