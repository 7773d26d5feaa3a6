#pragma once
// Long operations yield at regular points (per line, per file, per record, per page) so
// that windows repaint and an abort button can be clicked. Headless there is nothing to
// yield to; the desktop shell installs a handler that processes pending events without
// user input. On any thread but the application's a yield does nothing.

#include <functional>

namespace vellix {

void Yield();

// Replaces the yield handler; an empty function restores the no-op.
void SetYieldHandler(std::function<void()> handler);

} // namespace vellix
