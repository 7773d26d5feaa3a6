#pragma once
// The screen-reader interfaces of the custom controls that draw themselves (the gauge, the
// clock panel) and of the dialogs' notebooks, which the toolkit leaves unnamed: Qt asks the factory
// for an object's interface the first time an assistive tool looks at it, and the factory answers
// for these controls only. Standard controls keep the toolkit's own interfaces. The program
// installs the factory once at start-up (gui/shell/Accessibility.h), before any window exists.

#include <QString>

class QAccessibleInterface;
class QObject;

namespace vellix {

QAccessibleInterface* ControlsAccessibleFactory(const QString& className, QObject* object);

// Tells assistive tools that a value shown by `object` has changed (the gauge's position).
void AnnounceValueChanged(QObject* object, int value);

} // namespace vellix
