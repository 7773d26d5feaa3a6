#pragma once
// Installs, once, the interfaces through which screen readers see the program's own
// controls (the gauge, the clock panel, the dialogs' notebooks, the page setup's variables,
// the preview's pages). Called at start-up before any window is made, and by the tests;
// calling it again changes nothing.

namespace vellix {

void InstallAccessibility();

} // namespace vellix
