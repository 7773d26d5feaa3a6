#pragma once
// The toggle states of Num Lock, Caps Lock and Scroll Lock for the status panel. The window
// system does not tell a program these states, so they are read where the kernel shows the
// keyboards' lamps, under /sys/class/leds ("input3::capslock/brightness"); a lock counts as
// on when the lamp of any keyboard is lit. With no such lamps (a remote session, a machine
// without keyboard lamps) every lock reads as off.

#include <QString>

namespace vellix {

enum TLockBits : int { kNumLock = 1, kCapsLock = 2, kScrollLock = 4 };

// The states as bits: Num Lock 1, Caps Lock 2, Scroll Lock 4.
int ReadKeyboardLocks(const QString& ledsRoot = QStringLiteral("/sys/class/leds"));

} // namespace vellix
