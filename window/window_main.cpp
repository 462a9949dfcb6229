// SPDX-License-Identifier: GPL-3.0-or-later
// The window program: the application object, its top-level error handler
// and the main window.
#include <QApplication>

#include "cli/version.h"
#include "window/french_translations.h"
#include "window/message_boxes.h"
#include "window/program_icon.h"
#include "window/quiet_qt.h"
#include "window/tform1.h"
#include "window/window_main.h"

namespace vorn {
namespace {

// The application object. An error that escapes a handler ends only the
// event it came with: its text is shown in the box "Vorn" and the program
// goes on.
class TApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            ShowCommandError(activeWindow(), CommandErrorText(std::current_exception()));
            return false;
        }
    }
};

} // namespace

int RunWindow(int argc, char** argv) {
    QuietQt();
    TApplication application(argc, argv);
    application.setApplicationName("Vorn");
    application.setApplicationVersion(ProgramVersion);
    application.setOrganizationName("Vorn");
    application.setDesktopFileName(ApplicationId);
    application.setWindowIcon(ProgramIcon());
    InstallFrenchTranslations(application);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}

} // namespace vorn
