#pragma once
// After a dialog with a file name field: Return pressed in the name completion's list
// accepts the dialog but leaves the list open, and an open popup takes every key, so the
// first key meant for the window below went to the list (which only closed then). Every
// popup still open when a modal dialog has returned is closed here.

namespace vellix {

void CloseLeftOverPopups();

} // namespace vellix
