#pragma once
// The toggle states of Num Lock, Caps Lock and Scroll Lock for the status panel. On X11 they
// are the X server's keyboard indicators (XKB), found by their names ("Caps Lock", ...),
// which is what the lamps of the user's keyboard show, also on a remote display or under
// Xvfb. Elsewhere (Wayland, where Qt exposes no lock state; a display without XKB) they are
// read where the kernel shows the keyboards' lamps, under /sys/class/leds
// ("input3::capslock/brightness"); a lock counts as on when the lamp of any keyboard is lit.
// With neither source every lock reads as off.

#include <array>
#include <cstdint>
#include <optional>
#include <QString>
#include <span>

namespace vellix {

enum TLockBits : int { kNumLock = 1, kCapsLock = 2, kScrollLock = 4 };

// The states as bits (Num Lock 1, Caps Lock 2, Scroll Lock 4) from the best source there is.
int CurrentKeyboardLocks();

// The lamps under `ledsRoot`, as bits.
int ReadKeyboardLocks(const QString& ledsRoot = QStringLiteral("/sys/class/leds"));

// The X server's indicators as bits; nothing when the program does not run on X11 or the
// server has no keyboard extension.
std::optional<int> ReadX11KeyboardLocks();

// The lock bits of an XKB indicator state. `lit` has bit i set for indicator i that is on;
// `named` has bit i set for every indicator with a name, and `names` holds those names (as
// atoms) in the order of the set bits; `lockNames` are the atoms of "Num Lock", "Caps Lock"
// and "Scroll Lock", 0 where the server knows no such name.
int LockBitsOfIndicators(std::uint32_t lit, std::uint32_t named,
                         std::span<const std::uint32_t> names,
                         const std::array<std::uint32_t, 3>& lockNames);

} // namespace vellix
