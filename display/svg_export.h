// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formula picture as an SVG document, drawn with the recording canvas's
// metrics so that it is the same on every machine.
#include <string>

#include "tree/node.h"

namespace vorn {

// The SVG document (UTF-8) of the picture of root: its size, a white
// background, one text element per text output and one line element per line
// drawn. Empty when root is nil or the picture is too large
// (PictureTooLargeMessage). At a zoom other than 100 (percent) the document
// keeps its drawing and is shown that much larger.
std::string FormulaSvg(PNode root, int zoom = 100);

} // namespace vorn
