// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/quiet_qt.h"

#include <QtGlobal>

#include <cstdio>

namespace vorn {

namespace {

// Replaces Qt's process-wide message handler with one that discards each text and writes a fixed
// line only for a fatal message.
void dropMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) std::fputs("vorn : erreur fatale de la bibliothèque Qt\n", stderr);
}

} // namespace

void QuietQt() {
    qInstallMessageHandler(dropMessage);
}

} // namespace vorn
