#include "gui/shell/ApplicationSetup.h"

#include "gui/dialogs/about/ProgramIcon.h"
#include "platform/Yield.h"

#include <QApplication>
#include <QEventLoop>

namespace vellix {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("vellix"));
    QApplication::setDesktopFileName(QStringLiteral("vellix"));
    QApplication::setWindowIcon(ProgramIcon());
    // Long operations yield per line, file and page so that windows repaint and an abort
    // button can be pressed; input waits until the operation is done.
    SetYieldHandler([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

} // namespace vellix
