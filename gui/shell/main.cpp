// vellix: the desktop program.

#include "gui/dialogs/about/ProgramIcon.h"
#include "gui/shell/MainWindow.h"
#include "platform/files/FileSizeLimit.h"
#include "platform/settings/SettingsLocation.h"
#include "platform/Yield.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QFontDatabase>
#include <QMessageBox>
#include <QTimer>

int main(int argc, char** argv) {
    vellix::WritesPastTheSizeLimitFail();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vellix"));
    QApplication::setApplicationDisplayName(QStringLiteral("The Vellix"));
    QApplication::setApplicationVersion(QStringLiteral(VELLIX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("vellix"));
    QApplication::setWindowIcon(vellix::ProgramIcon());
    // Long operations yield per line, file and page so that windows repaint and an abort
    // button can be pressed; input waits until the operation is done.
    vellix::SetYieldHandler(
        [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });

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
    parser.process(app);

    vellix::TfrmMain window(vellix::SettingsFilePath());
    window.show();
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty())
        QTimer::singleShot(0, &window, [&window, files] { window.OpenFiles(files); });
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        QMessageBox::warning(&window, QStringLiteral("The Vellix"),
                             QStringLiteral("The Liberation fonts are not installed; listings "
                                            "set in \"arial\" will lay out with another face's "
                                            "widths."));
    return app.exec();
}
