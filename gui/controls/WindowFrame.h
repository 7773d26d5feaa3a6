#pragma once
// Frames that Qt's window flags cannot ask for on X11. Qt 6 tells the window manager only
// which functions a window allows, never which decorations it wants, so a window made with
// "title, no buttons" still gets minimize, maximize and close from most window managers.
// Here the Motif hints are written whole before the window is mapped. Elsewhere (Wayland,
// offscreen) nothing is done and the flags alone decide.

class QWidget;

namespace vellix {

// A thin border, no title bar and no system buttons; the window can be moved but not
// resized, minimized, maximized or closed from its frame. Call before the window is shown
// for the first time (it creates the native window if needed).
void UseBorderOnlyFrame(QWidget& window);

// A title bar with the system menu and a minimize button on a window that can be moved,
// minimized and closed, but neither resized nor maximized: a small window of fixed size.
// Qt asks for the resize function whatever the window's size, which gives it a maximize
// button under most window managers. Call when the window is made, as above.
void UseFixedWindowFrame(QWidget& window);

// The Motif hints these ask for: flags, functions, decorations, input mode, status.
struct TMotifHints {
    unsigned Flags = 0;
    unsigned Functions = 0;
    unsigned Decorations = 0;
};
TMotifHints BorderOnlyHints();
TMotifHints FixedWindowHints();

} // namespace vellix
