/*
 * Works out which lock keys are on from two sources and packs the answer into three bits.
 * CurrentKeyboardLocks asks the X server first and turns to the lamp folders only when that yields
 * no value at all. The X11 path prepares the connection once, then on each call fetches the lit
 * indicators and their names and hands both to LockBitsOfIndicators, which does the matching
 * without touching the connection. The lamp path picks folders by the suffix of their name and
 * reads their brightness.
 */
#include "gui/controls/KeyboardLocks.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <xcb/xcb.h>
// The header names a field "explicit", a keyword of C++.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

namespace vellix {

namespace {

struct TLamp {
    const char* suffix;
    int bit;
};
constexpr TLamp kLamps[] = {
    {"::numlock", kNumLock}, {"::capslock", kCapsLock}, {"::scrolllock", kScrollLock}};

// A file that cannot be opened, or whose first 32 bytes are not a plain number, counts as unlit,
// so one odd lamp does not spoil the scan.
bool IsLit(const QString& lampFolder) {
    QFile file(lampFolder + QStringLiteral("/brightness"));
    if (!file.open(QIODevice::ReadOnly)) return false;
    bool ok = false;
    const int brightness = file.read(32).trimmed().toInt(&ok);
    return ok && brightness > 0;
}

// Replies of xcb are allocated with malloc and freed by the caller.
struct TFreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using TReply = std::unique_ptr<T, TFreeReply>;

// What the connection needs once: the keyboard extension switched on for it and the atoms of
// the three indicator names. Nothing when the server has no keyboard extension.
struct TX11Indicators {
    xcb_connection_t* Connection = nullptr;
    std::array<std::uint32_t, 3> LockNames{};
};

std::optional<TX11Indicators> PrepareIndicators(xcb_connection_t* connection) {
    // The extension has to be negotiated on a connection before other XKB requests are sent on it.
    const TReply<xcb_xkb_use_extension_reply_t> use(xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
        nullptr));
    if (!use || !use->supported) return std::nullopt;
    TX11Indicators indicators{connection, {}};
    static constexpr const char* kNames[] = {"Num Lock", "Caps Lock", "Scroll Lock"};
    xcb_intern_atom_cookie_t cookies[3];
    // All three requests go out before the first reply is awaited, so the lookups share one round
    // trip. The argument 1 asks for existing atoms only: an unknown name comes back as 0 instead
    // of being created.
    for (int i = 0; i < 3; ++i)
        cookies[i] = xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(strlen(kNames[i])),
                                     kNames[i]);
    for (int i = 0; i < 3; ++i) {
        const TReply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        if (atom) indicators.LockNames[static_cast<std::size_t>(i)] = atom->atom;
    }
    return indicators;
}

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

int ReadKeyboardLocks(const QString& ledsRoot) {
    const QDir root(ledsRoot);
    int locks = 0;
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        for (const TLamp& lamp : kLamps) {
            // Several keyboards may each have such a lamp; the first lit one settles the bit and
            // later ones are not read. A lit "input3::capslock" and a lit "input5::numlock" give 2
            // | 1 = 3.
            if ((locks & lamp.bit) == 0 && name.endsWith(QLatin1String(lamp.suffix)) &&
                IsLit(root.filePath(name)))
                locks |= lamp.bit;
        }
    }
    return locks;
}

int LockBitsOfIndicators(std::uint32_t lit, std::uint32_t named,
                         std::span<const std::uint32_t> names,
                         const std::array<std::uint32_t, 3>& lockNames) {
    constexpr int kBits[] = {kNumLock, kCapsLock, kScrollLock};
    int locks = 0;
    std::size_t next = 0;
    for (int index = 0; index < 32 && next < names.size(); ++index) {
        const std::uint32_t bit = std::uint32_t{1} << index;
        if ((named & bit) == 0) continue;
        // The names are packed, so next must advance for every named indicator, lit or not. With
        // named = 0b1010, indicator 1 takes names[0] and indicator 3 takes names[1]; if lit =
        // 0b1000 and names[1] is the Caps Lock atom, the result is 2. The test for 0 keeps a name
        // of 0 from matching a lock whose atom the server does not know.
        const std::uint32_t name = names[next++];
        for (std::size_t lock = 0; lock < 3; ++lock)
            if (name != 0 && name == lockNames[lock] && (lit & bit) != 0) locks |= kBits[lock];
    }
    return locks;
}

std::optional<int> ReadX11KeyboardLocks() {
    xcb_connection_t* connection = X11Connection();
    if (!connection || xcb_connection_has_error(connection)) return std::nullopt;
    // The application keeps one connection for its whole life.
    static const std::optional<TX11Indicators> prepared = PrepareIndicators(connection);
    // A failed preparation is kept as well, so it is not tried again on later calls.
    if (!prepared || prepared->Connection != connection) return std::nullopt;

    const auto device = static_cast<xcb_xkb_device_spec_t>(XCB_XKB_ID_USE_CORE_KBD);
    const xcb_xkb_get_indicator_state_cookie_t stateCookie =
        xcb_xkb_get_indicator_state(connection, device);
    // The names are asked for each time: a new keyboard layout may number them anew.
    const xcb_xkb_get_names_cookie_t namesCookie =
        xcb_xkb_get_names(connection, device, XCB_XKB_NAME_DETAIL_INDICATOR_NAMES);
    const TReply<xcb_xkb_get_indicator_state_reply_t> state(
        xcb_xkb_get_indicator_state_reply(connection, stateCookie, nullptr));
    const TReply<xcb_xkb_get_names_reply_t> names(
        xcb_xkb_get_names_reply(connection, namesCookie, nullptr));
    if (!state || !names) return std::nullopt;

    xcb_xkb_get_names_value_list_t list{};
    // The unpacked list points into the reply's own memory, so names has to outlive every use of
    // list.
    xcb_xkb_get_names_value_list_unpack(xcb_xkb_get_names_value_list(names.get()), names->nTypes,
                                        names->indicators, names->virtualMods, names->groupNames,
                                        names->nKeys, names->nKeyAliases, names->nRadioGroups,
                                        names->which, &list);
    const auto count = static_cast<std::size_t>(std::popcount(names->indicators));
    if (!list.indicatorNames) return std::nullopt;
    return LockBitsOfIndicators(state->state, names->indicators,
                                std::span<const std::uint32_t>(list.indicatorNames, count),
                                prepared->LockNames);
}

int CurrentKeyboardLocks() {
    // A 0 from X11 is a real answer, all locks off, and does not fall through to the lamps.
    if (const std::optional<int> x11 = ReadX11KeyboardLocks()) return *x11;
    return ReadKeyboardLocks();
}

} // namespace vellix
