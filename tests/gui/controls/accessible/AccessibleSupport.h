#pragma once
// Reading the program's windows as a screen reader reads them, offscreen: each object's
// accessibility interface (made by the program's own factories, installed as at start-up),
// its texts, states and actions.

#include "gui/shell/Accessibility.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QObject>
#include <QString>

namespace vellix::test {

// Installed before any test makes a window, as the program installs them before its first:
// an object's interface is made once, the first time anything asks for it, and kept.
inline const bool kAccessibilityInstalled = [] {
    InstallAccessibility();
    return true;
}();

inline QAccessibleInterface* Accessible(QObject* object) {
    InstallAccessibility();
    return QAccessible::queryAccessibleInterface(object);
}

inline QString Name(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name) : QString();
}

inline QString Description(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Description) : QString();
}

} // namespace vellix::test
