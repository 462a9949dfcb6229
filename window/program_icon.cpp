// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/program_icon.h"

#include <QImageReader>

// The resource initialiser has to be named outside any namespace.
static void initVornResources() {
    Q_INIT_RESOURCE(vorn);
}

namespace vorn {

void InitResources() {
    initVornResources();
}

QIcon ProgramIcon() {
    InitResources();
    QIcon icon;
    icon.addFile(":/vorn.png", QSize(32, 32));
    icon.addFile(":/vorn@2x.png", QSize(64, 64));
    if (QImageReader::supportedImageFormats().contains("svg")) icon.addFile(":/vorn.svg");
    return icon;
}

} // namespace vorn
