#pragma once
// Loading and saving a whole form's settings-bound controls, in one walk each. A dialog loads
// when it opens and saves only when the user accepts it: nothing is written by a control on
// its own, in a destructor or on Cancel (the open dialog's run is the one exception; see
// IniOpenDialog.h).
//
// The walk visits every bound control the form owns (any descendant in the object tree,
// shown or hidden, on any tab page) in creation order (IniBinding.h), and tests its class in
// a fixed order: edit, mask edit, radio button, spin edit, check box, combo box, list box,
// speed button, radio group, and, when loading only, open dialog. Values set by a load behave
// as if the program had set them, so the controls' change and click handlers run.
//
// The walk does not keep the form or its controls; a control that a handler deletes while
// the form loads is skipped.

#include <QString>
#include <vector>

class QObject;

namespace vellix {

class TIniTransaction;

// The bound controls of a form in the order a walk visits them.
std::vector<QObject*> INIControlsOf(const QObject& form);

// Sets every bound control from the settings file of that name. A missing file, section or
// key, or a value that does not parse, leaves the control as it was (or gives it the default
// its class names). Reading cannot fail.
void LoadFormINI(QObject& form, const QString& fileName);

// Adds the values of every bound control except open dialogs to the writes of a dialog's
// one commit (IniTransaction.h), in the walk's order, for the dialog to add what no control
// holds and commit once.
void SaveFormINI(QObject& form, TIniTransaction& writes);

// Writes every bound control except open dialogs into the settings file of that name, all
// of them or none: when the file cannot be written whole it is left exactly as it was, the
// result is false and errorText, when given, receives "Unable to write to <file name>" for
// the dialog to show (and is cleared otherwise).
bool SaveFormINI(QObject& form, const QString& fileName, QString* errorText = nullptr);

} // namespace vellix
