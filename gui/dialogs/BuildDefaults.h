#pragma once
// Loads a dialog's settings-bound controls so that a key the settings file does not hold
// shows what a build prints without it, not the control's design value: otherwise a first
// OK on a file without those keys would switch off what was printing a moment before (the
// brackets, the line-wrap marks). The engine's defaults are written out as a settings file
// of their own in a scratch folder, loaded first, and the settings file loaded over them.
//
// The scratch folder lives for the load only; the form keeps nothing of it.

#include <QString>

class QObject;

namespace vellix {

void LoadFormOverBuildDefaults(QObject& form, const QString& settingsFile);

} // namespace vellix
