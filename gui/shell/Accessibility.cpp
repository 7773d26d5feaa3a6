#include "gui/shell/Accessibility.h"

#include "gui/controls/accessible/AccessibleControls.h"
#include "gui/dialogs/AccessibleVariablePanel.h"
#include "gui/preview/AccessiblePagePicture.h"

#include <QAccessible>

namespace vellix {

void InstallAccessibility() {
    // The toolkit keeps each factory once, however often it is installed.
    QAccessible::installFactory(ControlsAccessibleFactory);
    QAccessible::installFactory(DialogsAccessibleFactory);
    QAccessible::installFactory(PreviewAccessibleFactory);
}

} // namespace vellix
