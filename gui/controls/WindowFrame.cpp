/*
 * Writes the _MOTIF_WM_HINTS property of a window over Qt's own X11 connection. Each of the two
 * public calls picks one fixed set of bits and hands it to WriteMotifHints, which replaces the
 * whole property. Nothing is returned, so a caller is not told when the write was skipped.
 */
#include "gui/controls/WindowFrame.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace vellix {

namespace {

// From the Motif window manager's protocol, which every X11 window manager reads.
constexpr unsigned kHintsFunctions = 1U << 0;
constexpr unsigned kHintsDecorations = 1U << 1;
constexpr unsigned kFunctionMove = 1U << 2;
constexpr unsigned kFunctionMinimize = 1U << 3;
constexpr unsigned kFunctionClose = 1U << 5;
constexpr unsigned kDecorationBorder = 1U << 1;
constexpr unsigned kDecorationTitle = 1U << 3;
constexpr unsigned kDecorationMenu = 1U << 4;
constexpr unsigned kDecorationMinimize = 1U << 5;

void WriteMotifHints(QWidget& window, const TMotifHints& hints) {
    // The interface is null when the platform is not X11; returning before winId() then also
    // avoids forcing a native window.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    static constexpr char kName[] = "_MOTIF_WM_HINTS";
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, sizeof kName - 1, kName);
    // Waits for the server's answer, which is malloc'ed memory that has to be freed here.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return;
    const std::uint32_t values[5] = {hints.Flags, hints.Functions, hints.Decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, reply->atom, reply->atom, 32, 5,
                        values);
    // Sends the request now instead of leaving it in the buffer until later traffic.
    xcb_flush(connection);
    std::free(reply);
}

} // namespace

TMotifHints BorderOnlyHints() {
    return {kHintsFunctions | kHintsDecorations, kFunctionMove, kDecorationBorder};
}

// Bit 0 of both masks stays clear, because in the Motif protocol it means "all except those
// listed". Functions come to 4 + 8 + 32 = 44 and decorations to 2 + 8 + 16 + 32 = 58.
TMotifHints FixedWindowHints() {
    return {kHintsFunctions | kHintsDecorations, kFunctionMove | kFunctionMinimize | kFunctionClose,
            kDecorationBorder | kDecorationTitle | kDecorationMenu | kDecorationMinimize};
}

void UseBorderOnlyFrame(QWidget& window) {
    WriteMotifHints(window, BorderOnlyHints());
}

void UseFixedWindowFrame(QWidget& window) {
    WriteMotifHints(window, FixedWindowHints());
}

} // namespace vellix
