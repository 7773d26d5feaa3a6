#pragma once
// How the navigator's two outlines show themselves to a keyboard user: the outline that has
// the keyboard focus is ringed in the highlight colour and shows its selection in it, the
// other one shows its selection in a quiet grey, so a glance tells where Insert or Delete
// will act. And names are never cut short: an outline scrolls sideways instead of putting
// "..." into a name that does not fit.
//
// The helpers only change how an outline looks; they are children of the outline they
// serve and go with it.

#include <QString>

class QFontMetrics;

namespace vellix {

class TOutline;

// Rings the outline while it has the keyboard focus and greys its selection while it has not.
void ShowKeyboardFocus(TOutline& outline);

// Lets the outline's column grow past its width, with a horizontal scroll bar, whenever a
// shown node's text would not fit; from now on, as nodes come and go or open and close.
void KeepNamesWhole(TOutline& outline);

// The width the outline's nodes need to show whole, those inside closed nodes counted too,
// and the width a node of `text` at `level` (0: top level) needs.
int OutlineNamesWidth(const TOutline& outline);
int NodeWidth(const TOutline& outline, const QString& text, int level);

} // namespace vellix
