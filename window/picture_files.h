// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture shown, saved to a file in the writing shown: PNG (the picture
// at its zoom and density, tagged with its resolution), SVG or PDF (the
// picture as vectors, at its size on the screen). The file is written whole beside the target and
// then renamed over it, so that a failed write leaves the old file as it was.
#include <QImage>
#include <QString>
#include <string>

#include "tree/node.h"
#include "window/window_picture.h"

namespace vorn {

enum class TPictureFormat { Png, Svg, Pdf };

// The format a path names by its suffix (".svg", ".pdf"); anything else is PNG.
TPictureFormat PictureFormatOf(const QString& path);

// Writes the picture of root to path; false with a French message naming the
// file and the system's reason in error.
bool SavePictureFile(PNode root, const QImage& shown, const TPictureStyle& style,
                     const QString& path, std::string& error);

} // namespace vorn
