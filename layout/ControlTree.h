#pragma once
// A form's designer block as a control tree: one row per object, in the order of the file,
// indented three blanks for every object around it, as the block indents them:
//
//   Uses: COMDLG32.OCX, MSCOMCTL.OCX
//   VB.Form frmMain "Ledger" 9600 × 6840
//      VB.Frame fraTax "Tax" 120, 1800, 4455 × 1335
//         VB.OptionButton optTax "&None" 120, 240, 1815 × 255 index 0
//      VB.Menu mnuFileOpen "&Open..." Ctrl+O
//
// The type and name, the caption (or text) as the file quotes it, the position and size in
// the file's own units (Left, Top, Width × Height; a line's two ends), a menu's shortcut as
// the menu editor shows it, and the index of a control array member. The form itself shows
// its caption and its client size.

#include "model/DesignerBlock.h"

#include <QString>
#include <QStringList>

namespace vellix {

QStringList ControlTreeRows(const TDesignerContents& contents);

// "^O" is Ctrl+O, "+{DEL}" Shift+Del, "%{BKSP}" Alt+Bksp, "{F5}" F5.
QString ShortcutText(const QString& written);

} // namespace vellix
