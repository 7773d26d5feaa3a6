// vellix: the desktop program.

#include "gui/controls/ApplicationTitle.h"
#include "gui/shell/Accessibility.h"
#include "gui/shell/ApplicationSetup.h"
#include "gui/shell/HelpKeys.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/MainWindow.h"
#include "platform/files/FileSizeLimit.h"
#include "platform/settings/SettingsLocation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QMessageBox>
#include <QTimer>

// Order matters throughout: the application object must exist before the window, the font lookup
// and the message box, and the locals are destroyed in reverse, so the key handler goes before the
// window it refers to.
int main(int argc, char** argv) {
    vellix::WritesPastTheSizeLimitFail();
    QApplication app(argc, argv);
    vellix::SetUpApplication();
    QApplication::setApplicationVersion(QStringLiteral(VELLIX_VERSION));
    vellix::InstallAccessibility();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints Visual Basic source code (VB3 to VB6) as formatted listings."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("FILES"),
        QStringLiteral("Projects (.vbp, .mak) or source files to open; the last one is opened, "
                       "the others go to the recent files."),
        QStringLiteral("[FILES...]"));
    // For --help, --version or an unknown option this call ends the process itself, so no window
    // is built; the version it prints is the one set above.
    parser.process(app);

    vellix::TfrmMain window(vellix::SettingsFilePath());
    // F1 opens the topic of whichever window or dialog is in use.
    const vellix::THelpKeys helpKeys([&window](int context) { window.Help().ShowTopic(context); });
    window.show();
    const QStringList files = parser.positionalArguments();
    // Runs once events are processed, with the window already shown. The list is captured by copy,
    // and naming the window as context drops the call if the window is gone first. The font
    // warning below has its own event loop, so opening can start while that box is still up.
    if (!files.isEmpty())
        QTimer::singleShot(0, &window, [&window, files] { window.OpenFiles(files); });
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        QMessageBox::warning(&window, vellix::kApplicationTitle,
                             QStringLiteral("The Liberation fonts are not installed; listings "
                                            "set in \"arial\" will lay out with another face's "
                                            "widths."));
    return app.exec();
}
