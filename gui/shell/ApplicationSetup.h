#pragma once
// What the desktop program sets up in its application before the first window: its name,
// the desktop file and icon its windows carry, and the yield of long operations. No display
// name is set, since Qt would append it to every window title.

namespace vellix {

void SetUpApplication();

} // namespace vellix
