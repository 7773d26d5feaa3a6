#pragma once
// The free system resources of the status panel and the about box, read from /proc. The old
// system measured three fixed heaps; a Linux process has no such heaps, so the figures are
// the nearest things that do run out:
//   graphics  the memory still available to programs (MemAvailable of the total): pictures,
//             fonts and windows all live in it;
//   user      the file descriptors this process may still open (of its soft limit): the
//             handles of windows, sockets and files;
//   system    the smaller of the two, as the old system's own figure was.
// Figures are whole percents from 0 to 100; a figure the system does not give is 0.
// The parsers take the text of a /proc file, so that a test can feed them any text.

#include <cstdint>
#include <optional>
#include <QByteArrayView>
#include <QString>

namespace vellix {

struct TFreeResources {
    int Gdi = 0;
    int System = 0;
    int User = 0;
    friend bool operator==(const TFreeResources&, const TFreeResources&) = default;
};

// Memory of /proc/meminfo in bytes: MemTotal, and MemAvailable (MemFree on kernels that do
// not report it). Nothing when the text has no such figure.
std::optional<std::int64_t> MemTotalBytes(QByteArrayView meminfo);
std::optional<std::int64_t> MemAvailableBytes(QByteArrayView meminfo);

// The soft "Max open files" of /proc/<pid>/limits, kNoLimit for "unlimited"; nothing when the
// text has no such line.
inline constexpr std::int64_t kNoLimit = INT64_MAX;
std::optional<std::int64_t> OpenFilesLimit(QByteArrayView limits);

// `part` of `whole` in whole percent, truncated and kept within 0 to 100; 0 for no whole.
int PercentOf(std::int64_t part, std::int64_t whole);

// The three figures from a /proc tree (the real one, or a copy a test made).
TFreeResources ReadFreeResources(const QString& procRoot = QStringLiteral("/proc"));

// The memory available to programs in bytes, for the about box's "Free Memory"; 0 when the
// system does not say.
std::int64_t ReadAvailableMemoryBytes(const QString& procRoot = QStringLiteral("/proc"));

} // namespace vellix
