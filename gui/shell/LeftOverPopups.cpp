#include "gui/shell/LeftOverPopups.h"

#include <QApplication>
#include <QWidget>

namespace vellix {

void CloseLeftOverPopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        // A popup that refuses to close would hold the loop for ever.
        if (QApplication::activePopupWidget() == popup) break;
    }
}

} // namespace vellix
